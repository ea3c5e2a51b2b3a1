// Two starts of the program, each sweeping the same library in its own
// thread, share the work without harm: every abandoned save goes exactly
// once, and nothing of the user's is touched.
#include "data/SaveLeftoverSweep.h"

#include "support/core/FileAge.h"
#include "support/core/FileTree.h"

#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace {

constexpr std::chrono::hours kTwoDays{48};
constexpr int kCategories = 5;
constexpr int kPackagesPerCategory = 40;

QString leftoverName()
{
    return QStringLiteral(".Data.txt.parvelonde-save-k3JdQ9");
}

// A library of packages, each with its data, a user's file whose name looks
// like ours but is not, and an abandoned save two days old.
bool writeLibrary(const QString& library)
{
    for (int c = 0; c < kCategories; ++c) {
        for (int p = 0; p < kPackagesPerCategory; ++p) {
            const QString package = QStringLiteral("%1/Topic %2/Book %3.pkg").arg(library).arg(c).arg(p);
            const FileTree::Tree files{{"Data.txt", "1\ttext\n"},
                                       {"Data.txt.parvelonde-save-k3JdQ9", "the user's own"},
                                       {leftoverName(), "half a save"}};
            if (!FileTree::write(package, files))
                return false;
            for (auto it = files.cbegin(); it != files.cend(); ++it) {
                if (!FileAge::makeOld(package + u'/' + it.key(), kTwoDays))
                    return false;
            }
        }
    }
    return true;
}

bool waitUntilFinished(const SaveLeftoverSweep::InBackground& a, const SaveLeftoverSweep::InBackground& b)
{
    QDeadlineTimer deadline(60000);
    while (!(a.finished() && b.finished())) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(5);
    }
    return true;
}

} // namespace

TEST(SaveLeftoverSweep, TwoStartsSweepingOneLibraryAtOnceRemoveEachLeftoverOnce)
{
    QTemporaryDir home;
    const QString library = home.path() + QStringLiteral("/Library");
    ASSERT_TRUE(writeLibrary(library));
    const SaveLeftoverSweep::Places places{{}, {}, library, {}};

    SaveLeftoverSweep::InBackground first(places);
    SaveLeftoverSweep::InBackground second(places);
    ASSERT_TRUE(waitUntilFinished(first, second));

    EXPECT_EQ(first.removed() + second.removed(), kCategories * kPackagesPerCategory);
    const FileTree::Tree left = FileTree::read(library);
    EXPECT_EQ(left.size(), 2 * kCategories * kPackagesPerCategory);
    for (auto it = left.cbegin(); it != left.cend(); ++it)
        EXPECT_FALSE(it.key().endsWith(leftoverName())) << it.key().toStdString();
}
