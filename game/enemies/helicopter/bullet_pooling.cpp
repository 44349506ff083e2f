/*
 * Builds three fixed lists on the first frame and lends objects from them by their active flag
 * alone. A caller asks a getter for a free object and hands it to `WakeAt`; switching the object
 * off again returns it. Until the first frame has run, the lists are empty and the getters give
 * nothing.
 */
#include "game/enemies/helicopter/bullet_pooling.h"

#include "engine/scene/spawn.h"

namespace tessera {

void BulletPooling::Describe(Type<BulletPooling>& type) {
    type.Field("helicopterBullet", &BulletPooling::helicopterBullet);
    type.Field("bulletPoolNumber", &BulletPooling::bulletPoolNumber);
    type.Field("helicopterBomb", &BulletPooling::helicopterBomb)
        .Field("bombPoolNumber", &BulletPooling::bombPoolNumber);
    type.Field("explosionPrefab", &BulletPooling::explosionPrefab);
    type.Field("explosionPoolNumber", &BulletPooling::explosionPoolNumber);
    type.State("bulletList", &BulletPooling::bulletList).State("bombList", &BulletPooling::bombList);
    type.State("explosionList", &BulletPooling::explosionList);
    type.Method("GetBullet", &BulletPooling::GetBullet).Method("GetBomb", &BulletPooling::GetBomb);
    type.Method("GetExplosion", &BulletPooling::GetExplosion);
}
TESSERA_CLASS(BulletPooling);

void BulletPooling::OnFirstFrame() {
    bulletList = Fill(helicopterBullet, bulletPoolNumber);
    bombList = Fill(helicopterBomb, bombPoolNumber);
    explosionList = Fill(explosionPrefab, explosionPoolNumber);
}

// No template, or a count of 0, gives an empty list, so its getter finds nothing.
std::vector<Ref<Object>> BulletPooling::Fill(const Ref<Object>& original, int count) {
    std::vector<Ref<Object>> list;
    if (!original) return list;
    // Copies keep the template's state, so an inactive template gives a pool of free objects.
    for (int made = 0; made < count; ++made) list.push_back(Spawn(original));
    return list;
}

void BulletPooling::WakeAt(const Ref<Object>& pooled, const Transform& at) {
    // Checked here as well, because the rotation is written before the other overload makes its
    // own check.
    if (!pooled) return;
    pooled->transform().SetRotation(at.rotation());
    WakeAt(pooled, at.position());
}

void BulletPooling::WakeAt(const Ref<Object>& pooled, Vec3 position) {
    if (!pooled) return;
    pooled->transform().SetPosition(position);
    pooled->SetActive(true);
}

// Finding an object does not reserve it: two calls with no `WakeAt` between them give the same
// one. Entries whose object is gone are skipped.
Ref<Object> BulletPooling::FirstFree(const std::vector<Ref<Object>>& list) {
    for (const Ref<Object>& pooled : list) {
        if (pooled && !pooled->active()) return pooled;
    }
    return {};
}

}  // namespace tessera
