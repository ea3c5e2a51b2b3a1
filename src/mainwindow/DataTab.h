#pragma once
// One tab of a main window: its page of the left panel TB (page list, search
// popups and field, "Index" button, status line) and its tab of the right
// panel PDFTb (page view, page canvas and tool row), with what the tab shows:
// its data, its package folder and PDF, and the page pane that shows, steps,
// scrolls and fits its pages.
//
// Tab 0 is the file page; the form makes its controls, which are the
// templates that every later tab copies, and it has no data. A data tab is
// made half by half while its package is read: the left half first, the right
// half once its PDF is opened. A tab whose build fails goes as a whole: the
// window lets go of it and it is deleted with its controls on the next turn of
// the event loop (a control's own event may still be on the stack).
//
// The tab handles its own controls' events, each through the program's guard
// for handlers (AppContext::guarded); the window keeps what is the window's
// (its panels, menus and file page) and reaches a tab through dataTab() or
// currentTab().
//
// Controls are named "Name(i)" (LB(1), PDFView(1)...), so that tests and
// tools find them. DataTab.cpp holds the tab's state and its build,
// DataTabMembers.cpp the making of its controls, DataTabSearch.cpp its list,
// search and settings, DataTabPages.cpp its pages and PDF.
#include "platform/EdgeLocks.h"

#include <QList>
#include <QObject>
#include <QtGlobal>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class BevelButton;
class DataObject;
class MainWindow;
class NewSmartCanvas;
class PageListWidget;
class PagePane;
class PageView;
class QCheckBox;
class QComboBox;
class QEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
struct SearchOutcome;

class DataTab : public QObject {
    Q_OBJECT
public:
    DataTab(MainWindow& window, int index);
    ~DataTab() override;

    int index() const { return m_index; }
    bool isFilePage() const { return m_index == 0; }
    // Gives up a tab whose build failed: its controls are hidden at once, and
    // the tab goes with them on a later turn of the event loop.
    void discard();

    // The tab's controls; null until its half is made.
    struct Controls {
        // Left half, on page `index` of TB.
        QPointer<PageListWidget> LB;
        QPointer<QLabel> WaitST;
        QPointer<QPushButton> SearchBT;
        QPointer<QComboBox> SearchObjectPU;
        QPointer<QLineEdit> SearchTF;
        QPointer<QComboBox> SearchObjectPUNum;
        QPointer<QLabel> Label1;
        QPointer<QLabel> Label2;
        QPointer<BevelButton> ShowIndexBV;
        // Right half, on tab `index` of PDFTb.
        QPointer<PageView> PDFView;
        QPointer<QLineEdit> FindTF;
        QPointer<BevelButton> PrevPageBV;
        QPointer<BevelButton> NextPageBV;
        QPointer<BevelButton> LaunchBV;
        QPointer<QLineEdit> PageNumTF;
        QPointer<BevelButton> CameraBV;
        QPointer<QCheckBox> CanvasCB;
        QPointer<BevelButton> PageSizeSeg;
        QPointer<NewSmartCanvas> ViewCanvas;
    };
    const Controls& controls() const { return m_controls; }

    // --- Building a data tab (DataTab.cpp) -----------------------------------------
    // Builds this data tab from its package while its controls stay hidden
    // behind the wait notice: its page of TB with the list side, its settings
    // and page table read, its tab of PDFTb with its PDF opened.
    void build(const QString& packageFolder);
    // Shows the list side of the tab built, once the window has turned to it.
    void reveal();

    // --- Making the controls (DataTabMembers.cpp) --------------------------------
    // Each half is made as a copy of the form's tab 0 (settings, picture, place
    // on page 0 of its panel, handlers); the caller moves a data tab's members
    // onto the tab's own page. Returned in the order of making.
    QList<QWidget*> makeLeftHalf();
    QList<QWidget*> makeRightHalf();
    // The controls of a half in the order Tab reaches them: as they lie on
    // the form, top to bottom and left to right.
    enum class Half { Left, Right };
    QList<QWidget*> tabOrder(Half half) const;
    // Gives a data tab's left half the file page's sizes and places (the window
    // may have been resized since the form was made) and names for screen readers.
    void matchFilePage(const DataTab& filePage);
    // The data tab's own status line on `page`, showing the window's status.
    void makeStatusLine(QWidget* page);
    void setStatusText(const QString& text);

