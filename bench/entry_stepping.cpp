// Speed of typing a book's table: "Next" on a list of 10,000 rows, with the
// order check, the automatic prefix and suffix or the section tag, and the
// step to the next row. Beside each figure, as "plain_step_us", the cost of
// the bare step (selecting the next row) measured in the same run.
#include "support/app/AppSession.h"
#include "support/core/PdfFixture.h"

#include "app/App.h"
#include "data/EditorPageTable.h"
#include "editor/EditWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>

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
        PdfFixture::write(QDir(package).filePath(QStringLiteral("Big.pdf")), 20);
        QFile data(QDir(package).filePath(QStringLiteral("Data.txt")));
        if (data.open(QIODevice::WriteOnly))
            data.write(generatedDataTxt());
        data.close();
        App::instance()->_FileEditdata_Action();
        editor = EditWindow::existing();
        editor->mOpenData(package);
        editor->CheckOderPU()->setCurrentIndex(1);   // alphabet
    }
    ~OpenEditor() { editor->mResetData(); }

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

    // Runs Next over the list from row 1 on, starting again at the end.
    void next(benchmark::State& state)
    {
        state.counters["plain_step_us"] = plainStep();
        editor->selectRow(1);
        for (auto _ : state) {
            if (editor->selectedRow() == kRows - 1) {
                state.PauseTiming();
                editor->selectRow(1);
                state.ResumeTiming();
            }
            editor->mListNext();
        }
        // Every entry follows the one before: a question would mean nothing was measured.
        if (!session.dialogs.log.isEmpty())
            state.SkipWithError("the order check asked a question");
    }

    AppSession session;
    EditWindow* editor = nullptr;
};

void BM_NextWithOrderCheckAndPrefix(benchmark::State& state)
{
    OpenEditor open;
    open.editor->AddTF1()->setText(QStringLiteral("</Terms/_/"));
    open.editor->AddTF2()->setText(QStringLiteral("/>"));
    open.editor->AddCB()->setChecked(true);
    open.next(state);
}
BENCHMARK(BM_NextWithOrderCheckAndPrefix)->Unit(benchmark::kMicrosecond);

void BM_NextWithOrderCheckAndSectionTag(benchmark::State& state)
{
    OpenEditor open;
    open.editor->AddSectionNumCB()->setChecked(true);
    open.editor->AddSectionNumCB_Action();
    open.editor->NumTF()->setText(QStringLiteral("1"));
    open.next(state);
}
BENCHMARK(BM_NextWithOrderCheckAndSectionTag)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return runBenchmarks<App>(argc, argv);
}
