/*
 * Checks DictClientService against shell scripts that play the `dict` program. The script in the
 * fixture appends its arguments to args.log beside itself, so a test can compare both the text
 * returned and what the client was really asked. One service is kept across several look-ups, so
 * its notice has to follow the latest one.
 */
#include "canvas/DictClientService.h"

#include "StandInDict.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// A stand-in for the `dict` client: notes its arguments, one per line, knows
// only "known", and answers "similar" the way dict reports near matches.
const char* fakeDict = R"SH(#!/bin/sh
for a in "$@"; do printf '%s\n' "$a"; done >> "${0%/*}/args.log"
if [ "$2" = known ]; then printf 'From The Test Dictionary:\n\n  known\n      what one knows\n'; exit 0; fi
if [ "$2" = similar ]; then printf 'similar: simile\n'; exit 21; fi
printf 'No definitions found for "%s"\n' "$2" >&2
exit 20
)SH";

class DictClientServiceTest : public ::testing::Test {
protected:
    QStringList arguments() const
    {
        QFile file(QDir(client.folder()).filePath(QStringLiteral("args.log")));
        // No log means the client was not run, which is what the zero-length case expects.
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        // Every logged argument ends in a newline, so two arguments split into three pieces, the
        // last one empty.
        lines.removeLast();
        return lines;
    }

    StandInDict client{fakeDict};
    DictClientService service;
};

} // namespace

TEST_F(DictClientServiceTest, AsksTheClientForTheRangeAfterTheEndOfOptions)
{
    // start and length cut the term out of text, so 2 and 5 in "a known" ask for "known". Exit 21,
    // the near-match answer, counts as no definition.
    const struct {
        const char* text;
        int start, length;
        const char* definition;
        QStringList arguments;
    } cases[] = {
        {"known thing", 0, 5, "From The Test Dictionary:\n\n  known\n      what one knows", {"--", "known"}},
        {"a known", 2, 5, "From The Test Dictionary:\n\n  known\n      what one knows", {"--", "known"}},
        {"-v", 0, 2, "", {"--", "-v"}},
        {"similar", 0, 7, "", {"--", "similar"}},
        {"nothing", 0, 7, "", {"--", "nothing"}},
        {"known", 0, 0, "", {}},
    };
    for (const auto& c : cases) {
        // The script only appends, so a log left by the previous case would add its arguments to
        // this one's.
        QFile::remove(QDir(client.folder()).filePath(QStringLiteral("args.log")));
        EXPECT_EQ(service.TextDefinition(QString::fromUtf8(c.text), c.start, c.length), QString::fromUtf8(c.definition))
            << c.text;
        EXPECT_EQ(arguments(), c.arguments) << c.text;
        EXPECT_EQ(service.unavailable(), QString()) << c.text;
    }
}

// The last block also shows that an earlier notice does not linger: exit 20 is an answer, not a
// failure to ask, and leaves unavailable() empty.
TEST(DictClientService, NamesAMissingClientOrAServerNotReachedApartFromAnUnknownTerm)
{
    DictClientService service;
    {
        const StandInDict none;
        EXPECT_EQ(service.TextDefinition(QStringLiteral("known"), 0, 5), QString());
        EXPECT_EQ(service.unavailable(), DictClientService::notInstalledNotice());
    }
    {
        const StandInDict offline("#!/bin/sh\necho 'Cannot connect to any servers' >&2\nexit 39\n");
        EXPECT_EQ(service.TextDefinition(QStringLiteral("known"), 0, 5), QString());
        EXPECT_EQ(service.unavailable(),
                  DictClientService::noServerNotice() + QStringLiteral("\nCannot connect to any servers"));
    }
    {
        const StandInDict unknown("#!/bin/sh\necho 'No definitions found' >&2\nexit 20\n");
        EXPECT_EQ(service.TextDefinition(QStringLiteral("known"), 0, 5), QString());
        EXPECT_EQ(service.unavailable(), QString());
    }
}
