// Where the page canvas's pictures come from: a PDF page rendered by the
// poppler tool pdftocairo (the page count read by pdfinfo), a picture entry of
// a zip archive, or a picture file.
//
// The tools run with an argument list, never through a shell, and every path
// handed to them is absolute, so that no character of a file name, a leading
// "-" included, can turn into a command or an option. Rendered pages and
// extracted entries go to this run's private temporary folder.
#include "pageview/NewSmartCanvas.h"

#include "modules/FileKinds.h"
#include "pageview/PagesRenderedAhead.h"
#include "pageview/ZipPictureArchive.h"
#include "platform/core/Dialogs.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Numbers.h"
#include "platform/core/OutsideTools.h"
#include "platform/core/UserFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QRegularExpression>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

const QString toolsMissingMessage = QStringLiteral(
    "The image cant be loaded: maybe poppler tools is not properly installed on your machine.");
const QString renderFailedMessage = QStringLiteral("The pdf image is not available: ");
const QString rendererName = QStringLiteral("pdftocairo");
const QString counterName = QStringLiteral("pdfinfo");
const qint64 zipChunkSize = 1000000;

bool sameText(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QString absolutePath(const QString& file)
{
    return QFileInfo(file).absoluteFilePath();
}

// The command as a person would type it, for messages only: nothing runs it.
QString commandText(const QString& program, const QStringList& arguments)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_./=:+-]+$"));
    QStringList words;
    for (const QString& word : QStringList(program) + arguments) {
        if (plain.match(word).hasMatch())
            words.append(word);
        else
            words.append(QLatin1Char('\'') + QString(word).replace(QLatin1Char('\''), QStringLiteral("'\\''"))
                         + QLatin1Char('\''));
    }
    return words.join(QLatin1Char(' '));
}

QStringList outputLines(const QString& text)
{
    QString unified = text;
    unified.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return unified.split(QLatin1Char('\n'));
}

// Removes everything inside `folder`, last item first.
void emptyFolder(const QString& folder)
{
    const QFileInfoList items = QDir(folder).entryInfoList(
        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
    for (auto item = items.crbegin(); item != items.crend(); ++item) {
        if (item->isDir() && !item->isSymLink())
            QDir(item->filePath()).removeRecursively();
        else
            QFile::remove(item->filePath());
        EventLoop::yield();
    }
}

} // namespace

// --- Open ---------------------------------------------------------------------

void NewSmartCanvas::Event_Open()
{
    // Of the candidates found, the last whose path ends in the tool's name wins.
    for (const QString& candidate : OutsideTools::instance().candidates(rendererName)) {
        if (sameText(candidate.right(rendererName.size()), rendererName))
            m_PdfImagesDir = candidate;
    }
    // The page counter lies beside the renderer.
    m_PdfInfoDir = m_PdfImagesDir;
    const int at = m_PdfInfoDir.indexOf(rendererName, 0, Qt::CaseInsensitive);
    if (at >= 0)
        m_PdfInfoDir.replace(at, rendererName.size(), counterName);

    m_PictureExtensions = {QStringLiteral("tif"),  QStringLiteral("tiff"), QStringLiteral("jpg"),
                           QStringLiteral("jpeg"), QStringLiteral("pict"), QStringLiteral("pct"),
                           QStringLiteral("bmp"),  QStringLiteral("png"),  QStringLiteral("pdf")};

    AddString_Color = QColor(QRgb(0x011892));
    AddString_EmphColor = QColor(QRgb(0xFF2600));
    AddStringBox_Color = QColor(QRgb(0x000000));
    AddStringBox_BoxColor = QColor(QRgb(0xFEFFFF));

    m_TrimSize = {0, 0, 0, 0};
    m_Image_brihtness = {0, 0, 0};
    m_Image_Contrast = {0, 0, 0};
    m_Image_Saturation = 0;
}

QString NewSmartCanvas::GetExtensionFromFileName(const QString& name) const
{
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? name : name.mid(dot + 1);
}

// --- The file shown -------------------------------------------------------------

bool NewSmartCanvas::isShownFile(const QString& file) const
{
    if (m_PictureFi.isEmpty() || file != m_PictureFi)
        return false;
    const QFileInfo info(file);
    return info.lastModified() == m_PictureFiModified && info.size() == m_PictureFiSize;
}

void NewSmartCanvas::rememberShownFile(const QString& file)
{
    const QFileInfo info(file);
    m_PictureFi = file;
    m_PictureFiModified = info.lastModified();
    m_PictureFiSize = info.size();
}

