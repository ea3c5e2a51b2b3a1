// The floor of showing a book's package: a window with a list of the rows of
// its Data.txt (page label, then the rest of the line) beside a QPdfView of
// its PDF, built with the same compiler, flags and Qt as the program. Started
// by bench_peak_memory with the package's Data.txt and PDF as arguments; it
// runs until the first page is drawn, writes "opened <rows>" and quits.
#include "Settle.h"

#include <QApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QPdfDocument>
#include <QPdfView>
#include <QTreeWidget>
#include <QWidget>

#include <cstdio>

namespace {

void fillList(QTreeWidget& list, const QString& dataFile)
{
    QFile file(dataFile);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QString text = QString::fromUtf8(file.readAll());
    QList<QTreeWidgetItem*> rows;
    for (const QStringView line : QStringView(text).split(u'\n', Qt::SkipEmptyParts)) {
        const qsizetype tab = line.indexOf(u'\t');
        rows.append(new QTreeWidgetItem({line.left(tab).toString(), line.mid(tab + 1).toString()}));
    }
    list.addTopLevelItems(rows);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fputs("usage: minimal_viewer <Data.txt> <PDF>\n", stderr);
        return 2;
    }
    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    auto* list = new QTreeWidget;
    list->setHeaderLabels({QStringLiteral("Page"), QStringLiteral("Contents")});
    list->setUniformRowHeights(true);
    fillList(*list, QString::fromLocal8Bit(argv[1]));
    QPdfDocument document;
    document.load(QString::fromLocal8Bit(argv[2]));
    auto* view = new QPdfView;
    view->setDocument(&document);
    view->setZoomMode(QPdfView::ZoomMode::FitInView);
    layout->addWidget(list, 1);
    layout->addWidget(view, 2);
    window.resize(1000, 500);
    window.show();
    settle([&] { return window.isVisible() && document.status() == QPdfDocument::Status::Ready; });
    reportOpened(list->topLevelItemCount());
    return 0;
}
