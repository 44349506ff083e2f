/*
 * Holds debugging lines in state that belongs to the run. Add stores a line with its end time only
 * while lines are shown, and the input stage drops those whose time has come.
 */
#include "engine/render/debug_lines.h"

#include "engine/base/per_run.h"
#include "engine/scene/runtime.h"
#include "engine/scene/time.h"

namespace tessera {
namespace {

struct DebugState {
    bool shown = false;
    std::vector<DebugLines::Line> lines;
};

void DropExpired() {
    // Equality counts as expired, so a line of zero seconds goes at the next input stage even if
    // game time stands still.
    std::erase_if(PerRun<DebugState>().lines, [](const DebugLines::Line& line) { return line.until <= Time::Exact(); });
}
TESSERA_STAGE(Stage::Input, DropExpired);

}  // namespace

void DebugLines::SetShown(bool shown) {
    // Replaces the whole state, so any call also clears the lines.
    PerRun<DebugState>() = {shown};
}

void DebugLines::Add(Vec3 from, Vec3 to, Color color, float seconds) {
    DebugState& state = PerRun<DebugState>();
    if (state.shown) state.lines.push_back({from, to, color, Time::Exact() + seconds});
}

const std::vector<DebugLines::Line>& DebugLines::All() {
    return PerRun<DebugState>().lines;
}

}  // namespace tessera
