#pragma once
// A stand-in for the `dict` client: a shell script named "dict" in a folder
// of its own, which is the only folder on the PATH while the object lives.
// Made without a script, the folder stays empty: no client is installed.
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

class StandInDict {
public:
    explicit StandInDict(const char* script = nullptr);
    ~StandInDict();
    StandInDict(const StandInDict&) = delete;
    StandInDict& operator=(const StandInDict&) = delete;

    QString folder() const { return m_folder.path(); }

private:
    QTemporaryDir m_folder;
    QByteArray m_oldPath;
};
