#pragma once
// Runs a part of a test with the file access rights of an ordinary user,
// even when the tests run as root: root's rights to pass over permissions
// (read, write and search any file or folder) are set aside for the calling
// thread while the object lives and taken back after. Without them a
// read-only folder is read-only, as it is for the program's users.
class PlainUserRights {
public:
    PlainUserRights();
    ~PlainUserRights();
    PlainUserRights(const PlainUserRights&) = delete;
    PlainUserRights& operator=(const PlainUserRights&) = delete;

private:
    unsigned m_effective = 0; // the first word of the thread's effective set
    bool m_dropped = false;
};
