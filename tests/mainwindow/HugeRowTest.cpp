// A row far longer than any list can show: the lists draw it cut to their
// cell, and keep it whole. How long opening and drawing take is measured in
// bench/huge_row.cpp; here they only have to finish.
#include "TestLibrary.h"

#include "mainwindow/DataTab.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/PageListWidget.h"
#include "platform/ElidingItemDelegate.h"
#include "platform/TabPanel.h"

#include <QApplication>
#include <QFile>

namespace {

// A few megabytes of words on one line.
QString hugeText()
{
    QString text;
    while (text.size() < 4'000'000)
        text += QStringLiteral("the council of Ghent and the merchants of Bruges ");
    return text + QStringLiteral("End.");
}

} // namespace

TEST(ElidingItemDelegate, ShowsAboutAsManyCharactersAsTheCellIsWide)
{
    const QString ellipsis(QChar(0x2026));
    const QString longText(10000, u'x');
    const QString withEmoji = QString(115, u'x') + QString::fromUtf8("\xF0\x9F\x98\x80") + QString(100, u'y');
    struct Case {
        const char* what;
        QString text;
        int width;
        QString shown;
    } cases[] = {
        {"a text that fits", QStringLiteral("Preface"), 100, QStringLiteral("Preface")},
        {"cut at the width and a margin", longText, 100, QString(116, u'x') + ellipsis},
        {"no width: a few characters", longText, 0, QString(16, u'x') + ellipsis},
        {"never more than the cap", longText, 100000,
         QString(ElidingItemDelegate::kMaxShownCharacters, u'x') + ellipsis},
        {"a surrogate pair is not split", withEmoji, 100, QString(115, u'x') + ellipsis},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ElidingItemDelegate::shownText(c.text, c.width), c.shown) << c.what;
}

TEST_F(LibraryWindowTest, AHugeRowOpensIsSelectedAndStaysWhole)
{
    const QString huge = hugeText();
    const QString package = writePackage({"Huge.pkg", {"1\tPreface", "2\t" + huge, "3\tChapter 1"}, 3});
    const auto dataTxt = [&] {
        QFile file(package + QStringLiteral("/Data.txt"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray written = dataTxt();
    ASSERT_GT(written.size(), huge.size());
    start();
    openFromList("Huge.pkg");
    PageListWidget* list = window->currentTab().controls().LB;
    ASSERT_EQ(list->model()->rowCount(), 3);
    ASSERT_NE(qobject_cast<ElidingItemDelegate*>(list->itemDelegate()), nullptr);

    list->setCurrentIndex(list->model()->index(1, 0));
    QApplication::processEvents();
    EXPECT_FALSE(window->grab().isNull());
    // Shown cut, with the ellipsis where it was cut...
    const QString shown = list->model()->index(1, 1).data().toString();
    EXPECT_LE(shown.size(), ElidingItemDelegate::kMaxShownCharacters + 1);
    EXPECT_TRUE(shown.endsWith(QChar(0x2026)));
    EXPECT_TRUE(huge.startsWith(shown.trimmed().chopped(1))) << shown.left(40).toStdString();
    // ...kept whole in the list and on disk.
    const QString stored = list->model()->index(1, 1).data(Qt::EditRole).toString();
    EXPECT_GE(stored.size(), huge.size());
    EXPECT_EQ(dataTxt(), written);
    EXPECT_TRUE(stored.endsWith(huge.right(200))) << "the row keeps its whole text: " << stored.size() << " of "
                                                  << huge.size() << ", ending " << stored.right(20).toStdString();
}
