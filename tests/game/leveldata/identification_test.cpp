/*
 * Stages objects with chosen component lists and checks which RecognizedType the identifier gives
 * each one. One table builds real objects from scene text and identifies both the object and a
 * proxy copied from it, and the other writes bare level data and reads it back through the JSON
 * reader. Both paths end in the same identifier, which compares the whole ordered list of
 * component names. Identifying also logs the chain it saw, so the log is part of what is checked
 * here.
 */
#include "game/leveldata/identification.h"

#include "game/leveldata/game_object_proxy.h"
#include "game/leveldata/level_data_json.h"
#include "tests/support/scene_test.h"

namespace tessera {
namespace {

using enum RecognizedType;

/// Objects built with exactly these components, in this order after the transform.
class IdentificationTest : public SceneTest {
protected:
    // Takes the members of the components object without its outer braces, since the format string
    // supplies them: each doubled brace prints as one, and the single pair in the middle is the
    // argument. The object is destroyed before returning, so no row of a table leaves anything in
    // the scene for the next.
    RecognizedType IdentifyStaged(std::string_view components) {
        const Ref<Object> object = Build(fmt::format(R"({{"name": "Staged", "components": {{{}}}}})", components));
        const RecognizedType live = identifier.Identify(*object);
        // The proxy is made while the object is still alive, and a mismatch only records a
        // failure, so the caller still gets the live answer to compare with its own expectation.
        EXPECT_EQ(identifier.Identify(GameObjectProxy(*object)), live) << "a copy identifies as its original";
        DestroyNow(object);
        return live;
    }

    // The test framework builds a new fixture for each test, so no identifier is carried from one
    // test to another.
    GameObjectIdentifier identifier;
};

// Neighbouring rows differ by little on purpose. BoxCollider, Rigidbody, WeaponPickupC17 gives
// C17WeaponPickup, and one trailing Spin makes it C18WeaponPickup. BoxCollider, WeaponPickup,
// Rigidbody holds a pickup in the middle instead of at the end and is C10WeaponPickup. A change
// that ignores order or extra components breaks several rows at once.
TEST_F(IdentificationTest, LiveObjectsIdentifyByTheirExactComponentChain) {
    const struct {
        std::string_view components;
        RecognizedType expected;
    } staged[] = {
        {R"("CharacterController": {}, "AI": {}, "CharacterDamage": {}, "NPCAttack": {}, "AudioSource": {})", C10Enemy},
        {R"("NavMeshAgent": {}, "BoxCollider": {}, "Enemy": {}, "EnemyStateMachine": {}, "EnemyWeapon": {},
            "Stats": {}, "AudioSource": {}, "Rigidbody": {})",
         C18Enemy},
        {R"("BoxCollider": {}, "WeaponPickup": {}, "Rigidbody": {})", C10WeaponPickup},
        {R"("BoxCollider": {}, "Rigidbody": {}, "WeaponPickupC17": {})", C17WeaponPickup},
        {R"("BoxCollider": {}, "Rigidbody": {}, "WeaponPickupC17": {}, "Spin": {})", C18WeaponPickup},
        {R"("BoxCollider": {}, "AmmoPickup": {}, "Rigidbody": {}, "MeshFilter": {}, "MeshRenderer": {})",
         C10AmmoPickup},
        {R"("BoxCollider": {}, "Rigidbody": {}, "AmmoPickupC17": {}, "MeshFilter": {}, "MeshRenderer": {})",
         C17AmmoPickup},
        {R"("BoxCollider": {}, "AmmoPickup": {}, "Rigidbody": {})", C10AmmoPickupStyle2},
        // The second style of the C17 box has this very list, and comes later.
        {R"("BoxCollider": {}, "Rigidbody": {}, "AmmoPickupC17": {})", C20AmmoPickup},
        {R"("MeshFilter": {}, "MeshRenderer": {}, "HealthPickup": {}, "Rigidbody": {}, "BoxCollider": {})",
         C10HealthPickup},
        {R"("HealthPickup": {}, "Rigidbody": {}, "BoxCollider": {})", C20HealthPickup},
        {R"("MeshFilter": {}, "MeshRenderer": {}, "MeshCollider": {}, "Rigidbody": {}, "AudioSource": {},
            "ExplosiveObject": {})",
         C10ExplosiveBarrel},
        {R"("MeshFilter": {}, "MeshRenderer": {}, "MeshCollider": {}, "Rigidbody": {}, "AudioSource": {},
            "ExplosiveObject": {}, "Stats": {})",
         C16ExplosiveBarrelType2},
        {R"("Animator": {}, "Rigidbody": {}, "BoxCollider": {}, "NavMeshAgent": {}, "SpiderbotController": {},
            "ExplosiveObject": {}, "Stats": {}, "AudioSource": {})",
         C18_1SpiderBot},
        {R"("NavMeshAgent": {}, "BoxCollider": {}, "ExplosiveObject": {}, "Enemy": {}, "EnemyStateMachine": {},
            "Stats": {}, "AudioSource": {}, "Rigidbody": {})",
         C18aSpiderBot},
        {R"("AudioSource": {}, "ExplosiveObject": {}, "CharacterController": {}, "AI": {})", C10SpiderBot},
        {R"("RemoveBody": {})", C10Ragdoll},
        // One component more, one fewer, or two swapped: no generation has that list.
        {R"("HealthPickup": {}, "Rigidbody": {}, "BoxCollider": {}, "Spin": {})", Unrecognized},
        {R"("HealthPickup": {}, "Rigidbody": {})", Unrecognized},
        {R"("Rigidbody": {}, "HealthPickup": {}, "BoxCollider": {})", Unrecognized},
    };
    for (const auto& [components, expected] : staged) {
        EXPECT_EQ(IdentifyStaged(components), expected) << components;
    }
    // The warnings logged while staging are taken out and dropped, as their text is not under
    // test.
    TakeLog(LogLevel::Warning);
}

