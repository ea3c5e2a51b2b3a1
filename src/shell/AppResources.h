#pragma once
// The pictures that the program carries inside itself: the main window's and
// the editor's button icons, the maker's logo and the program's icon. Each
// accessor loads its picture on the first request and then returns the very
// same shared picture (equal cacheKey()) to every caller: the page-size button
// tells its state by comparing its picture with cmd_FillWidth(). A picture that
// cannot be loaded comes back null and is tried again on the next request.
// The logo and the icon are also given read at the size they are shown (see
// ScaledPicture): a place smaller than the picture then costs neither the
// time to decode it whole nor the memory to keep it.
#include <QPixmap>
#include <QSize>

namespace AppResources {

QPixmap Ostrel_Logo();      // the maker's logo
QPixmap Ostrel_Logo(const QSize& pixels);
QPixmap camera();           // the screen-capture button
QPixmap cmd_FillHeight();   // the page-size button, fit-height state
QPixmap cmd_FillWidth();    // the page-size button, fit-width state
QPixmap GoBacksmall();      // the previous-page button
QPixmap GoForwardsmall();   // the next-page button
QPixmap Launch22();         // the button that opens a PDF in its own program
QPixmap ParvelondeICN();    // the program's icon
QPixmap ParvelondeICN(const QSize& pixels);

} // namespace AppResources
