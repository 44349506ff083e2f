/*
 * Runs the self-checks on what an object is: its component names, its recognized type, its prefab
 * details, and the result of converting an old enemy onto a new one. Each builds its answer from
 * the live object and compares it with an expected value set on the check, or, for the conversion,
 * with a prepared object. Empty object references end a check without a report.
 */
#include "game/leveldata/converters/converter.h"
#include "game/leveldata/proxy_extensions.h"
#include "game/leveldata/selfcheck/checks.h"
#include "game/leveldata/selfcheck/integration_test_ex.h"

namespace tessera {
namespace {

/// Gives objects their names back when it ends, however the check went.
class NamesKept {
public:
    // Every reference must be set, because each name is read without a check. The loop reads
    // `objects_`, as the parameter has already been moved from.
    explicit NamesKept(std::vector<Ref<Object>> objects) : objects_(std::move(objects)) {
        for (const Ref<Object>& object : objects_) names_.push_back(object->name());
    }
    ~NamesKept() {
        for (std::size_t i = 0; i < objects_.size(); ++i) {
            if (objects_[i]) objects_[i]->SetName(names_[i]);
        }
    }
    // A copy would put the names back a second time when it ended, undoing any renaming done in
    // between.
    NamesKept(const NamesKept&) = delete;
    NamesKept& operator=(const NamesKept&) = delete;

private:
    std::vector<Ref<Object>> objects_;
    std::vector<std::string> names_;
};

}  // namespace

void TestConvertingC10EnemyToC16Enemy::Describe(Type<TestConvertingC10EnemyToC16Enemy>& type) {
    type.Field("c10enemy", &TestConvertingC10EnemyToC16Enemy::c10enemy);
    type.Field("c16host", &TestConvertingC10EnemyToC16Enemy::c16host);
    type.Field("c16expected", &TestConvertingC10EnemyToC16Enemy::c16expected);
}
TESSERA_CLASS(TestConvertingC10EnemyToC16Enemy);

void TestConvertingC10EnemyToC16Enemy::OnFirstFrame() {
    if (!c10enemy || !c16host || !c16expected) return;
    // Taken after the null checks and before anything is renamed. Being a local, it gives the
    // names back after the report, while the other values pasted onto `c16host` stay.
    const NamesKept names({c10enemy, c16host, c16expected});

    // `host` is a named object because the converter takes it and `converted` is held by reference
    // up to the paste. The proxy of `c10enemy` is a temporary that ends with the next statement.
    GameObjectProxy host(*c16host);
    const GameObjectProxy& converted = C10toC16Enemy::ConvertC10ToC16Enemy(GameObjectProxy(*c10enemy), host);
    converted.PasteProxyObjectsIntoComponents(*c16host);
    // With equal names, a difference in name alone cannot decide the comparison.
    c16expected->SetName(c16host->name());

    const bool passed = GameObjectExtension::Matches(*c16host, c16expected.get(), true);
    IntegrationTestEx::ReportIfPasses(*c16host, *c16expected, passed);
}

void TestGetComponentNames::Describe(Type<TestGetComponentNames>& type) {
    type.Field("expectedComponentNames", &TestGetComponentNames::expectedComponentNames);
    type.Field("subject", &TestGetComponentNames::subject);
}
TESSERA_CLASS(TestGetComponentNames);

void TestGetComponentNames::OnFirstFrame() {
    if (!subject) return;
    const std::vector<std::string> names = GameObjectProxy(*subject).GetComponentNames();
    // Order and count matter as well as spelling: the same names in another order do not pass.
    IntegrationTestEx::ReportIfPasses(expectedComponentNames, names, names == expectedComponentNames);
}

void TestIdentityOfGameObject::Describe(Type<TestIdentityOfGameObject>& type) {
    type.Field("target", &TestIdentityOfGameObject::target);
    type.Field("expectedType", &TestIdentityOfGameObject::expectedType);
}
TESSERA_CLASS(TestIdentityOfGameObject);

void TestIdentityOfGameObject::OnFirstFrame() {
    if (!target) return;
    IntegrationTestEx::PassIfEqual(expectedType, GameObjectIdentifier().Identify(*target));
}

void GetPrefabInfo::Describe(Type<GetPrefabInfo>& type) {
    type.Field("subject", &GetPrefabInfo::subject).Field("expectedDetails", &GetPrefabInfo::expectedDetails);
}
TESSERA_CLASS(GetPrefabInfo);

void GetPrefabInfo::OnFirstFrame() {
    if (!subject) return;
    PrefabDetails details;
    details.SetDetailsForPrefabOfObject(*subject);
    IntegrationTestEx::PassIfEqual(expectedDetails, details);
}

}  // namespace tessera
