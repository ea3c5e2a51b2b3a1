#pragma once
// The PDF viewer: a document window filled by a tab panel, each tab showing
// the PDF of a data package with its page field, zoom buttons and field,
// find field, Reload, Launch and "Save settings"; "Draw window" sits on the
// first tab. It exists once and is reached through instance(); nothing in the
// program's menus opens it.
//
// Each tab is one PDFViewerTab (its controls, page pane and PDF), which
// zooms, reloads and counts its pages itself; the window keeps the list of
// tabs and does what acts on the tab shown (currentTab()): find, Launch,
// the page field's timer, and the settings and help.
//
// The class is split over several files by topic:
//   PDFWindow.cpp           single instance, window events, neighbours, the list of tabs
//   PDFWindowForm.cpp       the form and the making of further tabs
//   PDFWindowPlacement.cpp  the settings file "PDFWindow.txt" and the opening place
//   PDFWindowTabs.cpp       a data's PDF given a tab; find, page field and Launch on
//                           the tab shown; help and palette
#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QRect>
#include <QString>

#include <functional>

class BevelButton;
class PDFViewerTab;
class PagePane;
class QLabel;
class QLineEdit;
class QTimer;
class TabPanel;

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
    bool pOldOne = false;       // tab 0 has been given to a data
    bool pTimerStop = false;    // while true the page field is not refreshed

    // --- Controls ---------------------------------------------------------------
    TabPanel* TB() const { return m_TB; }
    BevelButton* BevelButton1() const { return m_BevelButton1; }
    QTimer* Timer1() const { return m_Timer1; }
    int tabCount() const { return int(m_tabs.size()); }
    // Tab `index`; nullptr outside the tabs.
    PDFViewerTab* tab(int index) const;
    // The tab shown; nullptr when the panel shows none of the tabs.
    PDFViewerTab* currentTab() const;
    // The controls of tab `index`; nullptr outside the tabs.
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
    // Makes a tab captioned `name`, loads `pdf` into it and returns the tab's index.
    int mSetPDF(const QString& pdf, const QString& name);
    // Takes tab 0 the first time, else adds a tab at the end; returns its index.
    int MakeNewTAB(const QString& name);
    // Finds the next occurrence of the shown tab's find text in its PDF.
    void mSearch();

    // --- Control events (a tab's own buttons are handled by the tab) -------------
    void SaveSettings_Action();
    // Launch acts on the tab shown, whichever tab's button was pressed.
    void LaunchBT_Action();
    void FindLabel_MouseUp();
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
    // Makes the tab on page `index` of the panel and connects what it passes on.
    PDFViewerTab* addTab(int index);

    TabPanel* m_TB = nullptr;
    BevelButton* m_BevelButton1 = nullptr;
    QTimer* m_Timer1 = nullptr;
    QList<PDFViewerTab*> m_tabs;   // children of the window, one per page of TB

    static QPointer<PDFWindow> s_instance;
};
