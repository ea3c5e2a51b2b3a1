// The seven help labels and the help window they fill.
#include "editor/EditWindow.h"

#include "editor/HelpLabel.h"
#include "editor/HelpWin.h"

#include <QPlainTextEdit>

void EditWindow::wireHelpLabels()
{
    for (int index = 0; index < m_HelpST.size(); ++index) {
        HelpLabel* label = m_HelpST.value(index);
        if (!label)
            continue;
        connect(label, &HelpLabel::mouseUp, this,
                [this, index](int x, int y) { guarded([this, index, x, y] { HelpST_MouseUp(index, x, y); }); });
    }
}

void EditWindow::HelpST_MouseUp(int index, int, int)
{
    // (A press needs no answer: the release always reaches the label pressed.)
    HelpWin* help = HelpWin::instance();
    // Against the editor's right edge, wherever the user had moved it.
    help->move(geometry().x() + geometry().width(), help->y());
    help->TA()->setPlainText(pHelp.value(index));
}

void EditWindow::showHelpText(const QString& text)
{
    HelpWin* help = HelpWin::instance();
    help->TA()->setPlainText(text);
    help->show();
}
