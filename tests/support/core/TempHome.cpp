#include "support/core/TempHome.h"

#include <QDir>
#include <QFile>

TempHome::TempHome()
{
    point("HOME", path());
    point("XDG_CONFIG_HOME", config());
    // The trash and the program's data files live below XDG_DATA_HOME; a value
    // left from the user's session would send a test's files into the real ones.
    point("XDG_DATA_HOME", data());
    QDir().mkpath(config());
    QDir().mkpath(data());
    QDir().mkpath(desktop());
    QDir().mkpath(documents());
}

TempHome::~TempHome()
{
    for (auto saved = m_saved.crbegin(); saved != m_saved.crend(); ++saved) {
        if (saved->wasSet)
            qputenv(saved->name, saved->value);
        else
            qunsetenv(saved->name);
    }
}

void TempHome::point(const char* name, const QString& folder)
{
    m_saved.append({name, qEnvironmentVariableIsSet(name), qgetenv(name)});
    qputenv(name, QFile::encodeName(folder));
}

QString TempHome::prefFolder() const
{
    return config() + QStringLiteral("/Ostrel_SoftWare/Parvelonde");
}

QString TempHome::activeData() const
{
    return documents() + QStringLiteral("/ParvelondeData/ActiveData");
}
