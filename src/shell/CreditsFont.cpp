#include "shell/CreditsFont.h"

#include <QFontDatabase>
#include <QStringList>

// Outside the namespace: Q_INIT_RESOURCE declares the resource's function.
static void registerFontResource()
{
    Q_INIT_RESOURCE(fonts);
}

namespace CreditsFont {

namespace {

// The family the font registers, or nothing when it could not be read.
QString family()
{
    static const QString registered = [] {
        registerFontResource();
        const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/ParvelondeCredits-Bold.otf"));
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        return families.isEmpty() ? QString() : families.first();
    }();
    return registered;
}

} // namespace

QFont font(const QFont& base)
{
    const QString credits = family();
    if (credits.isEmpty())
        return base;
    QFont result = base;
    // The credits' font alone: with a second family Qt would also look up the
    // desktop's fallback fonts for Japanese, and load one.
    result.setFamilies({credits});
    return result;
}

} // namespace CreditsFont
