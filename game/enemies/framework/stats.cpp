#include "game/enemies/framework/stats.h"

namespace tessera {

void Stats::Describe(Type<Stats>& type) {
    type.Field("health", &Stats::health).Field("maxHealth", &Stats::maxHealth);
    type.State("Health", &Stats::Health).State("Alive", &Stats::Alive);
    type.State("MaxHealth", &Stats::MaxHealth, &Stats::SetMaxHealth);
    type.Method("Set", &Stats::Set).Method("Damage", &Stats::Damage);
}
TESSERA_CLASS(Stats);

void Stats::Set() {
    health = maxHealth;
}

void Stats::Damage(float amount, Vec3 attackDirection, Vec3 attackPosition) {
    if (!Alive()) return;
    health = std::max(health - amount, 0.0f);
    events.onDamageTaken();
    if (!Alive()) events.onNoMoreHealth();
    onDamage_(amount, attackDirection, attackPosition);
}

}  // namespace tessera
