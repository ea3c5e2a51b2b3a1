#pragma once
// The patterns of the editor's "Auto input" menu and the file that holds
// them, "EditWindowFormatMenu.txt" in the data folder. A pattern is a prefix,
// "..." and a suffix; the user edits the file, and the menu is rebuilt from
// it every time it is about to be used.
#include <QString>
#include <QStringList>

#include <optional>

namespace PatternMenuFile {

inline constexpr auto kFileName = "EditWindowFormatMenu.txt";

// The seven patterns a new file starts with.
QStringList defaultPatterns();

// The file's path inside `dataFolder`.
QString path(const QString& dataFolder);
// Writes the default patterns into the file when it does not exist; an
// IOError when it cannot be written. An existing file is never touched.
void ensureExists(const QString& dataFolder);
// The menu rows the file gives: every line that is not empty, in file order.
// An IOError when the file cannot be read.
QStringList patterns(const QString& dataFolder);

struct PrefixSuffix {
    QString prefix;
    QString suffix;
};

// A pattern line cut at "...": the text before the first "..." and the text
// between it and the next one (or the end). A line without "..." is all
// prefix, with an empty suffix.
PrefixSuffix split(const QString& pattern);

// The pattern of a row's contents: the head of its first index entry up to
// "/_/" with the suffix "/>", else "<<" and ">>" when it holds a heading;
// nothing when it holds no markup.
std::optional<PrefixSuffix> patternOfContents(const QString& contents);

// The text that the menu's last row shows in the help window.
QString helpText();

} // namespace PatternMenuFile
