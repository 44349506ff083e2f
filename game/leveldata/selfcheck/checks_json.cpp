/*
 * Checks at first frame that level data text reads back as the same proxies that the scene's own
 * objects give. Each component builds a proxy, or a group of them, from live objects, reads
 * `desiredResult` into the same proxy type, and hands both to `IntegrationTestEx::PassIfEqual`. A
 * mismatch logs nothing, so a missing log entry is the sign of failure.
 */
#include "game/leveldata/containers/game_object_proxy_group.h"
#include "game/leveldata/level_data_json.h"
#include "game/leveldata/proxies/engine_proxies.h"
#include "game/leveldata/selfcheck/checks.h"
#include "game/leveldata/selfcheck/integration_test_ex.h"

namespace tessera {

void SerializeGameObject::Describe(Type<SerializeGameObject>& type) {
    type.Field("testObject", &SerializeGameObject::testObject);
    type.Field("desiredResult", &SerializeGameObject::desiredResult);
}
TESSERA_CLASS(SerializeGameObject);

void SerializeGameObject::OnFirstFrame() {
    // Without an object the check ends silently, which in the log looks the same as a failed
    // comparison.
    if (!testObject) return;
    const GameObjectProxy proxy(*testObject);
    IntegrationTestEx::PassIfEqual(ReadLevelData<GameObjectProxy>(desiredResult, LevelDataOptions::TypeHinting), proxy);
}

void SerializeTransform::Describe(Type<SerializeTransform>& type) {
    type.Field("testObject", &SerializeTransform::testObject);
    type.Field("desiredResult", &SerializeTransform::desiredResult);
}
TESSERA_CLASS(SerializeTransform);

void SerializeTransform::OnFirstFrame() {
    if (!testObject) return;
    const TransformProxy expected(*testObject);
    // The live proxy comes first here, so it is printed as "Expected"; the other two checks put
    // the parsed text first.
    IntegrationTestEx::PassIfEqual(expected, ReadLevelData<TransformProxy>(desiredResult, LevelDataOptions::None));
}

void TestSerializeEnemyGroupProxy::Describe(Type<TestSerializeEnemyGroupProxy>& type) {
    type.Field("enemies", &TestSerializeEnemyGroupProxy::enemies);
    type.Field("desiredResult", &TestSerializeEnemyGroupProxy::desiredResult);
}
TESSERA_CLASS(TestSerializeEnemyGroupProxy);

void TestSerializeEnemyGroupProxy::OnFirstFrame() {
    const GameObjectProxyGroup group(enemies);
    IntegrationTestEx::PassIfEqual(ReadLevelData<GameObjectProxyGroup>(desiredResult, LevelDataOptions::TypeHinting),
                                   group);
}

}  // namespace tessera
