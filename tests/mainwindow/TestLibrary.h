#pragma once
// A library written by the test into the session's temporary home, and a
// started program over it, for the main-window scenarios.
#include "support/app/AppSession.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

class MainWindow;
class QTreeWidgetItem;

namespace TestLibrary {

// One data package on disk.
struct Package {
    QString path;            // the package folder, relative to the library
    QStringList dataLines;   // the lines of Data.txt
    int pdfPages = 0;        // pages of the PDF "Book.pdf"; 0: no PDF
    bool withData = true;    // false: no Data.txt at all
};

// Writes the package and returns its absolute path.
QString write(const QString& library, const Package& package);

// A twelve-page book: headings on pages 0, 2, 5 and 9; the word "Elephants"
// on pages 2, 5 and 10; the index "Persons", in its own order as a book's
// index is, with Augustus (1), Brutus (2), Caesar (4) and Cicero (8); book pages i, ii, then 1 to 10 from page 2;
// page 7 (labelled 6) has no row.
QStringList bookLines();

// A long book of plain text for searches that give the event loop turns:
// only page kNeedlePage of its kLongBookPages holds "needle".
constexpr int kLongBookPages = 10000;
constexpr int kNeedlePage = 9990;
QStringList longBookLines();

} // namespace TestLibrary

// A program started over a library that the test fills first.
class LibraryWindowTest : public ::testing::Test {
protected:
    LibraryWindowTest();

    QString library() const;
    QString writePackage(const TestLibrary::Package& package) const;
    // Runs the program's start; returns its first main window.
    MainWindow* start();
    // The file list's row whose text is `name`; nullptr when none.
    QTreeWidgetItem* fileRow(const QString& name) const;
    // Selects the row `name` of the file list and presses "Open the selection".
    void openFromList(const QString& name);

    AppSession session{false};
    MainWindow* window = nullptr;
};
