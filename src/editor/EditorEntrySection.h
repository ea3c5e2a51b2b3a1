#pragma once
// Sections B and C of the editor: the entry field ContentsTF with Next and
// the checks on what is entered (order, spell check), the prefix and suffix
// added to it (AddTF1, AddTF2, AddBV1, AddBV2, the "Auto input" menu
// PatternPU), and the automatic section number (AddSectionNumCB, NumTF,
// UndoNumBT). The field and the text palette share the window's EntryText.
//
// EditorEntrySection.cpp holds the controls and the entry,
// EditorEntrySectionPatterns.cpp the "Auto input" menu.
#include "editor/EditorSection.h"

#include <QString>

class BevelButton;
class CommandPopup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

class EditorEntrySection : public EditorSection {
    Q_OBJECT
public:
    explicit EditorEntrySection(EditWindow& window);
    // Connects the handlers; once every section's fields are made, since
    // Return in any of them may press Next.
    void wire();

    QLineEdit* ContentsTF() const { return m_ContentsTF; }
    QCheckBox* CheckBox1() const { return m_CheckBox1; }
    QPushButton* NextBT() const { return m_NextBT; }
    QCheckBox* AddCB() const { return m_AddCB; }
    QLineEdit* AddTF1() const { return m_AddTF1; }
    QLineEdit* AddTF2() const { return m_AddTF2; }
    BevelButton* AddBV1() const { return m_AddBV1; }
    BevelButton* AddBV2() const { return m_AddBV2; }
    QCheckBox* SpelleCheckCB() const { return m_SpelleCheckCB; }
    QCheckBox* StepTwoCB() const { return m_StepTwoCB; }
    QComboBox* CheckOderPU() const { return m_CheckOderPU; }
    CommandPopup* PatternPU() const { return m_PatternPU; }
    QCheckBox* AddSectionNumCB() const { return m_AddSectionNumCB; }
    QLineEdit* NumTF() const { return m_NumTF; }
    BevelButton* UndoNumBT() const { return m_UndoNumBT; }

    // The prefix and suffix that section C adds (AddTF1, AddTF2), which the
    // Special functions that add them read too.
    QString additionPrefix() const;
    QString additionSuffix() const;
    // Another data took the open one's place: no row is filling the field.
    void dataReplaced();

    // Puts the selected row's contents, as stored, into the entry field (and
    // so into the palette) when the field shows anything else.
    void showSelectedContents();
    void ContentsTF_TextChange();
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

    // The "Auto input" pattern menu (EditorEntrySectionPatterns.cpp).
    void PatternPU_MouseEnter();
    void PatternPU_Change(int index);

private:
    void makeSectionB();
    void makeSectionC();
    // Shows the field's text in the palette (made when there is none).
    void showInPalette();
    void wirePatternMenu();
    void takeSelectedRowPattern();
    void explainPatternMenu();
    // What the palette asks of the editor through the shared EntryText.
    void wirePaletteRequests();

    QLineEdit* m_ContentsTF = nullptr;
    QCheckBox* m_CheckBox1 = nullptr;
    QPushButton* m_NextBT = nullptr;
    QCheckBox* m_AddCB = nullptr;
    QLineEdit* m_AddTF1 = nullptr;
    QLineEdit* m_AddTF2 = nullptr;
    BevelButton* m_AddBV1 = nullptr;
    BevelButton* m_AddBV2 = nullptr;
    QCheckBox* m_SpelleCheckCB = nullptr;
    QCheckBox* m_StepTwoCB = nullptr;
    QComboBox* m_CheckOderPU = nullptr;
    CommandPopup* m_PatternPU = nullptr;
    QCheckBox* m_AddSectionNumCB = nullptr;
    QLineEdit* m_NumTF = nullptr;
    BevelButton* m_UndoNumBT = nullptr;

    bool pProtect = false;   // the selected row is filling ContentsTF: do not write it back
};
