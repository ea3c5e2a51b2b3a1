#pragma once
// The string module: text helpers around the one shared regular expression.
#include <QRegularExpression>
#include <QString>

namespace StringModule {

// Creates the shared regular-expression object. Runs once at start-up.
void mStrMod_OpenThisModule();

} // namespace StringModule
