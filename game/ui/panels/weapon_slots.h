#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/ui/widgets/star_widgets.h"

namespace tessera {

class Texture;

/// Another game of the studio, shown with a link to it.
struct OtherGamesButtonObj {
    std::string GameName;
    Shared<Texture> GameImage;
    std::string GameLink;

    static void Describe(Type<OtherGamesButtonObj>& type);
};

}  // namespace tessera
