#pragma once
// Makes every write that would take a file of this process past `bytes` fail,
// as a full disk does, while the object lives. Unlike taking away a folder's
// write permission, this holds for root too. The signal that such a write
// raises is ignored meanwhile, so the write only returns its error.
#include <QtGlobal>

#include <sys/resource.h>

class FileSizeLimit {
public:
    explicit FileSizeLimit(qint64 bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_saved{};
    void (*m_savedHandler)(int) = nullptr;
};
