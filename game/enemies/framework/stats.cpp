/*
 * Keeps a health value and tells others as it falls. `Damage` raises the amount by the power-ups,
 * lowers the health, and then runs its listeners, the slow motion and the floating number in that
 * order. Listeners run inside the call and may change the health, so the later steps read it
 * afresh.
 */
#include "game/enemies/framework/stats.h"

#include "engine/base/strings.h"
#include "engine/math/random.h"
#include "engine/scene/spawn.h"
#include "engine/widgets/text/text.h"
#include "game/core/locator.h"
#include "game/enemies/enemy_common.h"
#include "game/enemies/framework/head_shot.h"
#include "game/levels/difficulty/dynamic_difficulty_manager.h"
#include "game/levels/power_up.h"
#include "game/player/fps_player.h"

namespace tessera {
namespace {

constexpr float kBulletBonus = 0.25f;
constexpr float kBulletRipBonus = 0.5f;
/// One chance in this many that a nearly lethal hit slows time.
constexpr int kSlowMotionOdds = 5;
constexpr int kSlowMotionDraw = 3;
constexpr float kNumberSeconds = 0.4f;
constexpr std::string_view kDamageCanvas = "DamageCanvas";

}  // namespace

void Stats::Describe(Type<Stats>& type) {
    type.Field("health", &Stats::health).Field("maxHealth", &Stats::maxHealth);
    type.Field("CBTprefab", &Stats::CBTprefab).Field("hShot", &Stats::hShot).State("player", &Stats::player);
    type.State("Health", &Stats::Health).State("Alive", &Stats::Alive);
    type.State("MaxHealth", &Stats::MaxHealth, &Stats::SetMaxHealth);
    type.Method("Set", &Stats::Set).Method("Damage", &Stats::Damage);
    type.Method("RecalculateDifficulty", &Stats::RecalculateDifficulty);
}
TESSERA_CLASS(Stats);

void Stats::OnFirstFrame() {
    Set();
    player = Locator::Get<FPSPlayer>();
}

void Stats::Set() {
    const Ref<DynamicDifficultyManager> difficulty = DynamicDifficultyManager::Instance();
    // `maxHealth` stays without the factor, so calling this again does not compound it: 100 at
    // difficulty 1.5 gives 150 each time.
    health = difficulty ? maxHealth * difficulty->GetDifficulty() : maxHealth;
}

void Stats::RecalculateDifficulty() {
    RescaleForDifficulty(health);
}

void Stats::Damage(float amount, Vec3 attackDirection, Vec3 attackPosition) {
    if (health == 0) return;
    // The bonuses add up before they multiply: two of the first and one of the second give 1 + 0.5
    // + 0.5 = 2, so a hit of 10 does 20.
    amount *= 1 + kBulletBonus * static_cast<float>(PowerUp::bullet()) +
              kBulletRipBonus * static_cast<float>(PowerUp::bulletRIP());
    // Stops at exactly 0, which the test above and `Alive` compare with.
    health = std::max(health - amount, 0.0f);
    events.onDamageTaken();
    RequestSlowMotion(amount);
    if (health == 0) events.onNoMoreHealth();
    if (!onDamage_.empty()) {
        onDamage_(amount, attackDirection, attackPosition);
        InitCBT(ToText(amount));
    }
}

// Passes a hit that did more than the health it left: 35 out of 60 leaves 25 and qualifies, 20
// leaves 40 and does not.
void Stats::RequestSlowMotion(float amount) {
    // The listeners of the hit may have healed or killed; what counts is the health left now.
    if (amount <= health) return;
    const bool lucky = Random::Range(0, kSlowMotionOdds) == kSlowMotionDraw;
    if ((lucky || (hShot && hShot->isHeadShot)) && player) player->SlowMo();
}

void Stats::InitCBT(const std::string& text) {
    if (!CBTprefab) return;
    const Ref<Object> number = Spawn(CBTprefab);
    if (const Ref<Object> canvas = object().FindChild(kDamageCanvas)) number->SetParent(canvas, Keep::World);
    const Transform& shape = CBTprefab->transform();
    // Parenting kept the world pose; writing the prefab's local pose afterwards puts the number
    // where the prefab has it, relative to the canvas.
    number->transform().SetLocalPosition(shape.localPosition());
    number->transform().SetLocalScale(shape.localScale());
    number->transform().SetLocalRotation(shape.localRotation());
    if (const Ref<Text> words = number->GetBelow<Text>()) words->text = text;
    Destroy(number, kNumberSeconds);
    Log::Info("displaydamage");
}

}  // namespace tessera
