#pragma once

#include "engine/scene/component.h"

namespace tessera {

class FPSPlayer;
class FPSRigidBodyWalker;
class UIManager;

/// The panel of boosts that an armour pickup opens. It stops the game while it shows, and lets it run on at the speed
/// that it had. A boost lasts for the rest of the level.
class SuitUpgrade : public Component {
public:
    Ref<Object> suitUpgradeCanvas;
    int newWalkSpeed = 0;
    int newSpeed = 0;
    int newJumpSpeed = 0;
    float newHealth = 0;
    float healthToAdd = 0;
    /// Read by nothing yet.
    int newHeight = 0;
    // The offers: 1 health, 2 speed, 3 jump, 4 and 5 held in reserve, 6 damage; each with its "earned" mark.
    Ref<Object> button1Ad, button2Ad, button3Ad, button4Ad, button5Ad, button6Ad;
    Ref<Object> button1Earned, button2Earned, button3Earned, button4Earned, button5Earned, button6Earned;

    static void Describe(Type<SuitUpgrade>& type);

    void SpeedBoost() { GiveReward_Speed(); }
    void JumpBoost() { GiveReward_Jump(); }
    // Offers that grant nothing, so the panel shows only the speed and the jump.
    void HealthBoost() {}
    void OtherBoost() {}
    void AnotherBoost() {}
    void DamageBoost() {}
    /// Lets time run on at the saved speed, unless something else has stopped it since.
    void Close();

    void GiveReward_Speed();
    void GiveReward_Jump();
    void GiveReward_Health();
    void GiveReward_Other();
    void GiveReward_Another();
    void GiveReward_Damage();

private:
    void OnEnable() override;

    void CountReward();

    /// The time scale from before the panel opened.
    float pausedTime = 0;
    Ref<UIManager> UI;
    Ref<FPSPlayer> player;
    Ref<FPSRigidBodyWalker> playerWalker;
};

}  // namespace tessera