// --- Entry point ------------------------------------------------------------------

bool NewSmartCanvas::GetPageFromFi(const QString& file, int page)
{
    // Pages count from 1; there is nothing to show below that.
    if (file.isEmpty() || page < 1)
        return false;
    // A named pipe or a device in the place of a document would hold the
    // canvas, or the outside renderer, until someone writes into it.
    if (QFileInfo(file).exists() && !FileKinds::isRegularFile(file)) {
        Dialogs::instance().message(QStringLiteral("The page cannot be shown: this is not a regular file.\n")
                                    + QDir::toNativeSeparators(file));
        return false;
    }
    const QString extension = GetExtensionFromFileName(QFileInfo(file).fileName());
    m_PageNum = page;
    if (sameText(extension, QStringLiteral("pdf")))
        return GetPageFromPdfFi(file);
    if (sameText(extension, QStringLiteral("zip")))
        return GetPageFromZipFi(file);
    return false;
}

// --- PDF pages ---------------------------------------------------------------------

bool NewSmartCanvas::GetPageFromPdfFi(const QString& file)
{
    if (m_PdfImagesDir.isEmpty()) {
        Dialogs::instance().message(toolsMissingMessage);
        return false;
    }
    // A page rendered ahead is shown as it is; any other page is rendered
    // now. A page that could not be rendered leaves the canvas empty rather
    // than showing the page before it.
    m_RenderedAhead->follow(m_PdfImagesDir, file);
    QImage picture = m_RenderedAhead->picture(m_PageNum);
    if (picture.isNull())
        picture = ConvertPDF(file);
    SetNewPicture(picture);
    if (!isShownFile(file)) {
        readPdfPageCount(file);
        rememberShownFile(file);
    }
    m_PdfOrNot = true;
    renderAroundShownPage(!picture.isNull());
    return true;
}

void NewSmartCanvas::renderAroundShownPage(bool shown)
{
    // Only a document that renders is worth rendering ahead; the page shown is
    // kept, so that stepping back to it needs no new run either.
    if (shown)
        m_RenderedAhead->keep(m_PageNum, m_SC_Pict);
    m_RenderedAhead->renderAround(m_PageNum, m_PageTotal, shown);
}

bool NewSmartCanvas::PageReadyAhead(int page) const
{
    return m_RenderedAhead->isReady(page);
}

bool NewSmartCanvas::readPdfPageCount(const QString& file)
{
    const ToolRun run = OutsideTools::instance().run(m_PdfInfoDir, {absolutePath(file)});
    if (run.exitCode == 0) {
        for (const QString& line : outputLines(run.output)) {
            if (sameText(line.section(QLatin1Char(':'), 0, 0), QStringLiteral("Pages"))) {
                m_PageTotal = Numbers::readInt(line.section(QLatin1Char(':'), 1, 1).trimmed());
                return true;
            }
        }
    } else {
        Dialogs::instance().message(QStringLiteral("I could not get the pdf information."));
    }
    // The count of the file shown before does not belong to this one.
    m_PageTotal = 0;
    return false;
}

QImage NewSmartCanvas::ConvertPDF(const QString& file)
{
    if (m_PdfImagesDir.isEmpty()) {
        Dialogs::instance().message(toolsMissingMessage);
        return {};
    }
    const QString name = QFileInfo(file).fileName();
    if (!sameText(GetExtensionFromFileName(name), QStringLiteral("pdf"))) {
        Dialogs::instance().message(QStringLiteral("This is not a pdf file: ") + name + QLatin1Char('\n')
                                    + QDir::toNativeSeparators(absolutePath(file)));
        return {};
    }
    const QString folder = UserFolders::temporary();
    if (folder.isEmpty()) {
        Dialogs::instance().message(renderFailedMessage + QLatin1Char('\n')
                                    + QStringLiteral("no temporary folder could be made."));
        return {};
    }
    // -singlefile fixes the output name: the root plus ".png", whatever the
    // page count. An older render of the same page number is removed first so
    // that it can never stand in for a render that wrote nothing.
    const QString page = QString::number(m_PageNum);
    const QString root = folder + QStringLiteral("/Gorvanel-CurrImage-") + page;
    const QString rendered = root + QStringLiteral(".png");
    QFile::remove(rendered);
    const QStringList arguments = {QStringLiteral("-png"), QStringLiteral("-f"), page,
                                   QStringLiteral("-l"), page, QStringLiteral("-singlefile"),
                                   absolutePath(file), root};
    const ToolRun run = OutsideTools::instance().run(m_PdfImagesDir, arguments);
    QImage picture;
    if (run.exitCode == 0)
        picture.load(rendered);
    if (picture.isNull())
        reportRenderFailure(name, commandText(m_PdfImagesDir, arguments), run.output);
    return picture;
}

