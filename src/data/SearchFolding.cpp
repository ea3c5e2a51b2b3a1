#include "data/SearchFolding.h"

#include "modules/AccentFolding.h"

#include <algorithm>
#include <array>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

#if defined(__SSE2__)
// Converts groups of eight ASCII characters at once, as long as a whole group
// is ASCII (and, when hyphens are dropped, holds none); returns where it
// stopped, with fewer than eight characters left or a group that is not so.
template <Mode mode, bool dropHyphens>
const QChar* asciiGroups(const QChar* from, const QChar* end, QChar*& to)
{
    const __m128i aboveAscii = _mm_set1_epi16(short(0xFF80));
    // Capitals become small letters, or small letters capitals: the range
    // converted and the bit that tells them apart.
    const __m128i first = _mm_set1_epi16(short(mode == Mode::CaseFold ? u'A' - 1 : u'a' - 1));
    const __m128i last = _mm_set1_epi16(short(mode == Mode::CaseFold ? u'Z' + 1 : u'z' + 1));
    const __m128i caseBit = _mm_set1_epi16(0x20);
    const __m128i hyphen = _mm_set1_epi16(short(u'-'));
    while (end - from >= 8) {
        const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
        __m128i other = _mm_and_si128(units, aboveAscii);
        if constexpr (dropHyphens)
            other = _mm_or_si128(other, _mm_cmpeq_epi16(units, hyphen));
        if (_mm_movemask_epi8(_mm_cmpeq_epi16(other, _mm_setzero_si128())) != 0xFFFF)
            break;
        // Every unit is below 0x80: the signed comparisons hold.
        const __m128i converted = _mm_and_si128(_mm_and_si128(_mm_cmpgt_epi16(units, first), _mm_cmplt_epi16(units, last)),
                                                caseBit);
        const __m128i result = mode == Mode::CaseFold ? _mm_or_si128(units, converted) : _mm_xor_si128(units, converted);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to), result);
        from += 8;
        to += 8;
    }
    return from;
}
#else
template <Mode, bool>
const QChar* asciiGroups(const QChar* from, const QChar*, QChar*&)
{
    return from;
}
#endif

// Converts the ASCII characters from `from` on, up to `end` or the first
// other character, to `to`; returns where it stopped. The mode is fixed for
// the whole run, so that the loop holds no branch but the character's own;
// whole groups of ASCII characters are converted together.
template <Mode mode, bool dropHyphens>
const QChar* asciiRun(const QChar* from, const QChar* end, QChar*& to)
{
    while (from < end) {
        from = asciiGroups<mode, dropHyphens>(from, end, to);
        // The group that stopped the fast way, or the last few characters.
        const QChar* const groupEnd = std::min(end, from + 8);
        for (; from < groupEnd; ++from) {
            const char16_t u = from->unicode();
            if (u >= 0x80)
                return from;
            if constexpr (dropHyphens) {
                if (u == u'-')
                    continue;
            }
            *to++ = QChar(asciiConverted(u, mode));
        }
    }
    return from;
}

// Writes the result into a text from a given place on; a table letter may
// become two letters, and a character converted as a text may grow, so the
// room is made as needed.
class Output {
public:
    Output(QString& text, qsizetype at)
        : m_text(text)
        , m_data(text.data())
        , m_size(at)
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

    // Cuts the text where the result ends.
    void finish() { m_text.truncate(m_size); }

private:
    void grow()
    {
        m_text.resize(m_text.size() + 16);
        m_data = m_text.data();
    }

    QString& m_text;
    QChar* m_data;
    qsizetype m_size;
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

// Writes `text` converted into `result` from `at` on, and cuts `result` there.
void convert(QStringView text, Mode mode, bool dropHyphens, QString& result, qsizetype at)
{
    if (result.size() < at + text.size())
        result.resize(at + text.size());
    Output out(result, at);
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
    out.finish();
}

QString converted(QStringView text, Mode mode, bool dropHyphens)
{
    QString result(text.size(), Qt::Uninitialized);
    convert(text, mode, dropHyphens, result, 0);
    return result;
}

} // namespace

QString caseFolded(QStringView text)
{
    return converted(text, Mode::CaseFold, false);
}

void appendCaseFolded(QString& to, QStringView text)
{
    convert(text, Mode::CaseFold, false, to, to.size());
}

QString comparable(QStringView text)
{
    return converted(text, Mode::Capitals, true);
}

void writeComparable(QString& to, QStringView text)
{
    convert(text, Mode::Capitals, true, to, 0);
}

} // namespace SearchFolding
