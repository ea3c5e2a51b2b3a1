#include "support/core/TempHome.h"

#include <QDir>

TempHome::TempHome()
    : m_oldHome(qgetenv("HOME"))
    , m_oldConfig(qgetenv("XDG_CONFIG_HOME"))
{
    qputenv("HOME", path().toUtf8());
    qputenv("XDG_CONFIG_HOME", config().toUtf8());
    QDir().mkpath(config());
    QDir().mkpath(desktop());
    QDir().mkpath(documents());
}

TempHome::~TempHome()
{
    qputenv("HOME", m_oldHome);
    if (m_oldConfig.isEmpty())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", m_oldConfig);
}

QString TempHome::prefFolder() const
{
    return config() + QStringLiteral("/Ostrel_SoftWare/Parvelonde");
}

QString TempHome::activeData() const
{
    return documents() + QStringLiteral("/ParvelondeData/ActiveData");
}
