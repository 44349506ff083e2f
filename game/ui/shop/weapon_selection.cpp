#include "game/ui/shop/weapon_selection.h"

#include "engine/base/log.h"
#include "engine/scene/find.h"
#include "game/ui/shop/weapon_world_space_page.h"

namespace tessera {
namespace {

constexpr std::string_view kStepLeft = "Left";
constexpr std::string_view kStepRight = "Right";

}  // namespace

void WeaponSelection::Describe(Type<WeaponSelection>& type) {
    type.Field("index", &WeaponSelection::index)
        .Field("secondsToWait", &WeaponSelection::secondsToWait)
        .Field("lockedIcon", &WeaponSelection::lockedIcon);
    type.State("WWSP", &WeaponSelection::WWSP).State("steps", &WeaponSelection::steps_);
    type.Method("OnClick", &WeaponSelection::OnClick).Method("Stop", &WeaponSelection::Stop);
}
TESSERA_CLASS(WeaponSelection);

void WeaponSelection::OnFirstFrame() {
    WWSP = Find::ByType<WeaponWorldSpacePage>();
}

// Its routines end with it.
void WeaponSelection::OnDisable() {
    steps_ = false;
}

void WeaponSelection::OnClick() {
    if (!WWSP) WWSP = Find::ByType<WeaponWorldSpacePage>();
    if (!WWSP) return;
    const int current = WWSP->SelectedWeaponIndex();
    Log::Info("Current {}, this weapon {}", current, index);
    // Only the latest tap steps, or taps on both sides would pull the row to and fro for ever; a tap on the weapon that
    // the row is passing stops it there.
    if (WWSP->stepping) WWSP->stepping->Stop();
    WWSP->stepping = this;
    if (current == index) return;
    steps_ = true;
    if (current < index) {
        StartRoutine(kStepLeft, Left());
    } else {
        StartRoutine(kStepRight, Right());
    }
}

void WeaponSelection::Stop() {
    StopRoutines(kStepLeft);
    StopRoutines(kStepRight);
    steps_ = false;
}

Routine WeaponSelection::Left() {
    WWSP->ScrollLeft();
    while (true) {
        co_await Seconds(secondsToWait);
        if (!WWSP || WWSP->SelectedWeaponIndex() >= index) break;
        WWSP->ScrollLeft();
    }
    steps_ = false;
}

Routine WeaponSelection::Right() {
    WWSP->ScrollRight();
    while (true) {
        co_await Seconds(secondsToWait);
        if (!WWSP || WWSP->SelectedWeaponIndex() <= index) break;
        WWSP->ScrollRight();
    }
    steps_ = false;
}

}  // namespace tessera
