// The index export: the terms of every index, one text file per index, in a
// new folder "<data name>-ExportedIndex" inside a folder the user chooses.
#include "data/DataObject.h"

#include "data/ThrottledYield.h"
#include "modules/AtomicSave.h"
#include "modules/Fi_Module.h"
#include "modules/UniqueFileName.h"
#include "platform/core/Errors.h"

#include <QDir>
#include <QFile>

namespace {

// Longest file name the file systems we run on accept, in UTF-8 bytes.
constexpr qsizetype kMaxNameBytes = 255;

// An index name comes from the page table, so it may hold "/", bytes that
// were no UTF-8 (read as U+FFFD), or be far too long. The file name made from
// it is one path component of our own folder.
QString safeFileName(const QString& indexName)
{
    QString base = indexName;
    for (const QChar refused : {QChar(u'/'), QChar(0), QChar(QChar::ReplacementCharacter)})
        base.replace(refused, QLatin1Char('_'));
    const QString extension = QStringLiteral(".txt");
    return UniqueFileName::utf8Prefix(base, kMaxNameBytes - extension.toUtf8().size()) + extension;
}

void writeTerms(const QString& path, const QString& entries)
{
    QByteArray text;
    for (QStringView entry : QStringView(entries).split(u"\t\t")) {
        const qsizetype tab = entry.indexOf(QLatin1Char('\t'));
        text += (tab < 0 ? entry : entry.left(tab)).toUtf8();
        text += '\n';
        ThrottledYield::yield();
    }
    // The file is new and ours (made empty when its name was taken), so it is
    // written in place: its name may already be as long as a name can be.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !AtomicSave::writeAll(file, text) || !file.flush())
        throw IOError(QStringLiteral("%1 could not be written: %2.").arg(path, file.errorString()));
}

// An export that stopped half-way (a full disk, a folder taken away) would
// leave whole files beside a cut one that looks whole: the new folder is ours
// alone, so all of it goes, and the message says so, or says what is left.
[[noreturn]] void discardUnfinished(const QString& target, const QString& reason)
{
    if (QDir(target).removeRecursively())
        throw IOError(QStringLiteral("The index export was not finished: %1 Nothing of it was kept.").arg(reason));
    throw IOError(QStringLiteral("The index export was not finished: %1 The folder %2 holds an incomplete export "
                                 "and could not be removed.")
                      .arg(reason, target));
}

} // namespace

QString DataObject::exportIndexPrompt()
{
    return QStringLiteral("書き出し結果を入れるフォルダを選択してください。");
}

QString DataObject::mExportIndex(const QString& chosen)
{
    const QString target =
        Fi_Module::mFiMod_CreateUniqueFolder(DataName + QStringLiteral("-ExportedIndex"), chosen);
    try {
        for (const QString& name : IndexNames) {
            // Two names may give one file name ("a/b" and "a_b"); the later one
            // gets a numbered name instead of replacing the earlier file.
            const QString path = Fi_Module::mFiMod_CreateUniqueFile(safeFileName(name), target);
            writeTerms(path, IndexDictionary.value(name));
            ThrottledYield::yield();
        }
    } catch (const ProgramError& error) {
        discardUnfinished(target, error.reason());
    }
    return DataName + QStringLiteral("を書き出しました。");
}
