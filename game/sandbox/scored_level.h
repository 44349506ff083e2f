#pragma once

#include <array>

#include "engine/scene/component.h"

namespace tessera {

class PointSystemManager;

/// Stands for a level whose end has just been scored, so that a development scene can show a result screen without
/// playing the level: it gives the scorer its numbers and has the result screen's copy take them.
class ScoredLevel : public Component {
public:
    Ref<PointSystemManager> scores;
    /// The score level, 1 to 6 for the campaign's boards.
    int level = 1;
    /// Blocks, finish, time and difficulty; the total is their sum.
    std::array<int, 4> bonuses = {};

    static void Describe(Type<ScoredLevel>& type);

private:
    void OnFirstFrame() override;
};

}  // namespace tessera
