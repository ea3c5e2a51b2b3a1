#include "data/BookPdfCheck.h"

#include "platform/core/QtPdfCalls.h"

#include <QFile>

namespace BookPdfCheck {

namespace {

// A PDF begins with its header within its first kilobyte and ends with the
// trailer that says where its table of objects is: "startxref" and "%%EOF".
// Some writers add a little after it, so more than the last kilobyte is read.
constexpr qint64 kHeadBytes = 1024;
constexpr qint64 kTailBytes = 64 * 1024;

enum class Shape { Pdf, NoPdf, NoEnd };

// What the file looks like from its first and last bytes; reading them
// fails with the reason in `file`.
Shape shapeOf(QFile& file, bool& readFailed)
{
    const QByteArray head = file.read(kHeadBytes);
    const qint64 size = file.size();
    readFailed = head.isEmpty() && size > 0;
    if (readFailed || !head.contains("%PDF-"))
        return Shape::NoPdf;
    QByteArray tail;
    if (file.seek(qMax<qint64>(0, size - kTailBytes)))
        tail = file.read(kTailBytes);
    readFailed = tail.isEmpty();
    if (readFailed)
        return Shape::NoPdf;
    return tail.contains("%%EOF") || tail.contains("startxref") ? Shape::Pdf : Shape::NoEnd;
}

QString notPdf(const QString& chosen)
{
    return QStringLiteral("\"%1\" is not a PDF file that can be read. Please choose a PDF file.").arg(chosen);
}

} // namespace

Finding check(const QString& chosen, const QString& file, std::chrono::milliseconds limit)
{
    Finding finding;
    QFile pdf(file);
    if (!pdf.open(QIODevice::ReadOnly)) {
        finding.problem = QStringLiteral("\"%1\" cannot be read: %2").arg(chosen, pdf.errorString());
        return finding;
    }
    bool readFailed = false;
    switch (shapeOf(pdf, readFailed)) {
    case Shape::NoPdf:
        finding.problem = readFailed ? QStringLiteral("\"%1\" cannot be read: %2").arg(chosen, pdf.errorString())
                                     : notPdf(chosen);
        return finding;
    case Shape::NoEnd:
        finding.problem = QStringLiteral("\"%1\" is not a whole PDF file: its end is missing (a download cut "
                                         "short, perhaps). Please choose a PDF file.")
                              .arg(chosen);
        return finding;
    case Shape::Pdf:
        break;
    }
    pdf.close();

    using Result = QtPdfCalls::PageCount::Result;
    const QtPdfCalls::PageCount count = QtPdfCalls::countPagesWithin(file, limit);
    switch (count.result) {
    case Result::Counted:
        if (count.pages > 0)
            finding.pages = count.pages;
        else
            finding.problem = notPdf(chosen);
        break;
    case Result::NeedsPassword:
        finding.problem = QStringLiteral("\"%1\" is a PDF file protected by a password, which this program "
                                         "cannot open. Please choose a PDF file without a password.")
                              .arg(chosen);
        break;
    case Result::Stopped:
        finding.problem = QStringLiteral("\"%1\" could not be checked as a PDF file within %2 seconds: it is "
                                         "probably damaged. Please choose a PDF file.")
                              .arg(chosen)
                              .arg(std::chrono::ceil<std::chrono::seconds>(limit).count());
        break;
    case Result::NotPdf:
        finding.problem = notPdf(chosen);
        break;
    }
    return finding;
}

} // namespace BookPdfCheck
