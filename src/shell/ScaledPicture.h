#pragma once
// A picture read at the size it is shown: decoded from the smallest of its
// files that is at least that large, scaled smoothly as it is read, and kept
// for later requests at the same size. A picture shown small costs neither
// the time to decode its full size nor the memory to keep it. A file that
// cannot be read gives a null picture and is tried again on the next request.
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>

class ScaledPicture {
public:
    // `files`: the same picture at several sizes, in any order.
    explicit ScaledPicture(const QStringList& files);

    QPixmap picture(const QSize& pixels);

private:
    QString sourceFor(const QSize& pixels) const;

    QStringList m_files;
    QPixmap m_picture;
};
