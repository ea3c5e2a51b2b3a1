#pragma once
// A temporary home folder for one test: HOME and the XDG folders point into it
// while the object lives, so that start-up, preferences, the library, the
// Desktop and the trash are all made there.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QTemporaryDir>

class TempHome {
public:
    TempHome();
    ~TempHome();
    TempHome(const TempHome&) = delete;
    TempHome& operator=(const TempHome&) = delete;

    QString path() const { return m_dir.path(); }
    QString config() const { return path() + QStringLiteral("/.config"); }
    QString data() const { return path() + QStringLiteral("/.local/share"); }
    QString documents() const { return path() + QStringLiteral("/Documents"); }
    QString desktop() const { return path() + QStringLiteral("/Desktop"); }
    // ~/.config/Ostrel_SoftWare/Parvelonde
    QString prefFolder() const;
    // ~/Documents/ParvelondeData/ActiveData
    QString activeData() const;

private:
    struct SavedVariable {
        const char* name;
        bool wasSet;
        QByteArray value;
    };
    void point(const char* name, const QString& folder);

    QTemporaryDir m_dir;
    QList<SavedVariable> m_saved;
};
