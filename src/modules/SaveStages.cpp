/*
 * Passes each stage a save reaches to one process-wide function.
 */
#include "modules/SaveStages.h"

#include <utility>

namespace SaveStages {

namespace {
std::function<void(Stage)>& watcher()
{
    static std::function<void(Stage)> instance;
    return instance;
}
} // namespace

void reach(Stage stage)
{
    // Calling an empty std::function would throw bad_function_call.
    if (watcher())
        watcher()(stage);
}

void setWatcher(std::function<void(Stage)> call)
{
    watcher() = std::move(call);
}

} // namespace SaveStages
