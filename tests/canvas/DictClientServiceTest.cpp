#include "canvas/DictClientService.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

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

// Puts only `folder` on the PATH for the lifetime of the object.
class PathOnly {
public:
    explicit PathOnly(const QString& folder) : m_old(qgetenv("PATH")) { qputenv("PATH", folder.toUtf8()); }
    ~PathOnly() { qputenv("PATH", m_old); }

private:
    QByteArray m_old;
};

class DictClientServiceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QFile file(QDir(clientFolder.path()).filePath(QStringLiteral("dict")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(fakeDict);
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QStringList arguments() const
    {
        QFile file(QDir(clientFolder.path()).filePath(QStringLiteral("args.log")));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        lines.removeLast();
        return lines;
    }

    QTemporaryDir clientFolder;
    QTemporaryDir emptyFolder;
    DictClientService service;
};

} // namespace

TEST_F(DictClientServiceTest, AsksTheClientForTheRangeAfterTheEndOfOptions)
{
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
    PathOnly path(clientFolder.path());
    for (const auto& c : cases) {
        QFile::remove(QDir(clientFolder.path()).filePath(QStringLiteral("args.log")));
        EXPECT_EQ(service.TextDefinition(QString::fromUtf8(c.text), c.start, c.length), QString::fromUtf8(c.definition))
            << c.text;
        EXPECT_EQ(arguments(), c.arguments) << c.text;
    }
}

TEST_F(DictClientServiceTest, WithoutTheClientNothingIsFound)
{
    PathOnly path(emptyFolder.path());
    EXPECT_EQ(service.TextDefinition(QStringLiteral("known"), 0, 5), QString());
}
