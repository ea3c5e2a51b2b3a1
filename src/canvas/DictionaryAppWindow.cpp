#include "canvas/DictionaryAppWindow.h"

#include "shell/AppContext.h"
#include "canvas/DictionaryService.h"
#include "modules/PlaceFile.h"
#include "platform/CheckBoxes.h"
#include "platform/LongOperation.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Numbers.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTextEdit>

namespace {

const QString noResult = QStringLiteral("Sorry. No result !");

void setBackground(QWidget* control, QColor colour)
{
    QPalette palette = control->palette();
    palette.setColor(QPalette::Base, colour);
    control->setPalette(palette);
}

} // namespace

SingleInstance<DictionaryAppWindow> DictionaryAppWindow::s_one;

DictionaryAppWindow* DictionaryAppWindow::instance()
{
    return s_one.get([] {
        auto* window = new DictionaryAppWindow();
        window->Event_Open();
        window->show();
        return window;
    });
}

DictionaryAppWindow::DictionaryAppWindow()
    : QWidget(nullptr, Qt::Tool)
{
    setObjectName(QStringLiteral("DictionaryAppWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Dictionary"));
    // Collapsed, the window is only its strip, lower than a window could
    // otherwise be made.
    setMinimumSize(64, StripHeight);
    setMaximumSize(32000, 32000);
    resize(378, 600);

    MinimizeBV = new QPushButton(QStringLiteral("Minimize this window"), this);
    MinimizeBV->setObjectName(QStringLiteral("MinimizeBV"));
    MinimizeBV->setGeometry(0, 0, 169, 22);
    connect(MinimizeBV, &QPushButton::clicked, this, &DictionaryAppWindow::MinimizeBV_Action);

    LatinWordCB = new QCheckBox(QStringLiteral("LatinWord"), this);
    LatinWordCB->setObjectName(QStringLiteral("LatinWordCB"));
    LatinWordCB->setGeometry(212, 0, 159, 20);
    // Also when the program itself changes the box.
    CheckBoxes::onChange(LatinWordCB, this, [this] { AppContext::guarded([this] { LatinWordCB_Action(); }); });

    OKBV = new QPushButton(QStringLiteral("OK"), this);
    OKBV->setObjectName(QStringLiteral("OKBV"));
    OKBV->setGeometry(0, 27, 109, 22);
    connect(OKBV, &QPushButton::clicked, this, [this] {
        AppContext::guarded([this] {
            OKBV_Action();
            return true;
        });
    });

    TF = new QLineEdit(this);
    TF->setObjectName(QStringLiteral("TF"));
    TF->setGeometry(113, 26, 265, 22);
    setBackground(TF, QColor(185, 255, 193));
    TF->installEventFilter(this);

    TA = new QTextEdit(this);
    TA->setObjectName(QStringLiteral("TA"));
    TA->setGeometry(0, StripHeight, 378, 550);
    TA->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setBackground(TA, QColor(253, 220, 247));
    TA->setPlainText(QStringLiteral("Via this window you can search only one dictionary selected on Dictionary.app"));
}

DictionaryAppWindow::~DictionaryAppWindow() = default;

void DictionaryAppWindow::Search()
{
    if (TF->text().isEmpty())
        return;
    TF->selectAll();
    // A look-up yields between its tries; a close asked meanwhile waits for it.
    const LongOperation operation;
    if (LatinWordCB->isChecked())
        mLatinWORDS(TF->text());
    else
        lookUpInDictionary();
    resize(width(), MyHeight);
}

// Tries the whole selection, then ever shorter leading parts of it down to
// none, so that the first word of a longer text is still found. The range is
// the one selected before the first try: the toolkit may drop the field's
// selection while events run between tries, which must not end them early.
void DictionaryAppWindow::lookUpInDictionary()
{
    const int start = TF->selectionStart();
    const int length = TF->selectionLength();
    for (int i = 0; i <= length; ++i) {
        TA->setPlainText(noResult);
        DictionaryService& dictionary = DictionaryService::instance();
        const QString answer = dictionary.TextDefinition(TF->text(), start, length - i);
        if (!answer.isEmpty()) {
            TA->setPlainText(answer);
            return;
        }
        // Nothing was looked up: a shorter part would not be either, and the
        // user must not read that the word is unknown.
        if (const QString missing = dictionary.unavailable(); !missing.isEmpty()) {
            TA->setPlainText(missing);
            return;
        }
        EventLoop::yield();
    }
}

bool DictionaryAppWindow::TF_KeyDown(int key)
{
    if (key != Qt::Key_Return)
        return false;
    Search();
    return true;
}

void DictionaryAppWindow::OKBV_Action()
{
    Search();
}

void DictionaryAppWindow::MinimizeBV_Action()
{
    Minimize();
}

void DictionaryAppWindow::Minimize()
{
    if (height() == StripHeight)
        return;
    MyHeight = height();
    resize(width(), StripHeight);
    if (AppContext* app = AppContext::instance())
        if (QWidget* main = app->currentMainWindowWidget()) {
            main->show();
            main->raise();
            main->activateWindow();
        }
}

QString DictionaryAppWindow::prefFile() const
{
    AppContext* app = AppContext::instance();
    if (!app || app->pPrefFolder.isEmpty())
        return {};
    return QDir(app->pPrefFolder).filePath(QString::fromLatin1(PrefFileName));
}

void DictionaryAppWindow::applyPlace(const QString& file)
{
    // Left, top, width and height; a missing line or a text that is no number reads as 0.
    if (const std::optional<QList<int>> place = PlaceFile::readNumbers(file, {0, 0, 0, 0}))
        setGeometry(place->at(0), place->at(1), place->at(2), place->at(3));
}

QList<int> DictionaryAppWindow::place() const
{
    const QRect place = geometry();
    return {place.x(), place.y(), place.width(), place.height()};
}

void DictionaryAppWindow::Pref(int mode)
{
    const QString file = prefFile();
    if (file.isEmpty())
        return;
    if (mode != 0) {
        PlaceFile::writeNumbers(file, place(), false);
        return;
    }
    applyPlace(file);
}

void DictionaryAppWindow::Event_Open()
{
    Pref(0);
    AppContext* app = AppContext::instance();
    if (!app || app->pPrefFolder.isEmpty())
        return;
    PreFi = QDir(app->pPrefFolder).filePath(QString::fromLatin1(OlderPrefFileName));
    // The older file, where it is still kept, has the last word.
    applyPlace(PreFi);
}

void DictionaryAppWindow::Event_Close()
{
    Pref(1);
    if (!PreFi.isEmpty() && QFileInfo::exists(PreFi))
        PlaceFile::writeNumbers(PreFi, place());
}

void DictionaryAppWindow::closeEvent(QCloseEvent* event)
{
    AppContext::guarded([this] {
        Event_Close();
        return true;
    });
    QWidget::closeEvent(event);
}

void DictionaryAppWindow::resizeEvent(QResizeEvent* event)
{
    // The text area keeps its distance to every edge; the strip stays put.
    TA->setGeometry(0, StripHeight, width(), std::max(0, height() - StripHeight));
    QWidget::resizeEvent(event);
}

bool DictionaryAppWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == TF && event->type() == QEvent::KeyPress)
        return TF_KeyDown(static_cast<QKeyEvent*>(event)->key());
    return QWidget::eventFilter(watched, event);
}
