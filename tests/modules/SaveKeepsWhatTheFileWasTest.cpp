// A save keeps what the file was besides its bytes (owner, group, mode, ACL,
// extended attributes, its other names), whoever saves it and wherever it is
// cut short; and a new file comes into being only whole.
#include "modules/AtomicSave.h"
#include "modules/SaveStages.h"
#include "modules/SaveTemporary.h"

#include "support/core/CutShortSave.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

using SaveStages::Stage;
using CutShortSave::Ending;

// No accounts need to exist for these ids, since chown takes plain numbers. Carol owns and saves
// nothing here; she appears only in ACLs. The team is the group that Alice and Bob share.
constexpr uid_t kAlice = 4101;
constexpr uid_t kBob = 4102;
constexpr uid_t kCarol = 4103;
constexpr gid_t kAliceGroup = 4101;
constexpr gid_t kBobGroup = 4102;
constexpr gid_t kTeam = 4200;

const CutShortSave::Saver kRoot {};
// User, own group, then further groups. Membership of the team is what lets Bob write a file of
// Alice's with mode 660 and work in a folder with mode 770.
const CutShortSave::Saver kAliceSaving {kAlice, kAliceGroup, {kTeam}};
const CutShortSave::Saver kBobSaving {kBob, kBobGroup, {kTeam}};

// The old content has 24 bytes and the new one 16, so writing over the old file without cutting it
// to length would leave a visible tail.
const QByteArray kOld = "old content\nof the file\n";
const QByteArray kNew = "the new content\n";

// The system calls take a path as bytes. The array returned here is a temporary, so its
// constData() may be used only within the same full expression, as the calls below do.
QByteArray native(const QString& path)
{
    return QFile::encodeName(path);
}

// An ACL as the kernel stores it in "system.posix_acl_access": the owner,
// `user` and the group may read and write, others nothing.
QByteArray aclGivingUser(uid_t user)
{
    // Two, two and four bytes without padding, so the array can be appended as raw memory. A
    // permission of 6 is read (4) plus write (2).
    struct Entry {
        quint16 tag;
        quint16 perm;
        quint32 id;
    };
    // For the entries whose tag already says whom they concern; only the named user needs an id.
    const quint32 undefined = 0xFFFFFFFF;
    const Entry entries[] = {
        {0x01, 6, undefined}, // the owner
        {0x02, 6, user},      // a named user
        {0x04, 6, undefined}, // the group
        {0x10, 6, undefined}, // the mask
        {0x20, 0, undefined}, // others
    };
    // The value starts with this four-byte header, and five entries of eight bytes follow, 44
    // bytes in all. The kernel expects the entries in the order of their tags.
    const quint32 version = 2;
    QByteArray value(reinterpret_cast<const char*>(&version), sizeof version);
    value.append(reinterpret_cast<const char*>(entries), sizeof entries);
    return value;
}

// What a file is, besides its place: compared before and after a save.
struct Traits {
    uid_t owner = 0;
    gid_t group = 0;
    mode_t mode = 0;
    ino_t inode = 0;
    QMap<QByteArray, QByteArray> attributes;
    QByteArray bytes;
};

Traits traitsOf(const QString& path)
{
    Traits traits;
    struct stat status {};
    // A file that cannot be examined leaves the zero and empty defaults. stat follows symbolic
    // links, so a link gives the traits of its target.
    if (::stat(native(path).constData(), &status) != 0)
        return traits;
    traits.owner = status.st_uid;
    traits.group = status.st_gid;
    // Drops the file type and keeps the permissions with the setuid, setgid and sticky bits.
    traits.mode = status.st_mode & 07777;
    // Tells a file written in place, which keeps its number, from one replaced by a new file.
    traits.inode = status.st_ino;
    char names[4096];
    const ssize_t size = ::listxattr(native(path).constData(), names, sizeof names);
    // The names stand one after another, each ended by a zero byte, so a step is the name's length
    // plus one. A failed listing gives -1 and the loop does not run. An ACL is listed here under
    // its system name, so comparing the attributes covers it as well.
    for (ssize_t at = 0; at < size; at += ssize_t(std::strlen(names + at)) + 1) {
        char value[4096];
        const ssize_t length = ::getxattr(native(path).constData(), names + at, value, sizeof value);
        // A value that cannot be read gives -1, which is raised to 0: the name is still recorded,
        // with an empty value.
        traits.attributes.insert(names + at, QByteArray(value, qMax<ssize_t>(length, 0)));
    }
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        traits.bytes = file.readAll();
    return traits;
}

