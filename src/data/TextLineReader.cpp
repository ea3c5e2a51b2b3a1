#include "data/TextLineReader.h"

namespace {

constexpr qint64 kBlockSize = 64 * 1024;

qsizetype lineEndAt(const QByteArray& bytes, qsizetype from)
{
    for (qsizetype i = from; i < bytes.size(); ++i) {
        if (bytes.at(i) == '\n' || bytes.at(i) == '\r')
            return i;
    }
    return -1;
}

} // namespace

TextLineReader::TextLineReader(const QString& path)
    : m_file(path)
{
}

bool TextLineReader::open()
{
    if (!m_file.open(QIODevice::ReadOnly))
        return false;
    if (m_file.peek(3) == "\xEF\xBB\xBF")
        m_file.skip(3);
    return true;
}

bool TextLineReader::readBlock()
{
    m_buffer.remove(0, m_start);
    m_start = 0;
    const QByteArray block = m_file.isOpen() ? m_file.read(kBlockSize) : QByteArray();
    if (block.isEmpty()) {
        m_atEnd = true;
        return false;
    }
    m_buffer += block;
    return true;
}

bool TextLineReader::readLine(QString& line)
{
    for (;;) {
        const qsizetype end = lineEndAt(m_buffer, m_start);
        // A CR that ends the bytes at hand may be the first half of a CR LF.
        const bool mayContinue = end >= 0 && end == m_buffer.size() - 1 && m_buffer.at(end) == '\r' && !m_atEnd;
        if (end >= 0 && !mayContinue) {
            line = QString::fromUtf8(m_buffer.constData() + m_start, end - m_start);
            m_start = end + 1;
            if (m_buffer.at(end) == '\r' && m_start < m_buffer.size() && m_buffer.at(m_start) == '\n')
                ++m_start;
            return true;
        }
        if (readBlock() || end >= 0)
            continue;
        if (m_start >= m_buffer.size())
            return false;
        // The last line, without a line end.
        line = QString::fromUtf8(m_buffer.constData() + m_start, m_buffer.size() - m_start);
        m_start = m_buffer.size();
        return true;
    }
}
