#pragma once

#include "engine/scene/object.h"

namespace tessera {

class FPSPlayer;
class Text;
class UIGamePlay;
class UIInformationManager;
class UIManager;
class Weapon;

// What the tutorial and the guided levels share as they lead the player from stage to stage: the stage clock, the
// HUD that they drive and the gun that counts as taken.

/// Game seconds from a stage's start (or the loading screen's closing) to the first test of its goal.
inline constexpr float kStageGoalDelay = 3;
/// The stage clock stops here.
inline constexpr float kStageClockLimit = 3.5f;

/// The player and the HUD's services, as a stage manager takes them on its first frame.
void FetchStageServices(Ref<FPSPlayer>& player, Ref<UIManager>& UI, Ref<UIGamePlay>& gameplay,
                        Ref<UIInformationManager>& infomngr);

/// The frame that a HUD text sits in, which is what levels show and hide; none for a missing text.
Ref<Object> FrameOf(const Ref<Text>& text);

/// Whether the weapon is a real gun, more than one round to a clip: a knife or a single-shot weapon does not count.
bool IsRealGun(const Weapon& weapon);
/// Whether the player has a real gun in hand.
bool HoldsRealGun(const Ref<FPSPlayer>& player);

}  // namespace tessera
