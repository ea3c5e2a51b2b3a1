/*
 * Shows a small floating window whose text line stays in step with an EntryText. Typing runs
 * through TA_TextChange() into the followed text, and what others write there comes back through
 * its written signal; the Side passed along keeps the palette from answering its own writes. Two
 * pointers are kept apart: s_shared, which supplies font, size, row requests and steps, and
 * m_followed, whose contents are shown and edited. The constructor builds the controls, fills them
 * and only then restores the stored settings; closing stores them again.
 */
#include "editor/DrawWin.h"

#include "modules/PathText.h"
#include "shell/AppContext.h"
#include "editor/PalettePlace.h"
#include "editor/PaletteSettings.h"
#include "modules/PlaceFile.h"
#include "platform/AccessibleNames.h"
#include "platform/CheckBoxes.h"
#include "platform/FocusedWheel.h"
#include "platform/core/Numbers.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include <limits>

QPointer<DrawWin> DrawWin::s_instance;
QPointer<EntryText> DrawWin::s_shared;

namespace {

// The background of the palette's text: a warm paper colour.
constexpr QRgb kPaper = 0xFFF2E2;
// The spell-check choice, kept on the text for whatever checker is present.
constexpr auto kSpellCheckProperty = "spellCheck";

QString settingsPath()
{
    const AppContext* app = AppContext::instance();
    return app ? PathText::join(app->pPrefFolder, QString::fromLatin1(PaletteSettings::kFileName)) : QString();
}

std::optional<PaletteSettings> readSettings()
{
    const std::optional<QStringList> lines = PlaceFile::read(settingsPath());
    if (!lines)
        return std::nullopt;
    return PaletteSettings::fromLines(*lines);
}

} // namespace

DrawWin* DrawWin::instance()
{
    // The window is destroyed when it closes, which turns this QPointer null, so a later call
    // builds a new palette and reads the stored settings again.
    if (!s_instance) {
        QWidget* typedIn = QApplication::activeWindow();
        s_instance = new DrawWin();
        // The constructor has already run ReadPref(), so m_placeRestored is known here; the window
        // is placed before it is shown.
        PalettePlace::placeComingUp(*s_instance, s_instance->m_placeRestored);
        s_instance->show();
        // Coming up must not take the keyboard from the window being typed
        // in, also where the window system activates every window shown.
        if (typedIn)
            typedIn->activateWindow();
    }
    return s_instance;
}

DrawWin* DrawWin::existing()
{
    return s_instance;
}

void DrawWin::share(EntryText* text)
{
    // This only records the text. An open palette goes on showing and writing the one given to
    // follow() until that is called again.
    s_shared = text;
}

DrawWin::DrawWin() : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("DrawWin"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Coming up must not take the keyboard from the field being typed in.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowTitle(QString());
    resize(384, 64);
    setMinimumSize(64, 64);
    createControls();
    // Open handlers of the controls first, then the window's own settings.
    FontsPU_Open();
    SizePU_Open();
    ReadPref();
}

