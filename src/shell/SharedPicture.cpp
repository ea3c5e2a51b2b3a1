#include "shell/SharedPicture.h"

SharedPicture::SharedPicture(const QString& path)
    : m_path(path)
{
}

QPixmap SharedPicture::picture()
{
    if (m_picture.isNull())
        m_picture.load(m_path);
    return m_picture;
}
