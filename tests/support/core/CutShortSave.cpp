/*
 * Forks, lets the child take on the saver's identity and run the save, and carries the result back
 * as an exit code that the parent turns into an Ending. The stage watcher is set in the child
 * alone, so the parent's own saves are not affected.
 */
#include "support/core/CutShortSave.h"

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace CutShortSave {

namespace {

enum Code { kDone = 0, kCutShort = 10, kFailed = 11, kNotStarted = 12 };

// The order matters: once the user is no longer root, the process may not change its groups. For
// user 0 nothing changes, and the saver's groups are not used.
bool becomeSaver(const Saver& saver)
{
    if (saver.user == 0)
        return true;
    std::vector<gid_t> groups = saver.otherGroups;
    groups.push_back(saver.group);
    return ::setgroups(groups.size(), groups.data()) == 0 && ::setresgid(saver.group, saver.group, saver.group) == 0
        && ::setresuid(saver.user, saver.user, saver.user) == 0;
}

} // namespace

Ending run(const Saver& saver, std::optional<SaveStages::Stage> stage, const std::function<void()>& save)
{
    const pid_t child = ::fork();
    if (child < 0)
        return Ending::NotStarted;
    if (child == 0) {
        if (!becomeSaver(saver))
            ::_exit(kNotStarted);
        ::umask(022);
        if (stage)
            SaveStages::setWatcher([wanted = *stage](SaveStages::Stage reached) {
                // _exit() runs no destructors or exit handlers and flushes no stdio buffers.
                if (reached == wanted)
                    ::_exit(kCutShort);
            });
        try {
            save();
        } catch (...) {
            ::_exit(kFailed);
        }
        ::_exit(kDone);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return Ending::NotStarted;
    switch (WEXITSTATUS(status)) {
    case kDone:
        return Ending::Done;
    case kCutShort:
        return Ending::CutShort;
    case kFailed:
        return Ending::Failed;
    default:
        return Ending::NotStarted;
    }
}

} // namespace CutShortSave
