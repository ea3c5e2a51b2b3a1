// Speed of typing a book's table: "Next" on a list of 10,000 rows over a PDF
// of as many pages, with the order check, the automatic prefix and suffix or
// the section tag, the step to the next row and the drawing of its page.
// Each step is paired with a minimal editor's step, run right before or after
// it (which goes first alternates): a plain QTableWidget of as many rows and
// a line field, whose step writes the field into the row, selects the next
// row and puts its text into the field, and then a bare QPdfDocument::render
// of that row's page at the size the editor shows it. The figures are the
// medians of the pairs ("step_us", "minimal_step_us", "x_minimal_step").
#include "support/app/AppSession.h"
#include "support/core/PdfFixture.h"

#include "app/App.h"
#include "data/EditorPageTable.h"
#include "editor/EditWindow.h"
#include "editor/EditorPageSection.h"
#include "editor/EditorEntrySection.h"
#include "editor/EditorDataSection.h"
#include "platform/PageView.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPdfDocument>
#include <QTableWidget>

#include "BenchMain.h"
#include "Medians.h"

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

// The minimal editor: a table of the same rows and a field for the entry.
class MinimalEditor {
public:
    explicit MinimalEditor(const QString& pdf)
        : m_table(kRows, 3)
    {
        m_bare.load(pdf);
        for (int row = 0; row < kRows; ++row) {
            m_table.setItem(row, 0, new QTableWidgetItem(QString::number(row + 1)));
            m_table.setItem(row, 1, new QTableWidgetItem(QString::number(row + 1)));
            m_table.setItem(row, 2, new QTableWidgetItem(QStringLiteral("Lorem ipsum dolor sit amet %1").arg(row)));
        }
        m_table.resize(480, 560);
        m_table.show();
    }

    // Seconds for the step from row `row` to the next, its page rendered at `pixels`.
    double step(int row, const QSize& pixels)
    {
        QElapsedTimer clock;
        clock.start();
        m_table.item(row, 2)->setText(m_field.text());
        m_table.setCurrentCell(row + 1, 2);
        m_field.setText(m_table.item(row + 1, 2)->text());
        const QImage page = m_bare.render(row + 1, pixels);
        benchmark::DoNotOptimize(page.constBits());
        return clock.nsecsElapsed() / 1e9;
    }

private:
    QTableWidget m_table;
    QLineEdit m_field;
    QPdfDocument m_bare;   // a copy of the PDF of its own, so that it shares no cache
};

struct OpenEditor {
    OpenEditor()
    {
        const QString package = QDir(session.home.activeData()).filePath(QStringLiteral("Big.pkg"));
        QDir().mkpath(package);
        const QString pdf = QDir(package).filePath(QStringLiteral("Big.pdf"));
        PdfFixture::write(pdf, kRows);
        minimal = std::make_unique<MinimalEditor>(pdf);
        QFile data(QDir(package).filePath(QStringLiteral("Data.txt")));
        if (data.open(QIODevice::WriteOnly))
            data.write(generatedDataTxt());
        data.close();
        App::instance()->_FileEditdata_Action();
        editor = EditWindow::existing();
        editor->show();
        editor->dataSection().mOpenData(package);
        editor->entry().CheckOderPU()->setCurrentIndex(1);   // alphabet
        // The window laid out and on the screen, so that its pages are drawn.
        QApplication::processEvents();
    }
    ~OpenEditor() { editor->dataSection().mResetData(); }

    // Seconds for Next and the drawing of the new row's page.
    double step()
    {
        QElapsedTimer clock;
        clock.start();
        editor->entry().mListNext();
        editor->pageSection().PDFView()->viewport()->repaint();
        return clock.nsecsElapsed() / 1e9;
    }

    // Runs Next over the list from row 1 on, starting again at the end; the
    // page of each new row is drawn before the next step, as it is on the
    // screen before the next key press.
    void next(benchmark::State& state)
    {
        editor->selectRow(1);
        PageView* view = editor->pageSection().PDFView();
        PairedRuns pairs;
        bool programFirst = true;
        for (auto _ : state) {
            if (editor->selectedRow() == kRows - 1)
                editor->selectRow(1);
            const int row = editor->selectedRow();
            const QSize pixels = (view->rowSizeForPage(row + 1) * view->devicePixelRatioF()).toSize();
            double program = 0;
            double minimalStep = 0;
            if (programFirst) {
                program = step();
                minimalStep = minimal->step(row, pixels);
            } else {
                minimalStep = minimal->step(row, pixels);
                program = step();
            }
            programFirst = !programFirst;
            state.SetIterationTime(program);
            pairs.add(program, minimalStep);
        }
        pairs.report(state, "step", "minimal_step", PairedRuns::Unit::Microseconds);
        if (view->renderCount() == 0)
            state.SkipWithError("no page was drawn");
        // Every entry follows the one before: a question would mean nothing was measured.
        if (!session.dialogs.log.isEmpty())
            state.SkipWithError("the order check asked a question");
    }

    AppSession session;
    std::unique_ptr<MinimalEditor> minimal;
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
