/*
 * Builds one viewer tab's controls, connects them and loads a PDF into the page pane. Construction
 * runs in a fixed order: controls first, then the pane that takes over the view, then the
 * connections. Zooming and reloading act on the pane and then refresh the zoom field from its
 * scale. Clicks on Launch, Save settings and the help label, and Return in the find field, leave
 * as signals, so the owner decides when launch() or findNext() runs.
 */
#include "pdfviewer/PDFViewerTab.h"

#include "pageview/PagePane.h"
#include "platform/BevelButton.h"
#include "platform/EventHook.h"
#include "platform/PageView.h"
#include "platform/TabOrder.h"
#include "platform/core/Dialogs.h"
#include "shell/AppContext.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QResizeEvent>
#include <QUrl>

namespace {

using EdgeLocks::Bottom;
using EdgeLocks::Left;
using EdgeLocks::Right;
using EdgeLocks::Top;

BevelButton* bevel(const QString& caption)
{
    auto* button = new BevelButton();
    button->setText(caption);
    return button;
}

// Without focus the field is passed over by both the Tab key and clicks; it only displays text set
// by the code.
QLineEdit* readOnlyField(const QString& text, Qt::Alignment alignment)
{
    auto* field = new QLineEdit(text);
    field->setReadOnly(true);
    field->setAlignment(alignment);
    field->setFocusPolicy(Qt::NoFocus);
    return field;
}

} // namespace

// `page` must already sit inside its panel, and that panel inside a parent, because makeControls()
// goes two parents up from it without a check.
PDFViewerTab::PDFViewerTab(QWidget* page, int index, QWidget* parkCorner, QObject* parent) : QObject(parent)
{
    makeControls(page, index);
    // The viewer has no page canvas: its tabs always show the PDF view.
    m_pages = new PagePane(m_controls.view, nullptr, parkCorner, this);
    wire();
}

PageView* PDFViewerTab::PDFView_GetView(QWidget* host)
{
    auto* view = new PageView(host);
    // The view starts at the host's full size, and the locks on all four edges keep it filling the
    // host when that is resized.
    EdgeLocks::setGeometry(view, QRect(QPoint(0, 0), host->size()));
    EdgeLocks::lock(view, Left | Top | Right | Bottom);
    return view;
}

void PDFViewerTab::makeControls(QWidget* page, int index)
{
    Controls& c = m_controls;
    // Gives each control its object name from the field name and the index, so index 2 makes
    // "PageTF(2)", and returns it under its own type for the assignments below.
    auto at = [&](auto* control, const char* name, const QRect& place, EdgeLocks::Edges edges) {
        // The page lies in the tab panel, which lies in the content area.
        return EdgeLocks::place(control, page, place, edges, QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index),
                                page->parentWidget()->parentWidget());
    };
    // The host comes first because the view made on the next line takes its size. It spans x 1 to
    // 497, left of the button column at 503, and stretches with the window, while the column keeps
    // its distance from the right edge.
    c.PDFView = at(new QWidget(), "PDFView", QRect(1, 26, 496, 769), Left | Top | Right | Bottom);
    c.view = PDFView_GetView(c.PDFView);
    c.PageTF = at(readOnlyField(QStringLiteral("0000 / 0000"), Qt::AlignCenter), "PageTF", QRect(503, 26, 90, 22),
                  Top | Right);
    c.PageTF->setPlaceholderText(QStringLiteral("0000"));
    c.PageTF->setToolTip(QStringLiteral("PDFの頁番号です。書籍頁番号とは必ずしも一致しません。"));
    c.FindTF = at(new QLineEdit(), "FindTF", QRect(503, 130, 90, 22), Top | Right);
    c.FindTF->setPlaceholderText(QStringLiteral("検索"));
    // The find field and the help label start hidden, and this class does not show them; that is
    // done through controls().
    c.FindTF->hide();
    c.FindLabel = at(new QLabel(QStringLiteral("このウィンドウの詳しい使い方を知るには、この文字列をクリックしてください。")),
                     "FindLabel", QRect(500, 152, 97, 88), Top | Right);
    c.FindLabel->setWordWrap(true);
    c.FindLabel->setStyleSheet(QStringLiteral("color: #0000ff; text-decoration: underline; font-size: 12pt"));
    c.FindLabel->hide();
    c.ZoomINBT = at(bevel(QStringLiteral("Zoom in")), "ZoomINBT", QRect(503, 54, 90, 22), Top | Right);
    c.ZoomOutBT = at(bevel(QStringLiteral("Zoom out")), "ZoomOutBT", QRect(503, 78, 90, 22), Top | Right);
    c.ZoomTF = at(readOnlyField(QString(), Qt::AlignRight | Qt::AlignVCenter), "ZoomTF", QRect(503, 104, 90, 22),
                  Top | Right);
    // These three buttons are locked to the bottom, so they move down with the window's lower edge
    // while the controls above stay at the top.
    c.ReloadBT = at(bevel(QStringLiteral("Reload")), "ReloadBT", QRect(503, 720, 90, 22), Right | Bottom);
    c.LaunchBT = at(bevel(QStringLiteral("Launch")), "LaunchBT", QRect(503, 746, 90, 22), Right | Bottom);
    c.LaunchBT->setToolTip(QStringLiteral("Launch"));
    c.SaveSettings = at(bevel(QStringLiteral("Save settings")), "SaveSettings", QRect(503, 772, 90, 22),
                        Right | Bottom);
    c.SaveSettings->setToolTip(QStringLiteral(
        "次回に同じ位置と大きさでPDFウィンドウを開くように、設定を保存します。複数のウィンドウの設定を保存することは"
        "できません。設定を破棄するには、書類フォルダ内のParvelondeDataフォルダ内の「PDFWindows.txt」を削除します。"));
    // Tab takes the right column top to bottom: the find field under the zoom.
    TabOrder::chain({c.ZoomOutBT, c.FindTF, c.ReloadBT});
}

