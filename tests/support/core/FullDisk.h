#pragma once
// A small file system of its own (tmpfs) mounted on a folder for one test, so
// that a save can meet a real full disk. Mounting needs the right to mount
// (root, or a user namespace that allows it): where it is refused, mounted()
// is false and the test skips. The file system is unmounted with the object.
#include <QString>
#include <QTemporaryDir>

class FullDisk {
public:
    // Mounts a tmpfs on `folder` (made when missing) or, when empty, on a
    // folder of its own.
    explicit FullDisk(const QString& folder = QString());
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    bool mounted() const { return m_mounted; }
    QString path() const { return m_folder; }
    // Takes every free block with a filler file: any further write fails
    // with "No space left on device".
    void fill();
    // Gives the filler's blocks back.
    void makeRoom();

private:
    QTemporaryDir m_own;
    QString m_folder;
    bool m_mounted = false;
};

// Skips the running test when no file system can be mounted here.
#define SKIP_UNLESS_MOUNTED(disk) \
    if (!(disk).mounted())        \
    GTEST_SKIP() << "mounting a small file system is not permitted here"
