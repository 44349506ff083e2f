#pragma once

#include "engine/host/desktop.h"
#include "engine/host/engine.h"

namespace tessera {

/// When the next frame may start, in seconds, given when the last one was due. Small delays are made up for, so that
/// the rate holds on average; a long one is not, so that the game never races.
double NextFrameDue(double lastDue, double now, int framesPerSecond);

/// Plays by the wall clock, at no more than the target frame rate, until the game quits or its window is closed.
void PlayInRealTime(Engine& engine, Desktop& desktop);

}  // namespace tessera