void DrawWin::createControls()
{
    m_Label1 = new QLabel(QStringLiteral("Font"), this);
    m_Label1->setObjectName(QStringLiteral("Label1"));
    m_Label1->setGeometry(5, 0, 40, 20);
    m_FontsPU = new QComboBox(this);
    m_FontsPU->setObjectName(QStringLiteral("FontsPU"));
    m_FontsPU->setGeometry(50, 0, 80, 20);
    m_Label2 = new QLabel(QStringLiteral("Size"), this);
    m_Label2->setObjectName(QStringLiteral("Label2"));
    m_Label2->setGeometry(137, 1, 40, 20);
    m_SizePU = new QComboBox(this);
    m_SizePU->setObjectName(QStringLiteral("SizePU"));
    m_SizePU->setGeometry(184, 0, 80, 20);
    m_SizePU->setEditable(true);
    // The combo box's own completer would fill in a listed size while another is being typed, such
    // as "10" after "1".
    m_SizePU->setCompleter(nullptr);
    // Typed sizes are not added to the list, so a stored row number means the same size the next
    // time.
    m_SizePU->setInsertPolicy(QComboBox::NoInsert);
    for (int size : {9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 32, 34, 36, 38, 40})
        m_SizePU->addItem(QString::number(size));
    // Adding the first item to an empty combo box selects it; this undoes that and leaves the
    // choice to SizePU_Open(). The change handlers are connected further down, so filling the list
    // does not overwrite the shared size.
    m_SizePU->setCurrentIndex(-1);
    m_SpellCheckCB = new QCheckBox(QStringLiteral("Spell check"), this);
    m_SpellCheckCB->setObjectName(QStringLiteral("SpellCheckCB"));
    m_SpellCheckCB->setGeometry(273, 0, 108, 20);
    m_TA = new QLineEdit(this);
    m_TA->setObjectName(QStringLiteral("TA"));
    m_TA->setGeometry(0, 20, 384, 44);
    // It mirrors the entry field, which takes contents of any length.
    m_TA->setMaxLength(std::numeric_limits<int>::max());
    QPalette paper = m_TA->palette();
    paper.setColor(QPalette::Base, QColor(kPaper));
    m_TA->setPalette(paper);
    m_TA->setProperty(kSpellCheckProperty, false);
    m_TA->installEventFilter(this);
    AccessibleNames::byLabel(m_FontsPU, m_Label1);
    AccessibleNames::byLabel(m_SizePU, m_Label2);
    // The text line mirrors the editor's entry field and has no label.
    m_TA->setAccessibleName(QStringLiteral("contents"));

    for (QComboBox* popup : {m_FontsPU, m_SizePU})
        FocusedWheel::require(popup);

    // The palette's text goes into the editor's row: a handler of the editor's.
    connect(m_TA, &QLineEdit::textChanged, this, [this] { AppContext::guarded([this] { TA_TextChange(); }); });
    connect(m_FontsPU, &QComboBox::currentIndexChanged, this, [this] { FontsPU_Change(); });
    connect(m_SizePU, &QComboBox::currentIndexChanged, this, [this] { SizePU_Change(); });
    connect(m_SizePU, &QComboBox::editTextChanged, this, [this] { SizePU_TextChanged(); });
    CheckBoxes::onChange(m_SpellCheckCB, this, [this] { AppContext::guarded([this] { SpellCheckCB_Action(); }); });
}

QString& DrawWin::drawFont()
{
    // The reference leads into the EntryText while one is shared, otherwise into the palette's own
    // member. Use it at once and do not keep it, because the target changes when the editor comes
    // or goes.
    return s_shared ? s_shared->pDrawfont : m_fontWithoutEditor;
}

int& DrawWin::drawSize()
{
    return s_shared ? s_shared->pDrawSize : m_sizeWithoutEditor;
}

void DrawWin::follow(EntryText* text)
{
    if (m_followed == text)
        return;
    if (m_followed)
        disconnect(m_followed, nullptr, this, nullptr);
    // Must be set before show() runs: setText() there triggers TA_TextChange(), which writes to
    // m_followed, and with the old pointer still in place the new contents would land in the old
    // text.
    m_followed = text;
    if (!text)
        return;
    const auto show = [this, text] {
        m_TA->setReadOnly(text->isReadOnly());
        m_TA->setText(text->text());
    };
    // The lambda holds a plain pointer to the text, which is enough because the connection ends
    // when either the text or the palette is destroyed. Writes from the palette's own side are
    // skipped, since setText() would throw the cursor to the end and clear the undo history at
    // each key typed.
    connect(text, &EntryText::written, this, [show](const QString&, EntryText::Side side) {
        if (side != EntryText::Side::Palette)
            show();
    });
    show();
}

void DrawWin::applyTextStyle()
{
    // Starts from the font in use, so a missing family or a size that does not read as a positive
    // number leaves that part as it was; setPointSizeF() takes only sizes above zero.
    QFont font = m_TA->font();
    if (m_FontsPU->currentIndex() >= 0)
        font.setFamily(m_FontsPU->currentText());
    const double size = Numbers::readNumber(m_SizePU->currentText());
    if (size > 0)
        font.setPointSizeF(size);
    m_TA->setFont(font);
}

void DrawWin::TA_TextChange()
{
    // Showing the entry text writes back the same text, which changes nothing.
    if (m_followed)
        m_followed->write(m_TA->text(), EntryText::Side::Palette, m_followed->isReadOnly());
}

void DrawWin::TA_GotFocus()
{
    // What is typed next must land in a row.
    if (s_shared)
        s_shared->askForRow();
}

bool DrawWin::TA_KeyDown(const QKeyEvent& key)
{
    if (key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter)
        return false;
    EntryText* shared = s_shared;
    // The key is used up even without an editor, so Return never reaches the line edit.
    if (!shared)
        return true;
    const EntryText::Step step = key.modifiers() & Qt::ShiftModifier ? EntryText::Step::Back : EntryText::Step::Next;
    AppContext::guarded([shared, step] { shared->askToStep(step); });
    return true;
}

