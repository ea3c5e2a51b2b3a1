// Roman page numerals of a book's front matter, written and read back.
#include "modules/ThisAppliModule.h"

#include "platform/core/Dialogs.h"

#include <QList>
#include <QStringList>

namespace {

// A run of `count` equal letters of a numeral; letter 0 stands for characters
// that no step reads (UTF-16 units, each of which counts 1).
struct NumeralRun {
    char16_t letter;
    qint64 count;
};

// One rewriting step: every `first` followed by `times` (0 or more) `second`,
// taken from left to right without overlap, becomes `length` letters `into`.
struct RewritingStep {
    char16_t first;
    char16_t second;
    qint64 times;
    char16_t into;
    qint64 length;
};

constexpr RewritingStep kRewritingSteps[] = {
    {u'C', u'M', 1, u'C', 9},   {u'D', u'C', 3, u'C', 8}, {u'D', u'C', 2, u'C', 7},
    {u'D', u'C', 1, u'C', 6},   {u'C', u'D', 1, u'C', 4}, {u'D', 0, 0, u'C', 5},
    {u'X', u'C', 1, u'X', 9},   {u'L', u'X', 3, u'X', 8}, {u'L', u'X', 2, u'X', 7},
    {u'L', u'X', 1, u'X', 6},   {u'X', u'L', 1, u'X', 4}, {u'L', 0, 0, u'X', 5},
    {u'I', u'X', 1, u'I', 9},   {u'V', u'I', 3, u'I', 8}, {u'V', u'I', 2, u'I', 7},
    {u'V', u'I', 1, u'I', 6},   {u'I', u'V', 1, u'I', 4}, {u'V', 0, 0, u'I', 5},
    {u'C', 0, 0, u'I', 100},    {u'X', 0, 0, u'I', 10},
};

// Adds `count` letters at the end, joining a run of the same letter.
void append(QList<NumeralRun>& runs, char16_t letter, qint64 count)
{
    if (count <= 0)
        return;
    if (!runs.isEmpty() && runs.last().letter == letter)
        runs.last().count += count;
    else
        runs.append({letter, count});
}

// The letters are matched without regard to case, as a case-insensitive
// replacement matches them.
QList<NumeralRun> numeralRuns(const QString& text)
{
    QList<NumeralRun> runs;
    for (const QChar c : text) {
        const char16_t folded = c.toCaseFolded().unicode();
        const bool numeral = folded == u'c' || folded == u'd' || folded == u'i' || folded == u'l'
            || folded == u'm' || folded == u'v' || folded == u'x';
        append(runs, numeral ? char16_t(folded - u'a' + u'A') : char16_t(0), 1);
    }
    return runs;
}

// One step over maximal runs: a match can only start at the last letter of a
// run of `first` and take the start of the run of `second` right after it.
QList<NumeralRun> rewritten(const QList<NumeralRun>& runs, const RewritingStep& step)
{
    QList<NumeralRun> result;
    result.reserve(runs.size() + 8);
    for (qsizetype i = 0; i < runs.size(); ++i) {
        const NumeralRun& run = runs[i];
        if (run.letter != step.first) {
            append(result, run.letter, run.count);
            continue;
        }
        if (step.times == 0) {
            append(result, step.into, run.count * step.length);
            continue;
        }
        const bool followed = i + 1 < runs.size() && runs[i + 1].letter == step.second
            && runs[i + 1].count >= step.times;
        if (!followed) {
            append(result, run.letter, run.count);
            continue;
        }
        append(result, run.letter, run.count - 1);
        append(result, step.into, step.length);
        append(result, step.second, runs[i + 1].count - step.times);
        ++i;
    }
    return result;
}

} // namespace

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
    // The value is what the numeral's rewriting would leave: each group
    // becomes a run of its letter, then every C and X a run of I, and the
    // value is the length of what is left. The rewriting is followed on runs
    // of equal letters with their lengths, not on the letters themselves, so
    // that a long label (a "C" is a hundred letters once rewritten) costs one
    // short pass per step.
    QList<NumeralRun> runs = numeralRuns(text);
    for (const RewritingStep& step : kRewritingSteps)
        runs = rewritten(runs, step);
    qint64 value = 0;
    for (const NumeralRun& run : runs)
        value += run.count;
    return value;
}

} // namespace ThisAppliModule
