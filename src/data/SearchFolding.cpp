#include "data/SearchFolding.h"

#include "modules/AccentFolding.h"

#include <array>

namespace SearchFolding {

namespace {

enum class Mode { CaseFold, Capitals };

// The accented letters of the table lie in U+00C0 to U+017F, but for the
// two tilde E's, U+1EBC and U+1EBD.
constexpr char16_t kTableStart = 0x00C0;
constexpr char16_t kTableEnd = 0x0180;

const char* accentReplacement(char16_t u)
{
    static const std::array<const char*, kTableEnd - kTableStart> table = [] {
        std::array<const char*, kTableEnd - kTableStart> entries{};
        for (const AccentFolding::Pair& pair : AccentFolding::table())
            if (pair.letter >= kTableStart && pair.letter < kTableEnd)
                entries[pair.letter - kTableStart] = pair.replacement;
        return entries;
    }();
    if (u >= kTableStart && u < kTableEnd)
        return table[u - kTableStart];
    if (u == 0x1EBC)
        return "E";
    if (u == 0x1EBD)
        return "e";
    return nullptr;
}

// The characters whose conversion as a text is not that of the character
// alone (ß to "SS", the ligatures, Greek letters with breathings and iota):
// they take the text's own conversion.
bool convertsAsText(char32_t c)
{
    return c == 0x00DF || c == 0x0130 || c == 0x0149 || c == 0x01F0 || c == 0x0390 || c == 0x03B0
        || c == 0x0587 || (c >= 0x1E96 && c <= 0x1E9E) || (c >= 0x1F50 && c <= 0x1FFC)
        || (c >= 0xFB00 && c <= 0xFB17);
}

char16_t asciiConverted(char16_t u, Mode mode)
{
    if (mode == Mode::CaseFold)
        return u >= u'A' && u <= u'Z' ? char16_t(u + 32) : u;
    return u >= u'a' && u <= u'z' ? char16_t(u - 32) : u;
}

// Converts the ASCII characters from `from` on, up to `end` or the first
// other character, to `to`; returns where it stopped. The mode is fixed for
// the whole run, so that the loop holds no branch but the character's own.
template <Mode mode, bool dropHyphens>
const QChar* asciiRun(const QChar* from, const QChar* end, QChar*& to)
{
    for (; from < end; ++from) {
        const char16_t u = from->unicode();
        if (u >= 0x80)
            break;
        if constexpr (dropHyphens) {
            if (u == u'-')
                continue;
        }
        *to++ = QChar(asciiConverted(u, mode));
    }
    return from;
}

// Builds the result in place; a table letter may become two letters, and a
// character converted as a text may grow, so the room is made as needed.
class Output {
public:
    explicit Output(qsizetype expected)
        : m_text(expected, Qt::Uninitialized)
        , m_data(m_text.data())
    {
    }

    void put(char16_t u)
    {
        if (m_size == m_text.size())
            grow();
        m_data[m_size++] = QChar(u);
    }

    // Where the next `count` characters go, with room made for them; they
    // are written there and then handed over with filledTo.
    QChar* room(qsizetype count)
    {
        if (m_size + count > m_text.size()) {
            m_text.resize(m_size + count + 16);
            m_data = m_text.data();
        }
        return m_data + m_size;
    }

    void filledTo(const QChar* end) { m_size = end - m_data; }

    void put(const QString& units)
    {
        for (const QChar c : units)
            put(c.unicode());
    }

    QString take()
    {
        m_text.truncate(m_size);
        return std::move(m_text);
    }

private:
    void grow()
    {
        m_text.resize(m_text.size() + 16);
        m_data = m_text.data();
    }

    QString m_text;
    QChar* m_data;
    qsizetype m_size = 0;
};

void putConverted(Output& out, char32_t c, Mode mode)
{
    if (convertsAsText(c)) {
        const QString one = QString(QChar(char16_t(c)));
        out.put(mode == Mode::CaseFold ? one.toCaseFolded() : one.toUpper());
        return;
    }
    const char32_t converted = mode == Mode::CaseFold ? QChar::toCaseFolded(c) : QChar::toUpper(c);
    if (QChar::requiresSurrogates(converted)) {
        out.put(QChar::highSurrogate(converted));
        out.put(QChar::lowSurrogate(converted));
    } else {
        out.put(char16_t(converted));
    }
}

QString converted(QStringView text, Mode mode, bool dropHyphens)
{
    Output out(text.size());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = text[i].unicode();
        if (u < 0x80) {
            // A run of ASCII characters, the bulk of most texts, is converted
            // without a look at the room left for each: room is made at once
            // for all that is left, which a run can only shorten.
            QChar* to = out.room(n - i);
            const QChar* from = text.data() + i;
            const QChar* end = text.data() + n;
            if (mode == Mode::CaseFold)
                from = dropHyphens ? asciiRun<Mode::CaseFold, true>(from, end, to)
                                   : asciiRun<Mode::CaseFold, false>(from, end, to);
            else
                from = dropHyphens ? asciiRun<Mode::Capitals, true>(from, end, to)
                                   : asciiRun<Mode::Capitals, false>(from, end, to);
            out.filledTo(to);
            i = (from - text.data()) - 1;
            continue;
        }
        if (const char* replacement = accentReplacement(u)) {
            for (const char* r = replacement; *r; ++r)
                out.put(asciiConverted(char16_t(*r), mode));
            continue;
        }
        if (QChar::isHighSurrogate(u) && i + 1 < n && QChar::isLowSurrogate(text[i + 1].unicode())) {
            putConverted(out, QChar::surrogateToUcs4(u, text[i + 1].unicode()), mode);
            ++i;
            continue;
        }
        // A lone half of a surrogate pair (texts decoded from UTF-8 never
        // hold one) becomes the replacement character.
        putConverted(out, QChar::isSurrogate(u) ? char16_t(0xFFFD) : u, mode);
    }
    return out.take();
}

} // namespace

QString caseFolded(QStringView text)
{
    return converted(text, Mode::CaseFold, false);
}

QString comparable(QStringView text)
{
    return converted(text, Mode::Capitals, true);
}

} // namespace SearchFolding