bool DrawWin::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_TA) {
        if (event->type() == QEvent::KeyPress && TA_KeyDown(static_cast<QKeyEvent&>(*event)))
            return true;
        // Focus is only noticed, not consumed: the event goes on to the line edit, which needs it
        // to show its cursor.
        if (event->type() == QEvent::FocusIn)
            TA_GotFocus();
    }
    return QWidget::eventFilter(watched, event);
}

void DrawWin::FontsPU_Open()
{
    m_FontsPU->addItems(QFontDatabase::families());
    if (drawFont().isEmpty())
        drawFont() = QStringLiteral("Times");
    for (int row = 0; row < m_FontsPU->count(); ++row) {
        if (m_FontsPU->itemText(row).compare(drawFont(), Qt::CaseInsensitive) == 0) {
            m_FontsPU->setCurrentIndex(row);
            break;
        }
    }
    applyTextStyle();
}

void DrawWin::FontsPU_Change()
{
    if (m_FontsPU->currentIndex() < 0)
        return;
    drawFont() = m_FontsPU->currentText();
    applyTextStyle();
}

void DrawWin::SizePU_Open()
{
    // Zero stands for a size not chosen yet. The default 18 is in the list and selects its row; a
    // size such as 13 is not, and goes into the edit text instead.
    if (drawSize() == 0)
        drawSize() = 18;
    const int row = m_SizePU->findText(QString::number(drawSize()));
    if (row >= 0)
        m_SizePU->setCurrentIndex(row);
    else
        m_SizePU->setEditText(QString::number(drawSize()));
    applyTextStyle();
}

void DrawWin::SizePU_Change()
{
    if (m_SizePU->currentIndex() < 0)
        return;
    // Picking a row also changes the edit text, so SizePU_TextChanged() can run twice for one
    // choice; the second run stores and applies the same size again.
    SizePU_TextChanged();
}

void DrawWin::SizePU_TextChanged()
{
    const qint64 size = Numbers::readInteger(m_SizePU->currentText());
    // Runs on each edit, so typing "18" stores 1 first and then 18. A text that gives no positive
    // number leaves the last size stored.
    if (size > 0)
        drawSize() = int(size);
    applyTextStyle();
}

void DrawWin::SpellCheckCB_Action()
{
    m_TA->setProperty(kSpellCheckProperty, m_SpellCheckCB->isChecked());
}

void DrawWin::ReadPref()
{
    const std::optional<PaletteSettings> settings = readSettings();
    if (!settings)
        return;
    move(settings->left, settings->top);
    m_placeRestored = true;
    // Changing the row runs FontsPU_Change(), which carries the restored family into drawFont().
    m_FontsPU->setCurrentIndex(settings->boundedFontRow(m_FontsPU->count()));
    m_SizePU->setCurrentIndex(settings->sizeRow < m_SizePU->count() ? settings->sizeRow : -1);
    // Comes after the row because selecting a row replaces the edit text, so the stored number has
    // the last word: row 3 puts 12 there, and a stored size of 13 then replaces it.
    m_SizePU->setEditText(QString::number(settings->size));
    CheckBoxes::setQuietly(m_SpellCheckCB, settings->spellCheck);
    // Called directly so that the text's property matches the restored box without waiting for a
    // click.
    SpellCheckCB_Action();
    applyTextStyle();
}

void DrawWin::WritePref()
{
    PaletteSettings settings;
    settings.left = pos().x();
    settings.top = pos().y();
    settings.fontRow = m_FontsPU->currentIndex();
    // Looked up from the text, because typing a size does not move the combo box's current row. A
    // typed 13 gives row -1 and is kept through the size number alone.
    const int sizeRow = m_SizePU->findText(m_SizePU->currentText());
    settings.sizeRow = sizeRow;
    settings.size = int(Numbers::readInteger(m_SizePU->currentText()));
    settings.spellCheck = m_SpellCheckCB->isChecked();
    const QString path = settingsPath();
    if (!path.isEmpty())
        PlaceFile::write(path, settings.toText());
}

void DrawWin::closeEvent(QCloseEvent* event)
{
    // A place that cannot be written is not worth keeping the palette open for.
    AppContext::guarded([this] { WritePref(); });
    event->accept();
}
