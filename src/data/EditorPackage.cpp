/*
 * Makes new data packages in a library and finds the files of existing ones. create() checks the
 * name, obtains the "<name>.pkg" folder, puts a link to the PDF in it and writes a first Data.txt;
 * only then does it fill the caller's package and table. When a step fails after the folder
 * exists, the earlier steps are undone in reverse. Problems come back as text for the user, an
 * empty text meaning success. open() changes nothing on disk and gives an empty path when it finds
 * no PDF.
 */
#include "data/EditorPackage.h"

#include "data/BookPdfEntry.h"
#include "data/EditorDataFile.h"
#include "data/EditorPageTable.h"
#include "data/PackagePdfRule.h"
#include "modules/PathText.h"
#include "modules/SafeRename.h"
#include "modules/UniqueFileName.h"
#include "platform/core/Errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace EditorPackage {

namespace {

const QString kDataTxt = QStringLiteral("Data.txt");
const QString kPkg = QStringLiteral(".pkg");

// A link to an empty folder does not count, as renaming it would rename the link and not the
// folder. Hidden items and links whose target is missing do count as contents.
bool isEmptyFolder(const QString& path)
{
    const QFileInfo info(path);
    return info.isDir() && !info.isSymLink()
        && QDir(path).isEmpty(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
}

// The place of the new package: an empty folder "<name>" renamed, or a new
// folder. Returns the folder, or empty with `problem` set. `takenOver` tells
// the caller where an undo must put the folder back.
QString makePackageFolder(const QString& library, const QString& name, QString& takenOver, QString& problem)
{
    const QString plain = PathText::join(library, name);
    const QString package = plain + kPkg;
    if (UniqueFileName::itemExists(plain)) {
        if (!isEmptyFolder(plain)) {
            problem = QStringLiteral("The library already holds an item named \"%1\". Please give the data another name.")
                          .arg(name);
            return {};
        }
        // A true result means that the rename failed. `takenOver` is set only after this test, so
        // an empty one tells undoPackageFolder() that mkdir made the folder.
        if (SafeRename::renameWithoutReplacing(plain, package)) {
            problem = QStringLiteral("The folder \"%1\" could not be renamed to \"%2\".").arg(plain, package);
            return {};
        }
        takenOver = plain;
        return package;
    }
    // mkdir fails on any item already there, so nothing is ever taken over by accident.
    if (!QDir().mkdir(package)) {
        problem = UniqueFileName::itemExists(package)
            ? sameNameMessage()
            : QStringLiteral("The folder \"%1\" could not be made.").arg(package);
        return {};
    }
    return package;
}

void undoPackageFolder(const QString& package, const QString& takenOver)
{
    if (takenOver.isEmpty())
        QDir().rmdir(package);
    else
        SafeRename::renameWithoutReplacing(package, takenOver);
}

} // namespace

QString sameNameMessage()
{
    return QStringLiteral("同じ名前のデータがすでに存在します。データに別の名前をつけて、改めて、PDFを選択してください。");
}

QString nameProblem(const QString& name)
{
    QString why;
    // Only the check trims: a name with spaces around it, such as " Atlas ", passes and keeps
    // them.
    if (name.trimmed().isEmpty())
        why = QStringLiteral("it is empty");
    else if (name == QStringLiteral(".") || name == QStringLiteral(".."))
        why = QStringLiteral("it names a folder itself");
    else if (name.contains(u'/'))
        why = QStringLiteral("it holds \"/\"");
    else if (name.contains(QChar(0)))
        why = QStringLiteral("it holds a NUL character");
    else if (!QStringView(name).isValidUtf16())
        why = QStringLiteral("it holds a character that is not valid text");
    if (why.isEmpty())
        return {};
    // Both values go into one arg() call, so a "%2" typed in the name is shown as typed and not
    // filled with the reason.
    return QStringLiteral("\"%1\" cannot be the name of a data: %2. Please type another name.")
        .arg(QString(name).replace(QChar(0), u' '), why);
}

QString newDataProblem(const QString& library, const QString& name)
{
    if (QString problem = nameProblem(name); !problem.isEmpty())
        return problem;
    const QString plain = PathText::join(library, name);
    // For the name "Atlas", an item "Atlas.pkg" or a file "Atlas/Data.txt" gives the same-name
    // message; any other item "Atlas" gets through only as an empty folder, which
    // makePackageFolder() then renames.
    if (UniqueFileName::itemExists(plain + kPkg) || QFileInfo::exists(PathText::join(plain, kDataTxt)))
        return sameNameMessage();
    if (UniqueFileName::itemExists(plain) && !isEmptyFolder(plain))
        return QStringLiteral("The library already holds an item named \"%1\". Please give the data another name.")
            .arg(name);
    return {};
}

QString create(const QString& library, const QString& name, const QString& pdf, Package& made,
               EditorPageTable& table)
{
    if (QString problem = newDataProblem(library, name); !problem.isEmpty())
        return problem;
    QString takenOver;
    QString problem;
    const QString package = makePackageFolder(library, name, takenOver, problem);
    if (package.isEmpty())
        return problem;
    const BookPdfEntry::Placing placing = BookPdfEntry::place({pdf, package, BookPdfEntry::Form::Link, QString(), {}});
    if (placing.outcome != BookPdfEntry::Outcome::Placed) {
        undoPackageFolder(package, takenOver);
        return placing.problem;
    }
    // The data is written as its first save would write it, so that a new
    // data closed at once opens again, and its name is taken for good.
    EditorPageTable rows;
    rows.resetToPages(placing.book.pages);
    const QString dataFile = PathText::join(package, kDataTxt);
    try {
        EditorDataFile::write(dataFile, rows);
    } catch (const IOError& error) {
        // The link goes first: while it is in the folder, rmdir fails, and a taken-over folder
        // would get its old name back without being empty again.
        QFile::remove(placing.entry);
        undoPackageFolder(package, takenOver);
        return error.reason();
    }
    made = {package, dataFile, placing.book.file};
    table.resetToPages(placing.book.pages);
    return {};
}

Package open(const QString& folder)
{
    Package package{folder, PathText::join(folder, kDataTxt), QString()};
    const QFileInfoList items =
        QDir(folder).entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    // The loop runs on after a match, so the last one in name order wins: if "a.pdf" and "b.pdf"
    // both count, the PDF is "b.pdf".
    for (const QFileInfo& item : items) {
        if (PackagePdfRule::counts(item.absoluteFilePath()))
            package.pdf = item.isSymLink() ? item.symLinkTarget() : item.absoluteFilePath();
    }
    return package;
}

} // namespace EditorPackage
