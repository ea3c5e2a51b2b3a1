#include "modules/SaveLeftovers.h"

#include "modules/PathText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace SaveLeftovers {

namespace {

// The six letters Qt's temporary files add to the saved file's name.
constexpr int kSuffixLength = 6;

bool isAsciiLower(QChar c)
{
    return c >= u'a' && c <= u'z';
}

bool isAsciiUpper(QChar c)
{
    return c >= u'A' && c <= u'Z';
}

// Six ASCII letters that do not read as a word: not all small, not all
// capitals, not one capital followed by small letters. Checked by hand, so
// that the sweep at start-up compiles no regular expression.
bool isRandomLetters(QStringView suffix)
{
    if (suffix.size() != kSuffixLength)
        return false;
    int lower = 0;
    for (const QChar c : suffix) {
        if (isAsciiLower(c))
            ++lower;
        else if (!isAsciiUpper(c))
            return false;
    }
    const bool word = lower == kSuffixLength || lower == 0
        || (lower == kSuffixLength - 1 && isAsciiUpper(suffix.front()));
    return !word;
}

// The saved file's name when `name` has the shape of a leftover; else empty.
QString savedNameOf(const QString& name)
{
    const qsizetype dot = name.size() - kSuffixLength - 1;
    if (dot < 1 || name.at(dot) != u'.' || !isRandomLetters(QStringView(name).mid(dot + 1)))
        return {};
    return name.left(dot);
}

} // namespace

bool isLeftoverOf(const QString& name, const QString& savedName)
{
    return !savedName.isEmpty() && savedNameOf(name) == savedName;
}

int removeIn(const QString& folder, const QStringList& savedNames)
{
    if (folder.isEmpty())
        return 0;
    int removed = 0;
    const QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString& name : names) {
        const QString saved = savedNameOf(name);
        if (saved.isEmpty() || (!savedNames.isEmpty() && !savedNames.contains(saved)))
            continue;
        const QString path = PathText::join(folder, name);
        const QFileInfo info(path);
        if (info.isSymLink() || !info.isFile())
            continue;
        if (QFile::remove(path))
            ++removed;
    }
    return removed;
}

} // namespace SaveLeftovers
