#pragma once
// The temporary file a save writes before it takes the saved file's place.
// It lies beside the saved file and carries the program's own mark, a name
// no user would write: "." + the saved file's name + ".parvelonde-save-" and
// six random letters or digits (".Data.txt.parvelonde-save-k3JdQ9"). It is
// made here and nowhere else, so that a file with that mark is known to be
// the program's. While it is written, the writer holds a lock on it: a
// clean-up run by another instance of the program leaves it alone
// (SaveLeftovers).
#include <QFile>
#include <QString>

class SaveTemporary {
public:
    // Makes a new marked file in the folder of `target` and locks it, with
    // the permissions `mode` (narrowed by the umask) from its first byte. See
    // isOpen() and errorString().
    explicit SaveTemporary(const QString& target, unsigned mode = 0666);
    // Removes the temporary file unless commit() put it in place.
    ~SaveTemporary();
    SaveTemporary(const SaveTemporary&) = delete;
    SaveTemporary& operator=(const SaveTemporary&) = delete;

    bool isOpen() const { return m_file.isOpen(); }
    // Why the file could not be made or committed.
    QString errorString() const { return m_error; }
    // The open file, to write into.
    QFileDevice& file() { return m_file; }
    QString path() const { return m_path; }

    // Writes what is buffered, makes it durable and renames the temporary
    // file over the target in one step. False, with errorString(), when any
    // of this fails; the target is then as it was.
    bool commit();

    // The same for a new file: the temporary takes the name `name` in
    // `folder`, made unique there, by a rename that never replaces a file,
    // so that the name comes into being only with the whole content.
    // Returns the new file's path; empty, with errorString(), on failure.
    QString commitAsNew(const QString& name, const QString& folder);

    // True when `name` (a file name, no folder) carries the mark.
    static bool carriesMark(QStringView name);

private:
    bool create(const QString& folder, const QString& savedName, unsigned mode);
    // Writes out the buffer and makes the content durable.
    bool sync();

    QString m_target;
    QFile m_file;
    QString m_path;
    QString m_error;
    bool m_committed = false;
};
