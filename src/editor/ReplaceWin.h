#pragma once
// The find-and-replace window: a small modal window over a range of the
// editor's rows. OK applies the find and replace texts to the contents of
// the range and leaves the window open for another pair; Cancel, Escape or
// the close box close it, keeping what OK has changed.
//
// It exists once, is reached through instance(), and is deleted when it
// closes, so every opening starts with empty fields.
#include <QDialog>
#include <QPointer>

#include <array>
#include <functional>

class EditorPageTable;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class ReplaceWin : public QDialog {
    Q_OBJECT
public:
    // The window, made first when none exists (not shown: the caller runs it).
    static ReplaceWin* instance(QWidget* parent = nullptr);
    static ReplaceWin* existing();

    std::array<qint64, 2> pRange{0, 0};   // first and last row, 0-based, both included
    qint64 pMode = 0;                     // 0: replace in the editor's list

    // The list the window works on and the progress bar's setter.
    void setTarget(EditorPageTable* table, std::function<void(qint64 done)> progress);

    QLineEdit* TF(int index) const;
    QCheckBox* GrepCB() const { return m_GrepCB; }
    QPushButton* ReplaceBT() const { return m_ReplaceBT; }
    QPushButton* PushButton1() const { return m_PushButton1; }

    void ReplaceBT_Action();
    void PushButton1_Action();
    void mRepalceList();

protected:
    // Return must not press OK: only Escape has a button of its own.
    void keyPressEvent(QKeyEvent* event) override;

private:
    explicit ReplaceWin(QWidget* parent);

    EditorPageTable* m_table = nullptr;
    bool m_replacing = false;   // a pass of OK is under way
    bool m_cancelled = false;   // Cancel was pressed during it
    std::function<void(qint64)> m_progress;

    QLabel* m_Label1 = nullptr;
    QLabel* m_Label2 = nullptr;
    std::array<QLineEdit*, 2> m_TF{};
    QCheckBox* m_GrepCB = nullptr;
    QPushButton* m_ReplaceBT = nullptr;
    QPushButton* m_PushButton1 = nullptr;

    static QPointer<ReplaceWin> s_instance;
};
