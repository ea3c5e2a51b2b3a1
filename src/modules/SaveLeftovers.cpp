#include "modules/SaveLeftovers.h"

#include "modules/PathText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace SaveLeftovers {

namespace {

// The six letters Qt's temporary files add to the saved file's name.
constexpr int kSuffixLength = 6;

bool isRandomLetters(QStringView suffix)
{
    static const QRegularExpression letters(QStringLiteral("^[A-Za-z]{6}$"));
    static const QRegularExpression word(QStringLiteral("^([a-z]+|[A-Z]+|[A-Z][a-z]+)$"));
    const QString text = suffix.toString();
    return letters.match(text).hasMatch() && !word.match(text).hasMatch();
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
