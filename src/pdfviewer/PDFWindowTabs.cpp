// What a tab of the viewer does: take a data's PDF, keep its page field, load
// the PDF again, hand it to its own program, and call up the help window and
// the text palette.
#include "pdfviewer/PDFWindow.h"

#include "pageview/PagePane.h"
#include "platform/PageView.h"
#include "platform/TabPanel.h"
#include "platform/core/Dialogs.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QResizeEvent>
#include <QStringList>
#include <QTimer>
#include <QUrl>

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

int PDFWindow::mSetPDF(const QString& pdf, const QString& name, int mainWindowTab)
{
    m_Timer1->stop();
    const int t = MakeNewTAB(name);
    // The tab's entry is made with the tab, so that Reload and Launch find it.
    while (pIdArray.size() <= t)
        pIdArray.append(-1);
    pIdArray[t] = mainWindowTab;
    mLoadPDF(t, pdf);
    m_Timer1->start();
    return t;
}

void PDFWindow::mLoadPDF(int index, const QString& pdf)
{
    PDFViewerTab* t = tabAt(index);
    if (!t)
        return;
    t->pdf = pdf;
    if (!t->pages->openPdf(pdf)) {
        // The tab stays, empty; Reload tries the same file again.
        Dialogs::instance().message(QStringLiteral("このPDFを開けません。\nThis PDF cannot be opened:\n") + pdf);
        return;
    }
    // A tab not shown yet has not laid out its view: do it now, so that the
    // fit is that of the view's real size.
    QResizeEvent laidOut(t->view->size(), t->view->size());
    QCoreApplication::sendEvent(t->view, &laidOut);
    // The whole page in the view, refitted when the window is resized.
    t->pages->setFit(PagePane::Fit::Page);
    showZoom(index);
}

void PDFWindow::showZoom(int index)
{
    const PDFViewerTab* t = tab(index);
    if (t && t->pages->hasPages())
        t->ZoomTF->setText(QString::number(t->pages->scale() * 100.0, 'f', 2) + QStringLiteral(" %"));
}

void PDFWindow::ZoomINBT_Action(int index)
{
    if (const PDFViewerTab* t = tab(index)) {
        t->pages->zoomIn();
        showZoom(index);
    }
}

void PDFWindow::ZoomOutBT_Action(int index)
{
    if (const PDFViewerTab* t = tab(index)) {
        t->pages->zoomOut();
        showZoom(index);
    }
}

bool PDFWindow::FindTF_KeyDown(int, const QString& key)
{
    // Only Return (a key whose text is nothing but a line end) finds; any
    // other key just types.
    QString rest = key;
    rest.remove(u'\r').remove(u'\n');
    if (!key.isEmpty() && rest.isEmpty())
        mSearch();
    return false;
}

void PDFWindow::mSearch()
{
    // The find field of the tab shown, in that tab's PDF.
    if (const PDFViewerTab* t = tab(m_TB->value()))
        t->pages->findNext(t->FindTF->text());
}

void PDFWindow::Timer1_Action()
{
    if (pTimerStop)
        return;
    // A tab without a document keeps its field as it stands.
    const PDFViewerTab* t = tab(m_TB->value());
    if (!t)
        return;
    const QString counter = t->pages->pageCounterText();
    if (!counter.isEmpty())
        t->PageTF->setText(counter);
}

void PDFWindow::ReloadBT_Action(int index)
{
    if (const PDFViewerTab* t = tab(index); t && !t->pdf.isEmpty())
        mLoadPDF(index, t->pdf);
}

void PDFWindow::LaunchBT_Action(int)
{
    // Launch acts on the tab shown, whichever tab's button was pressed.
    if (const PDFViewerTab* t = tab(m_TB->value()); t && !t->pdf.isEmpty())
        Dialogs::instance().openUrl(QUrl::fromLocalFile(t->pdf));
}

void PDFWindow::FindLabel_MouseUp(int)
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
