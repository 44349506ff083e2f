/*
 * Small helpers for enemy code that keep no state of their own; KillOutright and
 * RescaleForDifficulty do nothing where the component or manager they look up is absent.
 */
#include "game/enemies/enemy_common.h"

#include "engine/math/random.h"
#include "game/enemies/framework/stats.h"
#include "game/enemies/soldier/character_damage.h"
#include "game/levels/difficulty/dynamic_difficulty_manager.h"

namespace tessera {

Routine HitFlash(std::function<void(Color)> paint, std::function<void()> restore) {
    paint(kRed);
    co_await Seconds(kHitFlashSeconds);
    restore();
}

void KillOutright(Object& enemy) {
    if (const Ref<Stats> stats = enemy.Get<Stats>()) stats->Damage(stats->MaxHealth(), {}, {});
    if (const Ref<CharacterDamage> character = enemy.Get<CharacterDamage>()) {
        character->ApplyDamage(character->hitPoints, {}, {});
    }
}

Vec3 AimNearPlayer(Vec3 player, float distance, float spreadDegrees) {
    // At distance 10 and 45 degrees the spread is 10, so a draw of -1 and 1 aims 10 units off
    // along x and 10 up.
    const float spread = distance * std::tan(Radians(spreadDegrees));
    const int across = Random::Range(-1, 2);
    const int up = Random::Range(-1, 2);
    return player + Vec3{spread * static_cast<float>(across), spread * static_cast<float>(up), 0};
}

void RescaleForDifficulty(float& value) {
    if (const Ref<DynamicDifficultyManager> difficulty = DynamicDifficultyManager::Instance()) {
        // A value of 100 under a previous factor of 2 and a current one of 3 becomes 150.
        value = value / difficulty->GetPreviousDifficulty() * difficulty->GetDifficulty();
    }
}

void WarnUnlessTaken(bool taken, const Object& enemy, std::string_view message) {
    if (!taken) Log::Warning("nothing on {} takes \"{}\"", enemy.name(), message);
}

}  // namespace tessera
