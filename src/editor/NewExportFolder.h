#pragma once
// A sibling export being written. Everything goes first into a private folder
// of this run; only a complete export is moved to the place the user chose,
// under a name that nothing there bears yet. An export that fails on the way
// leaves nothing behind: the private folder goes with this object.
#include <QString>
#include <QTemporaryDir>

class NewExportFolder {
public:
    // `name` is the wanted name of the export folder, already one path
    // component. Throws IOError when no private folder can be made.
    explicit NewExportFolder(const QString& name);
    NewExportFolder(const NewExportFolder&) = delete;
    NewExportFolder& operator=(const NewExportFolder&) = delete;

    // The export folder while it is written.
    QString path() const { return m_root.path() + QStringLiteral("/out/") + m_name; }
    // A private scratch folder for work files that are not part of the export.
    QString scratch() const { return m_root.path() + QStringLiteral("/scratch"); }

    // The item at `relative` below the export folder. Throws IOError when the
    // path would lead outside it.
    QString inside(const QString& relative) const;
    // Creates the folder `relative`; returns its path. Throws IOError.
    QString makeFolder(const QString& relative);
    // Writes `text` as UTF-8 into the new file `relative`. Throws IOError.
    void writeText(const QString& relative, const QString& text);

    // Moves the finished export into `place` under its name, made unique
    // there without ever replacing an item; returns its new path. Throws
    // IOError when it cannot be moved; the export is then not there.
    QString commitInto(const QString& place);

private:
    QTemporaryDir m_root;
    QString m_name;
};
