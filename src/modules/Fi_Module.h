#pragma once
// The file module: the maker's preference container, file names, folders and links.
#include <QString>

namespace Fi_Module {

// The maker's preference container "Ostrel_SoftWare" (absolute path); empty
// until mFiMod_OpenThisModule has run, or when no base folder could be found.
extern QString pFiMod_UserPrefContainer;

// Finds the preference container in the user's Preferences folder and creates
// it when missing. Runs once at start-up.
void mFiMod_OpenThisModule();

} // namespace Fi_Module
