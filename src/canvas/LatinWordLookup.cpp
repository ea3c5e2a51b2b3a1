// The dictionary window's Latin look-up: the "LatinWord" box and the running
// of the outside Latin-dictionary program.
#include "canvas/DictionaryAppWindow.h"

#include "shell/AppContext.h"
#include "canvas/LatinWordsProgram.h"
#include "platform/core/Dialogs.h"

#include <QAbstractTextDocumentLayout>
#include <QCheckBox>
#include <QScrollBar>
#include <QTextEdit>

namespace {

LatinWordsProgram latinWordsProgram()
{
    AppContext* app = AppContext::instance();
    return LatinWordsProgram::fromPreferences(app ? app->pPrefFolder : QString());
}

} // namespace

void DictionaryAppWindow::LatinWordCB_Action()
{
    if (!LatinWordCB->isChecked())
        return;
    const LatinWordsProgram program = latinWordsProgram();
    if (!program.installedPath().isEmpty())
        return;
    const int answer = Dialogs::instance().question(QString(), {QStringLiteral("Yes"), QStringLiteral("No")});
    if (answer == 0)
        Dialogs::instance().openUrl(program.downloadPage);
    LatinWordCB->setChecked(false);
}

bool DictionaryAppWindow::mLatinWORDS(const QString& word)
{
    const std::optional<QString> output = latinWordsProgram().lookUp(word);
    if (!output)
        return false;

    // The banner continues whatever TA holds; each look-up adds to it.
    const QString old = TA->toPlainText();
    const int start = int(old.size());
    TA->setPlainText(old + QStringLiteral("✣✣✣✣✣ WORDS Latin-English ✣✣✣✣✣") + QStringLiteral("\n\n") + *output
                     + QStringLiteral("\n\n"));
    QTextCursor caret(TA->document());
    caret.setPosition(start);
    TA->setTextCursor(caret);

    // The line where the new text begins becomes the first one in view.
    TA->document()->documentLayout()->documentSize();
    QScrollBar* bar = TA->verticalScrollBar();
    bar->setValue(bar->value() + TA->cursorRect(caret).top());
    return true;
}
