/*
 * Keeps at most one viewer window reachable through a shared pointer, creating, opening and
 * showing it on the first request. Its tabs' controls are reached by index through small accessors
 * that answer null when there is no such tab.
 */
#include "pdfviewer/PDFWindow.h"

#include "pdfviewer/PDFViewerTab.h"
#include "platform/TabPanel.h"

#include <QEvent>

// A QPointer turns null by itself when the window is destroyed, so the next instance() makes a new
// one instead of returning a dangling pointer.
QPointer<PDFWindow> PDFWindow::s_instance;

namespace {

// Held in a function-local static, so it is constructed on first use, whatever the order of static
// initialisation.
PDFWindow::Neighbours& links()
{
    static PDFWindow::Neighbours neighbours;
    return neighbours;
}

} // namespace

void PDFWindow::setNeighbours(const Neighbours& neighbours)
{
    links() = neighbours;
}

const PDFWindow::Neighbours& PDFWindow::neighbours()
{
    return links();
}

PDFWindow* PDFWindow::instance()
{
    if (!s_instance) {
        // Assigned before Event_Open(), so that a call to instance() from there finds this window.
        // The constructor runs before the assignment, so Layout() and CreateControls() must not
        // call instance().
        s_instance = new PDFWindow();
        s_instance->Event_Open();
        s_instance->show();
    }
    return s_instance;
}

PDFWindow* PDFWindow::existing()
{
    // Creates nothing; null while no window exists.
    return s_instance;
}

PDFWindow::PDFWindow()
    : QMainWindow(nullptr)
{
    Layout();
    CreateControls();
}

PDFViewerTab* PDFWindow::tab(int index) const
{
    // value() gives null for an index without a tab, which the accessors below rely on.
    return m_tabs.value(index);
}

PDFViewerTab* PDFWindow::currentTab() const
{
    return tab(m_TB->value());
}

// `Name` serves both as the accessor and as the field of PDFViewerTab::Controls, so the two must
// be spelled alike.
#define PDFWINDOW_TAB_CONTROL(Type, Name)                  \
    Type* PDFWindow::Name(int index) const                 \
    {                                                      \
        const PDFViewerTab* t = tab(index);                \
        return t ? t->controls().Name : nullptr;           \
    }
PDFWINDOW_TAB_CONTROL(QWidget, PDFView)
PDFWINDOW_TAB_CONTROL(QLineEdit, PageTF)
PDFWINDOW_TAB_CONTROL(QLineEdit, FindTF)
PDFWINDOW_TAB_CONTROL(QLabel, FindLabel)
PDFWINDOW_TAB_CONTROL(BevelButton, ZoomINBT)
PDFWINDOW_TAB_CONTROL(BevelButton, ZoomOutBT)
PDFWINDOW_TAB_CONTROL(QLineEdit, ZoomTF)
PDFWINDOW_TAB_CONTROL(BevelButton, ReloadBT)
PDFWINDOW_TAB_CONTROL(BevelButton, LaunchBT)
PDFWINDOW_TAB_CONTROL(BevelButton, SaveSettings)
#undef PDFWINDOW_TAB_CONTROL

PagePane* PDFWindow::pages(int index) const
{
    const PDFViewerTab* t = tab(index);
    return t ? t->pages() : nullptr;
}

void PDFWindow::Event_Activate()
{
    // The application learns which viewer is in front through the active window.
}

void PDFWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // This event comes on losing activation as well as on gaining it; isActiveWindow() lets only
    // the gain through.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Event_Activate();
}
