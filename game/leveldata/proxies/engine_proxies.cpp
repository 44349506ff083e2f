/*
 * Settles which settings of the engine's components go into level data, and gives the transform
 * and rigidbody proxies their constructors, text and hashes. The Describe functions fix the stored
 * names and their order, which the JSON form follows. No copy or paste hooks are defined here; the
 * two constructors that take a component call the copy directly. `ToString` and `GetHashCode`
 * build on the local `TextOf` and `HashOf` overloads, which are picked by argument type.
 */
#include "game/leveldata/proxies/engine_proxies.h"

#include <functional>

#include "engine/base/strings.h"
#include "game/leveldata/proxy_extensions.h"

namespace tessera {
namespace {

// The standard hash gives 0.0 and -0.0 the same value, in step with `==`, which calls them equal.
std::size_t HashOf(float value) {
    return std::hash<float>()(value);
}

// The shifts make the order of the components count. XOR alone ignores order, so (1, 2, 3) and (3,
// 2, 1) would hash alike. `std::size_t` is unsigned, so the bits shifted out are simply dropped.
std::size_t HashOf(Vec3 v) {
    return HashOf(v.x) ^ (HashOf(v.y) << 2) ^ (HashOf(v.z) >> 2);
}

// The same scheme, with a shift of its own for `w`: left unshifted, it would cancel `x` out
// whenever the two are equal.
std::size_t HashOf(Quat q) {
    return HashOf(q.x) ^ (HashOf(q.y) << 2) ^ (HashOf(q.z) >> 2) ^ (HashOf(q.w) >> 1);
}

std::string TextOf(Vec3 v) {
    return fmt::format("({}, {}, {})", ToText(v.x), ToText(v.y), ToText(v.z));
}

// The components print in the order x, y, z, w, so the scalar part comes last.
std::string TextOf(Quat q) {
    return fmt::format("({}, {}, {}, {})", ToText(q.x), ToText(q.y), ToText(q.z), ToText(q.w));
}

}  // namespace

void TransformProxy::Describe(Type<TransformProxy>& type) {
    type.Extends<ComponentProxy>();
    type.Field("position", &TransformProxy::position).Field("rotation", &TransformProxy::rotation);
    type.Field("scale", &TransformProxy::scale);
}
TESSERA_CLASS(TransformProxy);

// Takes the values as given, without normalising the rotation. In `position(position)` the outer
// name is the member and the inner one the parameter.
TransformProxy::TransformProxy(Vec3 position, Quat rotation, Vec3 scale)
    : position(position), rotation(rotation), scale(scale) {}

// The members already hold their defaults when the body runs, so the copy writes over a complete
// proxy.
TransformProxy::TransformProxy(Transform& transform) {
    CopyComponentValuesIntoProxy(transform);
}

std::string TransformProxy::ToString() const {
    return fmt::format("[TransformProxy] Pos: {}, Rot: {}, Scale: {}", TextOf(position), TextOf(rotation),
                       TextOf(scale));
}

std::size_t TransformProxy::GetHashCode() const {
    return HashOf(rotation) ^ HashOf(position) ^ HashOf(scale);
}

// All three parts must match. Closeness does not carry over from pair to pair: with x at 0,
// 0.000008 and 0.000016, the first equals the second and the second the third, but the first and
// third are more than 1e-5 apart.
bool operator==(const TransformProxy& a, const TransformProxy& b) {
    return SamePlacement(a.position, b.position) && SamePlacement(a.rotation, b.rotation) &&
           SamePlacement(a.scale, b.scale);
}

void RigidbodyProxy::Describe(Type<RigidbodyProxy>& type) {
    type.Extends<ComponentProxy>();
    type.Field("mass", &RigidbodyProxy::mass).Field("drag", &RigidbodyProxy::drag);
    type.Field("angularDrag", &RigidbodyProxy::angularDrag).Field("gravity", &RigidbodyProxy::gravity);
    type.Field("isKinematic", &RigidbodyProxy::isKinematic);
}
TESSERA_CLASS(RigidbodyProxy);

RigidbodyProxy::RigidbodyProxy(float mass, float drag, float angularDrag, bool gravity, bool isKinematic)
    : mass(mass), drag(drag), angularDrag(angularDrag), gravity(gravity), isKinematic(isKinematic) {}

RigidbodyProxy::RigidbodyProxy(Rigidbody& rigidbody) {
    CopyComponentValuesIntoProxy(rigidbody);
}

std::string RigidbodyProxy::ToString() const {
    return fmt::format("[RigidbodyProxy] Mass: {}, Drag: {}, angularDrag: {}, gravity: {}, isKinematic: {}",
                       ToText(mass), ToText(drag), ToText(angularDrag), ToText(gravity), ToText(isKinematic));
}

// Equal proxies get equal hashes, since the defaulted `==` compares these same numbers exactly.
// Two bodies that differ only in a flag share a hash, and it takes `==` to tell them apart.
std::size_t RigidbodyProxy::GetHashCode() const {
    return HashOf(mass) ^ HashOf(drag) ^ HashOf(angularDrag);
}

void BoxColliderProxy::Describe(Type<BoxColliderProxy>& type) {
    type.Extends<ComponentProxy>();
    type.Field("isTrigger", &BoxColliderProxy::isTrigger).Field("center", &BoxColliderProxy::center);
    type.Field("size", &BoxColliderProxy::size);
}
TESSERA_CLASS(BoxColliderProxy);

void SphereColliderProxy::Describe(Type<SphereColliderProxy>& type) {
    type.Extends<ComponentProxy>();
    type.Field("isTrigger", &SphereColliderProxy::isTrigger).Field("center", &SphereColliderProxy::center);
    type.Field("radius", &SphereColliderProxy::radius);
}
TESSERA_CLASS(SphereColliderProxy);

void CapsuleColliderProxy::Describe(Type<CapsuleColliderProxy>& type) {
    using Self = CapsuleColliderProxy;
    type.Extends<ComponentProxy>();
    type.Field("isTrigger", &Self::isTrigger).Field("center", &Self::center).Field("radius", &Self::radius);
    type.Field("height", &Self::height).Field("direction", &Self::direction);
}
TESSERA_CLASS(CapsuleColliderProxy);

// Only the two flags are stored; the collision mesh is not part of the proxy.
void MeshColliderProxy::Describe(Type<MeshColliderProxy>& type) {
    type.Extends<ComponentProxy>();
    type.Field("convex", &MeshColliderProxy::convex).Field("isTrigger", &MeshColliderProxy::isTrigger);
}
TESSERA_CLASS(MeshColliderProxy);

void CharacterControllerProxy::Describe(Type<CharacterControllerProxy>& type) {
    using Self = CharacterControllerProxy;
    type.Extends<ComponentProxy>();
    type.Field("slopeLimit", &Self::slopeLimit).Field("center", &Self::center).Field("radius", &Self::radius);
    type.Field("height", &Self::height).Field("stepOffset", &Self::stepOffset);
}
TESSERA_CLASS(CharacterControllerProxy);

// Covers how the source plays, not what it plays: no clip is among the fields.
void AudioSourceProxy::Describe(Type<AudioSourceProxy>& type) {
    using Self = AudioSourceProxy;
    type.Extends<ComponentProxy>();
    type.Field("mute", &Self::mute).Field("bypassEffects", &Self::bypassEffects);
    type.Field("bypassListenerEffects", &Self::bypassListenerEffects)
        .Field("bypassReverbZones", &Self::bypassReverbZones);
    type.Field("playOnAwake", &Self::playOnAwake).Field("loop", &Self::loop).Field("priority", &Self::priority);
    type.Field("volume", &Self::volume).Field("pitch", &Self::pitch).Field("spatialBlend", &Self::spatialBlend);
    type.Field("reverbZoneMix", &Self::reverbZoneMix).Field("dopplerLevel", &Self::dopplerLevel);
    type.Field("rolloffMode", &Self::rolloffMode).Field("minDistance", &Self::minDistance);
    type.Field("maxDistance", &Self::maxDistance).Field("spread", &Self::spread);
}
TESSERA_CLASS(AudioSourceProxy);

// Holds the agent's settings only. A destination or a path under way is not stored, so neither
// survives a trip through level data.
void NavMeshAgentProxy::Describe(Type<NavMeshAgentProxy>& type) {
    using Self = NavMeshAgentProxy;
    type.Extends<ComponentProxy>();
    type.Field("radius", &Self::radius).Field("height", &Self::height).Field("baseOffset", &Self::baseOffset);
    type.Field("speed", &Self::speed)
        .Field("angularSpeed", &Self::angularSpeed)
        .Field("acceleration", &Self::acceleration);
    type.Field("stoppingDistance", &Self::stoppingDistance).Field("autoBraking", &Self::autoBraking);
    type.Field("obstacleAvoidanceType", &Self::obstacleAvoidanceType)
        .Field("avoidancePriority", &Self::avoidancePriority);
    type.Field("autoTraverseOffMeshLink", &Self::autoTraverseOffMeshLink).Field("autoRepath", &Self::autoRepath);
    type.Field("areaMask", &Self::areaMask);
}
TESSERA_CLASS(NavMeshAgentProxy);

// The body position is all that is kept; no controller, parameter or playing state goes along.
void AnimatorProxy::Describe(Type<AnimatorProxy>& type) {
    type.Extends<ComponentProxy>().Field("bodyPosition", &AnimatorProxy::bodyPosition);
}
TESSERA_CLASS(AnimatorProxy);

void MeshFilterProxy::Describe(Type<MeshFilterProxy>& type) {
    type.Extends<ComponentProxy>().Field("mesh", &MeshFilterProxy::mesh);
}
TESSERA_CLASS(MeshFilterProxy);

// Materials are not among the fields, so a renderer's look has to come from elsewhere.
void MeshRendererProxy::Describe(Type<MeshRendererProxy>& type) {
    type.Extends<ComponentProxy>();
    type.Field("receiveShadows", &MeshRendererProxy::receiveShadows);
    type.Field("useLightProbes", &MeshRendererProxy::useLightProbes);
}
TESSERA_CLASS(MeshRendererProxy);

}  // namespace tessera
