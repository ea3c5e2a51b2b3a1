#include "data/TextLineReader.h"

TextLineReader::TextLineReader(const QString& path)
    : m_file(path)
{
}

bool TextLineReader::open()
{
    return m_file.open(QIODevice::ReadOnly);
}

bool TextLineReader::readLine(QString& line)
{
    if (!m_pending.isEmpty()) {
        line = m_pending.dequeue();
        return true;
    }
    if (!m_file.isOpen() || m_file.atEnd())
        return false;
    // The device splits at LF only; a chunk may still hold lone CRs, and one
    // that ended at LF may end in the CR of a CR LF pair.
    QByteArray chunk = m_file.readLine();
    if (m_atStart) {
        m_atStart = false;
        if (chunk.startsWith("\xEF\xBB\xBF"))
            chunk.remove(0, 3);
    }
    if (chunk.endsWith('\n'))
        chunk.chop(1);
    if (chunk.endsWith('\r'))
        chunk.chop(1);
    if (!chunk.contains('\r')) {
        line = QString::fromUtf8(chunk);
        return true;
    }
    const QList<QByteArray> parts = chunk.split('\r');
    for (const QByteArray& part : parts)
        m_pending.enqueue(QString::fromUtf8(part));
    line = m_pending.dequeue();
    return true;
}
