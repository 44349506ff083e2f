/*
 * Builds a scene in which a rule uses the camera, the agent, the sound, the clips and the
 * particles from its own OnCreate, then checks that every one of those calls took effect. The rule
 * stands first in its object, and the camera and the navigation mesh belong to a later object, so
 * creation in written order would fail.
 */
#include "engine/animation/clip_player.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/particles/particle_emitter.h"
#include "engine/render/camera.h"
#include "tests/support/scene_test.h"

namespace tessera {
namespace {

/// A rule that is written above the parts that it uses as it wakes.
class EarlyRiser : public Component {
public:
    Ref<Camera> camera;
    bool sentOff = false;

    static void Describe(Type<EarlyRiser>&) {}

private:
    void OnCreate() override {
        camera = Camera::Main();
        sentOff = Get<NavMeshAgent>()->HeadFor({12, 1, 12});
        Get<AudioSource>()->Play();
        Get<ClipPlayer>()->Play("draw");
        Get<ParticleEmitter>()->Emit(3);
    }
};
TESSERA_CLASS(EarlyRiser);

using WakingTest = SceneTest;

TEST_F(WakingTest, TheEnginesComponentsAreReadyBeforeAnyRuleWakes) {
    const Ref<Object> object = Build(R"([
        {"position": [4, 1, 4], "components": {"EarlyRiser": {}, "NavMeshAgent": {}, "ParticleEmitter": {},
            "AudioSource": {"clip": "ambience/wind", "playOnAwake": false},
            "ClipPlayer": {"autoplay": true, "clips": {"clips": {"idle": {"length": 1}, "draw": {"length": 1}}}}}},
        {"components": {"Camera": {}, "NavigationMesh": {}, "BlockWorld": {"world": {"size": [16, 16, 16],
            "palettes": ["nature"], "steps": [{"fill": "stone", "from": [0, 0, 0], "to": [15, 0, 15]}]}}}}])");
    EXPECT_TRUE(object->Get<EarlyRiser>()->camera);
    EXPECT_TRUE(object->Get<EarlyRiser>()->sentOff);
    // With playOnAwake off, the sound can come only from the rule's Play.
    EXPECT_TRUE(object->Get<AudioSource>()->playing());
    // Autoplay is on as well, so "draw" shows that it did not replace the clip which the rule
    // chose.
    EXPECT_EQ(object->Get<ClipPlayer>()->playingClip(), "draw");
    EXPECT_EQ(object->Get<ParticleEmitter>()->particleCount(), 3);
}

}  // namespace
}  // namespace tessera
