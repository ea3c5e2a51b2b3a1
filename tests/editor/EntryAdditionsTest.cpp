#include "editor/EntryAdditions.h"

#include <gtest/gtest.h>

using namespace EntryAdditions;

namespace {

struct AddCase {
    const char* prefix;
    const char* suffix;
    const char* item;
    const char* expected;
};

} // namespace

TEST(EntryAdditions, AddsOnlyWhatIsMissingAndLeavesOtherMarkupAlone)
{
    const AddCase cases[] = {
        // A plain item is wrapped.
        {"</Index/_/", "/>", "chat", "</Index/_/chat/>"},
        // Other markup without this prefix gets neither prefix nor suffix.
        {"</Index/_/", "/>", "<<Titre>>", "<<Titre>>"},
        {"<<", ">>", "</Index/_/chat/>", "</Index/_/chat/>"},
        // A heading that lacks only its end gets the end.
        {"<<", ">>", "<<Titre", "<<Titre>>"},
        // Letter case does not matter for what is already there.
        {"</index/_/", "/>", "</INDEX/_/chat/>", "</INDEX/_/chat/>"},
        {"<<", "END", "<<Titre end", "<<Titre end"},
        // Both present: unchanged.
        {"<<", ">>", "<<Titre>>", "<<Titre>>"},
        // With no prefix the suffix goes onto markup as onto anything else.
        {"", "/>", "<<Titre>>", "<<Titre>>/>"},
        {"", "/>", "</Index/_/chat", "</Index/_/chat/>"},
        // Nothing is added to an empty item; an empty pair adds nothing.
        {"<<", ">>", "", ""},
        {"", "", " chat ", " chat "},
        // Characters, not bytes: accented letters count once.
        {"é", "ü", "éa", "éaü"},
    };
    for (const AddCase& c : cases) {
        EXPECT_EQ(mAdd(QString::fromUtf8(c.prefix), QString::fromUtf8(c.suffix), QString::fromUtf8(c.item)),
                  QString::fromUtf8(c.expected))
            << c.prefix << " | " << c.suffix << " | " << c.item;
    }
}

TEST(EntryAdditions, WholeTextCommandTwiceGivesTheSameAsOnce)
{
    const QString once = addToText("<<", ">>", "chapitre un", WholeItem);
    EXPECT_EQ(once, "<<chapitre un>>");
    EXPECT_EQ(addToText("<<", ">>", once, WholeItem), once);
}

TEST(EntryAdditions, CommaItemsAreTrimmedWrappedAndJoinedWithCommaSpace)
{
    const struct {
        const char* prefix;
        const char* suffix;
        const char* text;
        const char* expected;
    } cases[] = {
        {"<<", ">>", "un,deux , trois", "<<un>>, <<deux>>, <<trois>>"},
        // An empty last item keeps its place: the result ends with ", ".
        {"<<", ">>", "un,", "<<un>>, "},
        {"<<", ">>", "un,,deux", "<<un>>, , <<deux>>"},
        // No prefix or suffix: only the separators and the trimming change.
        {"", "", "a,b ,  c\t", "a, b, c"},
        {"</Index/_/", "/>", "<<H>>, mot", "<<H>>, </Index/_/mot/>"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(addToText(QString::fromUtf8(c.prefix), QString::fromUtf8(c.suffix),
                            QString::fromUtf8(c.text), CommaItems),
                  QString::fromUtf8(c.expected))
            << c.text;
    }
    // The whole-text mode leaves separators as typed.
    EXPECT_EQ(addToText("", "", "a,b ,  c", WholeItem), "a,b ,  c");
}

TEST(EntryAdditions, UnknownModeChangesNothing)
{
    EXPECT_EQ(addToText("<<", ">>", "mot", -1), "mot");
    EXPECT_EQ(addToText("<<", ">>", "mot", 2), "mot");
}