void PDFViewerTab::wire()
{
    const Controls& c = m_controls;
    connect(c.SaveSettings, &BevelButton::clicked, this, &PDFViewerTab::saveSettingsRequested);
    connect(c.ReloadBT, &BevelButton::clicked, this,
            [this] { AppContext::guarded([this] { ReloadBT_Action(); return true; }); });
    connect(c.LaunchBT, &BevelButton::clicked, this, &PDFViewerTab::launchRequested);
    connect(c.ZoomINBT, &BevelButton::clicked, this,
            [this] { AppContext::guarded([this] { ZoomINBT_Action(); return true; }); });
    connect(c.ZoomOutBT, &BevelButton::clicked, this,
            [this] { AppContext::guarded([this] { ZoomOutBT_Action(); return true; }); });
    // The field still gets the key.
    EventHook::install(c.FindTF, [this](QEvent* event) {
        // The type is tested first because only a key press may be cast to QKeyEvent.
        if (event->type() == QEvent::KeyPress && FindTF_KeyDown(static_cast<QKeyEvent*>(event)->text()))
            emit findRequested();
        return false;
    });
    // The label takes the press, so that the release that brings up the help is its own.
    EventHook::install(c.FindLabel, [this](QEvent* event) {
        if (event->type() == QEvent::MouseButtonPress)
            return true;
        if (event->type() == QEvent::MouseButtonRelease) {
            emit helpRequested();
            return true;
        }
        return false;
    });
}

// The host keeps its position and takes the model's size; the other controls keep their size and
// take the model's position. If the model's window has grown 100 wider, its host is 596 wide and
// its Reload button sits at x 603, and this tab gets the same. The inner view is not listed, as
// its locks tie it to the host.
void PDFViewerTab::takePlacesOf(const PDFViewerTab& model)
{
    const Controls& from = model.m_controls;
    const Controls& to = m_controls;
    auto follow = [](QWidget* control, const QWidget* place) {
        EdgeLocks::setGeometry(control, QRect(place->pos(), control->size()));
    };
    EdgeLocks::setGeometry(to.PDFView, QRect(to.PDFView->pos(), from.PDFView->size()));
    follow(to.ReloadBT, from.ReloadBT);
    follow(to.LaunchBT, from.LaunchBT);
    follow(to.SaveSettings, from.SaveSettings);
    follow(to.ZoomINBT, from.ZoomINBT);
    follow(to.ZoomOutBT, from.ZoomOutBT);
    follow(to.ZoomTF, from.ZoomTF);
    follow(to.FindTF, from.FindTF);
    follow(to.FindLabel, from.FindLabel);
    follow(to.PageTF, from.PageTF);
}

void PDFViewerTab::mLoadPDF(const QString& pdf)
{
    // Stored before the opening is tried, so that Reload and launch() refer to this file even when
    // it fails.
    m_pdf = pdf;
    if (!m_pages->openPdf(pdf)) {
        // The tab stays, empty; Reload tries the same file again.
        Dialogs::instance().message(QStringLiteral("このPDFを開けません。\nThis PDF cannot be opened:\n") + pdf);
        return;
    }
    // A tab not shown yet has not laid out its view: do it now, so that the
    // fit is that of the view's real size.
    PageView* view = m_controls.view;
    // The old and new sizes are equal because nothing is really resized; the event only makes the
    // view run its layout. sendEvent() delivers it at once, before the fit below, where a posted
    // event would come too late.
    QResizeEvent laidOut(view->size(), view->size());
    QCoreApplication::sendEvent(view, &laidOut);
    // The whole page in the view, refitted when the window is resized.
    m_pages->setFit(PagePane::Fit::Page);
    // Must follow the fit, which sets the scale shown here.
    showZoom();
}

void PDFViewerTab::showZoom()
{
    // Without pages there is no scale to show, so the field keeps its text. A scale of 1.25 reads
    // "125.00 %".
    if (m_pages->hasPages())
        m_controls.ZoomTF->setText(QString::number(m_pages->scale() * 100.0, 'f', 2) + QStringLiteral(" %"));
}

void PDFViewerTab::ReloadBT_Action()
{
    // Reloading takes the full path of a first load, so a zoom chosen by the reader gives way to
    // the whole-page fit.
    if (!m_pdf.isEmpty())
        mLoadPDF(m_pdf);
}

void PDFViewerTab::ZoomINBT_Action()
{
    m_pages->zoomIn();
    showZoom();
}

void PDFViewerTab::ZoomOutBT_Action()
{
    m_pages->zoomOut();
    showZoom();
}

bool PDFViewerTab::FindTF_KeyDown(const QString& key)
{
    // Any other key just types.
    QString rest = key;
    rest.remove(u'\r').remove(u'\n');
    // "\r" leaves nothing and counts as Return, while "a" remains and does not. The test on `key`
    // itself rules out keys without text, such as Shift, which would also leave nothing.
    return !key.isEmpty() && rest.isEmpty();
}

void PDFViewerTab::findNext()
{
    m_pages->findNext(m_controls.FindTF->text());
}

void PDFViewerTab::showPageCounter()
{
    const QString counter = m_pages->pageCounterText();
    // An empty counter means there is no document.
    if (!counter.isEmpty())
        m_controls.PageTF->setText(counter);
}

void PDFViewerTab::launch()
{
    // fromLocalFile() makes a proper file URL of the path, so that characters such as # or % in a
    // file name are not read as URL syntax.
    if (!m_pdf.isEmpty())
        Dialogs::instance().openUrl(QUrl::fromLocalFile(m_pdf));
}
