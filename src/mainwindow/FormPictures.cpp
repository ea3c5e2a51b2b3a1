/*
 * Makes flat 16 by 16 pixel pictures, a plain colour for each accessor. An accessor builds its
 * picture on its first call and keeps it in a local static, so that call must come after the
 * QGuiApplication that QPixmap needs.
 */
#include "mainwindow/FormPictures.h"

#include <QColor>

namespace FormPictures {
namespace {

QPixmap plain(QColor color)
{
    QPixmap picture(16, 16);
    // A new QPixmap's pixels are undefined until they are filled.
    picture.fill(color);
    return picture;
}

} // namespace

QPixmap camera()
{
    static const QPixmap picture = plain(Qt::darkGray);
    return picture;
}

QPixmap cmd_FillHeight()
{
    static const QPixmap picture = plain(Qt::darkBlue);
    return picture;
}

QPixmap cmd_FillWidth()
{
    static const QPixmap picture = plain(Qt::darkGreen);
    return picture;
}

QPixmap GoBacksmall()
{
    static const QPixmap picture = plain(Qt::gray);
    return picture;
}

QPixmap GoForwardsmall()
{
    static const QPixmap picture = plain(Qt::lightGray);
    return picture;
}

QPixmap Launch22()
{
    static const QPixmap picture = plain(Qt::darkRed);
    return picture;
}

} // namespace FormPictures
