#pragma once
// One tab of the PDF viewer: the controls on its page of the tab panel, the
// page pane that shows, zooms and searches its PDF, the PDF it shows and the
// main-window tab that PDF belongs to.
//
// The tab handles its own page display: zoom in and out, Reload, the page
// field. What concerns the window (the find of the tab shown, Launch, the
// settings, the help) it passes on as a signal.
//
// Controls are named "Name(i)" (PageTF(1), ZoomINBT(1)...), so that tests
// and tools find them.
#include <QObject>
#include <QRect>
#include <QString>

#include "platform/EdgeLocks.h"

class BevelButton;
class PagePane;
class PageView;
class QLabel;
class QLineEdit;
class QWidget;

class PDFViewerTab : public QObject {
    Q_OBJECT
public:
    // Makes the tab's controls on `page` at the form's places; `parkCorner`
    // is where the page pane parks what it does not show.
    PDFViewerTab(QWidget* page, int index, QWidget* parkCorner, QObject* parent);

    struct Controls {
        QWidget* PDFView = nullptr;   // the host of the tab's page display
        PageView* view = nullptr;     // the page display in the host
        QLineEdit* PageTF = nullptr;
        QLineEdit* FindTF = nullptr;
        QLabel* FindLabel = nullptr;
        BevelButton* ZoomINBT = nullptr;
        BevelButton* ZoomOutBT = nullptr;
        QLineEdit* ZoomTF = nullptr;
        BevelButton* ReloadBT = nullptr;
        BevelButton* LaunchBT = nullptr;
        BevelButton* SaveSettings = nullptr;
    };
    const Controls& controls() const { return m_controls; }
    // What the tab does with its pages.
    PagePane* pages() const { return m_pages; }
    // The PDF loaded last on this tab; empty: none.
    const QString& pdf() const { return m_pdf; }

    // Makes the page display inside the view host `host`.
    static PageView* PDFView_GetView(QWidget* host);

    // Moves the controls to the places `model`'s controls have now, so that a
    // tab made in a resized window has them where the first tab has them.
    void takePlacesOf(const PDFViewerTab& model);

    // Loads `pdf` into the page display, fitted whole, and shows its scale in
    // the zoom field; a PDF that cannot be opened is named in a message.
    void mLoadPDF(const QString& pdf);
    void ReloadBT_Action();
    void ZoomINBT_Action();
    void ZoomOutBT_Action();
    // Finds the next occurrence of the find field's text in the PDF.
    void findNext();
    // Shows the page counter in the page field; without a document the field
    // keeps what it shows.
    void showPageCounter();
    // Opens the PDF in the application the system assigns to it.
    void launch();
    // A key typed in the find field: true for Return (a key whose text is
    // nothing but a line end), which runs the find.
    static bool FindTF_KeyDown(const QString& key);

signals:
    void findRequested();
    void launchRequested();
    void saveSettingsRequested();
    void helpRequested();

private:
    void makeControls(QWidget* page, int index);
    void wire();
    void showZoom();

    Controls m_controls;
    PagePane* m_pages = nullptr;
    QString m_pdf;
};
