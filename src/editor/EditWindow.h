#pragma once
// The data editor: the window in which a data's page table is built and
// corrected row by row, beside the page of the selected row.
//
// It exists once and is reached through instance(); while it is open it takes
// the place of the main windows (edit mode). Its page table is an
// EditorDocument (src/data): the page table shown by the list LB, the
// package's Data.txt and PDF, the changed flag and the undo copy. Every
// change to the rows marks the data changed (pDirtyFrag), and the data is
// saved to its package's Data.txt by File > Save, before another data takes
// its place, and when the editor closes.
//
// The class is split over several files by topic:
//   EditWindow.cpp          single instance, window events, help texts and labels
//   EditWindowForm.cpp      the form: every control, its place and its wiring
//   EditWindowData.cpp      section A and the open data: new, open, drop, save, close
//   EditWindowPlace.cpp     the window's place file
//   EditWindowPageView.cpp  the page display beside the list
//   EditWindowEntry.cpp     the entry field, the selected row and stepping on
//   EditWindowPatterns.cpp  the "Auto input" pattern menu
//   EditWindowRows.cpp      the list as a whole: paste, add, remove, jump
//   EditWindowMenus.cpp     the menu commands the editor serves
//   EditWindowRange.cpp     section E: the row range and the book pages
//   EditWindowRangeFunctions.cpp   the Special popup's functions over the range
#include "platform/CommandPopup.h"
#include "platform/SingleInstance.h"
#include "shell/MenuHandlerTarget.h"

#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

class BevelButton;
class EditorDocument;
class EditorPageTable;
class HelpLabel;
class NewSmartCanvas;
class PagePane;
class PageView;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableView;
class QTimer;
class SegmentedControl;

class EditWindow : public QMainWindow, public MenuHandlerTarget {
    Q_OBJECT
public:
    // The open editor, made (and opened, but not shown) first when none is open.
    static EditWindow* instance();
    // The open editor, or nullptr; makes none.
    static EditWindow* existing();

    // --- Properties -----------------------------------------------------------
    bool pProtect = false;      // LB_Change is filling ContentsTF: do not write it back
    int pDrawSize = 0;          // the text palette's text size
    QString pDrawfont;          // the text palette's font
    QStringList pHelp;          // the seven help texts, HelpST(i) shows element i
    int pPdfPageCount = 0;      // page count of the PDF loaded last
    int pViewMode = 0;          // 0: the PDF view is shown, 1: the page canvas

    // The open data: rows, files, changed flag, undo copy.
    EditorDocument& document() const { return *m_document; }
    // The page table the list shows.
    EditorPageTable& rows() const;
    bool pDirtyFrag() const;            // the rows hold changes not yet in Data.txt
    const QString& pDataFi() const;     // the open package's Data.txt; empty: no data to save
    const QString& pObjPDFFi() const;   // the data's PDF, links resolved
    const QStringList& pBackUp() const; // the contents column before the last Special function
    // The window's content area (below the menu bar); controls use its coordinates.
    QWidget* content() const { return m_content; }

