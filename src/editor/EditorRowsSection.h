#pragma once
// Sections D and F of the editor: "D: Paste" pours the clipboard into the
// contents column from the selected row on; F compares the list's page count
// with the PDF's and offers to add or remove rows at the end to match.
#include "editor/EditorSection.h"

class BevelButton;
class QFrame;
class QLabel;

class EditorRowsSection : public EditorSection {
    Q_OBJECT
public:
    explicit EditorRowsSection(EditWindow& window);
    void wire();

    BevelButton* DataPasteBV() const { return m_DataPasteBV; }
    QFrame* Separator1() const { return m_Separator1; }
    BevelButton* LIstAddBV() const { return m_LIstAddBV; }
    BevelButton* ListRemoveBV() const { return m_ListRemoveBV; }
    QLabel* PDFpageST() const { return m_PDFpageST; }
    QLabel* ListPageST() const { return m_ListPageST; }

    void DataPasteBV_Open();
    void DataPasteBV_Action(int mode);
    void LIstAddBV_Action();
    void ListRemoveBV_Action();
    // Shows the two page counts and enables "Add" or "Remove" when they differ.
    void mCheckPageCount();
    // The counts differed when they were last shown: "Add" or "Remove" is on.
    bool pageCountsDiffer() const;

private:
    void make();

    BevelButton* m_DataPasteBV = nullptr;
    QFrame* m_Separator1 = nullptr;
    BevelButton* m_LIstAddBV = nullptr;
    BevelButton* m_ListRemoveBV = nullptr;
    QLabel* m_PDFpageST = nullptr;
    QLabel* m_ListPageST = nullptr;
};
