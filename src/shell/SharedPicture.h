#pragma once
// One picture that the whole program shares: loaded from its file on the first
// request, then kept for the rest of the run and handed to every caller. All
// results after a successful load are the same picture (equal cacheKey()), so a
// control can tell which picture it shows by comparing cache keys. A file that
// is missing or unreadable gives a null picture, keeps nothing, and is tried
// again on the next request.
#include <QPixmap>
#include <QString>

class SharedPicture {
public:
    explicit SharedPicture(const QString& path);

    QPixmap picture();

private:
    QString m_path;
    QPixmap m_picture;
};