    // --- Controls ---------------------------------------------------------------
    QTableView* LB() const { return m_LB; }
    QLineEdit* ContentsTF() const { return m_ContentsTF; }
    QLabel* ST(int index) const;
    HelpLabel* HelpST(int index) const;
    QCheckBox* CheckBox1() const { return m_CheckBox1; }
    QPushButton* PdfPageBT() const { return m_PdfPageBT; }
    QFrame* Sep(int index) const;
    QLineEdit* StartTF() const { return m_StartTF; }
    QLineEdit* EndTF() const { return m_EndTF; }
    BevelButton* StartBV() const { return m_StartBV; }
    BevelButton* EndBV() const { return m_EndBV; }
    QLineEdit* InitialValueTF() const { return m_InitialValueTF; }
    QComboBox* ChifferPU() const { return m_ChifferPU; }
    QComboBox* StepPU() const { return m_StepPU; }
    BevelButton* NewDataBV() const { return m_NewDataBV; }
    BevelButton* EditDATABV() const { return m_EditDATABV; }
    QLineEdit* NewDataNameTF() const { return m_NewDataNameTF; }
    QProgressBar* PB() const { return m_PB; }
    BevelButton* OpenDatafolderBT() const { return m_OpenDatafolderBT; }
    QPushButton* NextBT() const { return m_NextBT; }
    BevelButton* DataPasteBV() const { return m_DataPasteBV; }
    QCheckBox* SwitchModeCB() const { return m_SwitchModeCB; }
    BevelButton* FirstItemBT() const { return m_FirstItemBT; }
    BevelButton* LastItemBT() const { return m_LastItemBT; }
    QLineEdit* AddTF1() const { return m_AddTF1; }
    QLineEdit* AddTF2() const { return m_AddTF2; }
    BevelButton* AddBV1() const { return m_AddBV1; }
    QCheckBox* AddCB() const { return m_AddCB; }
    BevelButton* AddBV2() const { return m_AddBV2; }
    CommandPopup* SpecialFuncPU() const { return m_SpecialFuncPU; }
    CommandPopup* PatternPU() const { return m_PatternPU; }
    QLineEdit* NumTF() const { return m_NumTF; }
    BevelButton* UndoNumBT() const { return m_UndoNumBT; }
    QCheckBox* SpelleCheckCB() const { return m_SpelleCheckCB; }
    QCheckBox* StepTwoCB() const { return m_StepTwoCB; }
    QCheckBox* AddSectionNumCB() const { return m_AddSectionNumCB; }
    QComboBox* CheckOderPU() const { return m_CheckOderPU; }
    PageView* PDFView() const { return m_PDFView; }
    QLabel* Label1() const { return m_Label1; }
    BevelButton* ReloardBV() const { return m_ReloardBV; }
    BevelButton* LaunchBV() const { return m_LaunchBV; }
    QComboBox* VolNumPU() const { return m_VolNumPU; }
    QFrame* Separator1() const { return m_Separator1; }
    BevelButton* LIstAddBV() const { return m_LIstAddBV; }
    BevelButton* ListRemoveBV() const { return m_ListRemoveBV; }
    QLabel* PDFpageST() const { return m_PDFpageST; }
    QLabel* ListPageST() const { return m_ListPageST; }
    QLabel* RatioST() const { return m_RatioST; }
    QTimer* Timer1() const { return m_Timer1; }
    SegmentedControl* PageSizeSeg() const { return m_PageSizeSeg; }
    QCheckBox* AntiAliasCB() const { return m_AntiAliasCB; }
    QPushButton* PushButton1() const { return m_PushButton1; }
    NewSmartCanvas* ViewCanvas() const { return m_ViewCanvas; }
    // The PDF view and the canvas together: the page shown, its fit, which one shows.
    PagePane* pages() const { return m_pages; }
    BevelButton* JumpSelPageBV() const { return m_JumpSelPageBV; }

    // The selected row of LB; -1 when none is selected.
    int selectedRow() const;
    // Selects `row` (-1: none); LB_Change runs as for a click.
    void selectRow(int row);

    // --- Control events (EditWindowData.cpp, EditWindowPageView.cpp, EditWindowEntry.cpp,
    //     EditWindowRange.cpp)
    void LB_Change();
    bool LB_SortColumn(int column);
    void ContentsTF_TextChange();
    void NewDataBV_Action();
    void EditDATABV_Action();
    void NewDataNameTF_TextChange();
    void OpenDatafolderBT_Action();
    void SwitchModeCB_Action();
    void ReloardBV_Action();
    void LaunchBV_Action();
    void VolNumPU_Open();
    void Timer1_Action();
    void PageSizeSeg_Action(int segment);
    void PushButton1_Action();

    // --- Contents entry and row stepping (EditWindowEntry.cpp)
    // Shows `text` in the text palette, unless the palette is writing into the entry.
    void mDrawOnPDF(const QString& text);
    // Confirms the entry and steps on: order check, automatic prefix and
    // suffix or section number, one or two rows down, focus where typing goes on.
    void mListNext();
    // Next; with `shift` one row back instead, with nothing added.
    void NextBT_Action(bool shift);
    void CheckBox1_Action();
    void SpelleCheckCB_Action();
    // True when the entry follows the entry before it, or there is nothing to compare.
    bool mOrderIsOK();
    static QString mAdd(const QString& prefix, const QString& suffix, const QString& item);
    void mAddToContents(int mode);
    void mAddToSelection(int mode);
    void AddBV1_Open();
    void AddBV1_Action(int mode);
    void AddBV2_Open();
    void AddBV2_Action(int mode);
    void mAddSectionNum();
    void AddSectionNumCB_Action();
    void UndoNumBT_Action();
    void NumTF_LostFocus();

    // --- The "Auto input" pattern menu (EditWindowPatterns.cpp)
    void PatternPU_MouseEnter();
    void PatternPU_Change(int index);

