/*
 * Gives the stage managers shared access to the player and HUD services, and the test for whether
 * the player holds a real gun.
 */
#include "game/levels/stages/stage_hud.h"

#include "engine/widgets/text/text.h"
#include "game/core/locator.h"
#include "game/player/fps_player.h"
#include "game/player/weapons/weapon.h"
#include "game/ui/hud/ui_game_play.h"
#include "game/ui/hud/ui_information_manager.h"
#include "game/ui/ui_manager.h"

namespace tessera {

// Overwrites all four references, whatever they held before.
void FetchStageServices(Ref<FPSPlayer>& player, Ref<UIManager>& UI, Ref<UIGamePlay>& gameplay,
                        Ref<UIInformationManager>& infomngr) {
    UI = Locator::Get<UIManager>();
    gameplay = Locator::Get<UIGamePlay>();
    player = Locator::Get<FPSPlayer>();
    infomngr = UIInformationManager::Instance();
}

Ref<Object> FrameOf(const Ref<Text>& text) {
    return text ? text->object().parent() : Ref<Object>();
}

// A clip of 1 fails and a clip of 2 passes; the rounds left in the clip play no part.
bool IsRealGun(const Weapon& weapon) {
    return weapon.bulletsPerClip > 1;
}

bool HoldsRealGun(const Ref<FPSPlayer>& player) {
    // The order matters: the player and the weapon are both tested before the weapon is
    // dereferenced.
    return player && player->WeaponBehaviorComponent && IsRealGun(*player->WeaponBehaviorComponent);
}

}  // namespace tessera
