/*
 * Builds the PDF, rows and dialog answers for an export, and reads back what it wrote. A test may
 * change the rows until it calls job(), which loads them into the table. Changes to PATH last
 * until TearDown.
 */
#include "SiblingExportFixture.h"

#include "platform/core/UserFolders.h"
#include "support/core/PdfFixture.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QPdfDocument>

void SiblingExportTest::SetUp()
{
    // Saved before the first ASSERT, because TearDown runs even when SetUp stops early and would
    // then put back an empty PATH.
    m_savedPath = qgetenv("PATH");
    pdf = home.path() + QStringLiteral("/My Book.pdf");
    ASSERT_TRUE(PdfFixture::write(pdf, 6));
    place = home.path() + QStringLiteral("/Exports");
    ASSERT_TRUE(QDir().mkpath(place));
    dialogs.folderAnswers << place << place << place;
    // Row indexes start at 0 and PDF pages at 1, so "2/15" in row 4 belongs to page 5.
    rows = {
        {"i", QStringLiteral("<<Préface>>")},
        {"ii", QStringLiteral("</Index/_/été/></index/_/b/>")},
        {"1", QStringLiteral("</Index/_/Saint-Denis/></*Places/_/Paris/>")},
        {"2", QStringLiteral("Chapitre un - préface")},
        {"2/15", QStringLiteral("</Index/_/x/></Index/_/y/>")},
        {"", ""},
    };
}

void SiblingExportTest::TearDown()
{
    qputenv("PATH", m_savedPath);
}

SiblingExportJob SiblingExportTest::job(qint64 first, qint64 last, bool withPageImages)
{
    table.setRows(rows);
    SiblingExportJob job(table);
    job.pdf = pdf;
    job.firstRow = first;
    job.lastRow = last;
    job.withPageImages = withPageImages;
    // The callback holds the fixture, so the job must not run after the test has ended.
    job.progress = [this](qint64 value, qint64 maximum) { progress.append({value, maximum}); };
    return job;
}

void SiblingExportTest::useStandIn(const QByteArray& script)
{
    const QString bin = home.path() + QStringLiteral("/bin");
    ASSERT_TRUE(QDir().mkpath(bin));
    QFile file(bin + QStringLiteral("/pdftk"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(script);
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Replaces PATH instead of adding to it, so a script must call programs outside the shell by
    // full path, as in /bin/sleep.
    qputenv("PATH", QFile::encodeName(bin));
}

void SiblingExportTest::emptyPath()
{
    qputenv("PATH", "");
}

FileTree::Tree SiblingExportTest::textFiles(const QString& folder)
{
    FileTree::Tree texts;
    const FileTree::Tree all = FileTree::read(folder);
    for (auto it = all.begin(); it != all.end(); ++it) {
        // Empty folders are entries too and stay in, so an unexpected one fails a comparison.
        if (!it.key().endsWith(QStringLiteral(".pdf")) && !it.key().endsWith(QStringLiteral(".zip")))
            texts.insert(it.key(), it.value());
    }
    return texts;
}

QStringList SiblingExportTest::itemNames(const QString& folder)
{
    return FileTree::read(folder).keys();
}

QString SiblingExportTest::onlyPageText(const QString& path)
{
    QPdfDocument document;
    if (document.load(path) != QPdfDocument::Error::None || document.pageCount() != 1)
        return {};
    return document.getAllText(0).text().trimmed();
}

QStringList SiblingExportTest::leftInTemporary()
{
    // AllEntries counts folders as well as files.
    return QDir(UserFolders::temporary())
        .entryList({QStringLiteral("export-*"), QStringLiteral("burst-*")},
                   QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}
