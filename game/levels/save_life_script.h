#pragma once

#include "engine/assets/texture.h"
#include "engine/physics/contact.h"
#include "engine/scene/component.h"

namespace tessera {

class FPSPlayer;
class Image;
class Text;
class UIManager;

/// The rules behind the save-me pop-up's buttons: go on for free with full health and a short shield, back at the start
/// after a fall, or die and play the level again without the power-ups. Presses in the first real second are dropped.
class SaveLifeScript : public Component {
public:
    /// Seconds of shield after a continue; none at 0 or less.
    int invulnerabilityShieldDuration = 3;
    Ref<Text> saveText;
    Ref<Image> adImage;
    Shared<Texture> freeIcon;

    bool m_SafeGuard = false;
    /// The death that waits on the pop-up is a fall.
    bool m_FellDown = false;
    Ref<FPSPlayer> player;
    Ref<UIManager> UI;

    static void Describe(Type<SaveLifeScript>& type);

    void SaveLife();
    void DontSave();
    void GiveReward();
    void KillPlayer();
    void FallingDown() { m_FellDown = true; }

private:
    void OnEnable() override;
    void OnFirstFrame() override { ShowFree(); }

    void ShowFree();
    void Hide();
    Routine Guard();
};

/// Sends a player who leaves its volume to the save-me pop-up, as a fall.
class KillOnExit : public Component, public ContactListener {
public:
    Ref<UIManager> UI;

    static void Describe(Type<KillOnExit>& type);

private:
    void OnFirstFrame() override;
    void OnOverlapEnd(Collider& other) override;
};

}  // namespace tessera
