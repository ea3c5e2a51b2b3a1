#pragma once
// Runs a save in a process of its own, as another user when asked, and cuts
// it short at one of its stages as a kill would: the process ends on the
// spot, its files open and nothing cleaned up. What it left is then looked
// at from the test.
#include "modules/SaveStages.h"

#include <sys/types.h>

#include <functional>
#include <optional>
#include <vector>

namespace CutShortSave {

// Who saves: root unless a user is given (needs the tests to run as root).
struct Saver {
    uid_t user = 0;
    gid_t group = 0;
    std::vector<gid_t> otherGroups;
};

enum class Ending { Done, CutShort, Failed, NotStarted };

// Runs `save` as `saver` in a child process ended at `stage` (or run to its
// end when none is given); says how it ended.
Ending run(const Saver& saver, std::optional<SaveStages::Stage> stage, const std::function<void()>& save);

} // namespace CutShortSave
