#pragma once

#include "engine/scene/component.h"

namespace tessera {

class GetRocket;
class RocketLauncher;
class Text;

/// The HUD's free refill of the rocket launcher.
class EarnRocketScript : public Component {
public:
    Ref<GetRocket> rocketBtn;
    Ref<RocketLauncher> WeaponGunz;
    Ref<Text> freeRocketTxt;
    /// Stands in that label for a moment after an automatic refill.
    std::string freeRocketMsg;

    static void Describe(Type<EarnRocketScript>& type);

    void RewardRocket();
    /// The launcher's own call, when it has run out.
    void RewardFreeRocket();

private:
    void OnFrame() override { FindLauncher(); }

    void Refill();
    void FindLauncher();
    void TurnFreeTextOff();
};

}  // namespace tessera
