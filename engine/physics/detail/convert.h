/*
 * Translates vectors, rotations, poses and boxes between the engine's math types and Bullet's. The
 * two order a quaternion differently: Bullet's constructor takes w last and glm's takes it first,
 * so the components are passed one by one.
 */
#pragma once

#include "engine/math/rotation.h"
#include "engine/math/shapes.h"
#include "engine/physics/detail/tree.h"

namespace tessera::detail {

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline btQuaternion ToBullet(Quat q) {
    return {q.x, q.y, q.z, q.w};
}
inline btTransform ToBullet(Vec3 position, Quat rotation) {
    return btTransform(ToBullet(rotation), ToBullet(position));
}

inline Vec3 FromBullet(const btVector3& v) {
    return Vec3(v.x(), v.y(), v.z());
}
inline Quat FromBullet(const btQuaternion& q) {
    return Quat(glm::dquat(q.w(), q.x(), q.y(), q.z()));
}
inline Bounds FromBullet(const Aabb& box) {
    return {FromBullet(box.Mins()), FromBullet(box.Maxs())};
}

}  // namespace tessera::detail
