#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace tessera {

/// The bullets, bombs and explosions of a helicopter or a drone, made once when the level starts and used again and
/// again. A pooled object is free while it is inactive.
///
/// The pooled objects lie at the top of the level, not under the helicopter, so the shots in flight outlive it; the
/// getters read nothing but the lists, which stay readable once the pool's own object is gone.
class BulletPooling : public Component {
public:
    Ref<Object> helicopterBullet;
    int bulletPoolNumber = 0;
    Ref<Object> helicopterBomb;
    int bombPoolNumber = 0;
    Ref<Object> explosionPrefab;
    int explosionPoolNumber = 0;

    std::vector<Ref<Object>> bulletList;
    std::vector<Ref<Object>> bombList;
    std::vector<Ref<Object>> explosionList;

    static void Describe(Type<BulletPooling>& type);

    /// The first free one in the order they were made; nothing when all are out.
    Ref<Object> GetBullet() const { return FirstFree(bulletList); }
    Ref<Object> GetBomb() const { return FirstFree(bombList); }
    Ref<Object> GetExplosion() const { return FirstFree(explosionList); }

    /// Takes a pooled object out: places it where `at` stands, turned as `at` is, and only then wakes it, so that it
    /// starts from there. Nothing happens without one.
    static void WakeAt(const Ref<Object>& pooled, const Transform& at);
    /// The same at `position`, turned as it was.
    static void WakeAt(const Ref<Object>& pooled, Vec3 position);

private:
    void OnFirstFrame() override;

    static std::vector<Ref<Object>> Fill(const Ref<Object>& original, int count);
    static Ref<Object> FirstFree(const std::vector<Ref<Object>>& list);
};

}  // namespace tessera
