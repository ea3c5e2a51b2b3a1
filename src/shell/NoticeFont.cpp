#include "shell/NoticeFont.h"

#include <QFontDatabase>
#include <QStringList>

// Outside the namespace: Q_INIT_RESOURCE declares the resource's function.
static void registerFontResource()
{
    Q_INIT_RESOURCE(fonts);
}

namespace NoticeFont {

namespace {

// The family the font registers, or nothing when it could not be read.
QString family()
{
    static const QString registered = [] {
        registerFontResource();
        const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/ParvelondeNotices-Bold.ttf"));
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        return families.isEmpty() ? QString() : families.first();
    }();
    return registered;
}

} // namespace

void registerFont()
{
    family();
}

QFont bold(const QFont& base)
{
    QFont result = base;
    result.setBold(true);
    // Unhinted: at the notices' size the hinter's analysis of each glyph
    // costs several times what reading its outline does, and the credits are
    // drawn in the window's first frame; on screen the two differ by a
    // shade at the edges of a stroke.
    result.setHintingPreference(QFont::PreferNoHinting);
    const QString notices = family();
    if (notices.isEmpty())
        return result;
    // The notices' font alone, which holds every character they use: with a
    // second family, or with fonts merged for missing characters, Qt would
    // also ask the desktop for its fallback fonts for each script of the
    // text, and load one for Japanese.
    result.setFamilies({notices});
    result.setStyleStrategy(QFont::NoFontMerging);
    return result;
}

} // namespace NoticeFont