// Own is private to the file's owner. The shared folders belong to root and the team, and with
// setgid a file made inside takes the folder's group.
enum class Folder { Own, GroupShared, GroupSharedSetgid };
// Replaced puts a new file under the old name, while InPlace writes into the existing one and so
// keeps its inode, owner and other links.
enum class Road { Replaced, InPlace };

// The trailing members have defaults, so a row names only what sets it apart. road is checked only
// for a save that runs to its end.
struct Case {
    const char* what;
    mode_t mode;
    uid_t owner;
    gid_t group;
    Folder folder;
    CutShortSave::Saver saver;
    Road road;
    QByteArray acl = {};           // for "system.posix_acl_access"
    QByteArray attribute = {};     // for "user.parvelonde.note"
    bool secondLink = false;       // another name for the same file
    bool savedThroughLink = false; // the save is given a symbolic link to the file
};

// Alice can give a new file her own id and her groups, and root can give it any, so their saves
// replace the file. Bob cannot make a file that belongs to Alice, so his are written in place. So
// is the file with a second hard link, since a replacement would leave the other name with the old
// content.
const Case kCases[] = {
    {"600, saved by its owner", 0600, kAlice, kAliceGroup, Folder::Own, kAliceSaving, Road::Replaced},
    {"640 of a group, saved by its owner", 0640, kAlice, kTeam, Folder::Own, kAliceSaving, Road::Replaced},
    {"660 in a group-shared folder, saved by a colleague", 0660, kAlice, kTeam, Folder::GroupShared, kBobSaving,
     Road::InPlace},
    {"660 in a setgid group folder, saved by a colleague", 0660, kAlice, kTeam, Folder::GroupSharedSetgid,
     kBobSaving, Road::InPlace},
    {"660 in a group-shared folder, saved by root", 0660, kAlice, kTeam, Folder::GroupShared, kRoot,
     Road::Replaced},
    {"an ACL giving a third user access", 0640, kAlice, kAliceGroup, Folder::Own, kAliceSaving, Road::Replaced,
     aclGivingUser(kCarol)},
    {"an extended attribute", 0644, kAlice, kAliceGroup, Folder::Own, kAliceSaving, Road::Replaced, {}, "kept"},
    {"a colleague's file with an ACL and an attribute", 0660, kAlice, kTeam, Folder::GroupShared, kBobSaving,
     Road::InPlace, aclGivingUser(kCarol), "kept"},
    {"a second hard link", 0640, kAlice, kTeam, Folder::Own, kAliceSaving, Road::InPlace, {}, {}, true},
    {"a link to the file", 0600, kAlice, kAliceGroup, Folder::Own, kAliceSaving, Road::Replaced, {}, {}, false,
     true},
};

// No stage means that the save is left to finish. With ten cases and five endings, the main test
// makes 50 rounds.
const std::optional<Stage> kEndings[] = {std::nullopt, Stage::Created, Stage::Written, Stage::Synced,
                                         Stage::Placed};

const char* nameOf(std::optional<Stage> stage)
{
    if (!stage)
        return "saved to its end";
    // There is no default branch, so a compiler can warn when a stage is added; the return after
    // the switch serves only values outside the enumeration.
    switch (*stage) {
    case Stage::Created:
        return "cut short once the temporary is made";
    case Stage::Written:
        return "cut short once the bytes are written";
    case Stage::Synced:
        return "cut short once the bytes are synced";
    case Stage::Placed:
        return "cut short once the file is in place";
    }
    return "";
}

// The folder of one case, made as its owner would have it; returns the path
// the save is given.
QString prepare(const QString& root, const Case& c)
{
    const QString folder = root + QStringLiteral("/Book.pkg");
    EXPECT_TRUE(QDir().mkpath(folder));
    const bool shared = c.folder != Folder::Own;
    // A shared folder belongs to root, so Alice and Bob can both work in it only through the team.
    EXPECT_EQ(::chown(native(folder).constData(), shared ? 0 : c.owner, shared ? kTeam : c.group), 0);
    EXPECT_EQ(::chmod(native(folder).constData(), c.folder == Folder::GroupSharedSetgid ? 02770 : shared ? 0770 : 0700),
              0);
    const QString file = folder + QStringLiteral("/Data.txt");
    QFile out(file);
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(kOld);
    out.close();
    // The tests run as root, so the file starts out as root's and must be handed over to the owner
    // and group of the case.
    EXPECT_EQ(::chown(native(file).constData(), c.owner, c.group), 0);
    EXPECT_EQ(::chmod(native(file).constData(), c.mode), 0);
    if (c.secondLink) {
        // The second name lies outside Book.pkg, so that a listing of the package still holds
        // Data.txt alone.
        EXPECT_EQ(::link(native(file).constData(), native(root + QStringLiteral("/Other name.txt")).constData()), 0);
    }
    if (!c.savedThroughLink)
        return file;
    const QString link = root + QStringLiteral("/Link to Data.txt");
    EXPECT_TRUE(QFile::link(file, link));
    return link;
}

