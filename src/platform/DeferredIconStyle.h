#pragma once
// The program's style: the desktop's own, except that the icon of the button
// a menu bar or tool bar shows when its entries do not fit is read when it is
// first drawn. Every QMenuBar asks for that icon when it is made, and reading
// a picture makes Qt load all of its image format plugins, with the libraries
// they link, though the button only shows in a window too narrow for its
// menus.
#include <QProxyStyle>

class DeferredIconStyle : public QProxyStyle {
public:
    // Wraps a new instance of the style named `key` (QStyle::name()).
    explicit DeferredIconStyle(const QString& key);

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override;
};