    // --- What the tab shows ---------------------------------------------------------
    // The tab's data; null on the file page. Shared with handlers that give the
    // event loop turns while they use it.
    std::shared_ptr<DataObject> data() const { return m_data; }
    void setData(std::shared_ptr<DataObject> data) { m_data = std::move(data); }
    QString packageFolder() const { return m_packageFolder; }
    void setPackageFolder(const QString& folder) { m_packageFolder = folder; }
    // The PDF of the tab's package; empty when it has none.
    QString pdfPath() const { return m_pdfPath; }
    void setPdfPath(const QString& pdf) { m_pdfPath = pdf; }

    // The pages of the tab's PDF in its view or canvas; null until the right
    // half is made.
    PagePane* pages() const { return m_pages; }
    // Whether the tab shows its page canvas in place of its PDF view.
    bool showsCanvas() const;
    // The page view when it shows a document; null on the file page or when
    // the PDF could not be opened (commands on such a tab do nothing).
    PageView* viewWithDocument() const;

    // --- The page list, the search and the settings (DataTabSearch.cpp) ----------
    // A row chosen shows its page.
    void listSelectionChanged();
    // A click on a column's title: the rows keep the page table's order.
    bool sortColumnClicked(int column);
    // The "Index" toggle: the index rows or the page rows, and the choice stored.
    void showIndexToggled();
    void reloadList(bool showIndex);
    // The Find button: the library's search on the file page, the data's
    // search on a data tab.
    void findClicked();
    // Searches the tab's data for the word of its search field and shows what
    // was found.
    void search();
    void searchTextChanged();
    void searchPopupChanged();
    // Return in the search field presses Find while Find is the default button.
    void connectReturnToFind();
    // The package's settings and page table, read into the tab's data and controls.
    void readSettings(const QString& packageFolder);
    void readData(const QString& packageFolder);
    // Writes the tab's choices to its package's settings, unless the window
    // protects them (while a tab is being built).
    void writeSettings();

    // --- Pages and the PDF (DataTabPages.cpp) -------------------------------------
    // Opens `pdf` in the tab's page view, at the page size its settings store.
    void loadPdf(const QString& pdf);
    // Shows page `n` from its top in the PDF view: a negative page does
    // nothing, a page past the end shows the last one.
    void showPage(qint64 n);
    void applyFit();
    // One page back or on in the view or canvas shown; nothing on the file page.
    void previousPage();
    void nextPage();
    void pageSizeClicked();
    // Switches between the PDF view and the page canvas.
    void switchViewMode();
    // A key in the find field: Return shows the next occurrence of its text.
    bool findKeyDown(const QString& keyText);
    void findNext();
    // The camera button: a picture of the page shown goes to the capture window.
    void capture();
    // Opens the tab's PDF in the program the desktop assigns to it.
    void launchPdf();

private:
    // One control of a tab: its name, its half (false: page 0 of TB, true:
    // tab 0 of PDFTb), its place in the window's coordinates, its locked
    // edges, whether it starts hidden, its name for screen readers when its
    // picture says nothing, the control with its settings, the tab's handler
    // of its press, pick or edit, and its field in Controls.
    struct MemberRow {
        const char* name;
        bool rightHalf;
        QRect place;
        EdgeLocks::Edges edges;
        bool startsHidden;
        const char* accessibleName;
        QWidget* (*make)();
        void (DataTab::*handler)();
        void (*store)(Controls&, QWidget*);
    };
    static const QList<MemberRow>& memberRows();
    // Makes the control `name` of this tab from its row, named "name(i)".
    QWidget* makeMember(const QString& name);
    QList<QWidget*> makeMembers(const QStringList& names);
    // Runs `handler` under the program's guard on the control's press, pick or edit.
    void connectHandler(QWidget* control, void (DataTab::*handler)());
    // The controls made so far, the status line among them.
    QList<QWidget*> members() const;
    QWidget* filePage() const;
    QWidget* filesTab() const;
    // Shows what a search found: selects the first row that shows the page
    // (which shows it), or moves the page view to a page that no row shows;
    // and writes the status line. Nothing to show changes nothing.
    void showSearchOutcome(const SearchOutcome& outcome);
    // Makes the right half on its own tab of PDFTb and opens the PDF in it.
    void openRightHalf();
    // The page pane; raises OutOfRangeError until the right half is made.
    PagePane& pane() const;
    bool eventFilter(QObject* watched, QEvent* event) override;

    MainWindow& m_window;
    const int m_index;
    Controls m_controls;
    QPointer<QLabel> m_statusLine;
    std::shared_ptr<DataObject> m_data;
    QString m_packageFolder;
    QString m_pdfPath;
    PagePane* m_pages = nullptr;
    // The list side while the tab is built, shown by reveal().
    QList<QPointer<QWidget>> m_leftHalf;
};
