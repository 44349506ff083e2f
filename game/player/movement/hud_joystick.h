#pragma once

#include "game/core/locator.h"
#include "game/player/touch/joystick.h"
#include "game/ui/hud/ui_game_play.h"
#include "game/ui/ui_manager.h"

namespace tessera {

/// The HUD's stick, shown or not; empty while there is no HUD.
inline Ref<Joystick> HudJoystick() {
    const Ref<UIManager> ui = Locator::Get<UIManager>();
    return ui && ui->GamePlay() ? ui->GamePlay()->joystick() : Ref<Joystick>();
}

}  // namespace tessera
