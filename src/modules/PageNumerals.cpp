// Roman page numerals of a book's front matter, written and read back.
#include "modules/ThisAppliModule.h"

#include "platform/core/Dialogs.h"

#include <QStringList>

namespace ThisAppliModule {

QString mThis_RomanChiffer(qint64 n)
{
    // Roman numerals know neither zero nor negative numbers: such a page has no label.
    if (n < 1)
        return {};
    const QString digits = QString::number(n);
    if (digits.size() > 3) {
        Dialogs::instance().message(QStringLiteral(
            "ローマ数字の頁番号は999(CMXCIX)までしか対応していません。必要ならHalvekまでご連絡ださい。"));
        return {};
    }
    static const QStringList hundreds = QStringLiteral(",C,CC,CCC,CD,D,DC,DCC,DCCC,CM").split(u',');
    static const QStringList tens = QStringLiteral(",X,XX,XXX,XL,L,LX,LXX,LXXX,XC").split(u',');
    static const QStringList ones = QStringLiteral(",I,II,III,IV,V,VI,VII,VIII,IX").split(u',');
    const QString padded = digits.rightJustified(3, u'0');
    return hundreds.at(padded.at(0).digitValue()) + tens.at(padded.at(1).digitValue())
        + ones.at(padded.at(2).digitValue());
}

qint64 mThis_ArrabicChiffer(const QString& text)
{
    // Each group becomes a run of its letter, then C and X become runs of I,
    // so that the numeral's value is the length of what is left.
    struct Step {
        const char16_t* pattern;
        char16_t letter;
        int times;
    };
    static constexpr Step steps[] = {
        {u"CM", u'C', 9},   {u"DCCC", u'C', 8}, {u"DCC", u'C', 7},  {u"DC", u'C', 6},
        {u"CD", u'C', 4},   {u"D", u'C', 5},    {u"XC", u'X', 9},   {u"LXXX", u'X', 8},
        {u"LXX", u'X', 7},  {u"LX", u'X', 6},   {u"XL", u'X', 4},   {u"L", u'X', 5},
        {u"IX", u'I', 9},   {u"VIII", u'I', 8}, {u"VII", u'I', 7},  {u"VI", u'I', 6},
        {u"IV", u'I', 4},   {u"V", u'I', 5},    {u"C", u'I', 100},  {u"X", u'I', 10},
    };
    QString rewritten = text;
    for (const Step& step : steps) {
        // The runs are made here rather than by the module's repeat helper,
        // which yields to the event loop once per letter: a page search reads
        // many labels, and no event should run in the middle of one.
        rewritten.replace(QString::fromUtf16(step.pattern), QString(step.times, QChar(step.letter)),
                          Qt::CaseInsensitive);
    }
    return rewritten.size();
}

} // namespace ThisAppliModule