    // --- Help labels (EditWindow.cpp)
    void HelpST_MouseUp(int index, int x, int y);

    // --- The list as a whole (EditWindowRows.cpp)
    void DataPasteBV_Open();
    void DataPasteBV_Action(int mode);
    void LIstAddBV_Action();
    void ListRemoveBV_Action();
    void JumpSelPageBV_Action();

    // --- Section E: the row range and book pages (EditWindowRange.cpp)
    void StartBV_Action();
    void EndBV_Action();
    void FirstItemBT_Action();
    void LastItemBT_Action();
    void PdfPageBT_Action();
    // Numbers the book pages of the range in the fields (already checked) and
    // saves; false when the numbering was refused, and nothing changed.
    bool mSetPageNum();

    // --- The Special popup (EditWindowRangeFunctions.cpp)
    void SpecialFuncPU_Change(int row);
    // Runs popup row `row` over the range in the fields (already checked).
    void mTreatContents(int row);
    // The prefix and suffix of section B added to `text` as a whole (mode 0)
    // or to each of its comma-separated parts, joined with nothing (mode 1).
    QString mAddToContents_List(const QString& text, int mode) const;
    // Writes the first number of the contents of rows first to last with four digits.
    void mFormatNumber(qint64 first, qint64 last);
    // Writes the given 1-based pages of the data's PDF to a new PDF on the Desktop.
    void mExportPDFpage(const QList<qint64>& pages);

    // --- Window events (EditWindow.cpp, EditWindowData.cpp)
    void Event_Open();
    // False when the editor stays open: the user chose to keep its unsaved rows.
    bool Event_Close();
    void Event_Activate() {}
    // A file dropped on the window (`file` is its path).
    void Event_DropObject(const QString& file);

    // --- Menus (EditWindowMenus.cpp)
    void AddMenuHandlers();
    // Save is offered only while a data is open.
    void Event_EnableMenuItems() override;
    bool _ListBack_Action();
    bool _FileSave_Action();
    bool _ListNext_Action();
    bool _PDFUp_Action();
    bool _PDFDown_Action();
    bool _SpecialMinimizewindow_Action();

    // --- The data and its package (EditWindowData.cpp)
    // Opens the package `folder`; empty: asks for one. The open data is saved
    // first when changed; a package that cannot be opened leaves it open.
    void mOpenData(const QString& folder);
    // Makes the new data `name` from the PDF `pdf` (empty: asks for one),
    // saving the open data first when changed.
    void mMakeNewData(const QString& name, const QString& pdf);
    // Saves the open data when it holds changes; when it cannot be saved the
    // user chooses a way on (SaveBeforeLeaving). False: the user chose to stay.
    bool mCheckDataSave();
    // Forgets the open data and empties the list, without saving.
    void mResetData();
    // Writes the rows to pDataFi (atomically); throws IOError when it cannot.
    void mWriteData();
    // Fills the rows from pDataFi; throws IOError when it cannot be read.
    void mReadData();
    // Shows the two page counts and enables "Add" or "Remove" when they differ.
    void mCheckPageCount();

    // --- The page display (EditWindowPageView.cpp)
    void mOpenPDF(const QString& pdf);
    void mLoadPDF(const QString& pdf);
    void SwitchViewMode();

    // Closes the PDF viewer when one is open; makes none (EditWindow.cpp).
    static void closePdfViewer();

    // --- The place file (EditWindowPlace.cpp)
    void mReadPref();
    void mWritePref();

    // Runs a handler; an error that leaves it is reported and the editor stays open.
    static bool guarded(const std::function<void()>& handler);

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    EditWindow();

    // The form (EditWindowForm.cpp).
    void Layout();
    void CreateControls();
    void createSectionA();
    void createSectionB();
    void createSectionsCDF();
    void createSectionE();
    void createPageDisplay();
    // Names the controls whose caption does not say what they are for.
    void nameForScreenReaders();
    void wireControls();
    // Adds `control` to the content area at `place`, keeping the `edges` of
    // EdgeLocks at their distances when the window is resized.
    template <class Control>
    Control* place(Control* control, const QString& name, const QRect& place, int edges);

