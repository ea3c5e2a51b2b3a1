/*
 * Keeps the pattern menu's text file and translates between pattern lines and prefix and suffix
 * pairs. ensureExists() seeds the file and patterns() reads its rows, failing if there is no file
 * to open. split() cuts such a row in two, and patternOfContents() works the other way, deriving a
 * pair from text already entered.
 */
#include "editor/PatternMenuFile.h"

#include "data/TextLineReader.h"
#include "modules/AtomicSave.h"
#include "modules/PathText.h"
#include "modules/StringModule.h"
#include "platform/core/Errors.h"

#include <QDir>
#include <QFileInfo>

namespace PatternMenuFile {

QStringList defaultPatterns()
{
    return {
        QStringLiteral("<<...>>"),
        QStringLiteral("<//_/.../>"),
        QStringLiteral("</Index/_/.../>"),
        QStringLiteral("</Index des noms propres/_/.../>"),
        QStringLiteral("</Glossaire/_/.../>"),
        QStringLiteral("</Bibliographie/_/.../>"),
        QStringLiteral("<//_/[...]/>"),
    };
}

QString path(const QString& dataFolder)
{
    return PathText::join(dataFolder, QString::fromLatin1(kFileName));
}

void ensureExists(const QString& dataFolder)
{
    const QString file = path(dataFolder);
    // Leaves the user's own edits alone; the defaults are written only once.
    if (QFileInfo::exists(file))
        return;
    // join() puts breaks only between rows, so the last one gets its own here.
    AtomicSave::mWriteText(file, defaultPatterns().join(u'\n') + u'\n');
}

QStringList patterns(const QString& dataFolder)
{
    TextLineReader reader(path(dataFolder));
    if (!reader.open())
        throw IOError(QStringLiteral("The pattern menu file could not be read: ") + path(dataFolder));
    QStringList rows;
    QString line;
    while (reader.readLine(line)) {
        if (!line.isEmpty())
            rows.append(line);
    }
    return rows;
}

PrefixSuffix split(const QString& pattern)
{
    static const QString dots = QStringLiteral("...");
    const qsizetype first = pattern.indexOf(dots);
    if (first < 0)
        return {pattern, {}};
    const qsizetype rightStart = first + dots.size();
    const qsizetype second = pattern.indexOf(dots, rightStart);
    // A length of -1 makes mid() run to the end of the line.
    const qsizetype rightLength = second < 0 ? -1 : second - rightStart;
    // "<<...>>" gives "<<" and ">>"; "a...b...c" gives "a" and "b", and the rest is dropped.
    return {pattern.left(first), pattern.mid(rightStart, rightLength)};
}

std::optional<PrefixSuffix> patternOfContents(const QString& contents)
{
    // One entry's head only: an index name holds no "/", and may be empty.
    StringModule::mStrMod_GrepMBS_Find(0, contents, QStringLiteral("(</[^/]*/_/)"));
    // Reads the result that the search just above left behind, so no other search may come between
    // the two calls. For "</Index/_/Rome/>" the head is "</Index/_/".
    const QString head = StringModule::mStrMod_GrepMBS_FoundStr();
    if (!head.isEmpty())
        return PrefixSuffix{head, QStringLiteral("/>")};
    // Tried only after the index head, so contents that hold both kinds of markup yield the index
    // pattern.
    if (contents.contains(QStringLiteral("<<")))
        return PrefixSuffix{QStringLiteral("<<"), QStringLiteral(">>")};
    return std::nullopt;
}

QString helpText()
{
    return QStringList{
        QStringLiteral("このウィンドウとともに開かれたEditWindowFormatMenu.txtという書類中のテキストを編集します。"),
        QStringLiteral("追加内容フィールドの左に入るパターンと、右に入るパターンのあいだには...（三つのピリオド）を入れます。"),
        QStringLiteral("各パターンの最後には改行を入れる必要があります。"),
        QStringLiteral("なお、EditWindowFormatMenu.txtは、書類フォルダ内のParvelondeフォルダに入っています。"),
    }.join(u'\n');
}

} // namespace PatternMenuFile
