#pragma once

#include <string_view>

namespace tessera {

/// A level as short as it can be: the player on a floor, a roster with no one in it and the result tables, so that its
/// result screen comes at once.
inline constexpr std::string_view kEmptyRosterLevel = R"({"objects": [
    {"name": "Floor", "position": [0, -0.5, 0], "components": {"BoxCollider": {"size": [40, 1, 40]}}},
    {"extends": "player/rig"},
    {"name": "Enemies", "components": {"EnemyManager": {}}},
    {"name": "Level", "components": {"EnemyCounter": {}, "LoadLevelAdditive": {}}},
    {"extends": "result/mission_tables"}]})";

}  // namespace tessera
