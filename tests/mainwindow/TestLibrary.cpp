/*
 * Builds data packages on disk and drives a started program over them for the window tests. A test
 * first writes its packages into the session's active data folder, then calls start(), which
 * backdates that folder, opens the program and stores its first window. Only after that can rows
 * be looked up or opened, since those helpers go through the stored window pointer, which is null
 * until then.
 */
#include "TestLibrary.h"

#include "app/App.h"
#include "mainwindow/LibraryFileList.h"
#include "mainwindow/MainWindow.h"
#include "platform/BevelButton.h"
#include "support/core/PdfFixture.h"

#include <QDir>
#include <QFile>
#include <QTreeWidget>

#include <chrono>
#include <filesystem>

namespace TestLibrary {

QString write(const QString& library, const Package& package)
{
    // EXPECT rather than ASSERT throughout, because a fatal assertion cannot be used in a function
    // that returns a value; a failed step is recorded and the rest still runs.
    const QString folder = library + QLatin1Char('/') + package.path;
    EXPECT_TRUE(QDir().mkpath(folder));
    if (package.withData) {
        QFile data(folder + QStringLiteral("/Data.txt"));
        EXPECT_TRUE(data.open(QIODevice::WriteOnly));
        // The join leaves the last line open, so the final newline closes it; an empty list still
        // writes one newline.
        data.write(package.dataLines.join(QLatin1Char('\n')).toUtf8() + '\n');
    }
    if (package.pdfPages > 0) {
        EXPECT_TRUE(PdfFixture::write(folder + QStringLiteral("/Book.pdf"), package.pdfPages));
    }
    return folder;
}

QStringList longBookLines()
{
    QStringList lines;
    lines.reserve(kLongBookPages);
    for (int page = 0; page < kLongBookPages; ++page) {
        const QString text = page == kNeedlePage ? QStringLiteral("A needle in the hay")
                                                 : QStringLiteral("Hay on page %1 of the long book").arg(page);
        // Labels count from 1 while pages count from 0, so the needle on page 9990 carries the
        // label 9991.
        lines.append(QString::number(page + 1) + QLatin1Char('\t') + text);
    }
    return lines;
}

QStringList bookLines()
{
    // A line's position is its zero-based page: "1" stands third, so book page n is page n + 1,
    // and "10" is page 11.
    return {
        QStringLiteral("i\t<<Preface>> A word before the book"),
        QStringLiteral("ii\tHow to read it </Persons/_/Augustus/>"),
        QStringLiteral("1\t<<Chapter One>> Elephants walk slowly </Persons/_/Brutus/>"),
        QStringLiteral("2\tRivers and seas"),
        QStringLiteral("3\tMountains of the north </Persons/_/Caesar/>"),
        QStringLiteral("4\t<<Chapter Two>> Elephants again"),
        QStringLiteral("5\tThe desert"),
        QStringLiteral("6\t"),
        QStringLiteral("7\tSnow </Persons/_/Cicero/>"),
        QStringLiteral("8\t<<Chapter Three>> Islands"),
        QStringLiteral("9\tElephants at last"),
        QStringLiteral("10\tThe end"),
    };
}

} // namespace TestLibrary

LibraryWindowTest::LibraryWindowTest()
{
    QDir().mkpath(library());
}

QString LibraryWindowTest::library() const
{
    return session.home.activeData();
}

QString LibraryWindowTest::writePackage(const TestLibrary::Package& package) const
{
    return TestLibrary::write(library(), package);
}

MainWindow* LibraryWindowTest::start()
{
    // A user's library was last changed long before the program starts. The
    // window tells a changed library by its date, and a file system stamps
    // dates from a clock that ticks in steps of milliseconds: a change the
    // test makes a moment after filling the library could carry the very
    // date the window read at its start and go unseen.
    const std::filesystem::path folder = QFile::encodeName(library()).toStdString();
    std::error_code error;
    const auto changed = std::filesystem::last_write_time(folder, error);
    // The date is set only if it could be read; a failure of either call ends up in the same error
    // variable and is reported below.
    if (!error)
        std::filesystem::last_write_time(folder, changed - std::chrono::hours(1), error);
    if (error)
        ADD_FAILURE() << "the library's date could not be set back: " << error.message();
    App::instance()->Event_Open();
    window = session.window(0);
    return window;
}

QTreeWidgetItem* LibraryWindowTest::fileRow(const QString& name) const
{
    for (QTreeWidgetItem* row : LibraryFileList(window->FileLB()).rows())
        if (row->text(0) == name)
            return row;
    return nullptr;
}

void LibraryWindowTest::openFromList(const QString& name)
{
    // The assertion returns from this helper alone, so the calling test goes on after a missing
    // row.
    QTreeWidgetItem* row = fileRow(name);
    ASSERT_NE(row, nullptr) << name.toStdString();
    // The row has to be current before the click, as the button acts on the selection.
    window->FileLB()->setCurrentItem(row);
    window->OpenBT()->click();
}
