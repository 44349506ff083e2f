#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace tessera {

/// The pop-up that asks the player for a rating.
class RateUsManager : public Component {
public:
    /// The answers to each rating, in the player's language.
    std::vector<std::string> messageText;

    static void Describe(Type<RateUsManager>& type);
};

}  // namespace tessera
