#pragma once
// Choosing a row of a popup as a user does, with real events on its open list.
class QComboBox;

namespace PopupChoice {

// Opens `popup`'s list, puts the list's current row on `row` and presses
// Return in the list. False when the list did not open.
bool pressReturnOn(QComboBox* popup, int row);

// Opens `popup`'s list, waits out the moment in which Qt ignores a release
// (the one that opened the list), moves the pointer over `row` and clicks it.
// False when the list did not open.
bool click(QComboBox* popup, int row);

// Whether `popup`'s list is open.
bool isOpen(const QComboBox* popup);

} // namespace PopupChoice
