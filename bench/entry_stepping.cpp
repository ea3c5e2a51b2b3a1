// Speed of typing a book's table: "Next" on a list of 10,000 rows over a PDF
// of as many pages, with the order check, the automatic prefix and suffix or
// the section tag, the step to the next row and the drawing of its page.
// Beside each figure, measured in the same run: the cost of the bare step
// (selecting the next row, "plain_step_us"), a bare QPdfDocument::render of
// each page shown at the size shown ("bare_render_ms"), and the step's time
// as a multiple of the two together ("x_plain_step_and_render").
#include "support/app/AppSession.h"
#include "editor/EditorDataSection.h"
#include "editor/EditorPageSection.h"
#include "editor/EditorEntrySection.h"
#include "support/core/PdfFixture.h"

#include "app/App.h"
#include "data/EditorPageTable.h"
#include "editor/EditWindow.h"
#include "platform/PageView.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPdfDocument>

#include "BareRender.h"
#include "BenchMain.h"

namespace {

constexpr int kRows = 10000;

// An index term and an entry that grow through the book, a line of text and a
// heading every 20 pages, as a real table of contents holds them.
QByteArray generatedDataTxt()
{
    QByteArray text;
    for (int row = 0; row < kRows; ++row) {
        text += QByteArray::number(row + 1) + '\t';
        const QByteArray number = QByteArray::number(row).rightJustified(5, '0');
        text += "</Terms/_/term" + number + "/>";
        text += "\xC3\x89l\xC3\xA8ve " + number + " Lorem ipsum dolor sit amet, consectetur adipiscing elit";
        if (row % 20 == 0)
            text += "<<Chapitre " + QByteArray::number(row / 20 + 1) + ">>";
        text += '\n';
    }
    return text;
}

struct OpenEditor {
    OpenEditor()
    {
        const QString package = QDir(session.home.activeData()).filePath(QStringLiteral("Big.pkg"));
        QDir().mkpath(package);
        const QString pdf = QDir(package).filePath(QStringLiteral("Big.pdf"));
        PdfFixture::write(pdf, kRows);
        bare.load(pdf);
        QFile data(QDir(package).filePath(QStringLiteral("Data.txt")));
        if (data.open(QIODevice::WriteOnly))
            data.write(generatedDataTxt());
        data.close();
        App::instance()->_FileEditdata_Action();
        editor = EditWindow::existing();
        editor->show();
        editor->data().mOpenData(package);
        editor->entry().CheckOderPU()->setCurrentIndex(1);   // alphabet
        // The window laid out and on the screen, so that its pages are drawn.
        QApplication::processEvents();
    }
    ~OpenEditor() { editor->data().mResetData(); }

    // Microseconds for selecting the next row, without anything else.
    double plainStep()
    {
        constexpr int kSteps = 500;
        QElapsedTimer timer;
        timer.start();
        for (int step = 1; step <= kSteps; ++step)
            editor->selectRow(step);
        return double(timer.nsecsElapsed()) / 1000.0 / kSteps;
    }

    // Seconds for a bare render of the page now shown, at the size shown.
    double bareRender()
    {
        PageView* view = editor->page().PDFView();
        const int page = view->currentPage();
        return bareRenderSeconds(bare, page, (view->rowSizeForPage(page) * view->devicePixelRatioF()).toSize());
    }

    // Runs Next over the list from row 1 on, starting again at the end; the
    // page of each new row is drawn before the next step, as it is on the
    // screen before the next key press.
    void next(benchmark::State& state)
    {
        const double plainStepUs = plainStep();
        state.counters["plain_step_us"] = plainStepUs;
        editor->selectRow(1);
        double measured = 0;
        double bare = 0;
        for (auto _ : state) {
            if (editor->selectedRow() == kRows - 1)
                editor->selectRow(1);
            QElapsedTimer clock;
            clock.start();
            editor->entry().mListNext();
            editor->page().PDFView()->viewport()->repaint();
            const double seconds = clock.nsecsElapsed() / 1e9;
            state.SetIterationTime(seconds);
            measured += seconds;
            bare += bareRender();
        }
        const double steps = double(state.iterations());
        const double floor = bare + plainStepUs / 1e6 * steps;
        state.counters["bare_render_ms"] = steps > 0 ? bare / steps * 1e3 : 0;
        state.counters["x_plain_step_and_render"] = floor > 0 ? measured / floor : 0;
        if (editor->page().PDFView()->renderCount() == 0)
            state.SkipWithError("no page was drawn");
        // Every entry follows the one before: a question would mean nothing was measured.
        if (!session.dialogs.log.isEmpty())
            state.SkipWithError("the order check asked a question");
    }

    AppSession session;
    QPdfDocument bare; // the baseline's own copy of the PDF, so that it shares no cache
    EditWindow* editor = nullptr;
};

void BM_NextWithOrderCheckAndPrefix(benchmark::State& state)
{
    OpenEditor open;
    open.editor->entry().AddTF1()->setText(QStringLiteral("</Terms/_/"));
    open.editor->entry().AddTF2()->setText(QStringLiteral("/>"));
    open.editor->entry().AddCB()->setChecked(true);
    open.next(state);
}
BENCHMARK(BM_NextWithOrderCheckAndPrefix)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_NextWithOrderCheckAndSectionTag(benchmark::State& state)
{
    OpenEditor open;
    open.editor->entry().AddSectionNumCB()->setChecked(true);
    open.editor->entry().AddSectionNumCB_Action();
    open.editor->entry().NumTF()->setText(QStringLiteral("1"));
    open.next(state);
}
BENCHMARK(BM_NextWithOrderCheckAndSectionTag)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return runBenchmarks<App>(argc, argv);
}
