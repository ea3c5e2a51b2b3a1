#include "modules/StringModule.h"

#include "platform/core/EventLoop.h"

namespace StringModule {

std::unique_ptr<SharedRegex> Grep;

void mStrMod_OpenThisModule()
{
    // The object lives for the whole run; a second call keeps it.
    if (!Grep)
        Grep = std::make_unique<SharedRegex>();
}

QString mStrMod_NtimesLetter(const QString& piece, qint64 n)
{
    QString result;
    for (qint64 i = 0; i < n; ++i) {
        result += piece;
        EventLoop::yield();
    }
    return result;
}

QString mStrMod_GetFormatOfNumber(qint64 n)
{
    const QString written = QString::number(n);
    QString zeros;
    for (qsizetype i = 0; i < written.size(); ++i) {
        zeros += u'0';
        EventLoop::yield();
    }
    return zeros;
}

} // namespace StringModule
