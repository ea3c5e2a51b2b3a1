/*
 * Parents each section to its window, which deletes it on destruction.
 */
#include "editor/EditorSection.h"

#include "editor/EditWindow.h"

EditorSection::EditorSection(EditWindow& window)
    : QObject(&window)
    , m_window(window)
{
}
