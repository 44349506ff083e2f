#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace tessera {

/// The menu's seven-day reward calendar.
class DailyRewardManager : public Component {
public:
    /// "Today", "Day" and "Cubes", in the player's language.
    std::vector<std::string> dailyWords = {"Today", "Day", "Cubes"};

    static void Describe(Type<DailyRewardManager>& type);
};

}  // namespace tessera
