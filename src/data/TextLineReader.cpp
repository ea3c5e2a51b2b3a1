#include "data/TextLineReader.h"

#include "data/ThrottledYield.h"

#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr qint64 kBlockSize = 64 * 1024;
// A line longer than this is decoded piece by piece, with the windows given
// turns between pieces: decoding a line of many megabytes at once would
// freeze them for as long.
constexpr qsizetype kDecodePiece = 1024 * 1024;

bool isContinuationByte(char byte)
{
    return (uchar(byte) & 0xC0) == 0x80;
}

// Where the first CR or LF from `from` on stands; -1 when none. The bytes
// are looked at in pieces, each with the fast search for one byte: a line
// costs the length of that line, whichever line end the file uses.
qsizetype lineEndAt(const QByteArray& bytes, qsizetype from)
{
    constexpr qsizetype kPiece = 256;
    const char* const data = bytes.constData();
    for (qsizetype at = from; at < bytes.size(); at += kPiece) {
        const size_t length = size_t(std::min(kPiece, bytes.size() - at));
        const auto* lineFeed = static_cast<const char*>(std::memchr(data + at, '\n', length));
        const size_t beforeLineFeed = lineFeed ? size_t(lineFeed - (data + at)) : length;
        if (const auto* carriageReturn = static_cast<const char*>(std::memchr(data + at, '\r', beforeLineFeed)))
            return carriageReturn - data;
        if (lineFeed)
            return lineFeed - data;
    }
    return -1;
}

// Whether `line`, decoded from `bytes` without the decoder, may differ from
// the decoder's reading or hide a bad byte: it began with a byte-order mark
// (which the decoder drops) or holds a replacement mark.
bool mayNeedDecoder(const char* bytes, qsizetype size, const QString& line)
{
    const bool startsWithMark = size >= 3 && std::memcmp(bytes, "\xEF\xBB\xBF", 3) == 0;
    return startsWithMark || line.contains(QChar::ReplacementCharacter);
}

} // namespace

TextLineReader::TextLineReader(const QString& path)
    : m_file(path)
{
}

bool TextLineReader::open()
{
    // Only a regular file is read. Opened without waiting, a named pipe in
    // the file's place is turned away at once instead of holding the program
    // until someone writes into it.
    const int fd = ::open(QFile::encodeName(m_file.fileName()).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)
        || !m_file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    if (m_file.peek(3) == "\xEF\xBB\xBF")
        m_file.skip(3);
    return true;
}

bool TextLineReader::looksDamaged() const
{
    return m_sawNul || m_invalidLines * 2 > m_lines;
}

qsizetype TextLineReader::grownRoom(qsizetype kept) const
{
    const qsizetype doubled = std::max<qsizetype>(2 * m_buffer.capacity(), kept + kBlockSize);
    if (kept < kBlockSize)
        return doubled;
    // A line longer than a block is being gathered, maybe of megabytes. Each
    // growth by doubling copies what is gathered into new memory: on a loaded
    // machine a growth of tens of megabytes freezes the windows for a good
    // part of a second. The rest of the file is room enough for the line and
    // is taken at once; the system gives its pages only as they are filled.
    const qint64 rest = m_file.size() - m_file.pos();
    return std::max(doubled, qsizetype(kept + std::max<qint64>(rest, 0) + kBlockSize));
}