// False when the file system refuses the case's attributes.
bool giveAttributes(const QString& file, const Case& c)
{
    // The first refusal returns at once, which leaves errno as setxattr set it for the caller's
    // skip message. An empty value means that the case has no such attribute.
    if (!c.acl.isEmpty()
        && ::setxattr(native(file).constData(), "system.posix_acl_access", c.acl.constData(), c.acl.size(), 0) != 0)
        return false;
    return c.attribute.isEmpty()
        || ::setxattr(native(file).constData(), "user.parvelonde.note", c.attribute.constData(), c.attribute.size(), 0)
        == 0;
}

// Every entry of `folder` other than `kept` carries the save's mark and
// opens its content to no one the saved file does not.
void expectOnlyMarkedLeftovers(const QString& folder, const QStringList& kept, const Traits& file)
{
    // Hidden and System are included so that a temporary with a leading dot or of an unusual type
    // is not overlooked.
    const QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        if (kept.contains(name))
            continue;
        EXPECT_TRUE(SaveTemporary::carriesMark(name)) << "unmarked leftover " << name.toStdString();
        const Traits left = traitsOf(folder + u'/' + name);
        // Keeps the permission bits that the leftover has and the file lacks. Beside a file of
        // 0640, a leftover of 0600 gives 0, while 0644 gives 0004 and fails.
        EXPECT_EQ(left.mode & ~file.mode & 0777, 0u) << name.toStdString() << " is wider than the file";
        if (left.group != file.group) {
            // As long as the temporary has another group than the file, group bits would let in
            // people whom the file does not, so they must be zero.
            EXPECT_EQ(left.mode & 0070, 0u) << name.toStdString() << " opens to another group";
        }
    }
}

class SaveKeepsWhatTheFileWas : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Only root can give files away and act as Alice or Bob. A skip in SetUp also skips the
        // test body.
        if (::geteuid() != 0)
            GTEST_SKIP() << "saving as other users needs the tests to run as root";
        // QTemporaryDir makes a folder for its owner alone; mode 755 lets the other users pass
        // through it to the files below.
        ASSERT_TRUE(m_dir.isValid());
        ::chmod(native(m_dir.path()).constData(), 0755);
    }

    QTemporaryDir m_dir;
};

} // namespace