/// Level data that names these components, with no settings.
GameObjectProxy Written(const GameObjectIdentifier::Names& names) {
    // Entries are joined by hand: the comma goes before each entry except the first, which is
    // known by the string still being empty. An empty list of names therefore gives an empty
    // array, not a missing one.
    std::string components;
    for (const std::string& name : names) {
        components +=
            fmt::format(R"({}{{"name": "{}", "ignored": true, "proxy": null}})", components.empty() ? "" : ",", name);
    }
    // Only the names count for identification, so each entry is marked ignored and its proxy is
    // null.
    return ReadLevelData<GameObjectProxy>(fmt::format(R"({{"name": "Written", "components": [{}]}})", components),
                                          LevelDataOptions::TypeHinting);
}

// The first row names the same components as the live C18Enemy above, yet is expected to be
// C16Enemy. The plain name NavMeshAgent in text must therefore stay distinct from what a live
// agent counts as. The last two rows fix the edges: an empty list is Unrecognized, and so is a
// list starting with a lower-case transform, though RemoveBody alone on a live object makes a
// C10Ragdoll.
TEST_F(IdentificationTest, LevelDataThatNamesThePlainAgentIdentifiesAsTheGenerationsThatOnlyTextCanHold) {
    const struct {
        GameObjectIdentifier::Names names;
        RecognizedType expected;
    } lists[] = {
        {{"Transform", "NavMeshAgent", "BoxCollider", "Enemy", "EnemyStateMachine", "EnemyWeapon", "Stats",
          "AudioSource", "Rigidbody"},
         C16Enemy},
        {{"Transform", "Animator", "Rigidbody", "BoxCollider", "NavMeshAgent", "SpiderbotController", "ExplosiveObject",
          "Stats", "AudioSource"},
         C18SpiderBot},
        {{"Transform", "NavMeshAgent", "BoxCollider", "ExplosiveObject", "Enemy", "EnemyStateMachine", "Stats",
          "AudioSource", "Rigidbody"},
         C16SpiderBot},
        {{"Transform", "NavMeshAgent", "BoxCollider", "ExplosiveObject", "Enemy", "EnemyStateMachine", "Stats",
          "AudioSource"},
         C16_3SpiderBot},
        {{}, Unrecognized},
        {{"transform", "RemoveBody"}, Unrecognized},
    };
    for (const auto& [names, expected] : lists) {
        EXPECT_EQ(identifier.Identify(Written(names)), expected) << testing::PrintToString(names);
    }
    // The first entry belongs to the first row. Each name is followed by a space and one more
    // comes before the closing tags, hence the two spaces after Rigidbody.
    const std::vector<std::string> chain = TakeLog(LogLevel::Info);
    // Stops the test here if nothing was logged, because front() on an empty vector is undefined.
    ASSERT_FALSE(chain.empty());
    EXPECT_EQ(chain.front(),
              "<color=blue><b>Component Chain: Transform NavMeshAgent BoxCollider Enemy EnemyStateMachine EnemyWeapon "
              "Stats AudioSource Rigidbody  </b></color> ");
}

TEST_F(IdentificationTest, TheOldShotgunIsAnOldWeaponPickupBecauseItsOwnListMisspellsTheBody) {
    EXPECT_EQ(IdentifyStaged(R"("BoxCollider": {}, "WeaponPickup": {}, "Rigidbody": {})"), C10WeaponPickup);
    // A copy leaves its rigid body without settings, and still counts it.
    const Ref<Object> pickup = Build(R"({"name": "Shotgun",
        "components": {"BoxCollider": {}, "WeaponPickup": {}, "Rigidbody": {}}})");
    const GameObjectProxy copy(*pickup);
    // The list of components can be absent, so it is checked before the next line reaches into it.
    // The rigid body was written last, which makes it the back of the list.
    ASSERT_TRUE(copy.components);
    EXPECT_TRUE(copy.components->back().ignored);
    EXPECT_EQ(identifier.Identify(copy), C10WeaponPickup);
}

}  // namespace
}  // namespace tessera
