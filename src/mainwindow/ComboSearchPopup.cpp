/*
 * Passes the row calls of a search popup on to a QComboBox.
 */
#include "mainwindow/ComboSearchPopup.h"

#include <QComboBox>

ComboSearchPopup::ComboSearchPopup(QComboBox* popup)
    : m_popup(popup)
{
}

void ComboSearchPopup::addRow(const QString& text)
{
    m_popup->addItem(text);
}

int ComboSearchPopup::rowCount() const
{
    return m_popup->count();
}

QString ComboSearchPopup::rowText(int row) const
{
    // A row outside the list gives an empty text.
    return m_popup->itemText(row);
}

int ComboSearchPopup::listIndex() const
{
    // Is -1 when no row is chosen, the value setListIndex() uses for that too.
    return m_popup->currentIndex();
}

void ComboSearchPopup::setListIndex(int row)
{
    // A row the popup does not have chooses none.
    m_popup->setCurrentIndex(row >= 0 && row < m_popup->count() ? row : -1);
}