void NewSmartCanvas::reportRenderFailure(const QString& name, const QString& command, const QString& output) const
{
    // The user is told in words; the command line and what the tool printed
    // are for whoever reads the log.
    qWarning().noquote() << "The page could not be rendered:" << command << "\n" << output.trimmed();
    Dialogs::instance().message(renderFailedMessage + QLatin1Char('\n')
                                + QStringLiteral("Page %1 of \"%2\" could not be drawn: the PDF may be damaged, "
                                                 "or it has no such page.")
                                      .arg(m_PageNum)
                                      .arg(name));
}

// --- Zip pages ------------------------------------------------------------------------

void NewSmartCanvas::GetZipFiInfo(const QString& file)
{
    m_MyUnZip = std::make_unique<ZipPictureArchive>(file);
    std::vector<std::pair<QString, int>> pictures;
    const int count = m_MyUnZip->entryCount();
    for (int entry = 0; entry < count; ++entry) {
        const QString name = m_MyUnZip->entryName(entry);
        // Folders and hidden entries (only the path's first character counts).
        if (name.isEmpty() || name.endsWith(QLatin1Char('/')) || name.startsWith(QLatin1Char('.')))
            continue;
        const QString extension = GetExtensionFromFileName(name.section(QLatin1Char('/'), -1));
        if (m_PictureExtensions.contains(extension.toLower()))
            pictures.emplace_back(name, entry);
        EventLoop::yield();
    }
    std::stable_sort(pictures.begin(), pictures.end(), [](const auto& a, const auto& b) {
        return a.first.compare(b.first, Qt::CaseInsensitive) < 0;
    });
    // Element 0 stays empty so that page n is element n.
    m_ZipPageName = {QString()};
    m_ZipPageEntry = {-1};
    for (const auto& [name, entry] : pictures) {
        m_ZipPageName.append(name);
        m_ZipPageEntry.append(entry);
    }
    m_PageTotal = int(m_ZipPageName.size()) - 1;
}

bool NewSmartCanvas::GetPageFromZipFi(const QString& file)
{
    m_RenderedAhead->clear();
    if (!isShownFile(file)) {
        rememberShownFile(file);
        GetZipFiInfo(file);
    }
    if (!m_MyUnZip || !m_MyUnZip->isOpen()) {
        Dialogs::instance().message(QStringLiteral("The zip file could not be read: ") + QLatin1Char('\n')
                                    + QDir::toNativeSeparators(absolutePath(file)));
        return false;
    }
    if (m_PageNum > m_ZipPageName.size() - 1) {
        Dialogs::instance().message(QStringLiteral("GetPageFromZipFi: error: pagenum is too big."));
        return false;
    }
    QString extracted;
    if (!extractZipEntry(m_PageNum, &extracted))
        return false;
    // Read by its content, whatever its extension says.
    const QImage picture(extracted);
    if (picture.isNull())
        return false;
    SetNewPicture(picture);
    return true;
}

bool NewSmartCanvas::extractZipEntry(int page, QString* target)
{
    const QString temporary = UserFolders::temporary();
    // The entry keeps its own file name; it has a picture extension, so it is
    // never empty, "." or "..", and it holds no "/".
    const QString name = m_ZipPageName.at(page).section(QLatin1Char('/'), -1);
    if (temporary.isEmpty() || name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    const QString folder = temporary + QStringLiteral("/Gorvanel2-temp");
    if (!QDir().mkpath(folder))
        return false;
    emptyFolder(folder);
    QFile out(folder + QLatin1Char('/') + name);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const bool copied = m_MyUnZip->copyEntry(m_ZipPageEntry.at(page), out, zipChunkSize);
    out.close();
    *target = out.fileName();
    return copied;
}

// --- Picture files ----------------------------------------------------------------------

bool NewSmartCanvas::GetPictureFromFi(const QString& file)
{
    if (file.isEmpty()) {
        SetNewPicture(QImage());
        return true;
    }
    if (sameText(GetExtensionFromFileName(QFileInfo(file).fileName()), QStringLiteral("pdf")))
        GetPageFromFi(file, 1);
    const QImage picture(file);
    if (picture.isNull())
        return false;
    SetNewPicture(picture);
    m_RenderedAhead->clear();
    rememberShownFile(file);
    m_PdfOrNot = false;
    return true;
}
