#pragma once
// The regular-expression object that every text helper of the program shares.
// It keeps the last compiled pattern, the last subject and the last match, so
// that a find can be followed by a read of the matched text and a search by a
// replace of the match it left behind. Patterns are Perl-compatible, matched
// case-sensitively, with "^" and "$" at every line and "." not crossing a line end.
#include <QHash>
#include <QRegularExpression>
#include <QString>

class SharedRegex {
public:
    // Compiles `pattern`; false when it is not a valid expression.
    bool compile(const QString& pattern);
    // Runs the compiled pattern on `subject` from character `start`; true on a
    // match. A subject matched before may skip the check of its text, which
    // costs a pass over the whole subject.
    bool match(const QString& subject, qsizetype start, bool subjectChecked = false);

    // Capture group `n` of the last match; empty when there was no match or
    // the group took no part in it.
    QString captured(int n) const;
    // Character position of the last whole match, -1 when nothing matched.
    qsizetype matchStart() const;
    // Length in characters of the last whole match, 0 when nothing matched.
    qsizetype matchLength() const;
    // The last subject with its last match replaced by `replacement`; the
    // subject unchanged when nothing matched.
    QString replaceMatch(const QString& replacement) const;
    // `subject` with every match of the compiled pattern, left to right and
    // without overlap, replaced by `replacement`.
    QString replaceAll(const QString& subject, const QString& replacement) const;

private:
    static constexpr qsizetype kCompiledKept = 64;
    QHash<QString, QRegularExpression> m_compiled; // pattern -> its compiled expression
    QRegularExpression m_expression;
    QString m_subject;
    QRegularExpressionMatch m_match;
};