TEST_F(SaveKeepsWhatTheFileWas, WhoeverSavesAndWhereverTheSaveIsCutShort)
{
    int round = 0;
    for (const Case& c : kCases) {
        for (const std::optional<Stage> ending : kEndings) {
            SCOPED_TRACE(std::string(c.what) + ", " + nameOf(ending));
            // A folder of its own for each round, so leftovers of a save cut short cannot affect
            // the next.
            const QString root = m_dir.path() + QStringLiteral("/%1").arg(++round);
            ASSERT_TRUE(QDir().mkpath(root));
            ::chmod(native(root).constData(), 0755);
            const QString given = prepare(root, c);
            // The real file, even where the save is given a link to it; the attributes and the
            // comparisons belong to this one.
            const QString file = root + QStringLiteral("/Book.pkg/Data.txt");
            if (!giveAttributes(file, c))
                GTEST_SKIP() << "this file system refuses ACLs or extended attributes: " << std::strerror(errno);
            // Read after the attributes are set, because an ACL alters the mode: its mask appears
            // in the group bits, so a file made as 0640 now shows 0660.
            const Traits before = traitsOf(file);

            const Ending ended = CutShortSave::run(c.saver, ending, [&] { AtomicSave::mWrite(given, kNew); });

            // Also proves that the chosen stage was reached: a save that never passed it would not
            // end as cut short.
            ASSERT_EQ(ended, ending ? Ending::CutShort : Ending::Done);
            const Traits after = traitsOf(file);
            // Owner, group, mode and attributes must hold after every ending, not only after a
            // finished save.
            EXPECT_EQ(after.owner, before.owner);
            EXPECT_EQ(after.group, before.group);
            EXPECT_EQ(after.mode, before.mode);
            EXPECT_EQ(after.attributes, before.attributes);
            if (!ending || *ending == Stage::Placed) {
                EXPECT_EQ(after.bytes, kNew);
            } else {
                // Before the last stage either content is accepted, but only whole: an empty,
                // partial or mixed file fails.
                EXPECT_TRUE(after.bytes == kOld || after.bytes == kNew) << after.bytes.toStdString();
            }
            if (!ending) {
                // Checked for finished saves only, since a replacement that is cut short early
                // still shows the old inode.
                EXPECT_EQ(after.inode == before.inode, c.road == Road::InPlace) << "the save took the other road";
                EXPECT_EQ(QDir(root + QStringLiteral("/Book.pkg")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                          QStringList {QStringLiteral("Data.txt")});
            }
            if (c.secondLink) {
                // Both names must still lead to the same file, whichever content it holds after
                // this ending.
                EXPECT_EQ(traitsOf(root + QStringLiteral("/Other name.txt")).bytes, after.bytes);
            }
            if (c.savedThroughLink) {
                // The link itself must survive; replacing it with a plain file would leave its
                // target with the old content.
                EXPECT_TRUE(QFileInfo(given).isSymLink());
            }
            expectOnlyMarkedLeftovers(root + QStringLiteral("/Book.pkg"), {QStringLiteral("Data.txt")}, before);
        }
    }
}

TEST_F(SaveKeepsWhatTheFileWas, APrivateFilesNewContentIsNeverOpenToOthers)
{
    // Cut short once its bytes are written, a save leaves them in a file no
    // wider than the saved one, whatever the saver's umask.
    const QString folder = m_dir.path() + QStringLiteral("/Private");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString file = folder + QStringLiteral("/Data.txt");
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(kOld);
    out.close();
    ASSERT_EQ(::chmod(native(file).constData(), 0600), 0);

    ASSERT_EQ(CutShortSave::run(kRoot, Stage::Written, [&] { AtomicSave::mWrite(file, kNew); }), Ending::CutShort);

    const QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    // The saved file and one temporary. Without the second there would be nothing to test below.
    ASSERT_EQ(names.size(), 2) << names.join(u' ').toStdString();
    for (const QString& name : names) {
        EXPECT_EQ(traitsOf(folder + u'/' + name).mode, 0600u) << name.toStdString();
        if (name != QStringLiteral("Data.txt")) {
            // Shows that the cut came after the new content was written, so the mode checked above
            // is that of a file which really holds it.
            EXPECT_EQ(traitsOf(folder + u'/' + name).bytes, kNew);
        }
    }
}

TEST_F(SaveKeepsWhatTheFileWas, ANewFileComesIntoBeingOnlyWhole)
{
    // The exports of a new file (the page export, the outline copy, the
    // bookmark export) and the copy of a PDF into a package.
    const QString source = m_dir.path() + QStringLiteral("/Source.pdf");
    QFile out(source);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(kNew);
    out.close();
    // Both ways of making a new file return its path, so the same rounds can run over them.
    struct Writer {
        const char* what;
        std::function<QString(const QString& folder)> write;
    } writers[] = {
        {"an export", [](const QString& folder) { return AtomicSave::mWriteNewFile("Livre.pdf", folder, kNew); }},
        {"a copy", [&](const QString& folder) { return AtomicSave::mCopyNewFile(source, "Livre.pdf", folder); }},
    };
    int round = 0;
    for (const Writer& writer : writers) {
        for (const std::optional<Stage> ending : kEndings) {
            SCOPED_TRACE(std::string(writer.what) + ", " + nameOf(ending));
            const QString folder = m_dir.path() + QStringLiteral("/Desktop%1").arg(++round);
            ASSERT_TRUE(QDir().mkpath(folder));

            ASSERT_EQ(CutShortSave::run(kRoot, ending, [&] { writer.write(folder); }),
                      ending ? Ending::CutShort : Ending::Done);

            const bool placed = !ending || *ending == Stage::Placed;
            // No earlier file exists to measure by, so the source, made with the ordinary mode of
            // a new file, sets the limit for leftovers.
            expectOnlyMarkedLeftovers(folder, placed ? QStringList {QStringLiteral("Livre.pdf")} : QStringList {},
                                      traitsOf(source));
            if (placed) {
                EXPECT_EQ(traitsOf(folder + QStringLiteral("/Livre.pdf")).bytes, kNew);
                // The name is taken once the file is placed, so the second try below is only for
                // the endings before that.
                continue;
            }
            // The name is still free for the next try.
            EXPECT_EQ(writer.write(folder), folder + QStringLiteral("/Livre.pdf"));
            // The leftover of the first try is still in the folder, and the second must give the
            // whole content in spite of it.
            EXPECT_EQ(traitsOf(folder + QStringLiteral("/Livre.pdf")).bytes, kNew);
        }
    }
}
