/*
 * Keeps a row of weapon models around one index, which says who stands in the middle. Set lays the
 * row out at once, while Scroll slides the models over several frames and changes the index only
 * when they have arrived; both then announce the middle weapon through onWeaponSelected. The lists
 * are filled in OnCreate, before OnFirstFrame lays out the row and hides the locks of owned
 * weapons. An entry button steps the row by calling ScrollLeft or ScrollRight and reading the
 * index between calls, and the scrolling flag keeps those calls from starting a second slide.
 */
#include "game/ui/shop/weapon_world_space_page.h"

#include "engine/base/lists.h"
#include "engine/render/material.h"
#include "engine/scene/find.h"
#include "game/core/finder.h"
#include "game/core/index_utility.h"
#include "game/ui/shop/ui_weapon.h"
#include "game/ui/shop/ui_weapon_upgrade_screen.h"
#include "game/ui/shop/weapon_selection.h"
#include "game/ui/visibility.h"

namespace tessera {

void WeaponWorldSpacePage::Describe(Type<WeaponWorldSpacePage>& type) {
    type.Field("weapon", &WeaponWorldSpacePage::weapon)
        .Field("weaponSelection", &WeaponWorldSpacePage::weaponSelection)
        .Field("selectedWeaponIndex", &WeaponWorldSpacePage::selectedWeaponIndex)
        .Field("spacing", &WeaponWorldSpacePage::spacing)
        .Field("scrollTime", &WeaponWorldSpacePage::scrollTime)
        .Field("diffuse", &WeaponWorldSpacePage::diffuse)
        .Field("transparent", &WeaponWorldSpacePage::transparent);
    type.State("scrolling", &WeaponWorldSpacePage::scrolling).State("stepping", &WeaponWorldSpacePage::stepping);
    type.Method("Selected", &WeaponWorldSpacePage::Selected)
        .Method("Count", &WeaponWorldSpacePage::Count)
        .Method("Set", static_cast<void (WeaponWorldSpacePage::*)()>(&WeaponWorldSpacePage::Set))
        .Method("ScrollLeft", &WeaponWorldSpacePage::ScrollLeft)
        .Method("ScrollRight", &WeaponWorldSpacePage::ScrollRight)
        .Method("MoveLeft", &WeaponWorldSpacePage::MoveLeft)
        .Method("MoveRight", &WeaponWorldSpacePage::MoveRight)
        .Method("CleanLockedIcons", &WeaponWorldSpacePage::CleanLockedIcons)
        .Method("LocalPosition", &WeaponWorldSpacePage::LocalPosition);
}
TESSERA_CLASS(WeaponWorldSpacePage);

void WeaponWorldSpacePage::OnCreate() {
    // So that a weapon joins the shop by one model below the row and one entry button.
    if (weapon.empty()) {
        // The order of the children becomes the row order, so moving a model among them also
        // changes the index that its entry button needs.
        for (const Ref<Object>& child : object().children()) {
            if (const Ref<UIWeapon> model = child->Get<UIWeapon>()) weapon.push_back(model);
        }
    }
    if (weaponSelection.empty()) {
        weaponSelection = Find::AllByType<WeaponSelection>(Search::All);
        // CleanLockedIcons pairs buttons with models by their place in this list and not by
        // `index`, so the indices should run from 0 without gaps.
        std::ranges::stable_sort(weaponSelection, {}, [](const Ref<WeaponSelection>& entry) { return entry->index; });
    }
}

void WeaponWorldSpacePage::OnFirstFrame() {
    // Set comes first because it clamps the index that Selected() then reads for the upgrade
    // screen.
    Set();
    CleanLockedIcons();
    if (const Ref<UIWeaponUpgradeScreen> screen = Finder::Get<UIWeaponUpgradeScreen>()) {
        screen->UpdateSelectedWeapon(Selected());
    }
}

Ref<UIWeapon> WeaponWorldSpacePage::Selected() const {
    return At(selectedWeaponIndex);
}

// Example: weapon 3 is tapped while 0 is in the middle. During the pause on 1 nothing slides, but
// the entry still steps and 3 differs from 1, so the row counts as moving. Steps() has to be asked
// because `stepping` keeps its entry after the stepping has ended. An index outside the row can
// never reach the middle, so it does not count.
bool WeaponWorldSpacePage::Moving() const {
    // Between its steps the row stands still for a while on a weapon that is only passing.
    const bool onTheWay =
        stepping && stepping->Steps() && InRange(weapon, stepping->index) && stepping->index != selectedWeaponIndex;
    return scrolling || onTheWay;
}

Ref<UIWeapon> WeaponWorldSpacePage::At(int index) const {
    return AtOrEmpty(weapon, index);
}

// Only x grows with the distance. With the default spacing of (2, 0, -1), side 1 is (2, 0, 1),
// side -1 is (-2, 0, 1) and side 2 is (4, 0, 1).
Vec3 WeaponWorldSpacePage::Place(int side) const {
    if (side == 0) return {};
    return {spacing.x * static_cast<float>(side), spacing.y, -spacing.z};
}

void WeaponWorldSpacePage::Set() {
    selectedWeaponIndex = IndexUtility::Clamp(weapon, selectedWeaponIndex);
    for (const Ref<UIWeapon>& model : weapon) {
        if (!model) continue;
        // Every model is hidden first and at most three are shown again below, so whatever stood
        // in the row before the index changed disappears.
        model->ActiveLock();
        model->SetActive(false);
    }
    SetCenterWeapon();
    SetLeftWeapon();
    SetRightWeapon();
    // Announced last, so that listeners find the row already laid out.
    if (const Ref<UIWeapon> selected = Selected()) onWeaponSelected(selected);
}

void WeaponWorldSpacePage::SetCenterWeapon() {
    const Ref<UIWeapon> model = Selected();
    if (!model) return;
    model->localPosition(Place(0));
    SetDiffuse(model);
    model->SetActive(true);
}

void WeaponWorldSpacePage::SetLeftWeapon() {
    // At the start of the row this asks for place -1, gets nothing, and the left side stays empty.
    const Ref<UIWeapon> model = At(selectedWeaponIndex - 1);
    if (!model) return;
    SetTransparent(model);
    model->SetActive(true);
    model->localPosition(Place(-1));
}

void WeaponWorldSpacePage::SetRightWeapon() {
    const Ref<UIWeapon> model = At(selectedWeaponIndex + 1);
    if (!model) return;
    SetTransparent(model);
    model->SetActive(true);
    model->localPosition(Place(1));
}

void WeaponWorldSpacePage::SetDiffuse(const Ref<UIWeapon>& model) {
    if (model) model->SetMaterial(diffuse);
}

void WeaponWorldSpacePage::SetTransparent(const Ref<UIWeapon>& model) {
    if (model) model->SetMaterial(transparent);
}

void WeaponWorldSpacePage::ScrollLeft() {
    // A call during a slide is dropped and not queued; a stepping entry simply tries again after
    // its next wait. With the last weapon in the middle there is nothing to bring in.
    if (scrolling || selectedWeaponIndex + 1 > IndexUtility::Last(weapon)) return;
    StartRoutine(Scroll(1));
}

void WeaponWorldSpacePage::ScrollRight() {
    if (scrolling || selectedWeaponIndex - 1 < 0) return;
    StartRoutine(Scroll(-1));
}

// The index goes down here, whereas ScrollLeft raises it: the Move names tell the way through the
// list, the Scroll names the way the models travel. At either end the index stays, but Set still
// runs and announces the same weapon again.
void WeaponWorldSpacePage::MoveLeft() {
    selectedWeaponIndex = std::max(selectedWeaponIndex - 1, 0);
    Set();
}

void WeaponWorldSpacePage::MoveRight() {
    selectedWeaponIndex = std::min(selectedWeaponIndex + 1, IndexUtility::Last(weapon));
    Set();
}

// With k = 2 and direction 1, model 1 goes from side -1 to -2, model 2 from the middle to -1,
// model 3 from 1 to the middle and model 4 from 2 to 1. Those that would lie past an end are empty
// and skipped.
Routine WeaponWorldSpacePage::Scroll(int direction) {
    const int k = selectedWeaponIndex;
    scrolling = true;
    const Ref<UIWeapon> outgoing = At(k - direction);
    const Ref<UIWeapon> current = At(k);
    const Ref<UIWeapon> incoming = At(k + direction);
    const Ref<UIWeapon> far = At(k + 2 * direction);
    if (far) {
        far->localPosition(Place(2 * direction));
        // It may have been in the middle once, and must not come in solid.
        SetTransparent(far);
        far->SetActive(true);
    }
    // Solid from the first frame of the slide, while the current model turns see-through only at
    // the end, so neither changes its look on the way in the middle.
    SetDiffuse(incoming);
    // The incoming model alone decides when the slide is over. With the default spacing its way is
    // about 2.24 units, and no other model has a longer one, so the rest have arrived by then too.
    while (incoming && incoming->localPosition() != Place(0)) {
        Move(outgoing, Place(-2 * direction));
        Move(current, Place(-direction));
        Move(incoming, Place(0));
        Move(far, Place(direction));
        co_await NextFrame();
    }
    SetTransparent(current);
    SetShown(outgoing, false);
    // Index and flag are set before the signal, so a listener reads the new weapon and can start
    // the next slide straight away.
    selectedWeaponIndex = k + direction;
    scrolling = false;
    if (const Ref<UIWeapon> selected = Selected()) onWeaponSelected(selected);
}

void WeaponWorldSpacePage::Move(const Ref<UIWeapon>& model, Vec3 target) {
    if (!model) return;
    // A row without a scroll time jumps.
    const float step = scrollTime > 0 ? Time::Delta() / scrollTime : std::numeric_limits<float>::infinity();
    // With 0.15 seconds per unit, a frame of 0.03 seconds moves the model 0.2 units. The infinite
    // step reaches the target in one call, which ends the loop in Scroll after a single frame.
    model->localPosition(MoveTowards(model->localPosition(), target, step));
}

void WeaponWorldSpacePage::Move(int i, Vec3 target) {
    Move(At(i), target);
}

// A missing model gives the origin, which is also the middle place, so the result does not tell
// the two apart.
Vec3 WeaponWorldSpacePage::LocalPosition(int i) const {
    const Ref<UIWeapon> model = At(i);
    return model ? model->localPosition() : Vec3();
}

void WeaponWorldSpacePage::SetLocalPosition(int i, Vec3 position) {
    if (const Ref<UIWeapon> model = At(i)) model->localPosition(position);
}

void WeaponWorldSpacePage::CleanLockedIcons() {
    for (int i = 0; i < Count(); ++i) {
        const Ref<UIWeapon> model = At(i);
        const Ref<WeaponSelection> entry = AtOrEmpty(weaponSelection, i);
        // Locks are only ever hidden here, not shown again. A place without a model or without a
        // button is passed over.
        if (model && model->Unlocked() && entry) SetShown(entry->lockedIcon, false);
    }
}

}  // namespace tessera
