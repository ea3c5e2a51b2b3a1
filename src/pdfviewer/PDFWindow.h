#pragma once
// The PDF viewer: a document window filled by a tab panel, each tab showing
// the PDF of a data package with its page field, zoom buttons and field,
// find field, Reload, Launch and "Save settings"; "Draw window" sits on the
// first tab. It exists once and is reached through instance(); nothing in the
// program's menus opens it.
//
// Everything one tab needs lives in one PDFViewerTab; the window acts on the
// selected tab or on the tab whose button was pressed.
//
// The class is split over several files by topic:
//   PDFWindow.cpp           single instance, window events, neighbours
//   PDFWindowForm.cpp       the form and the making of further tabs
//   PDFWindowPlacement.cpp  the settings file "PDFWindow.txt" and the opening place
//   PDFWindowTabs.cpp       what a tab does: load, find, zoom, page field, reload,
//                           launch, help
#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QRect>
#include <QString>

#include <functional>
#include <memory>

class BevelButton;
class PagePane;
class PageView;
class QLabel;
class QLineEdit;
class QTimer;
class TabPanel;

// The controls and the document of one tab.
struct PDFViewerTab {
    QWidget* PDFView = nullptr;   // the host of the tab's page display
    PageView* view = nullptr;     // the page display in the host
    PagePane* pages = nullptr;    // what the tab does with its pages
    QLineEdit* PageTF = nullptr;
    QLineEdit* FindTF = nullptr;
    QLabel* FindLabel = nullptr;
    BevelButton* ZoomINBT = nullptr;
    BevelButton* ZoomOutBT = nullptr;
    QLineEdit* ZoomTF = nullptr;
    BevelButton* ReloadBT = nullptr;
    BevelButton* LaunchBT = nullptr;
    BevelButton* SaveSettings = nullptr;
    QString pdf;                  // the PDF loaded last on this tab; empty: none
};

class PDFWindow : public QMainWindow {
    Q_OBJECT
public:
    // What the viewer needs of the windows beside it. The application fills
    // it in; a link left empty counts as a window that is not there.
    struct Neighbours {
        std::function<QRect()> editorFrame;               // the data editor's frame, null when closed
        std::function<QRect()> mainWindowFrame;           // the current main window's frame
        std::function<void(const QString&, int)> showHelp; // help text, Left of the help window
        std::function<void(const QPoint&)> showPalette;   // the text palette's top-left corner
    };
    static void setNeighbours(const Neighbours& links);

    // The viewer, made and shown first when none is open.
    static PDFWindow* instance();
    // The viewer, or nullptr; makes none.
    static PDFWindow* existing();

    // --- Properties -----------------------------------------------------------
    QList<int> pIdArray;        // per tab, the main-window tab whose PDF it shows
    bool pOldOne = false;       // tab 0 has been given to a data
    bool pTimerStop = false;    // while true the page field is not refreshed

    // --- Controls ---------------------------------------------------------------
    TabPanel* TB() const { return m_TB; }
    BevelButton* BevelButton1() const { return m_BevelButton1; }
    QTimer* Timer1() const { return m_Timer1; }
    int tabCount() const { return int(m_tabs.size()); }
    // The controls of tab `index`; nullptr outside the tabs.
    const PDFViewerTab* tab(int index) const;
    QWidget* PDFView(int index) const;
    QLineEdit* PageTF(int index) const;
    QLineEdit* FindTF(int index) const;
    QLabel* FindLabel(int index) const;
    BevelButton* ZoomINBT(int index) const;
    BevelButton* ZoomOutBT(int index) const;
    QLineEdit* ZoomTF(int index) const;
    BevelButton* ReloadBT(int index) const;
    BevelButton* LaunchBT(int index) const;
    BevelButton* SaveSettings(int index) const;
    // The page display of tab `index`; nullptr outside the tabs.
    PagePane* pages(int index) const;

    // --- Tabs (PDFWindowTabs.cpp) ---------------------------------------------
    // Makes a tab captioned `name` for the PDF of main-window tab
    // `mainWindowTab`, loads `pdf` into it and returns the tab's index.
    int mSetPDF(const QString& pdf, const QString& name, int mainWindowTab);
    // Takes tab 0 the first time, else adds a tab at the end; returns its index.
    int MakeNewTAB(const QString& name);
    // Loads `pdf` into tab `index`'s page display and shows its scale in the
    // tab's zoom field; a PDF that cannot be opened is named in a message.
    void mLoadPDF(int index, const QString& pdf);
    // Finds the next occurrence of the shown tab's find text in its PDF.
    void mSearch();

    // --- Control events -----------------------------------------------------------
    // Makes the page display inside the view host `host`.
    PageView* PDFView_GetView(QWidget* host);
    // A key typed in a find field: Return runs the find; the field still gets the key.
    bool FindTF_KeyDown(int index, const QString& key);
    void ZoomINBT_Action(int index);
    void ZoomOutBT_Action(int index);
    void SaveSettings_Action(int index);
    void ReloadBT_Action(int index);
    void LaunchBT_Action(int index);
    void FindLabel_MouseUp(int index);
    void BevelButton1_Action();
    void Timer1_Action();
    void TB_Change() {}

    // --- Window events (PDFWindow.cpp, PDFWindowPlacement.cpp) ------------------
    void Event_Open();
    void Event_Activate();

    // The settings file in the data folder; empty when there is no data folder.
    static QString settingsFile();

protected:
    void changeEvent(QEvent* event) override;

private:
    PDFWindow();
    static const Neighbours& neighbours();

    void Layout();
    void CreateControls();
    // Makes the per-tab controls on the page of tab `index` at the form's places.
    PDFViewerTab makeTabControls(int index);
    void wireTab(int index);
    // The tab's place in the list, or nullptr.
    PDFViewerTab* tabAt(int index);
    // Shows the scale of tab `index`'s page display in its zoom field.
    void showZoom(int index);

    TabPanel* m_TB = nullptr;
    BevelButton* m_BevelButton1 = nullptr;
    QTimer* m_Timer1 = nullptr;
    QList<PDFViewerTab> m_tabs;

    static QPointer<PDFWindow> s_instance;
};
