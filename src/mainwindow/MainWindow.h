#pragma once
// A main window: the library's file page and one tab per open data.
//
// The window has two halves that always show the same index: the page panel
// TB on the left (page 0: the library's file list; page i: data tab i's page
// list and search controls) and the tab panel PDFTb on the right (tab 0
// "Files"; tab i: data tab i's page view and its tool row). Tab i, both
// halves and what it shows, is one DataTab object; the window holds them in
// order. Tabs are only added, never removed (but for one whose build failed).
//
// Each tab handles its own controls (its list, search, pages and PDF); the
// window keeps what is the window's: its panels, menus, file page and the
// commands on the tab in front (currentTab()). The class is split over files
// by responsibility: MainWindow.cpp (construction, accessors, forwards),
// MainWindowForm.cpp (the form), MainWindowLifeCycle.cpp (window events),
// MainWindowDataTabs.cpp (opening a package as a tab), MainWindowPdfTabs.cpp
// (the right half of a tab, the panels kept on one index),
// MainWindowTabInFront.cpp (commands on the tab in front), MainWindowMenus.cpp,
// MainWindowFilePage.cpp, MainWindowFileList.cpp, MainWindowExport.cpp and
// MainWindowBookmarks.cpp.
#include "shell/AppContext.h"
#include "shell/MenuHandlerTarget.h"

#include <QDateTime>
#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class BevelButton;
class DataObject;
class DataTab;
class NewSmartCanvas;
class PagePane;
class PageView;
class PagePanel;
class PaintCanvas;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPainter;
class QProgressBar;
class QPushButton;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;
class TabPanel;

class MainWindow : public QMainWindow, public MenuHandlerTarget {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // --- Form ---------------------------------------------------------------
    // The window's content area (below the menu bar); controls use its coordinates.
    QWidget* content() const { return m_content; }
    void Layout();
    void CreateControls();

    // --- Control accessors (create nothing). A tab's own controls are reached
    // through its DataTab: dataTab(i).controls() ------------------------------
    PagePanel* TB() const;
    BevelButton* URLBV() const;
    QFrame* Placard1() const;
    BevelButton* OpenBT() const;
    BevelButton* ExportBV() const;
    QTreeWidget* FileLB() const;
    QLabel* StatusST() const;
    QTimer* Timer1() const;
    TabPanel* PDFTb() const;
    QCheckBox* FiveKCB() const;
    PaintCanvas* Canvas1() const;
    QLabel* VersionST() const;
    QTimer* Timer2() const;
    QProgressBar* PB() const;
    QCheckBox* AntiAliasCB() const;
    QLabel* Label3() const;

    // Tab `i` (0: the file page); raises OutOfRangeError for a missing tab.
    DataTab& dataTab(int i) const;
    // The tab in front (the file page when no data tab is).
    DataTab& currentTab() const;

    // Moves `control` onto `page` keeping its window coordinates and its locks.
    void placeOnPage(QWidget* control, QWidget* page);

    // --- Control event handlers -------------------------------------------------
    void TB_Change();
    void URLBV_Action();
    void OpenBT_Action();
    void FileLB_Open();
    void FileLB_ExpandRow(QTreeWidgetItem* row);
    void FileLB_DoubleClick();
    void FileLB_CollapseRow(QTreeWidgetItem* row);
    void FileLB_MouseEnter();
    void Timer1_Action();
    void PDFTb_Change();
    void FiveKCB_Open();
    void FiveKCB_Action();
    void Canvas1_Paint(QPainter& g, const QSize& size);
    void VersionST_Open();
    void Timer2_Action();

    // --- Window events and menus ------------------------------------------------
    void Event_Open();
    void Event_Activate();
    void Event_Close();
    void AddMenuHandlers();
    void Event_EnableMenuItems() override;

