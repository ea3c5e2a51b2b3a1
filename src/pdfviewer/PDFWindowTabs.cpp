// What the viewer does with its tabs: give a data's PDF a tab, and act on
// the tab shown (find, page field, Launch); and call up the help window and
// the text palette.
#include "pdfviewer/PDFWindow.h"

#include "pdfviewer/PDFViewerTab.h"

#include <QStringList>
#include <QTimer>

namespace {

const QStringList& helpLines()
{
    static const QStringList lines = {
        QStringLiteral("・検索：文字列を入れて改行キーを押せば、PDFの選択位置から、検索が実行されます。選択箇所がない場合には、最初の頁から検索が実行されます。"),
        QStringLiteral("・頁の移動：コマンド+矢印キーを使います。メインウィンドウのリスト上で項目を選んで、頁をジャンプすることもできます。"),
        QStringLiteral("・タブの移動：シフト＋コマンド＋矢印キーを使います。"),
        QStringLiteral("・PDF頁履歴の移動：オプション+コマンド+矢印キーを使います"),
        QStringLiteral("・再読み込み：PDFをファイルから読み込みなおします。（上級者向け）"),
        QStringLiteral("・開く：PDFをAcrobatやプレヴューなど、普段お使いのソフトで開きます。印刷を行いたい場合などに使います。"),
        QStringLiteral("・設定保存：このウィンドウの大きさやズームの倍率が保存されます。複数のウィンドウ設定は保存できませんのでご注意ください。"),
    };
    return lines;
}

} // namespace

int PDFWindow::mSetPDF(const QString& pdf, const QString& name)
{
    m_Timer1->stop();
    const int index = MakeNewTAB(name);
    PDFViewerTab* t = tab(index);
    t->mLoadPDF(pdf);
    m_Timer1->start();
    return index;
}

void PDFWindow::mSearch()
{
    // The find field of the tab shown, in that tab's PDF.
    if (PDFViewerTab* t = currentTab())
        t->findNext();
}

void PDFWindow::Timer1_Action()
{
    if (pTimerStop)
        return;
    if (PDFViewerTab* t = currentTab())
        t->showPageCounter();
}

void PDFWindow::LaunchBT_Action()
{
    if (PDFViewerTab* t = currentTab())
        t->launch();
}

void PDFWindow::FindLabel_MouseUp()
{
    if (!neighbours().showHelp)
        return;
    const QRect mainWindow = neighbours().mainWindowFrame ? neighbours().mainWindowFrame() : QRect();
    neighbours().showHelp(helpLines().join(u'\n'), mainWindow.x() + mainWindow.width());
}

void PDFWindow::BevelButton1_Action()
{
    if (neighbours().showPalette)
        neighbours().showPalette(geometry().topLeft());
}
