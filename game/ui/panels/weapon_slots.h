#pragma once

#include <string>

#include "engine/scene/component.h"

namespace tessera {

class Image;
class Text;
class Texture;

/// One weapon's place in a picker: its picture and its rounds.
struct WeaponSelectionObj {
    Ref<Image> WeaponImg;
    Ref<Text> WeaponAmmo;

    static void Describe(Type<WeaponSelectionObj>& type);
};

/// Another game of the studio, shown with a link to it.
struct OtherGamesButtonObj {
    std::string GameName;
    Shared<Texture> GameImage;
    std::string GameLink;

    static void Describe(Type<OtherGamesButtonObj>& type);
};

}  // namespace tessera
