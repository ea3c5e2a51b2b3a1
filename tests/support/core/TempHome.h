#pragma once
// A temporary home folder for one test: HOME and the XDG folders point into it
// while the object lives, so that start-up, preferences, the library and the
// Desktop are all made there.
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

class TempHome {
public:
    TempHome();
    ~TempHome();

    QString path() const { return m_dir.path(); }
    QString config() const { return path() + QStringLiteral("/.config"); }
    QString documents() const { return path() + QStringLiteral("/Documents"); }
    QString desktop() const { return path() + QStringLiteral("/Desktop"); }
    // ~/.config/Ostrel_SoftWare/Parvelonde
    QString prefFolder() const;
    // ~/Documents/ParvelondeData/ActiveData
    QString activeData() const;

private:
    QTemporaryDir m_dir;
    QByteArray m_oldHome;
    QByteArray m_oldConfig;
};
