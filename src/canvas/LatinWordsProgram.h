#pragma once
// The outside Latin-dictionary program `words`, which prints the analysis of
// the Latin word it is given, and the page to download it from. Both are
// settings of the preference file "LatinWords.txt": line 1 the program (a name
// looked up on the PATH, or an absolute path), line 2 the download page's
// address. A missing file or an empty line leaves the default.
#include <QString>
#include <QUrl>

#include <optional>

class LatinWordsProgram {
public:
    static constexpr const char* SettingsFileName = "LatinWords.txt";

    // The settings from `prefFolder`'s file; the defaults when it is missing.
    static LatinWordsProgram fromPreferences(const QString& prefFolder);

    QString program = QStringLiteral("words");
    QUrl downloadPage = QUrl(QStringLiteral("https://github.com/mk270/whitakers-words"));
    // How long a look-up may take before the program is stopped: the window
    // waits for it, and a program that hangs must not freeze the window.
    int timeoutMs = 30000;

    // The program's absolute path when it is installed and can be run, else empty.
    QString installedPath() const;

    // Runs the program in its own folder with `word` as its only argument (no
    // argument for an empty word) and waits for it. Its standard output when it
    // ends with exit code 0; nothing when it is missing, fails, runs past the
    // time limit, or the word would read as an option (it begins with "-").
    std::optional<QString> lookUp(const QString& word) const;
};
