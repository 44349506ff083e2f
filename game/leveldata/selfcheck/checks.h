#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "game/leveldata/component_proxy.h"
#include "game/leveldata/game_object_proxy.h"
#include "game/leveldata/identification.h"

namespace tessera {

// The level-data self-checks. A development scene places each beside the objects that it works on; it runs once, on
// its first frame, and reports a pass through `IntegrationTestEx`. A check that fails logs nothing.

/// Copies an object, reads the expected level data, and compares the two.
class SerializeGameObject : public Component {
public:
    Ref<Object> testObject;
    /// Level data with type hints.
    std::string desiredResult;

    static void Describe(Type<SerializeGameObject>& type);

private:
    void OnFirstFrame() override;
};

class SerializeTransform : public Component {
public:
    Ref<Transform> testObject;
    /// Plain level data.
    std::string desiredResult;

    static void Describe(Type<SerializeTransform>& type);

private:
    void OnFirstFrame() override;
};

/// Carries a `ComponentWithProperties` from one object to another through level data, and copies it again.
class TestCloneComponentWithPropertiesProxy : public Component {
public:
    Ref<Object> sourceObject;
    Ref<Object> destinationObject;
    /// A component class of the game, and which of the object's components of that class.
    std::string componentName;
    int componentIndex = 0;

    static void Describe(Type<TestCloneComponentWithPropertiesProxy>& type);

private:
    void OnFirstFrame() override;
};

/// The same for any component that has a proxy, whose class the level data names.
class TestCloneGenericComponent : public Component {
public:
    /// Holds a proxy as its base class, so that the text names the proxy's class.
    struct ComponentProxyHolder {
        Shared<ComponentProxy> proxy;

        static void Describe(Type<ComponentProxyHolder>& type);
    };

    Ref<Object> sourceObject;
    Ref<Object> destinationObject;
    std::string componentName;
    int componentIndex = 0;

    static void Describe(Type<TestCloneGenericComponent>& type);

private:
    void OnFirstFrame() override;
    /// Null when there is no proxy class for `componentName`.
    Shared<ComponentProxy> CreateProxyObjectFromComponentName() const;
};

/// Converts an old soldier onto a framework enemy, and compares it with one prepared as the result should be.
class TestConvertingC10EnemyToC16Enemy : public Component {
public:
    Ref<Object> c10enemy;
    Ref<Object> c16host;
    Ref<Object> c16expected;

    static void Describe(Type<TestConvertingC10EnemyToC16Enemy>& type);

private:
    void OnFirstFrame() override;
};

class TestGetComponentNames : public Component {
public:
    std::vector<std::string> expectedComponentNames;
    Ref<Object> subject;

    static void Describe(Type<TestGetComponentNames>& type);

private:
    void OnFirstFrame() override;
};

class TestIdentityOfGameObject : public Component {
public:
    Ref<Object> target;
    RecognizedType expectedType = RecognizedType::Unrecognized;

    static void Describe(Type<TestIdentityOfGameObject>& type);

private:
    void OnFirstFrame() override;
};

/// Whether a copy of one object would paste onto another.
class TestPastingGameObject : public Component {
public:
    Ref<Object> objectToCopy;
    Ref<Object> objectToPasteOnto;
    bool shouldBeCompatible = false;

    static void Describe(Type<TestPastingGameObject>& type);

private:
    void OnFirstFrame() override;
};

class TestSerializeEnemyGroupProxy : public Component {
public:
    std::vector<Ref<Object>> enemies;
    /// Level data with type hints.
    std::string desiredResult;

    static void Describe(Type<TestSerializeEnemyGroupProxy>& type);

private:
    void OnFirstFrame() override;
};

/// Pastes a copy of `subject` that went through level data onto `target`, and compares the two.
class CopyGameObjectUsingJSON : public Component {
public:
    Ref<Object> target;
    Ref<Object> subject;

    static void Describe(Type<CopyGameObjectUsingJSON>& type);

private:
    void OnFirstFrame() override;
};

/// Gives `subject` the placement of `target`, through level data, at the root of the scene.
class MatchTransforms : public Component {
public:
    Ref<Transform> subject;
    Ref<Transform> target;

    static void Describe(Type<MatchTransforms>& type);

private:
    void OnFirstFrame() override;
};

class GetPrefabInfo : public Component {
public:
    Ref<Object> subject;
    PrefabDetails expectedDetails;

    static void Describe(Type<GetPrefabInfo>& type);

private:
    void OnFirstFrame() override;
};

}  // namespace tessera
