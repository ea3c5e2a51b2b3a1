// Quit asked with its key or on the menu bar while the editor numbers, treats
// or exports a data: the run ends whole, then the program quits.
#include "EditorFixture.h"
#include "editor/EditorDataSection.h"
#include "editor/EditorEntrySection.h"
#include "editor/EditorRangeSection.h"

#include "app/App.h"
#include "support/app/MenuInput.h"
#include "support/app/PopupChoice.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPdfDocument>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace {

// The same number gives the rows of Data.txt, the pages of the PDF and the end of the range, so
// the list and the PDF match and each run covers all of both.
constexpr int kRows = 300;

struct LongRun {
    const char* what;
    std::function<void(EditWindow*)> start;
    // Both arguments come from the disk after the quit: the Desktop folder, and Data.txt as saved.
    // A check therefore needs no editor.
    std::function<void(const QString& desktop, const QByteArray& dataTxt)> check;   // the run ended whole
};

const LongRun kRuns[] = {
    {"Write",
     [](EditWindow* editor) {
         editor->range().InitialValueTF()->setText(QStringLiteral("1"));
         QTest::mouseClick(editor->range().PdfPageBT(), Qt::LeftButton);
     },
     [](const QString&, const QByteArray& dataTxt) {
         // The rows start without a label, so only a run that reached row 300 and saved can leave
         // "300\trow" as the last line.
         EXPECT_TRUE(dataTxt.endsWith(QByteArray::number(kRows) + "\trow\n")) << "numbered to the last row";
     }},
    {"Add to the whole contents",
     [](EditWindow* editor) {
         editor->entry().AddTF1()->setText(QStringLiteral("<"));
         ASSERT_TRUE(PopupChoice::pressReturnOn(editor->range().SpecialFuncPU(), 8));
     },
     [](const QString&, const QByteArray& dataTxt) { EXPECT_TRUE(dataTxt.endsWith("\t<row\n")); }},
    {"Export all pages",
     [](EditWindow* editor) { ASSERT_TRUE(PopupChoice::pressReturnOn(editor->range().SpecialFuncPU(), 13)); },
     [](const QString& desktop, const QByteArray&) {
         // The result of load is not looked at: a copy that cannot be read has no pages and fails
         // the count below.
         QPdfDocument copy;
         copy.load(QDir(desktop).filePath(QStringLiteral("Long.pdf")));
         EXPECT_EQ(copy.pageCount(), kRows) << "the export ran to its end";
     }},
};

class MenuDuringEditorRuns : public EditorTest,
                             public ::testing::WithParamInterface<std::tuple<int, MenuInput::Kind>> {};

} // namespace

TEST_P(MenuDuringEditorRuns, QuitIsCarriedOutOnceTheRunHasEnded)
{
    // The parameter holds a place in kRuns, not the run itself, so the test name can be built from
    // the same place.
    const LongRun& run = kRuns[std::get<0>(GetParam())];
    const MenuInput::Kind input = std::get<1>(GetParam());
    QByteArray rows;
    for (int row = 0; row < kRows; ++row)
        rows += "\trow\n";
    const QString package = makePackage(QStringLiteral("Long"), rows, kRows);
    openEditor();
    ASSERT_NE(editor, nullptr);
    // The data must be open before the range is filled in, and the window active before a key is
    // sent to it.
    editor->dataSection().mOpenData(package);
    editor->range().StartTF()->setText(QStringLiteral("1"));
    editor->range().EndTF()->setText(QString::number(kRows));
    editor->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(editor));
    App* application = App::instance();

    // Starts as true so that EXPECT_FALSE below also fails if the probe was never called.
    bool quitDuring = true;
    ASSERT_TRUE(MenuInput::sendDuringRun(
        editor, input, [&] { run.start(editor); }, [&] { quitDuring = application->isQuitting(); }))
        << "the run gave the event loop no turn";
    EXPECT_FALSE(quitDuring);
    EXPECT_TRUE(QTest::qWaitFor([&] { return application->isQuitting(); })) << "the program quit after the run";
    // Read only once the program is quitting, so what is checked is what the run itself left on
    // the disk.
    run.check(session.home.desktop(), readFile(package + QStringLiteral("/Data.txt")));
    editor = nullptr;
}

// Three runs with two ways to quit give six tests; a new entry in kRuns is picked up through
// std::size.
INSTANTIATE_TEST_SUITE_P(EveryRun, MenuDuringEditorRuns,
                         ::testing::Combine(::testing::Range(0, int(std::size(kRuns))),
                                            ::testing::Values(MenuInput::Kind::QuitKey, MenuInput::Kind::MenuBarQuit)),
                         [](const auto& info) {
                             // Names such as "Export all pages" hold spaces, which GoogleTest does
                             // not accept in a test name, so the text goes through testName first.
                             return MenuInput::testName(QString::fromUtf8(kRuns[std::get<0>(info.param)].what) + u'_'
                                                        + MenuInput::nameOf(std::get<1>(info.param)));
                         });
