#pragma once

#include <functional>

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace tessera {

// What several kinds of enemy share: the red flash of a hit, the shot that finishes off a soldier of either kind, the
// aim near the player of a gun with a spread, the rescaling of a value when the difficulty changes, and the messages
// that some part of an enemy must take.

/// Game seconds that an enemy shows red after a hit.
inline constexpr float kHitFlashSeconds = 0.5f;

/// A hit's flash: `paint` turns the enemy's parts red at once, and `kHitFlashSeconds` of game time later `restore`
/// gives them back their own colours. A hit that comes meanwhile stops this flash and starts another.
Routine HitFlash(std::function<void(Color)> paint, std::function<void()> restore);

/// Finishes off a soldier of either kind, whatever the difficulty has made of its health: a framework soldier
/// (`Stats`) takes its full health, an older one (`CharacterDamage`) the hit points that it has left.
void KillOutright(Object& enemy);

/// Where a gun that is sure only within `spreadDegrees` aims at a player `distance` away: one of nine points, the
/// player's own among them, offset along the world's x and y by -1, 0 or 1 times the spread at that distance, drawn
/// x first.
Vec3 AimNearPlayer(Vec3 player, float distance, float spreadDegrees);

/// Keeps a value's share when the difficulty changes, from the previous difficulty's factor to the current one's. A
/// scene without a difficulty manager leaves it as it is.
void RescaleForDifficulty(float& value);

/// Warns when a message that some part of the enemy must take, as `taken` tells, reached none: a template that lacks
/// the part.
void WarnUnlessTaken(bool taken, const Object& enemy, std::string_view message);

}  // namespace tessera
