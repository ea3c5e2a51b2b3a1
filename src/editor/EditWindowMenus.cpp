// The menu commands the editor serves while it is in front. Other items of the
// shared bar reach the application object's handlers.
#include "editor/EditWindow.h"
#include "editor/EditorPageSection.h"
#include "editor/EditorEntrySection.h"

#include "shell/MainMenuBar.h"
#include "shell/WindowPlacement.h"
#include "data/EditorDocument.h"
#include "data/EditorPageTable.h"
#include "pageview/PagePane.h"

#include <QLineEdit>
#include <QTableView>

namespace {

// OtherFocusReason gives the field the focus without selecting its text, as a Tab would, so the
// next key typed appends instead of replacing the contents.
void focusAtEnd(QLineEdit* field)
{
    field->setFocus(Qt::OtherFocusReason);
    field->setCursorPosition(int(field->text().size()));
}

} // namespace

// Each handler is registered under its menu item's name and ignores the int it is handed.
// "FileSave" is also the name Event_EnableMenuItems looks up, so the two must change together.
void EditWindow::AddMenuHandlers()
{
    addMenuHandler(QStringLiteral("ListBack"), [this](int) { return _ListBack_Action(); });
    addMenuHandler(QStringLiteral("FileSave"), [this](int) { return _FileSave_Action(); });
    addMenuHandler(QStringLiteral("ListNext"), [this](int) { return _ListNext_Action(); });
    addMenuHandler(QStringLiteral("PDFUp"), [this](int) { return _PDFUp_Action(); });
    addMenuHandler(QStringLiteral("PDFDown"), [this](int) { return _PDFDown_Action(); });
    addMenuHandler(QStringLiteral("SpecialMinimizewindow"), [this](int) { return _SpecialMinimizewindow_Action(); });
    // FitToScreen and MoveTo2dWin place this window.
    WindowPlacement::addPlacementHandlers(*this, this);
}

// Save follows pDataFi: an empty path greys the item out. A bar without that item is passed over.
void EditWindow::Event_EnableMenuItems()
{
    if (MenuItem* save = MainMenuBar::instance()->find(QStringLiteral("FileSave")))
        save->setEnabled(!pDataFi().isEmpty());
}

bool EditWindow::_ListBack_Action()
{
    const int row = selectedRow();
    // With no selection the row is negative and the list starts at row 0; otherwise row 5 goes to
    // 4, and row 0 stays where it is.
    selectRow(row < 0 ? 0 : std::max(row - 1, 0));
    focusAtEnd(m_entry->ContentsTF());
    return true;
}

bool EditWindow::_ListNext_Action()
{
    const int row = selectedRow();
    // The last row is the stop: in a list of 10 rows, row 9 gives min(10, 9) = 9.
    selectRow(row < 0 ? 0 : std::min(row + 1, pageTable().rowCount() - 1));
    focusAtEnd(m_entry->ContentsTF());
    return true;
}

bool EditWindow::_PDFUp_Action()
{
    m_page->pages()->scrollScreen(false);
    return true;
}

bool EditWindow::_PDFDown_Action()
{
    m_page->pages()->scrollScreen(true);
    return true;
}

bool EditWindow::_SpecialMinimizewindow_Action()
{
    // The window shrinks to its layout's smallest size and stays on the desktop; it is not
    // iconified.
    resize(minimumSizeHint());
    return true;
}

bool EditWindow::_FileSave_Action()
{
    if (m_document->isOpen())
        m_document->save();
    return true;
}
