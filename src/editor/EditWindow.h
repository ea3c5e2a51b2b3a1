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
// The window is a frame: it holds the document, the list LB with the banner
// over it, the menus, the help labels and Close, and one object per section
// of the form, each of which makes its own controls and handles their events
// (EditorSection): EditorDataSection (A), EditorEntrySection (B, C),
// EditorRowsSection (D, F), EditorRangeSection (E) and EditorPageSection (the
// page display). What crosses sections goes through the window: the list and
// its selection, the document, the help texts, and the EntryText that the
// entry field shares with the text palette. A section asks another through a
// method of that section, never through its controls or fields.
//
// pDirtyFrag(), pDataFi(), pObjPDFFi(), pBackUp() and pPdfPageCount() are the
// window's names for the document's values; the sections read the document.
//
//   EditWindow.cpp          single instance, window events, the list's
//                           handlers, help texts and labels, drops, Close
//   EditWindowForm.cpp      the frame: the content area, the sections in the
//                           form's order, the list and Close
//   EditWindowMenus.cpp     the menu commands the editor serves
//   EditWindowPlace.cpp     the window's place file
#include "platform/CommandPopup.h"
#include "platform/SingleInstance.h"
#include "shell/MenuHandlerTarget.h"

#include <QMainWindow>
#include <QString>
#include <QStringList>

class EditorDocument;
class EditorDataSection;
class EditorEntrySection;
class EditorPageSection;
class EditorRangeSection;
class EditorRowsSection;
class EntryText;
class EditorPageTable;
class HelpLabel;
class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QTableView;

class EditWindow : public QMainWindow, public MenuHandlerTarget {
    Q_OBJECT
public:
    // The open editor, made (and opened, but not shown) first when none is open.
    static EditWindow* instance();
    // The open editor, or nullptr; makes none.
    static EditWindow* existing();

    // --- Properties -----------------------------------------------------------
    QStringList pHelp;          // the seven help texts, HelpST(i) shows element i

    // The open data: rows, files, changed flag, undo copy.
    EditorDocument& document() const { return *m_document; }
    // The page table the list shows (the document's).
    EditorPageTable& pageTable() const;
    bool pDirtyFrag() const;            // the rows hold changes not yet in Data.txt
    const QString& pDataFi() const;     // the open package's Data.txt; empty: no data to save
    const QString& pObjPDFFi() const;   // the data's PDF, links resolved
    const QStringList& pBackUp() const; // the contents column before the last Special function
    int pPdfPageCount() const;          // the page count of the PDF loaded last
    // The window's content area (below the menu bar); controls use its coordinates.
    QWidget* content() const { return m_content; }

    // --- Its sections, each with its controls and their handlers ---------------
    EditorDataSection& dataSection() const { return *m_data; }
    EditorEntrySection& entry() const { return *m_entry; }
    EditorRowsSection& rowsSection() const { return *m_rowsSection; }
    EditorRangeSection& range() const { return *m_range; }
    EditorPageSection& pageSection() const { return *m_page; }
    // What is entered for the selected row, shared by the entry field and the palette.
    EntryText& entryText() const { return *m_entryText; }

    // --- Controls ---------------------------------------------------------------
    QTableView* LB() const { return m_LB; }
    QLabel* ST(int index) const;
    HelpLabel* HelpST(int index) const;
    QFrame* Sep(int index) const;
    QCheckBox* SwitchModeCB() const { return m_SwitchModeCB; }
    QPushButton* PushButton1() const { return m_PushButton1; }

    // The selected row of LB; -1 when none is selected.
    int selectedRow() const;
    // Selects `row` (-1: none); LB_Change runs as for a click.
    void selectRow(int row);

    // --- Control events (EditWindow.cpp)
    void LB_Change();
    // "Canvas": the page display switches between the PDF view and the canvas.
    void SwitchModeCB_Action();
    bool LB_SortColumn(int column);
    void PushButton1_Action();

    // --- Help labels (EditWindow.cpp)
    void HelpST_MouseUp(int index, int x, int y);
    // Shows `text` in the help window.
    void showHelpText(const QString& text);

    // --- Window events (EditWindow.cpp)
    void Event_Open();
    // False when the editor stays open: the user chose to keep its unsaved rows.
    bool Event_Close();
    void Event_Activate() {}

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

    // --- The place file (EditWindowPlace.cpp)
    void mReadPref();
    void mWritePref();

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    EditWindow();

    // The form (EditWindowForm.cpp).
    void Layout();
    void CreateControls();
    // The list LB and the banner over it.
    void createList();

    EditorDocument* m_document = nullptr;
    EntryText* m_entryText = nullptr;
    EditorDataSection* m_data = nullptr;
    EditorEntrySection* m_entry = nullptr;
    EditorRowsSection* m_rowsSection = nullptr;
    EditorRangeSection* m_range = nullptr;
    EditorPageSection* m_page = nullptr;
    QWidget* m_content = nullptr;
    bool m_closing = false;

    QTableView* m_LB = nullptr;
    QCheckBox* m_SwitchModeCB = nullptr;
    QPushButton* m_PushButton1 = nullptr;

    static SingleInstance<EditWindow> s_one;
};