    // Entry editing, patterns and row operations connect their own controls.
    void wireEntry();
    void wirePatternMenu();
    void wireRows();
    void wireHelpLabels();
    void wireRange();
    // The answer of the range fields for a function over rows: unset fields
    // ask whether to take the whole list (Yes fills them in); a range outside
    // the list is refused with a message.
    enum class RangeAnswer { Go, Stop, EmptyList };
    RangeAnswer takeRange();
    // Puts the numbering section back to its defaults after a Write.
    void resetNumbering();
    // Sets the progress bar to `value` out of `maximum` (0: busy) and shows it.
    void showProgress(qint64 value, qint64 maximum);
    // The Special rows that do not run over the rows one by one.
    void exportOutline();
    void runSiblingExport(int row, qint64 first, qint64 last);
    void takeSelectedRowPattern();
    void explainPatternMenu();
    void showHelpText(const QString& text);

    // Puts the package's parts in place once its rows are in the list.
    void attachPackage(const QString& folder, const QString& dataFile, const QString& pdf);
    // Enables what needs an open data: Reload and Launch.
    void enableDataControls();
    // Puts the selected row's contents, as stored, into the entry field (and
    // so into the palette) when the field shows anything else.
    void showSelectedContents();
    // Tells the user when the data's PDF could not be read (a broken link, a
    // file that is no PDF, a package without one).
    void reportUnreadablePdf();
    // Shows PDF page `page` (1-based) in the page display in use.
    void showPage(int page);
    // The scale of the PDF view (1.0: 100 %).
    double pdfViewScale() const;

    EditorDocument* m_document = nullptr;
    QWidget* m_content = nullptr;
    bool m_closing = false;

    QTableView* m_LB = nullptr;
    QLineEdit* m_ContentsTF = nullptr;
    QList<QPointer<QLabel>> m_ST;
    QList<QPointer<HelpLabel>> m_HelpST;
    QCheckBox* m_CheckBox1 = nullptr;
    QPushButton* m_PdfPageBT = nullptr;
    QList<QPointer<QFrame>> m_Sep;
    QLineEdit* m_StartTF = nullptr;
    QLineEdit* m_EndTF = nullptr;
    BevelButton* m_StartBV = nullptr;
    BevelButton* m_EndBV = nullptr;
    QLineEdit* m_InitialValueTF = nullptr;
    QComboBox* m_ChifferPU = nullptr;
    QComboBox* m_StepPU = nullptr;
    BevelButton* m_NewDataBV = nullptr;
    BevelButton* m_EditDATABV = nullptr;
    QLineEdit* m_NewDataNameTF = nullptr;
    QProgressBar* m_PB = nullptr;
    BevelButton* m_OpenDatafolderBT = nullptr;
    QPushButton* m_NextBT = nullptr;
    BevelButton* m_DataPasteBV = nullptr;
    QCheckBox* m_SwitchModeCB = nullptr;
    BevelButton* m_FirstItemBT = nullptr;
    BevelButton* m_LastItemBT = nullptr;
    QLineEdit* m_AddTF1 = nullptr;
    QLineEdit* m_AddTF2 = nullptr;
    BevelButton* m_AddBV1 = nullptr;
    QCheckBox* m_AddCB = nullptr;
    BevelButton* m_AddBV2 = nullptr;
    CommandPopup* m_SpecialFuncPU = nullptr;
    CommandPopup* m_PatternPU = nullptr;
    QLineEdit* m_NumTF = nullptr;
    BevelButton* m_UndoNumBT = nullptr;
    QCheckBox* m_SpelleCheckCB = nullptr;
    QCheckBox* m_StepTwoCB = nullptr;
    QCheckBox* m_AddSectionNumCB = nullptr;
    QComboBox* m_CheckOderPU = nullptr;
    PageView* m_PDFView = nullptr;
    QLabel* m_Label1 = nullptr;
    BevelButton* m_ReloardBV = nullptr;
    BevelButton* m_LaunchBV = nullptr;
    QComboBox* m_VolNumPU = nullptr;
    QFrame* m_Separator1 = nullptr;
    BevelButton* m_LIstAddBV = nullptr;
    BevelButton* m_ListRemoveBV = nullptr;
    QLabel* m_PDFpageST = nullptr;
    QLabel* m_ListPageST = nullptr;
    QLabel* m_RatioST = nullptr;
    QTimer* m_Timer1 = nullptr;
    SegmentedControl* m_PageSizeSeg = nullptr;
    QCheckBox* m_AntiAliasCB = nullptr;
    QPushButton* m_PushButton1 = nullptr;
    NewSmartCanvas* m_ViewCanvas = nullptr;
    PagePane* m_pages = nullptr;
    BevelButton* m_JumpSelPageBV = nullptr;

    static SingleInstance<EditWindow> s_one;
};
