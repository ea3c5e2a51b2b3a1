/*
 * Replaces the whole process's PATH on construction and restores the saved value on destruction,
 * so overlapping objects must be destroyed in reverse order.
 */
#include "StandInDict.h"

#include <QDir>
#include <QFile>

StandInDict::StandInDict(const char* script) : m_oldPath(qgetenv("PATH"))
{
    if (script) {
        QFile file(QDir(m_folder.path()).filePath(QStringLiteral("dict")));
        if (file.open(QIODevice::WriteOnly)) {
            file.write(script);
            file.close();
            // Without the execute bit a PATH lookup would not run the script.
            file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
    }
    qputenv("PATH", m_folder.path().toUtf8());
}

StandInDict::~StandInDict()
{
    qputenv("PATH", m_oldPath);
}
