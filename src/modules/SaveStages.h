#pragma once
// The stages every save of the save helper passes, in order. A save cut short
// (the program killed, the power gone) stops between two of them; tests watch
// for a stage to cut a save short there and look at what it left.
#include <functional>

namespace SaveStages {

enum class Stage {
    Created, // the marked temporary is made (in place: it holds the old bytes)
    Written, // the new bytes are written, not yet made durable
    Synced,  // the new bytes are on the disk; the old name still shows the old file
    Placed,  // the new file stands under its name
};

// Called by the save helper at each stage; does nothing unless a watcher is set.
void reach(Stage stage);

// Sets what reach() calls, for this process; an empty function clears it.
void setWatcher(std::function<void(Stage)> watcher);

} // namespace SaveStages
