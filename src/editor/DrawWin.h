#pragma once
// The floating text palette: one line of text that mirrors the editor's entry
// field in a font and size of the user's choice. Typing in it writes into the
// entry field; Return confirms the entry and steps to the next row as "Next"
// does, Shift+Return steps back. It exists once, is reached through
// instance(), and keeps its place, font, size and spell-check choice in
// "DrawWin.txt" in the preference folder.
//
// It shares the text with the entry field through the editor's EntryText,
// which it follows: it shows what the field wrote there and writes there what
// is typed in it. It speaks to that EntryText alone, never to the editor: the
// editor announces it while it is open (share), the palette keeps its font
// and size there and asks it for a row or a step, which the editor answers.
// Keys and text typed in a palette whose editor has gone change nothing.
#include "editor/EntryText.h"

#include <QPointer>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

class DrawWin : public QWidget {
    Q_OBJECT
public:
    // The palette, made and shown first when none exists.
    static DrawWin* instance();
    // The palette, or nullptr; makes none.
    static DrawWin* existing();

    // The editor's EntryText while the editor is open (nullptr: none); set by
    // the editor as it is made, whether or not a palette exists.
    static void share(EntryText* text);

    // Shows `text` and writes what is typed here into it, from now on; the
    // text it followed before is let go.
    void follow(EntryText* text);

    QLineEdit* TA() const { return m_TA; }
    QComboBox* FontsPU() const { return m_FontsPU; }
    QComboBox* SizePU() const { return m_SizePU; }
    QCheckBox* SpellCheckCB() const { return m_SpellCheckCB; }

    void ReadPref();
    void WritePref();

    // Event handlers.
    void TA_TextChange();
    void TA_GotFocus();
    // True when the key was a line end and has been dealt with.
    bool TA_KeyDown(const QKeyEvent& key);
    void FontsPU_Open();
    void FontsPU_Change();
    void SizePU_Open();
    void SizePU_Change();
    void SizePU_TextChanged();
    void SpellCheckCB_Action();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    DrawWin();
    void createControls();
    void applyTextStyle();
    // The font and size the palette uses; the editor keeps them while it is open.
    QString& drawFont();
    int& drawSize();

    QLabel* m_Label1 = nullptr;
    QComboBox* m_FontsPU = nullptr;
    QLabel* m_Label2 = nullptr;
    QComboBox* m_SizePU = nullptr;
    QCheckBox* m_SpellCheckCB = nullptr;
    QLineEdit* m_TA = nullptr;
    QPointer<EntryText> m_followed;
    QString m_fontWithoutEditor;
    int m_sizeWithoutEditor = 0;
    bool m_placeRestored = false;   // ReadPref found a place the user chose

    static QPointer<DrawWin> s_instance;
    static QPointer<EntryText> s_shared;
};
