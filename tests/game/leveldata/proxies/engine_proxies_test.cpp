/*
 * Checks that the proxies of engine components carry settings from a live component to another and
 * compare properly. The main test takes each component of a fully set object through a copy and a
 * paste onto a bare one. The others cover what that trip would not show: world placement for
 * transforms, tolerance in comparison, text and hash forms, and components of the wrong class.
 */
#include "game/leveldata/proxies/engine_proxies.h"
#include "tests/game/leveldata/proxies/proxy_test.h"

namespace tessera {
namespace {

class EngineProxiesTest : public ProxyTest {};

TEST_F(EngineProxiesTest, CopyPasteCopyOfEachComponentGivesAnEqualProxy) {
    // The object is inactive, so the components can be given settings without being put to work in
    // the scene.
    const Ref<Object> source = Build(R"({"name": "Source", "active": false, "components": {
        "Rigidbody": {"mass": 3, "drag": 0.5, "angularDrag": 0.25, "useGravity": false, "isKinematic": true},
        "BoxCollider": {"isTrigger": true, "center": [1, 2, 3], "size": [4, 5, 6]},
        "SphereCollider": {"center": [0, 1, 0], "radius": 2.5},
        "CapsuleCollider": {"isTrigger": true, "center": [0, 1, 0], "radius": 0.25, "height": 3, "direction": 2},
        "MeshCollider": {"convex": true, "isTrigger": true},
        "CharacterController": {"slopeLimit": 30, "center": [0, 1, 0], "radius": 0.4, "height": 1.8,
                                "stepOffset": 0.5},
        "AudioSource": {"mute": true, "bypassEffects": true, "bypassListenerEffects": true, "bypassReverbZones": true,
                        "playOnAwake": false, "loop": true, "priority": 7, "volume": 0.5, "pitch": 1.5,
                        "spatialBlend": 1, "reverbZoneMix": 0.25, "dopplerLevel": 2, "rolloffMode": "Linear",
                        "minDistance": 2, "maxDistance": 40, "spread": 90},
        "NavMeshAgent": {"radius": 0.3, "height": 1.5, "baseOffset": 0.1, "speed": 5, "angularSpeed": 90,
                         "acceleration": 12, "stoppingDistance": 1, "autoBraking": false,
                         "obstacleAvoidanceType": "Low", "avoidancePriority": 20, "autoTraverseOffMeshLink": false,
                         "autoRepath": false, "areaMask": 5},
        "Animator": {"bodyPosition": [0, 0.9, 0.1]},
        "MeshFilter": {"mesh": "sphere"},
        "MeshRenderer": {"receiveShadows": false, "useLightProbes": false}},
      "position": [1, 2, 3], "euler": [0, 90, 0], "scale": [2, 2, 2]})");
    // Holds the same classes with no settings, so what arrives here has come through a proxy. A
    // class added to the source must be added here as well, since the loop dereferences what Get
    // finds.
    const Ref<Object> target = Build(R"({"name": "Target", "active": false, "components": {
        "Rigidbody": {}, "BoxCollider": {}, "SphereCollider": {}, "CapsuleCollider": {}, "MeshCollider": {},
        "CharacterController": {}, "AudioSource": {}, "NavMeshAgent": {}, "Animator": {}, "MeshFilter": {},
        "MeshRenderer": {}}})");
    // The list includes the transform, so the position, turn and scale of the source make the trip
    // too.
    for (const Ref<Component>& component : source->components()) {
        ExpectCopyPasteCopyEqual(*component, *target->Get(ClassOf(*component)));
    }
}

// The parent is moved, turned and doubled in size, so local and world values of the child differ.
// Its local height of 2, for example, is 4 in the world. Its scale is still copied as 3, 1, 1,
// without the parent's factor of 2.
TEST_F(EngineProxiesTest, ATransformTravelsInWorldPlacementButLocalScale) {
    const Ref<Object> parent = Build(R"({"name": "Parent", "position": [10, 0, 0], "euler": [0, 90, 0],
        "scale": [2, 2, 2], "children": [{"name": "Child", "position": [1, 2, 3], "euler": [30, 0, 0],
                                           "scale": [3, 1, 1]}]})");
    Transform& child = parent->FindChild("Child")->transform();
    TransformProxy copied(child);
    EXPECT_THAT(copied.position, IsNear(child.position(), 1e-5f));
    EXPECT_EQ(copied.scale, Vec3(3, 1, 1));

    // This object has no parent, so a world placement pasted into it is also its local one. The
    // reference outlives the Ref that Build returns and relies on the scene keeping the object.
    Transform& root = Build(R"({"name": "Root"})")->transform();
    copied.PasteProxyValuesIntoComponent(root);
    EXPECT_THAT(root.position(), IsNear(child.position(), 1e-5f));
    // The dot product of two unit quaternions is 1 when they are the same, so a value just below 1
    // allows for rounding in the parent's turn.
    EXPECT_GT(glm::dot(root.rotation(), child.rotation()), 0.99999f);
    EXPECT_EQ(root.localScale(), Vec3(3, 1, 1));
    EXPECT_TRUE(TransformProxy(root).Equals(&copied));
}

