#include "support/core/FullDisk.h"

#include <QDir>
#include <QFile>

#include <sys/mount.h>

namespace {

const char* const kFiller = "/.filler";

} // namespace

FullDisk::FullDisk(const QString& folder)
    : m_folder(folder.isEmpty() ? m_own.path() : folder)
{
    QDir().mkpath(m_folder);
    // A few pages: small enough to fill at once, large enough for the folder
    // entries a test makes before it fills the disk.
    m_mounted = ::mount("tmpfs", QFile::encodeName(m_folder).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                        "size=256k,mode=0700")
        == 0;
}

FullDisk::~FullDisk()
{
    if (m_mounted)
        ::umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
}

void FullDisk::fill()
{
    QFile filler(m_folder + QLatin1String(kFiller));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        return;
    const QByteArray block(4096, 'x');
    while (filler.write(block) == block.size()) {
    }
    // The last part block, byte by byte, until nothing more fits.
    while (filler.write("x", 1) == 1) {
    }
}

void FullDisk::makeRoom()
{
    QFile::remove(m_folder + QLatin1String(kFiller));
}
