#pragma once

#include "engine/assets/texture.h"
#include "engine/scene/component.h"
#include "game/levels/power_up.h"

namespace tessera {

class Image;
class Text;
class XLocalize;

/// The daily offer of a free power-up, on the canvas that it shows and hides. A decline leaves one "last chance" the
/// same day; a grant or a second decline ends the day's offers.
class PowerUpManager : public Component {
public:
    /// The offer itself, with its two buttons and the note shown in their place without a connection.
    class PanelEarn {
    public:
        Ref<Object> main;
        Ref<Object> earnButton;
        Ref<Object> noThanksButton;
        Ref<Object> noInternet;

        static void Describe(Type<PanelEarn>& type);

        void SetActive(bool value, bool internet, const Ref<Object>& closeButton) const;
        void SetActive(bool value) const;
    };

    Ref<Text> title;
    Ref<Image> image;
    Shared<Texture> spriteSprint;
    Shared<Texture> spriteSpecialBullet;
    Shared<Texture> spriteDoubleDamage;
    Shared<Texture> spriteBodyArmor;
    Ref<Object> panelCongratulations;
    Ref<Object> closeButton;
    PanelEarn panelEarn;
    /// The labels that name the power-up on offer, and the one just won, in the player's language.
    std::vector<Ref<XLocalize>> prizeNames;

    static void Describe(Type<PowerUpManager>& type);

    PowerUp::Type Offered() const { return powerupType; }

    void EarnPowerUp();
    void NoThanks();
    void Close();
    void RemovePopup() { NoThanks(); }

private:
    void OnEnable() override;

    Shared<Texture> SpriteOf(PowerUp::Type type) const;
    void ShowName(PowerUp::Type type) const;
    void GiveReward();
    Routine CloseLater();

    PowerUp::Type powerupType = PowerUp::Type::none;
    /// The title that "last chance" stands in for, on the day after.
    std::string ownTitle_;
};

/// An icon in colour while its power-up is owned, and grey otherwise.
class PowerUpSwapScript : public Component {
public:
    PowerUp::Type m_Type = PowerUp::Type::none;
    Shared<Texture> m_Colour;
    Shared<Texture> m_Grey;

    static void Describe(Type<PowerUpSwapScript>& type);

private:
    void OnEnable() override;
};

}  // namespace tessera