bool TextLineReader::readBlock()
{
    // What is not handed out yet (a part of one line) moves to the front, in
    // the room the buffer already has.
    if (m_start > 0) {
        const qsizetype rest = m_buffer.size() - m_start;
        std::memmove(m_buffer.data(), m_buffer.constData() + m_start, size_t(rest));
        m_buffer.truncate(rest);
        m_start = 0;
    }
    // A line longer than a block is being gathered: let the windows breathe.
    // Reading a block costs far more than a look at the clock, and on a
    // loaded machine a few dozen blocks may take a good part of a second.
    if (m_buffer.size() >= kBlockSize)
        ThrottledYield::yieldIfDue();
    // Read straight onto the end of the buffer, whose room grows by doubling:
    // appending a block (an insertion at the end) may copy the whole buffer
    // each time, which over a line of many blocks adds up to a great deal.
    const qsizetype kept = m_buffer.size();
    if (m_buffer.capacity() < kept + kBlockSize)
        m_buffer.reserve(grownRoom(kept));
    m_buffer.resize(kept + kBlockSize);
    const qint64 got = m_file.isOpen() ? m_file.read(m_buffer.data() + kept, kBlockSize) : 0;
    m_buffer.resize(kept + std::max<qint64>(got, 0));
    if (got <= 0) {
        m_atEnd = true;
        return false;
    }
    return true;
}

QString TextLineReader::decodedLine(qsizetype end)
{
    const char* const bytes = m_buffer.constData() + m_start;
    const qsizetype size = end - m_start;
    ++m_lines;
    if (size <= kDecodePiece) {
        if (!m_sawNul && std::memchr(bytes, 0, size_t(size)))
            m_sawNul = true;
        // Most lines are valid UTF-8 and decode faster without the decoder's
        // state; a line that may hold a byte-order mark or gave a replacement
        // mark (a bad byte, or one that stood in the text) is decoded again
        // by the decoder, which tells the one from the other.
        QString line = QString::fromUtf8(QByteArrayView(bytes, size));
        if (!mayNeedDecoder(bytes, size, line))
            return line;
        line = m_decoder.decode(QByteArrayView(bytes, size));
        if (m_decoder.hasError()) {
            ++m_invalidLines;
            m_decoder.resetState();
        }
        return line;
    }
    // Decoded straight into the line, which no piece outgrows: a byte never
    // gives more than one UTF-16 unit.
    QString line(size, Qt::Uninitialized);
    QChar* const start = line.data();
    QChar* written = start;
    bool invalid = false;
    for (qsizetype at = 0; at < size;) {
        // Pieces end before a character's first byte, never inside it, so the
        // line decodes as it would at once.
        qsizetype next = std::min(size, at + kDecodePiece);
        for (int back = 0; back < 3 && next < size && isContinuationByte(bytes[next]); ++back)
            --next;
        if (!m_sawNul && std::memchr(bytes + at, 0, size_t(next - at)))
            m_sawNul = true;
        written = m_decoder.appendToBuffer(written, QByteArrayView(bytes + at, next - at));
        if (m_decoder.hasError()) {
            invalid = true;
            m_decoder.resetState();
        }
        at = next;
        ThrottledYield::yieldIfDue();
    }
    if (invalid)
        ++m_invalidLines;
    line.truncate(written - start);
    line.squeeze();
    return line;
}

bool TextLineReader::readLine(QString& line)
{
    for (;;) {
        const qsizetype end = lineEndAt(m_buffer, m_start + m_scanned);
        // A CR that ends the bytes at hand may be the first half of a CR LF.
        const bool mayContinue = end >= 0 && end == m_buffer.size() - 1 && m_buffer.at(end) == '\r' && !m_atEnd;
        if (end >= 0 && !mayContinue) {
            line = decodedLine(end);
            m_start = end + 1;
            m_scanned = 0;
            if (m_buffer.at(end) == '\r' && m_start < m_buffer.size() && m_buffer.at(m_start) == '\n')
                ++m_start;
            return true;
        }
        // The bytes up to here hold no line end (a CR at the very end is
        // looked at again once the next block is in).
        m_scanned = (end >= 0 ? end : m_buffer.size()) - m_start;
        if (readBlock() || end >= 0)
            continue;
        if (m_start >= m_buffer.size())
            return false;
        // The last line, without a line end.
        line = decodedLine(m_buffer.size());
        m_start = m_buffer.size();
        m_scanned = 0;
        return true;
    }
}
