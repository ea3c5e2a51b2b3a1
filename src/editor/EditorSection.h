#pragma once
// A part of the editor's window: it makes its own controls on the window's
// content area, names them as the form does, and handles their events. What
// crosses sections (the list, the document, the help texts, the entry text
// shared with the palette) it asks the window for; another section it asks
// through that section's methods, never through its controls or fields.
#include <QObject>

class EditWindow;

class EditorSection : public QObject {
public:
    explicit EditorSection(EditWindow& window);

protected:
    EditWindow& m_window;
};
