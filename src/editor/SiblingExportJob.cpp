#include "editor/SiblingExportJob.h"

#include "modules/StringModule.h"
#include "modules/UniqueFileName.h"
#include "platform/core/Dialogs.h"
#include "platform/core/Numbers.h"

#include <QFileInfo>

namespace {
// The longest file name the file systems we write to take, in UTF-8 bytes.
constexpr qsizetype kMaxNameBytes = 255;

// The 1-based number of a 0-based row, also for the largest row number.
QString oneBased(qint64 row)
{
    return row < 0 ? QString::number(row + 1) : QString::number(quint64(row) + 1);
}
} // namespace

bool SiblingExportJob::rangeIsInList() const
{
    if (firstRow >= 0 && firstRow <= lastRow && lastRow < rowCount())
        return true;
    Dialogs::instance().message(QStringLiteral("The rows %1 to %2 cannot be exported: the list has %3 rows.")
                                    .arg(oneBased(firstRow), oneBased(lastRow))
                                    .arg(rowCount()));
    return false;
}

QString SiblingExportJob::pdfFileName() const
{
    return QFileInfo(pdf).fileName();
}

qint64 SiblingExportJob::bookNumber(qint64 row) const
{
    return ExportCells::wholeNumber(rows.at(row).bookPage);
}

namespace ExportCells {

qint64 wholeNumber(const QString& cell)
{
    return Numbers::readInteger(cell);
}

QString padded(qint64 number, int digits)
{
    // The magnitude is taken unsigned: the smallest number has no positive
    // counterpart in qint64.
    const quint64 magnitude = number < 0 ? 0 - quint64(number) : quint64(number);
    const QString written = QString::number(magnitude).rightJustified(digits, u'0');
    return number < 0 ? u'-' + written : written;
}

QString searchKey(const QString& text)
{
    return StringModule::mStrMod_RemoveAccentFromLetters(text).toUpper();
}

QString safeComponent(const QString& name)
{
    QString safe = name;
    safe.replace(u'/', u'_');
    safe.replace(QChar(0), u'_');
    // A leading dot would hide the file, and "." and ".." name folders that
    // are there already.
    for (qsizetype i = 0; i < safe.size() && safe.at(i) == u'.'; ++i)
        safe[i] = u'_';
    if (safe.isEmpty())
        safe = QStringLiteral("_");
    return UniqueFileName::utf8Prefix(safe, kMaxNameBytes);
}

QString nameWithoutPdf(const QString& pdfFileName)
{
    QString name = pdfFileName;
    const qsizetype at = name.indexOf(QStringLiteral(".pdf"), 0, Qt::CaseInsensitive);
    if (at >= 0)
        name.remove(at, 4);
    return name;
}

} // namespace ExportCells
