/*
 * Drives two older pieces of interface from a development scene. The readout listens to a swipe
 * widget while it is enabled and writes a running count to its text. The panel writes straight
 * into the public numbers of the screen texts, and it skips a text that the scene leaves unset.
 */
#include "game/sandbox/legacy_screens.h"

#include "engine/widgets/text/text.h"
#include "game/ui/screen_texts/meter_text.h"
#include "game/ui/texts.h"
#include "game/ui/widgets/ui_swipe.h"

namespace tessera {
namespace {

constexpr float kFullHealth = 100;
constexpr float kHit = 15;
constexpr int kCarried = 90;

}  // namespace

void SwipeReadout::Describe(Type<SwipeReadout>& type) {
    type.Field("swipe", &SwipeReadout::swipe).Field("text", &SwipeReadout::text);
}
TESSERA_CLASS(SwipeReadout);

void SwipeReadout::OnEnable() {
    if (!swipe) return;
    swipe->onSwipeLeft.Add(this, [this] { Swiped("left"); });
    swipe->onSwipeRight.Add(this, [this] { Swiped("right"); });
}

void SwipeReadout::OnDisable() {
    if (!swipe) return;
    // Enabling adds the listeners again, so without this one swipe would be counted twice after a
    // disable and enable.
    swipe->onSwipeLeft.RemoveAll(this);
    swipe->onSwipeRight.RemoveAll(this);
}

void SwipeReadout::Swiped(std::string_view direction) {
    ++swipes_;
    SetText(text, fmt::format("Swiped {} ({} so far)", direction, swipes_));
}

void ScreenTextsPanel::Describe(Type<ScreenTextsPanel>& type) {
    type.Field("health", &ScreenTextsPanel::health)
        .Field("ammo", &ScreenTextsPanel::ammo)
        .Field("hunger", &ScreenTextsPanel::hunger)
        .Field("thirst", &ScreenTextsPanel::thirst)
        .Field("clip", &ScreenTextsPanel::clip);
    type.Method("Hurt", &ScreenTextsPanel::Hurt)
        .Method("Heal", &ScreenTextsPanel::Heal)
        .Method("Shoot", &ScreenTextsPanel::Shoot)
        .Method("Reload", &ScreenTextsPanel::Reload)
        .Method("Starve", &ScreenTextsPanel::Starve);
}
TESSERA_CLASS(ScreenTextsPanel);

void ScreenTextsPanel::OnFirstFrame() {
    Heal();
    // The reserve has to be filled before the reload, which draws the first clip from it.
    if (ammo) ammo->ammoGui2 = kCarried;
    Reload();
}

void ScreenTextsPanel::Hurt() {
    if (health) health->healthGui -= kHit;
}

void ScreenTextsPanel::Heal() {
    if (health) health->healthGui = kFullHealth;
}

void ScreenTextsPanel::Shoot() {
    if (ammo && ammo->ammoGui > 0) --ammo->ammoGui;
}

void ScreenTextsPanel::Reload() {
    if (!ammo) return;
    // The smaller of the room in the clip and the reserve: with a clip of 30, 25 loaded and 3
    // carried, it moves 3, which leaves 28 and 0.
    const int taken = std::min(clip - ammo->ammoGui, ammo->ammoGui2);
    ammo->ammoGui += taken;
    ammo->ammoGui2 -= taken;
}

void ScreenTextsPanel::Starve() {
    if (hunger) hunger->hungerGui += 12.5f;
    if (thirst) thirst->thirstGui += 20;
}

}  // namespace tessera
