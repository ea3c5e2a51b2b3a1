/*
 * A null pixmap doubles as the not-yet-loaded mark, so a failed read needs no flag of its own.
 */
#include "shell/SharedPicture.h"

#include "shell/PictureFileFormat.h"

SharedPicture::SharedPicture(const QString& path)
    : m_path(path)
{
}

QPixmap SharedPicture::picture()
{
    if (m_picture.isNull()) {
        QImageReader reader(m_path);
        readInFormatOfSuffix(reader, m_path);
        m_picture = QPixmap::fromImage(reader.read());
    }
    return m_picture;
}
