#pragma once
// Section E of the editor: the range of rows (StartTF, EndTF and their
// buttons), the book-page numbering written over it ("Write", with the volume,
// start value, form and interval), the Special popup of functions over the
// range and its progress bar, and "Jump sel. page".
//
// EditorRangeSection.cpp holds the controls, the range and the numbering,
// EditorRangeSectionFunctions.cpp the Special popup's functions.
#include "editor/EditorSection.h"

#include <QList>
#include <QString>
#include <QtGlobal>

class BevelButton;
class CommandPopup;
class QComboBox;
class QLineEdit;
class QProgressBar;
class QPushButton;

class EditorRangeSection : public EditorSection {
    Q_OBJECT
public:
    explicit EditorRangeSection(EditWindow& window);
    void wire();

    QLineEdit* StartTF() const { return m_StartTF; }
    QLineEdit* EndTF() const { return m_EndTF; }
    BevelButton* StartBV() const { return m_StartBV; }
    BevelButton* EndBV() const { return m_EndBV; }
    BevelButton* FirstItemBT() const { return m_FirstItemBT; }
    BevelButton* LastItemBT() const { return m_LastItemBT; }
    QPushButton* PdfPageBT() const { return m_PdfPageBT; }
    QLineEdit* InitialValueTF() const { return m_InitialValueTF; }
    QComboBox* ChifferPU() const { return m_ChifferPU; }
    QComboBox* StepPU() const { return m_StepPU; }
    QComboBox* VolNumPU() const { return m_VolNumPU; }
    CommandPopup* SpecialFuncPU() const { return m_SpecialFuncPU; }
    QProgressBar* PB() const { return m_PB; }
    BevelButton* JumpSelPageBV() const { return m_JumpSelPageBV; }

    void StartBV_Action();
    void EndBV_Action();
    void FirstItemBT_Action();
    void LastItemBT_Action();
    void PdfPageBT_Action();
    void VolNumPU_Open();
    void JumpSelPageBV_Action();
    // Numbers the book pages of the range in the fields (already checked) and
    // saves; false when the numbering was refused, and nothing changed.
    bool mSetPageNum();

    // --- The Special popup (EditorRangeSectionFunctions.cpp)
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

private:
    void make();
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

    QLineEdit* m_StartTF = nullptr;
    QLineEdit* m_EndTF = nullptr;
    BevelButton* m_StartBV = nullptr;
    BevelButton* m_EndBV = nullptr;
    BevelButton* m_FirstItemBT = nullptr;
    BevelButton* m_LastItemBT = nullptr;
    QPushButton* m_PdfPageBT = nullptr;
    QLineEdit* m_InitialValueTF = nullptr;
    QComboBox* m_ChifferPU = nullptr;
    QComboBox* m_StepPU = nullptr;
    QComboBox* m_VolNumPU = nullptr;
    CommandPopup* m_SpecialFuncPU = nullptr;
    QProgressBar* m_PB = nullptr;
    BevelButton* m_JumpSelPageBV = nullptr;
};