// For a transform, a difference of a millionth in position or scale still counts as equal, while a
// ten-thousandth or one degree of turn does not. A rigid body is compared exactly: a mass of
// 1.000001f is a different float from 1 and makes it unequal.
TEST_F(EngineProxiesTest, OnlyTransformsCompareApproximately) {
    const Quat turned = FromEuler({0, 45, 0});
    const TransformProxy placed({1, 2, 3}, turned, Vec3(1));
    EXPECT_TRUE(TransformProxy({1, 2, 3.000001f}, turned, Vec3(1)).Equals(&placed));
    EXPECT_TRUE(TransformProxy({1, 2, 3}, turned, {1, 1.000001f, 1}).Equals(&placed));
    EXPECT_FALSE(TransformProxy({1, 2, 3.0001f}, turned, Vec3(1)).Equals(&placed));
    EXPECT_FALSE(TransformProxy({1, 2, 3}, FromEuler({0, 46, 0}), Vec3(1)).Equals(&placed));

    // These are also the values of a default proxy, which the next line depends on.
    const RigidbodyProxy body(1, 0, 0.05f, true, false);
    EXPECT_TRUE(RigidbodyProxy().Equals(&body));
    EXPECT_FALSE(RigidbodyProxy(1.000001f, 0, 0.05f, true, false).Equals(&body));
    EXPECT_FALSE(RigidbodyProxy(1, 0, 0.05f, true, true).Equals(&body));
}

// Equals takes a pointer to any proxy, so it has to deal with null and with another class before
// it looks at values. A mesh is compared as an asset: none equals none, and loading sphere twice
// gives equal proxies.
TEST_F(EngineProxiesTest, ProxiesOfOtherClassesOrNoneAreNeverEqual) {
    const BoxColliderProxy box;
    const SphereColliderProxy sphere;
    EXPECT_FALSE(box.Equals(&sphere));
    EXPECT_FALSE(box.Equals(nullptr));
    EXPECT_TRUE(box.Equals(&box));

    MeshFilterProxy shows;
    MeshFilterProxy showsToo;
    EXPECT_TRUE(shows.Equals(&showsToo));
    shows.mesh = Assets::Load<Mesh>("sphere");
    EXPECT_FALSE(shows.Equals(&showsToo));
    showsToo.mesh = Assets::Load<Mesh>("sphere");
    EXPECT_TRUE(shows.Equals(&showsToo));
    showsToo.mesh = Assets::Load<Mesh>("box");
    EXPECT_FALSE(shows.Equals(&showsToo));

    // In text the mesh is its asset's name, which reads back as the very same mesh.
    MeshFilterProxy read;
    // Goes through actual text and back, so the mesh has to be found again from its name and not
    // from a pointer that was kept in the value.
    const Value written = Value::FromJson(Instance(TypeOf<MeshFilterProxy>(), &shows).Write().ToJson());
    EXPECT_EQ(written.ToJson(), R"({"mesh":"sphere"})");
    Instance(TypeOf<MeshFilterProxy>(), &read).Read(written);
    EXPECT_TRUE(read.Equals(&shows));
}

// Equal hashes do not mean equal proxies: the two bodies have both flags exchanged and still share
// a hash. Code that looks proxies up by hash must go on to compare them. Classes without a text
// form of their own give just their class name.
TEST_F(EngineProxiesTest, TransformsAndBodiesHaveATextFormAndAHashOfTheirValues) {
    EXPECT_EQ(RigidbodyProxy(2.5f, 0, 0.05f, true, false).ToString(),
              "[RigidbodyProxy] Mass: 2.5, Drag: 0, angularDrag: 0.05, gravity: True, isKinematic: False");
    EXPECT_EQ(RigidbodyProxy(2.5f, 0, 0.05f, true, false).GetHashCode(),
              RigidbodyProxy(2.5f, 0, 0.05f, false, true).GetHashCode());
    EXPECT_EQ(TransformProxy().ToString(), "[TransformProxy] Pos: (0, 0, 0), Rot: (0, 0, 0, 1), Scale: (1, 1, 1)");
    EXPECT_EQ(TransformProxy({1, 2, 3}, {}, Vec3(1)).GetHashCode(),
              TransformProxy({1, 2, 3}, {}, Vec3(1)).GetHashCode());
    EXPECT_EQ(BoxColliderProxy().ToString(), "BoxColliderProxy");
}

TEST_F(EngineProxiesTest, TransformsAndBodiesAreAlsoMadeStraightFromALiveComponent) {
    // The crate has no parent and no turn, so its world position is the one written here and an
    // empty rotation matches it. isKinematic is not mentioned and is expected to be off.
    const Ref<Object> crate = Build(R"({"active": false, "position": [4, 5, 6], "scale": [1, 2, 1],
        "components": {"Rigidbody": {"mass": 7, "drag": 0.5, "angularDrag": 1, "useGravity": false}}})");
    const RigidbodyProxy body(7, 0.5f, 1, false, false);
    EXPECT_TRUE(RigidbodyProxy(*crate->Get<Rigidbody>()).Equals(&body));
    const TransformProxy placement({4, 5, 6}, {}, {1, 2, 1});
    EXPECT_TRUE(TransformProxy(crate->transform()).Equals(&placement));
}

// Both calls return the component they were given, so callers can go on using the result whatever
// the class was. Neither side changes: the box keeps its size of 2 and the sphere proxy its radius
// of 9.
TEST_F(EngineProxiesTest, AComponentOfAnotherClassIsHandedBackUntouched) {
    BoxCollider& box =
        *Build(R"({"active": false, "components": {"BoxCollider": {"size": [2, 2, 2]}}})")->Get<BoxCollider>();
    SphereColliderProxy sphere;
    sphere.radius = 9;
    EXPECT_EQ(&sphere.PasteProxyValuesIntoComponent(box), &box);
    EXPECT_EQ(&sphere.CopyComponentValuesIntoProxy(box), &box);
    EXPECT_EQ(box.size(), Vec3(2));
    EXPECT_EQ(sphere.radius, 9);
}

}  // namespace
}  // namespace tessera
