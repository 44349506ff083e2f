/*
 * Passes one hit on to up to three kinds of component on the struck object and returns those it
 * found.
 */
#include "game/levels/objects/blastable.h"

#include "game/levels/objects/breakable_object.h"
#include "game/levels/objects/explosive_object.h"
#include "game/levels/objects/mine_explosion.h"

namespace tessera {

std::tuple<Ref<BreakableObject>, Ref<ExplosiveObject>, Ref<MineExplosion>> HurtBlastable(Object& struck, float damage) {
    // The three checks are independent: an object with two of these parts deals the full damage to
    // each.
    const Ref<BreakableObject> breakable = struck.Get<BreakableObject>();
    if (breakable) breakable->ApplyDamage(damage);
    const Ref<ExplosiveObject> explosive = struck.Get<ExplosiveObject>();
    if (explosive) explosive->Damage(damage);
    const Ref<MineExplosion> mine = struck.Get<MineExplosion>();
    if (mine) mine->ApplyDamage(damage);
    return {breakable, explosive, mine};
}

}  // namespace tessera
