/*
 * Stores text and flag before announcing them, so an unchanged echo stops.
 */
#include "editor/EntryText.h"

void EntryText::write(const QString& text, Side side, bool readOnly)
{
    if (text == m_text && readOnly == m_readOnly)
        return;
    m_text = text;
    m_readOnly = readOnly;
    emit written(m_text, side);
}
