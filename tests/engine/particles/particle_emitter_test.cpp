/*
 * Checks how many particles an emitter gives off, where they go and when an effect ends. Emitters
 * are built from JSON, time is stepped by hand, and the results are read as counts or as the
 * sprites the emitter would hand to drawing. Several tests call Emit or Play themselves with
 * playOnEnable off, so that the particles begin at a known moment.
 */
#include "engine/particles/particle_emitter.h"

#include "tests/support/scene_test.h"

namespace tessera {
namespace {

class ParticleTest : public SceneTest {
protected:
    // The fields go into the component, while the members describe the object around it, such as
    // its place or its children.
    Ref<ParticleEmitter> Emitter(const std::string& fields, const std::string& members = R"("name": "Effect")") {
        return Build("{" + members + R"(, "components": {"ParticleEmitter": {)" + fields + "}}}")
            ->Get<ParticleEmitter>();
    }

    static std::vector<ParticleSprite> Sprites(const Ref<ParticleEmitter>& emitter) {
        std::vector<ParticleSprite> sprites;
        emitter->CollectSprites(sprites);
        return sprites;
    }
};

TEST_F(ParticleTest, GivesOffTheRightNumberAtAnyFrameRate) {
    // Counts after 2.25 seconds. Rate 10 gives 22.5, so 22; with a delay of 1 and a duration of
    // 0.55 it gives 5.5, so 5. The looping burst has begun three rounds of 4, the single burst has
    // outlived its 2 seconds, and rate 500 stops at its limit of 30.
    const std::vector<std::pair<std::string, int>> cases{
        {R"("rate": 10, "lifetime": 9)", 22},
        {R"("rate": 10, "lifetime": 9, "loop": false, "duration": 0.55, "delay": 1)", 5},
        {R"("burst": 4, "lifetime": 9)", 12},
        {R"("burst": 4, "lifetime": 2, "loop": false)", 0},
        {R"("rate": 500, "lifetime": 9, "maxParticles": 30)", 30},
        {R"("burst": 4, "playOnEnable": false)", 0}};
    // Frames of 0.09 and 0.0075 seconds. At the short ones rate 10 gives less than a tenth of a
    // particle a frame, so the fractions must be carried over.
    for (const int frames : {25, 300}) {
        for (const auto& [fields, expected] : cases) {
            const auto emitter = Emitter(fields);
            Step(frames, 2.25 / frames);
            EXPECT_EQ(emitter->particleCount(), expected) << fields << " in " << frames << " frames";
        }
    }
}

TEST_F(ParticleTest, ParticlesStayBehindUnlessTheyFollow) {
    const std::string fields = R"("playOnEnable": false, "lifetime": 2, "size": 1, "direction": [0, 0, 1],
                                  "sizeOverLife": [1, 0], "colorOverLife": ["#ffffff", "#ffffff00"])";
    // The turn by 90 degrees points the direction from z to x, and the scale doubles both distance
    // and size.
    const std::string place = R"("euler": [0, 90, 0], "scale": 2)";
    const std::array emitters{Emitter(fields, place), Emitter(fields + R"(, "follow": true)", place)};
    for (const auto& emitter : emitters) {
        emitter->Emit(1);
        // Moved after the particle was born, so only the one that follows goes up by 5.
        emitter->transform().Move({0, 5, 0});
    }
    StepSeconds(1);
    for (const auto& emitter : emitters) {
        const ParticleSprite sprite = Sprites(emitter).at(0);
        EXPECT_THAT(sprite.position, IsNear(Vec3(2, emitter->follow ? 5 : 0, 0), 0.01f));
        // Halfway through its life the size has shrunk to 0.5, doubled by the scale to 1; the
        // alpha is halfway to zero as well.
        EXPECT_NEAR(sprite.size, 1, 0.01f);
        EXPECT_NEAR(sprite.color.a, 0.5f, 0.01f);
    }
}

TEST_F(ParticleTest, WeatherStaysOutFromUnderARoof) {
    // A roof over the west half of the ground, three blocks up.
    Build(R"({"components": {"BlockWorld": {"world": {"size": [10, 5, 10],
        "blocks": {"stone": {"texture": {"paint": [{"fill": "#808080"}]}}},
        "steps": [{"fill": "stone", "from": [0, 0, 0], "to": [9, 0, 9]},
                  {"fill": "stone", "from": [0, 3, 0], "to": [4, 3, 9]}]}}}})");
    struct Case {
        std::string_view what;
        Vec3 from;
        /// Moving west, under the roof after a second.
        float speed;
        // How many of the 3 particles are left with openSkyOnly on and off.
        int withCover, without;
    };
    const Case cases[] = {{"under the roof", {2.5f, 1.5f, 5}, 0, 0, 3},
                          {"out of doors", {7.5f, 1.5f, 5}, 0, 3, 3},
                          {"drifting in", {6, 1.5f, 5}, 2, 0, 3},
                          {"over the roof", {2.5f, 4.5f, 5}, 0, 3, 3}};
    for (const Case& c : cases) {
        for (const bool cover : {true, false}) {
            const std::string fields = fmt::format(R"("playOnEnable": false, "lifetime": 9, "speed": {},
                "direction": [-1, 0, 0], "openSkyOnly": {})",
                                                   c.speed, cover);
            const auto emitter =
                Emitter(fields, fmt::format(R"("position": [{}, {}, {}])", c.from.x, c.from.y, c.from.z));
            emitter->Emit(3);
            // Drifting at speed 2, the particle from x 6 gets to x 3 in this time, beneath the
            // roof. It starts in the open, so the cover has to be tested along the way and not
            // just at birth.
            StepSeconds(1.5f);
            EXPECT_EQ(emitter->particleCount(), cover ? c.withCover : c.without)
                << c.what << (cover ? "" : ", uncovered");
        }
    }
}