    // --- Menu handlers (each returns true: the command is handled) -------------
    bool _FileExportData_Action();
    bool _FileExportInde_Action();
    bool _TabLeft_Action();
    bool _TabRight_Action();
    bool _PDFGoback_Action();
    bool _PDFGoforward_Action();
    bool _PDFFind_Action();
    bool _ListExportasbookmark_Action();
    bool _EditFind_Action();
    bool _SpecialMinimizewindow_Action();
    bool _DicAppWinfromPDF_Action();

    // Brings the window to the front and activates it.
    void showAndActivate();
    // Closes the window on the application's behalf (the registry has already
    // let it go).
    void closeByApp();

    // --- Package export -------------------------------------------------------
    // Exports the package `item`, or the packages directly inside the folder
    // `item`, into a new folder in a place the user chooses.
    void mExportData(const QString& item);
    // Copies the package `item` (its Data.txt and PDF) into `exportFolder`;
    // anything else is ignored. Files that could not be copied are added to
    // `failures`.
    void mExportData_Sub(const QString& item, const QString& exportFolder, QStringList& failures);

    // --- Data tabs, the library file list, page navigation, window place ------
    // Opens a package folder as a new data tab and shows it; all or nothing.
    void mMakeNewTab(const QString& packageFolder);
    void mMakeFiList();
    void mOpenDirectory(QTreeWidgetItem* row);
    void mOpenData();
    void mSearchFi();
    void mReadPref();
    void mWritePref();
    void mPDFGoTo(qint64 n);
    void mPDF_nextpage();
    void mPDF_previouspage();
    bool _PDFNext_Action();
    bool _PDFBack_Action();
    bool _PDFDown_Action();
    bool _PDFUp_Action();
    // Writes the status line; the data tab in front shows the same text.
    void setStatusText(const QString& text);

    // --- Properties, in declaration order -----------------------------------
    // The index of the tab in front, kept as the tabs turn; the program itself
    // never reads it (it asks currentTab()), only the tests do.
    int pCurrentIDIndex = 0;
    bool pTabProtect = false;
    QDateTime pActivateDataFolderModicationDate;
    int pMyIDNum = 0;                       // the window's index in App::pMainWindowArray
    QString pPrefFi;
    bool pProtectPref = false;

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* filePage() const;
    QWidget* filesTab() const;

    QWidget* m_content = nullptr;
    bool m_closingByApp = false;
    // Set once the window has closed. A closed window is never deleted on the
    // spot: the close may come from its own menu, whose click is still being
    // handled; it goes once no handler runs (AppContext::deleteWhenIdle).
    bool m_closed = false;

    // Single controls.
    PagePanel* m_TB = nullptr;
    BevelButton* m_URLBV = nullptr;
    QFrame* m_Placard1 = nullptr;
    BevelButton* m_OpenBT = nullptr;
    BevelButton* m_ExportBV = nullptr;
    QTreeWidget* m_FileLB = nullptr;
    QLabel* m_StatusST = nullptr;
    QTimer* m_Timer1 = nullptr;
    TabPanel* m_PDFTb = nullptr;
    QCheckBox* m_FiveKCB = nullptr;
    PaintCanvas* m_Canvas1 = nullptr;
    QLabel* m_VersionST = nullptr;
    QTimer* m_Timer2 = nullptr;
    QProgressBar* m_PB = nullptr;
    QCheckBox* m_AntiAliasCB = nullptr;
    QLabel* m_Label3 = nullptr;

    // The tabs, in order: element i is tab i (0: the file page).
    QList<DataTab*> m_tabs;

    // Data tabs, the file list and page navigation.
    QString libraryFolder() const;
    void openSelection();
    void buildTab(const QString& packageFolder, int tab);
    // Takes back tab `tab` whose build failed, and shows `shownBefore` again.
    void dropTab(int tab, int shownBefore);
    // Puts the controls of every tab in the order of the form for Tab.
    void orderTabChain();
    int menuBarHeight() const;
    bool m_fileListBuilt = false;
    bool m_libraryMissingReported = false;
};
