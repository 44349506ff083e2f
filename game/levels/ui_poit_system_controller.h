#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace tessera {

/// The result screen's copy of the level's scores: block points, finish, time, difficulty and the total.
class UIPoitSystemController : public Component {
public:
    int level = 0;
    std::vector<int> Scores;

    static void Describe(Type<UIPoitSystemController>& type);

private:
    void OnCreate() override;
};

}  // namespace tessera
