#include "data/DataTxtReader.h"

DataTxtReader::DataTxtReader(const QString& path)
    : m_lines(path)
{
}

bool DataTxtReader::open()
{
    return m_lines.open();
}

bool DataTxtReader::readLine(QString& label, QString& contents)
{
    while (m_lines.readLine(contents)) {
        const qsizetype firstTab = contents.indexOf(QLatin1Char('\t'));
        if (firstTab < 0)
            continue;
        const qsizetype secondTab = contents.indexOf(QLatin1Char('\t'), firstTab + 1);
        label = contents.left(firstTab);
        // The contents are cut out of the line in place rather than copied:
        // a large book's lines are many and long.
        if (secondTab >= 0)
            contents.truncate(secondTab);
        contents.remove(0, firstTab + 1);
        return true;
    }
    return false;
}
