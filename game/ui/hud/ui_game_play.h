#pragma once

#include <vector>

#include "engine/assets/texture.h"
#include "engine/scene/component.h"

namespace tessera {

class Image;
class Joystick;
class Text;
class UIButton;

/// Holds the HUD's pictures and controls, for the player, the weapons and the levels to show, hide and tint.
class UIGamePlay : public Component {
public:
    /// For aiming and picking up.
    struct Normal {
        Ref<Object> cubePanel;
        Ref<Image> crosshairs;
        /// Stands in for the crosshair while something can be picked up or used.
        Ref<Image> tapIcon;
        Ref<Text> tapLabel;
        Shared<Texture> tapSprite;
        Shared<Texture> swapSprite;
        Shared<Texture> noPickupSprite;

        static void Describe(Type<Normal>& type);
    };

    struct Controls {
        Ref<Object> firePanel;
        Ref<Image> fireButtonImage;
        Ref<Joystick> joystick;
        Ref<Object> pauseButtonGameObject;

        static void Describe(Type<Controls>& type);
    };

    /// The hit marker.
    Ref<Object> crosshairsHit;
    /// The aiming cross of the vehicle defence.
    Ref<Object> crosshairsAim;
    // What the wave manager switches for each mode.
    Ref<Object> runButton;
    Ref<Object> staminaButton;
    Ref<Object> jumputton;
    Ref<Object> zoomButton1;
    Ref<Object> zoomButton2;
    Ref<Object> weaponswap1;
    Ref<Object> weaponswap2;
    Ref<Object> strafearrows;

    static void Describe(Type<UIGamePlay>& type);

    Normal normal() const { return _normal; }
    Controls controls() const { return _controls; }

    Ref<Object> cubePanel() const { return _normal.cubePanel; }
    Ref<Image> crosshairs() const { return _normal.crosshairs; }
    Ref<Image> tapIcon() const { return _normal.tapIcon; }
    Ref<Text> tapLabel() const { return _normal.tapLabel; }
    Shared<Texture> tapSprite() const { return _normal.tapSprite; }
    Shared<Texture> sawpSprite() const { return _normal.swapSprite; }
    Shared<Texture> noPickupSprite() const { return _normal.noPickupSprite; }

    Ref<Object> firePanel() const { return _controls.firePanel; }
    Ref<Image> fireButtonImage() const { return _controls.fireButtonImage; }
    Ref<Joystick> joystick() const { return _controls.joystick; }
    Ref<Object> pauseButtonGameObject() const { return _controls.pauseButtonGameObject; }

    void SwitchNextWeapon();
    void SwitchPreviousWeapon();
    /// Shows or hides every object of `popup`.
    void ActiveAllPopups(bool value);

private:
    void OnEnable() override;
    void OnDisable() override;

    Normal _normal;
    Controls _controls;
    Ref<UIButton> prevButton;
    Ref<UIButton> nextButton;
    std::vector<Ref<Object>> popup;
};

}  // namespace tessera
