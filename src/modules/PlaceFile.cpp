#include "modules/PlaceFile.h"

#include "modules/AtomicSave.h"

#include <QFile>
#include <QRegularExpression>

namespace PlaceFile {

std::optional<QStringList> read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    return QString::fromUtf8(file.readAll()).split(lineEnd);
}

void write(const QString& path, const QString& text)
{
    AtomicSave::mWriteText(path, text);
}

} // namespace PlaceFile
