// The entry section's "Auto input" menu: prefix and suffix patterns from the
// user's file EditWindowFormatMenu.txt, rebuilt every time the pointer enters
// the menu.
#include "editor/EditorEntrySection.h"

#include "editor/EditWindow.h"

#include "shell/AppContext.h"
#include "data/EditorPageTable.h"
#include "platform/EventHook.h"
#include "editor/PatternMenuFile.h"
#include "platform/core/Dialogs.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QUrl>

namespace {

const QString kTakeRowPattern = QStringLiteral("選択項目のパターンを取り込む");
const QString kExplainMenu = QStringLiteral("このメニューの編集方法を示す");

QString dataFolder()
{
    const AppContext* app = AppContext::instance();
    return app ? app->pDataFolder : QString();
}

} // namespace

void EditorEntrySection::wirePatternMenu()
{
    EventHook::install(m_PatternPU, [this](QEvent* event) {
        if (event->type() == QEvent::Enter)
            AppContext::guarded([this] { PatternPU_MouseEnter(); });
        return false;
    });
    connect(m_PatternPU, &CommandPopup::rowChosen, this,
            [this](int index) { AppContext::guarded([this, index] { PatternPU_Change(index); }); });
}

void EditorEntrySection::PatternPU_MouseEnter()
{
    // Rebuilding is not a choice: the change handler must not see it.
    const QSignalBlocker quiet(m_PatternPU);
    m_PatternPU->clear();
    m_PatternPU->addItem(kTakeRowPattern);
    m_PatternPU->insertSeparator(m_PatternPU->count());
    const QString folder = dataFolder();
    PatternMenuFile::ensureExists(folder);
    // An error reading the file leaves the rows made so far.
    const QStringList patterns = PatternMenuFile::patterns(folder);
    m_PatternPU->addItems(patterns);
    m_PatternPU->insertSeparator(m_PatternPU->count());
    m_PatternPU->addItem(kExplainMenu);
    m_PatternPU->setCurrentIndex(-1);
}

void EditorEntrySection::PatternPU_Change(int index)
{
    if (index < 0)
        return;
    if (index == 0) {
        takeSelectedRowPattern();
    } else if (index == m_PatternPU->count() - 1) {
        explainPatternMenu();
    } else {
        const PatternMenuFile::PrefixSuffix pattern = PatternMenuFile::split(m_PatternPU->itemText(index));
        m_AddTF1->setText(pattern.prefix);
        m_AddTF2->setText(pattern.suffix);
        m_AddTF1->deselect();
        m_AddTF2->deselect();
        m_ContentsTF->setFocus();
    }
    m_PatternPU->setCurrentIndex(-1);
}

void EditorEntrySection::takeSelectedRowPattern()
{
    // Without a selected row there is no pattern to take.
    const int row = m_window.selectedRow();
    if (row < 0)
        return;
    const auto pattern = PatternMenuFile::patternOfContents(m_window.pageTable().contents(row));
    if (!pattern)
        return;
    m_AddTF1->setText(pattern->prefix);
    m_AddTF2->setText(pattern->suffix);
}

void EditorEntrySection::explainPatternMenu()
{
    const QString file = PatternMenuFile::path(dataFolder());
    if (QFileInfo::exists(file))
        Dialogs::instance().openUrl(QUrl::fromLocalFile(file));
    m_window.showHelpText(PatternMenuFile::helpText());
}
