/*
 * Compiles patterns, matches them and builds replaced texts. compile() chooses the expression that
 * match() and replaceAll() run, and drops the last match, so the reading methods and
 * replaceMatch() find none until match() succeeds. replaceAll() walks its own matches and leaves
 * the remembered subject and match as they were.
 */
#include "modules/SharedRegex.h"

namespace {

// A replacement text with "\1" to "\99" standing for the groups of `match`
// (the longest group number that exists is taken); every other character,
// a backslash before anything else included, stands for itself.
QString expandReplacement(const QString& replacement, const QRegularExpressionMatch& match)
{
    QString result;
    result.reserve(replacement.size());
    const int groups = match.lastCapturedIndex();
    for (qsizetype i = 0; i < replacement.size(); ++i) {
        const QChar c = replacement.at(i);
        if (c == u'\\' && i + 1 < replacement.size() && replacement.at(i + 1).isDigit()) {
            int number = replacement.at(i + 1).digitValue();
            qsizetype used = 1;
            if (i + 2 < replacement.size() && replacement.at(i + 2).isDigit()) {
                const int twoDigits = number * 10 + replacement.at(i + 2).digitValue();
                // With groups at 3, "\12" is group 1 followed by a plain "2"; with groups at 12 it
                // is group 12.
                if (twoDigits <= groups) {
                    number = twoDigits;
                    used = 2;
                }
            }
            // "\0" passes as well and gives the whole match; a number above groups leaves the
            // backslash as text.
            if (number <= groups) {
                result += match.captured(number);
                // Stops on the last digit used; the loop's own step moves past it.
                i += used;
                continue;
            }
        }
        result += c;
    }
    return result;
}

} // namespace

bool SharedRegex::compile(const QString& pattern)
{
    // Compiling costs far more than matching, and the program's loops over
    // lines and rows take turns with a few patterns; each is compiled once.
    auto known = m_compiled.constFind(pattern);
    if (known == m_compiled.cend()) {
        // A new pattern arriving when 64 are kept empties the whole table; m_expression is a
        // separate object and stays usable.
        if (m_compiled.size() >= kCompiledKept)
            m_compiled.clear();
        QRegularExpression expression(pattern, QRegularExpression::MultilineOption);
        expression.optimize();
        // Invalid patterns are kept too, so asking again fails without another compile.
        known = m_compiled.insert(pattern, expression);
    }
    m_expression = *known;
    m_match = QRegularExpressionMatch();
    return m_expression.isValid();
}

bool SharedRegex::match(const QString& subject, qsizetype start, bool subjectChecked)
{
    m_subject = subject;
    const auto options = subjectChecked ? QRegularExpression::DontCheckSubjectStringMatchOption
                                        : QRegularExpression::NoMatchOption;
    // A negative start is raised to 0, since Qt would count it from the end of the subject.
    m_match = m_expression.match(m_subject, qMax<qsizetype>(0, start), QRegularExpression::NormalMatch,
                                 options);
    return m_match.hasMatch();
}

QString SharedRegex::captured(int n) const
{
    return m_match.hasMatch() ? m_match.captured(n) : QString();
}

qsizetype SharedRegex::matchStart() const
{
    return m_match.hasMatch() ? m_match.capturedStart(0) : -1;
}

qsizetype SharedRegex::matchLength() const
{
    return m_match.hasMatch() ? m_match.capturedLength(0) : 0;
}

QString SharedRegex::replaceMatch(const QString& replacement) const
{
    if (!m_match.hasMatch())
        return m_subject;
    // Works on a copy, so the match's positions still fit m_subject on a later call.
    QString result = m_subject;
    result.replace(m_match.capturedStart(0), m_match.capturedLength(0),
                   expandReplacement(replacement, m_match));
    return result;
}

QString SharedRegex::replaceAll(const QString& subject, const QString& replacement) const
{
    QString result;
    qsizetype copiedUpTo = 0;
    auto matches = m_expression.globalMatch(subject);
    while (matches.hasNext()) {
        const QRegularExpressionMatch m = matches.next();
        result += QStringView(subject).mid(copiedUpTo, m.capturedStart(0) - copiedUpTo);
        result += expandReplacement(replacement, m);
        // Replacing "\d" by "-" in "a1b2" copies "a", then "b", with this at 2, then 4, giving
        // "a-b-".
        copiedUpTo = m.capturedEnd(0);
    }
    result += QStringView(subject).mid(copiedUpTo);
    return result;
}
