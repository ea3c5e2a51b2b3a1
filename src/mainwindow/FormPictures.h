#pragma once
// The button pictures of the main window's form. Each accessor returns the
// same shared picture on every call (equal cacheKey()).
#include <QPixmap>

namespace FormPictures {

QPixmap camera();
QPixmap cmd_FillHeight();
QPixmap cmd_FillWidth();
QPixmap GoBacksmall();
QPixmap GoForwardsmall();
QPixmap Launch22();

} // namespace FormPictures