TEST_F(ParticleTest, EachPlayBurstsWhereTheObjectStandsAtThatMoment) {
    const auto emitter = Emitter(R"("playOnEnable": false, "loop": false, "burst": 1, "speed": 0)");
    for (const float x : {1.0f, 2.0f}) {
        emitter->transform().SetPosition({x, 0, 0});
        // Both plays happen before a single step, so each burst must take its position at once and
        // the second must not clear the first.
        emitter->Play();
    }
    Step();
    ASSERT_EQ(emitter->particleCount(), 2);
    // Speed 0 keeps the particles where they were born, which allows an exact comparison.
    EXPECT_EQ(Sprites(emitter)[0].position.x, 1);
    EXPECT_EQ(Sprites(emitter)[1].position.x, 2);
}

TEST_F(ParticleTest, AnEffectHidesOnceItsChildrenHavePlayedOutAndPlaysAgainWhenShown) {
    const auto flash = Emitter(R"("loop": false, "duration": 0.1, "burst": 1, "lifetime": 0.1, "whenDone": "Hide")",
                               R"("children": [{"components": {"ParticleEmitter": {"rate": 20, "lifetime": 0.5}}}])");
    StepSeconds(1);
    // The flash itself is long over, but its child loops and keeps the effect shown. Stopping the
    // parent stops the child too, whose last particles live on for up to 0.5 seconds.
    flash->Stop();
    StepSeconds(0.3f);
    // 0.3 seconds after the stop some of the child's particles remain; after 0.6 none can.
    EXPECT_TRUE(flash->object().active());
    StepSeconds(0.3f);
    EXPECT_FALSE(flash->object().active());

    flash->object().SetActive(true);
    Step();
    EXPECT_EQ(flash->particleCount(), 1);
}

TEST_F(ParticleTest, OnlyRealTimeEffectsMoveInAPause) {
    const auto frozen = Emitter(R"("rate": 10, "prewarm": true, "gravity": 1)");
    const auto lively = Emitter(R"("rate": 10, "realTime": true)");
    Time::SetScale(0);
    Step();
    const Vec3 before = Sprites(frozen).at(0).position;
    StepSeconds(0.55f);
    // The scaled clock never ran for this emitter, so the fall comes wholly from the prewarm.
    EXPECT_LT(before.y, -2);
    EXPECT_EQ(Sprites(frozen).at(0).position, before);
    // Rate 10 over 0.55 seconds and the one frame before it gives between 5 and 6.
    EXPECT_EQ(lively->particleCount(), 5);
}

TEST_F(ParticleTest, RepeatsFromTheSeedAndLeavesTheRulesRandomStreamAlone) {
    // The first number drawn from the seed. Each run restarts and must draw the same one after 30
    // frames of particles, which fails if the emitter uses this stream.
    const float undisturbed = Random::Fraction();
    const auto run = [&] {
        Restart();
        const auto emitter = Emitter(R"("rate": 60, "spread": 30)");
        Step(30);
        EXPECT_EQ(Random::Fraction(), undisturbed);
        // The spread of 30 is the largest angle from straight up, with a little room for rounding.
        for (const ParticleSprite& sprite : Sprites(emitter)) EXPECT_LE(Angle(sprite.position, kUp), 30.1f);
        return Sprites(emitter).at(0).position;
    };
    EXPECT_EQ(run(), run());
}

}  // namespace
}  // namespace tessera
