#pragma once
// The package manager: every package of the library with the kind and state
// of its PDF entry, and five operations on those entries (relinking by file
// name, alias to copy, copy to alias, linking a chosen PDF, removing). It
// exists once and is reached through instance(). Closed by its Close button
// (or Escape) or by its close box, it opens a new main window before it goes.
//
// The list `LB` is a view of a PackageTable, the rows as values; the view's
// selection gives the row numbers an operation acts on. An operation takes a
// row from the table, lets PackageOperations change its package, and sets the
// row it gives back into the table; the list is built once.
#include "platform/SingleInstance.h"
#include "shell/MenuHandlerTarget.h"
#include "data/CaseInsensitiveDictionary.h"
#include "data/PackageRow.h"

#include <QList>
#include <QMainWindow>
#include <QPointer>

class PackageTable;
class QLabel;
class QPushButton;
class QTableView;

class PkgManagerWin : public QMainWindow, public MenuHandlerTarget {
    Q_OBJECT
public:
    // The open package manager, made first when none is open.
    static PkgManagerWin* instance();
    // The open package manager, or nullptr; makes none.
    static PkgManagerWin* existing();

    // The name table of relinking by file name (name -> file).
    CaseInsensitiveDictionary FileNameDic;

    QTableView* LB() const { return m_LB; }
    PackageTable* packages() const { return m_packages; }
    QLabel* DataCountST() const { return m_DataCountST; }
    QLabel* StatusST() const { return m_StatusST; }

    void AddMenuHandlers();
    // The list's first showing: builds it.
    void LB_Open();
    // Builds the list anew from the library.
    void MakeList();
    // The selected rows in ascending order, or every row when none is selected.
    void GetListSelection(QList<int>& rows) const;
    void OKBT_Action(int index);
    // The Close button: opens a new main window, then closes the package manager.
    void PushButton2_Action();

    // Relinks unlinked aliases and packages without PDF to same-named files of a chosen folder.
    void OK_0();
    // Replaces the linked aliases of the selected rows by copies of their originals.
    void OK_1();
    // Replaces the copies of the selected rows by links to files the user picks.
    void OK_2();
    // Links the selected packages without a working PDF to files the user picks.
    void OK_3();
    // Takes the PDF entries out of the selected packages.
    void OK_4();
    void MakeFileNameDic();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    PkgManagerWin();
    void CreateControls();
    QLabel* addLabel(const QString& name, const QString& text, const QRect& geometry, int edges, const char* colour);
    void setStatus(const QString& text);
    bool isRowSelected(int index) const;

    QWidget* m_content = nullptr;
    PackageTable* m_packages = nullptr;
    QTableView* m_LB = nullptr;
    QLabel* m_DataCountST = nullptr;
    QLabel* m_StatusST = nullptr;
    QList<QPushButton*> m_OKBT;
    QPushButton* m_PushButton2 = nullptr;
    static SingleInstance<PkgManagerWin> s_one;
};
