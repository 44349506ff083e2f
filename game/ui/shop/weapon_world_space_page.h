#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/signal.h"

namespace tessera {

class Material;
class UIWeapon;
class WeaponSelection;

/// The shop's row of weapon models: one in the middle, drawn solid, and a neighbour on each side, drawn see-through.
/// The others are hidden. It slides one place at a time.
class WeaponWorldSpacePage : public Component {
public:
    /// In row order; when none are given, the models below the row.
    std::vector<Ref<UIWeapon>> weapon;
    /// The entry buttons, in the same order; when none are given, those of the scene by their `index`.
    std::vector<Ref<WeaponSelection>> weaponSelection;
    int selectedWeaponIndex = 0;
    /// From the middle to a neighbour, whose z is taken the other way.
    Vec3 spacing{2, 0, -1};
    /// Seconds for each unit that a model slides.
    float scrollTime = 0.15f;
    Shared<Material> diffuse;
    Shared<Material> transparent;
    bool scrolling = false;
    /// The weapon in the middle, whenever it is set or changes.
    Signal<Ref<UIWeapon>> onWeaponSelected;

    static void Describe(Type<WeaponWorldSpacePage>& type);

    Ref<UIWeapon> Selected() const;
    /// Whether the row is still on its way: sliding, or stepping towards a tapped entry.
    bool Moving() const;
    int SelectedWeaponIndex() const { return selectedWeaponIndex; }
    int Count() const { return static_cast<int>(weapon.size()); }
    const std::vector<Ref<UIWeapon>>& WeaponUpgrade() const { return weapon; }

    /// Lays the row out around the current index.
    void Set();
    /// One place on, to the next weapon: the row slides left.
    void ScrollLeft();
    /// One place back.
    void ScrollRight();
    /// At once, one place back or on.
    void MoveLeft();
    void MoveRight();
    /// Hides the entry buttons' locks of the weapons that are owned.
    void CleanLockedIcons();

    void SetCenterWeapon();
    void SetLeftWeapon();
    void SetRightWeapon();
    void SetDiffuse(const Ref<UIWeapon>& model);
    void SetTransparent(const Ref<UIWeapon>& model);

    Vec3 LocalPosition(int i) const;
    void SetLocalPosition(int i, Vec3 position);
    void SetLocalPosition(int i, float x, float y, float z) { SetLocalPosition(i, Vec3(x, y, z)); }
    /// One frame's slide towards `target`.
    void Move(int i, Vec3 target);
    void Move(const Ref<UIWeapon>& model, Vec3 target);

    /// The stepping that was started last, which a new one ends.
    Ref<WeaponSelection> stepping;

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    /// Where a model stands: the middle is 0, the neighbours -1 and 1, and those beyond them -2 and 2.
    Vec3 Place(int side) const;
    Ref<UIWeapon> At(int index) const;
    /// `direction` 1 slides to the next weapon, -1 to the previous.
    Routine Scroll(int direction);
};

}  // namespace tessera
