#pragma once
// The words a user reads for a failed system call: its errno as the system
// names it ("No space left on device" for ENOSPC), never a vaguer stand-in.
#include <QString>

QString systemErrorText(int error);
