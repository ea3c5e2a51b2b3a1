#pragma once
// Section A of the editor and the data it has open: the new data's name
// field, "New ..." (a new data from a PDF), "Open ..." (an existing package),
// "Folder ..." (the library in the desktop's file manager), and a PDF dropped
// on the window. The editor's document opens and makes the data; the section
// asks it and shows its answers, saving the open data first.
#include "editor/EditorSection.h"

#include <QString>

class BevelButton;
class QLineEdit;

class EditorDataSection : public EditorSection {
    Q_OBJECT
public:
    explicit EditorDataSection(EditWindow& window);
    void wire();

    BevelButton* NewDataBV() const { return m_NewDataBV; }
    BevelButton* EditDATABV() const { return m_EditDATABV; }
    QLineEdit* NewDataNameTF() const { return m_NewDataNameTF; }
    BevelButton* OpenDatafolderBT() const { return m_OpenDatafolderBT; }

    void NewDataNameTF_TextChange();
    void NewDataBV_Action();
    void EditDATABV_Action();
    void OpenDatafolderBT_Action();
    // A file dropped on the window (`file` is its path).
    void Event_DropObject(const QString& file);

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

private:
    // Shows the data the document has just opened: its PDF, title and counts.
    void showOpenedData();
    // Enables what needs an open data: Reload and Launch.
    void enableDataControls();

    QLineEdit* m_NewDataNameTF = nullptr;
    BevelButton* m_NewDataBV = nullptr;
    BevelButton* m_EditDATABV = nullptr;
    BevelButton* m_OpenDatafolderBT = nullptr;
};
