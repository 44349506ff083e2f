#pragma once

#include <vector>

#include "engine/assets/texture.h"
#include "engine/math/random.h"
#include "engine/scene/component.h"

namespace tessera {

/// The limits of a random number. It is written as `[least, most]`, or as one number.
using Between = Vec2;

/// One particle as it is to be drawn, in world space.
struct ParticleSprite {
    Vec3 position;
    /// Of a streak: from `position`, its head, to the end of its tail.
    Vec3 tail;
    /// A billboard's or cube's side, or a streak's width.
    float size = 0;
    /// In degrees: a billboard turns in the picture, a cube about `axis`.
    float angle = 0;
    Vec3 axis = kUp;
    Color color;
};

/// Gives off and moves particles (docs/formats/particles.md). They are only for looks: they touch nothing, and draw on
/// a random stream of their own. `RunningList<ParticleEmitter>` holds the emitters to draw.
class ParticleEmitter : public Component {
public:
    enum class Look { Billboard, Streak, Cube };
    enum class Ending { Stay, Hide, Destroy };

    static void Describe(Type<ParticleEmitter>& type);

    bool playOnEnable = true;
    bool loop = true;
    /// Starts a looping effect as if it had long been running.
    bool prewarm = false;
    bool realTime = false;
    float delay = 0;
    /// Seconds in one round.
    float duration = 1;
    /// Particles a second.
    float rate = 0;
    /// Particles at the start of each round.
    int burst = 0;
    int maxParticles = 256;
    /// What becomes of the object once this emitter and those below it have played out.
    Ending whenDone = Ending::Stay;

    /// Particles start within a box of this size, widened by `radius` all round.
    Vec3 box;
    float radius = 0;
    Vec3 direction = kUp;
    /// Degrees by which they may stray from `direction`; 180 is every way.
    float spread = 0;

    Between lifetime{1};
    Between speed{1};
    Between size{0.2f};
    /// In degrees, and degrees a second.
    Between angle;
    Between spin;
    /// Each particle takes one at random.
    std::vector<Color> tints;
    /// Factors, spread evenly from birth to death.
    std::vector<Color> colorOverLife;
    std::vector<float> sizeOverLife;

    /// A share of the world's; negative rises.
    float gravity = 0;
    /// An acceleration in world space.
    Vec3 wind;
    /// How fast speed is lost: to about a third in 1 / `drag` seconds.
    float drag = 0;
    /// Whether particles move along with the object, or stay behind in the world.
    bool follow = false;
    /// Weather: a particle is gone once a block of the world stands over it, so that none falls in under a roof.
    bool openSkyOnly = false;

    Look look = Look::Billboard;
    /// Without one, particles are plain squares.
    Shared<Texture> texture;
    /// Adds light instead of covering what is behind.
    bool additive = false;
    /// Keeps its full brightness in any light, as additive particles always do.
    bool glow = false;
    /// A streak is as long as the way it travels in this many seconds.
    float stretch = 0.05f;

    /// These three act on the emitters below this one as well. Playing starts a new round and keeps the particles that
    /// are in the air; stopping lets them live out.
    void Play();
    void Stop();
    void Clear();
    /// Gives off particles now, playing or not.
    void Emit(int count);

    /// Whether it still gives off particles or has any left.
    bool playing() const { return emitting_ || !particles_.empty(); }
    int particleCount() const { return Size(particles_); }
    /// Appends its particles, oldest first.
    void CollectSprites(std::vector<ParticleSprite>& sprites) const;

    /// Moves every running emitter on by one frame.
    static void AdvanceAll();

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        Vec3 axis;
        Color tint;
        float age, lifetime, size, angle, spin;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void Check();
    void Begin();
    void Advance(float seconds);
    void RunRound(float seconds);
    void Release(float age);
    void Fly(Particle& particle, float seconds) const;
    bool Covered(const Particle& particle) const;
    void EndIfDone();
    float Draw(Between limits) { return rng_.Range(limits.x, limits.y); }
    /// The object's scale acts on sizes and speeds alike.
    float Magnification() const;

    std::vector<Particle> particles_;
    Rng rng_;
    bool emitting_ = false;
    bool burstDue_ = false;
    bool played_ = false;
    /// Seconds into the round; negative during the delay.
    float clock_ = 0;
    /// The fraction of a particle that the rate has built up.
    float owed_ = 0;
};

}  // namespace tessera
