#pragma once

#include "engine/scene/component.h"

namespace tessera {

class Text;

/// Mounted under a weapon, and fired by the HUD's rocket button.
class RocketLauncher : public Component {
public:
    /// No launch is waiting out its delay.
    bool canFire = true;
    int rocketAmmo = 10;
    /// The HUD's rocket count.
    Ref<Text> ammoText;

    static void Describe(Type<RocketLauncher>& type);
};

/// The HUD's rocket button.
class GetRocket : public Component {
public:
    Ref<RocketLauncher> WeaponGunz;

    static void Describe(Type<GetRocket>& type);
};

}  // namespace tessera
