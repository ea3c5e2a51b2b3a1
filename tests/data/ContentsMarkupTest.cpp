// The one-pass reading of the contents markup against the shared regular
// expressions that define it, over many generated fields dense in marks.
#include "data/ContentsMarkup.h"

#include "modules/StringModule.h"
#include "platform/core/ScriptedDialogs.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace {

QStringList asStrings(const QList<QStringView>& views)
{
    QStringList texts;
    for (const QStringView view : views)
        texts.append(view.toString());
    return texts;
}

// A field of up to 24 characters drawn mostly from the marks' own letters.
QString generatedField(QRandomGenerator& random)
{
    static const QString alphabet = QStringLiteral("<<>>//_aN \u3000\u00E9\u2028\f\U0001F110");
    QString field;
    const int length = random.bounded(25);
    for (int i = 0; i < length; ++i) {
        const QChar c = alphabet.at(random.bounded(alphabet.size()));
        // The last letter is a pair of UTF-16 units; keep it whole.
        if (c.isHighSurrogate() || c.isLowSurrogate())
            field += QStringLiteral("\U0001F110");
        else
            field += c;
    }
    return field;
}

QStringList asStrings(QStringView field, const ContentsMarkup::Spans& spans)
{
    QStringList texts;
    for (const ContentsMarkup::Span& span : spans)
        texts.append(span.inner(field).toString());
    return texts;
}

} // namespace

TEST(ContentsMarkup, AgreesWithTheMarkupPatterns)
{
    ScriptedDialogs dialogs;
    StringModule::mStrMod_OpenThisModule();
    QRandomGenerator random(20261217);
    for (int n = 0; n < 20000; ++n) {
        const QString field = generatedField(random);
        SCOPED_TRACE(field.toStdString());
        QStringList headings;
        StringModule::mStrMod_GrepMBS_GetAll(field, QStringLiteral("<<(.+?)>>"), headings);
        QStringList items;
        StringModule::mStrMod_GrepMBS_GetAll(field, QStringLiteral("</(.+?)/>"), items);
        const QString withoutHeadings = StringModule::mStrMod_GrepMBS_ReplaceAll(field, QStringLiteral("<<.+?>>"), {});
        const QString text = StringModule::mStrMod_GrepMBS_ReplaceAll(withoutHeadings, QStringLiteral("</.+?/>"), {});

        ASSERT_EQ(asStrings(ContentsMarkup::headings(field)), headings);
        ASSERT_EQ(asStrings(ContentsMarkup::indexItems(field)), items);
        ASSERT_EQ(ContentsMarkup::pageText(field), text.trimmed());
        // The reading's way, all at once.
        const ContentsMarkup::Parts parts = ContentsMarkup::read(field);
        ASSERT_EQ(asStrings(field, parts.headings), headings);
        ASSERT_EQ(asStrings(field, parts.indexItems), items);
        ASSERT_EQ(parts.pageText, text.trimmed());
    }
}
