/*
 * Simulates particles and turns them into sprites in world space. Once a frame `AdvanceAll` flies
 * each running emitter's particles, drops those that are too old or covered, lets `RunRound`
 * release new ones and then sees whether the object is to end. `Begin` sets the clock, the burst
 * and the debt that `RunRound` works off. Particles are kept in the object's space with `follow`
 * and in world space without it, and whatever reads or moves them must heed which it is.
 */
#include "engine/particles/particle_emitter.h"

#include "engine/blocks/block_world.h"

#include "engine/scene/running_list.h"
#include "engine/scene/runtime.h"

namespace tessera {
namespace {

constexpr Vec3 kGravity{0, -9.81f, 0};
constexpr float kShortestRound = 0.01f;
constexpr float kPrewarmStep = 0.05f;
constexpr float kLongestPrewarm = 30;

/// Hands each emitter the seed of its own stream.
struct EmitterSeeds {
    Rng rng{~Random::RunSeed()};
};

// Example: three stops at t = 0.75 give place 1.5, halfway between the second and the third. At t
// = 1 the upper index is held at the last stop, which is then mixed with itself.
template <class T>
T OverLife(const std::vector<T>& stops, float t, T neutral) {
    if (stops.empty()) return neutral;
    const float place = Clamp01(t) * (Size(stops) - 1);
    const int stop = ToInt(place);
    return Lerp(stops[stop], stops[std::min(stop + 1, Size(stops) - 1)], place - stop);
}

/// Evenly spread over the directions within `degrees` of `axis`.
Vec3 InCone(Rng& rng, Vec3 axis, float degrees) {
    // Equal slices of a sphere's height have equal area, so the cosine is drawn evenly; drawing
    // the angle evenly would crowd directions round the axis. At 180 degrees the range is -1 to 1,
    // the whole sphere.
    const float along = rng.Range(std::cos(Radians(std::min(degrees, 180.0f))), 1.0f);
    const float around = rng.Range(0.0f, 2 * kPi);
    // Rounding may take the difference just below 0, whose root would be NaN.
    const float aside = std::sqrt(std::max(1 - along * along, 0.0f));
    return TurnBetween(kUp, axis) * Vec3(aside * std::cos(around), along, aside * std::sin(around));
}

}  // namespace

void ParticleEmitter::Describe(Type<ParticleEmitter>& type) {
    using Self = ParticleEmitter;
    type.Runs(Order::Engine, Phase::Create);
    type.Field("playOnEnable", &Self::playOnEnable).Field("loop", &Self::loop).Field("prewarm", &Self::prewarm);
    type.Field("realTime", &Self::realTime).Field("delay", &Self::delay).Field("duration", &Self::duration);
    type.Field("rate", &Self::rate).Field("burst", &Self::burst).Field("maxParticles", &Self::maxParticles);
    type.Field("whenDone", &Self::whenDone).Field("box", &Self::box).Field("radius", &Self::radius);
    type.Field("direction", &Self::direction).Field("spread", &Self::spread).Field("lifetime", &Self::lifetime);
    type.Field("speed", &Self::speed)
        .Field("size", &Self::size)
        .Field("angle", &Self::angle)
        .Field("spin", &Self::spin);
    type.Field("tints", &Self::tints)
        .Field("colorOverLife", &Self::colorOverLife)
        .Field("sizeOverLife", &Self::sizeOverLife);
    type.Field("gravity", &Self::gravity)
        .Field("wind", &Self::wind)
        .Field("drag", &Self::drag)
        .Field("follow", &Self::follow);
    type.Field("openSkyOnly", &Self::openSkyOnly);
    type.Field("look", &Self::look).Field("texture", &Self::texture).Field("additive", &Self::additive);
    type.Field("glow", &Self::glow).Field("stretch", &Self::stretch);
    type.State("playing", &Self::playing).State("particleCount", &Self::particleCount);
    type.Method("Play", &Self::Play)
        .Method("Stop", &Self::Stop)
        .Method("Clear", &Self::Clear)
        .Method("Emit", &Self::Emit);
    type.AfterRead(&Self::Check);
}
TESSERA_CLASS(ParticleEmitter);
TESSERA_STAGE(Stage::Particles, ParticleEmitter::AdvanceAll);

// `CollectSprites` divides by the lifetime and `RunRound` wraps its clock at the duration, so
// neither may be 0.
void ParticleEmitter::Check() {
    if (duration < kShortestRound) throw Error("the duration must be at least {} seconds", kShortestRound);
    if (lifetime.x <= 0 || lifetime.y < lifetime.x) throw Error("the lifetime must be above 0, the least one first");
}

void ParticleEmitter::OnCreate() {
    rng_ = Rng(PerRun<EmitterSeeds>().rng.Next());
}

void ParticleEmitter::OnEnable() {
    RunningList<ParticleEmitter>::Add(*this);
    if (playOnEnable) Begin();
}

void ParticleEmitter::OnDisable() {
    RunningList<ParticleEmitter>::Remove(*this);
    particles_.clear();
    // With `played_` forgotten, an emitter that is switched on again without `playOnEnable` does
    // not count as played out in `EndIfDone`.
    emitting_ = played_ = false;
}

void ParticleEmitter::Play() {
    for (const Ref<ParticleEmitter>& emitter : object().GetAllBelow<ParticleEmitter>()) {
        if (!emitter->running()) continue;
        // With a delay and no prewarming the clock is still below 0 after this, so the burst
        // waits.
        emitter->Begin();
        // The burst leaves at once: one emitter serves all the hits of a shotgun, moved and played for each.
        emitter->RunRound(0);
    }
}

void ParticleEmitter::Stop() {
    for (const Ref<ParticleEmitter>& emitter : object().GetAllBelow<ParticleEmitter>()) emitter->emitting_ = false;
}

void ParticleEmitter::Clear() {
    for (const Ref<ParticleEmitter>& emitter : object().GetAllBelow<ParticleEmitter>()) emitter->particles_.clear();
}

void ParticleEmitter::Emit(int count) {
    if (!running()) return;
    // The cap bounds the loop for a huge count, whose surplus `Release` would turn away one by
    // one.
    for (int i = 0; i < std::min(count, maxParticles); ++i) Release(0);
}

void ParticleEmitter::Begin() {
    emitting_ = burstDue_ = played_ = true;
    clock_ = -delay;
    owed_ = 0;
    if (!prewarm || !loop) return;
    // Covers the delay and the longest lifetime, by when the first particles have died. A delay of
    // 1 and lifetimes up to 2 take 3 seconds, about 60 steps; the limit holds it to about 600.
    for (float t = 0; t < std::min(delay + lifetime.y, kLongestPrewarm); t += kPrewarmStep) Advance(kPrewarmStep);
}

void ParticleEmitter::AdvanceAll() {
    RunningList<ParticleEmitter>::ForEach([](ParticleEmitter& emitter) {
        emitter.Advance(emitter.realTime ? Time::RealDelta() : Time::Delta());
        emitter.EndIfDone();
    });
}

void ParticleEmitter::Advance(float seconds) {
    // The old ones fly before new ones are released: `Release` has already flown each newcomer by
    // its own age, and here it would move twice.
    for (Particle& particle : particles_) Fly(particle, seconds);
    std::erase_if(particles_,
                  [&](const Particle& particle) { return particle.age >= particle.lifetime || Covered(particle); });
    if (emitting_) RunRound(seconds);
}

void ParticleEmitter::RunRound(float seconds) {
    // Time spent in the delay earns no particles: going from -0.02 to 0.03 counts as 0.03 seconds.
    const float before = std::max(clock_, 0.0f);
    clock_ += seconds;
    if (clock_ < 0) return;
    if (std::exchange(burstDue_, false)) Emit(burst);

    // Without `loop`, time past the end of the round earns nothing. Example: at a rate of 20, 0.12
    // seconds earn 2.4; two leave, aged 1.4 / 20 = 0.07 and 0.4 / 20 = 0.02, and 0.4 is carried
    // over. The upper limit keeps a long frame from piling up more than the emitter can hold.
    owed_ = std::min(owed_ + rate * ((loop ? clock_ : std::min(clock_, duration)) - before), maxParticles + 1.0f);
    // Each is as old as it would be had it left on time, so that a stream does not come in clumps.
    while (owed_ >= 1) Release(--owed_ / rate);

    if (clock_ < duration) return;
    clock_ = Wrap(clock_, duration);
    // The next round's burst is only armed here and leaves at the next call. Without `loop`
    // nothing more is released, and those in the air live out.
    emitting_ = burstDue_ = loop;
}

void ParticleEmitter::Release(float age) {
    if (particleCount() >= maxParticles) return;
    const Vec3 inBox{rng_.Range(-0.5f, 0.5f), rng_.Range(-0.5f, 0.5f), rng_.Range(-0.5f, 0.5f)};
    const Vec3 heading = InCone(rng_, direction, spread);
    Particle particle{.position = inBox * box + rng_.InSphere() * radius,
                      .velocity = heading * Draw(speed),
                      .axis = rng_.Direction(),
                      .tint = AtOrEmpty(tints, rng_.Range(0, Size(tints))),
                      .age = 0,
                      .lifetime = Draw(lifetime),
                      .size = Draw(size),
                      .angle = Draw(angle),
                      .spin = Draw(spin)};
    // Placed in the world once, so later moves of the object no longer reach the particle. With
    // `follow`, `CollectSprites` applies the transform instead.
    if (!follow) {
        particle.position = transform().PointToWorld(particle.position);
        particle.velocity = transform().DirectionToWorld(particle.velocity) * Magnification();
        particle.size *= Magnification();
    }
    Fly(particle, age);
    if (!Covered(particle)) particles_.push_back(particle);
}

bool ParticleEmitter::Covered(const Particle& particle) const {
    return openSkyOnly && BlockWorld::Covered(follow ? transform().PointToWorld(particle.position) : particle.position);
}

void ParticleEmitter::Fly(Particle& particle, float seconds) const {
    const Vec3 pull = kGravity * gravity + wind;
    particle.velocity += (follow ? transform().DirectionToLocal(pull) : pull) * seconds;
    // Dividing slows but cannot reverse: with a drag of 4, half a second leaves a third of the
    // speed, where subtracting drag * seconds of it would turn it round.
    particle.velocity /= 1 + std::max(drag, 0.0f) * seconds;
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
    particle.age += seconds;
}

void ParticleEmitter::EndIfDone() {
    // `played_` spares an object whose emitter has never begun. Waiting out a delay counts as
    // playing, so a late emitter below holds the end back too.
    if (whenDone == Ending::Stay || !played_ || playing()) return;
    if (std::ranges::any_of(object().GetAllBelow<ParticleEmitter>(),
                            [](const auto& other) { return other->playing(); })) {
        return;
    }
    if (whenDone == Ending::Hide) object().SetActive(false);
    if (whenDone == Ending::Destroy) Destroy(object());
}

float ParticleEmitter::Magnification() const {
    const Vec3 scale = glm::abs(transform().scale());
    return std::max({scale.x, scale.y, scale.z});
}

void ParticleEmitter::CollectSprites(std::vector<ParticleSprite>& sprites) const {
    if (particles_.empty()) return;
    const Mat4 toWorld = follow ? transform().matrix() : Mat4(1);
    const float magnification = follow ? Magnification() : 1;
    for (const Particle& particle : particles_) {
        const float t = particle.age / particle.lifetime;
        // A tail never reaches back past the place where the particle set out.
        const Vec3 tail = -particle.velocity * std::min(stretch, particle.age);
        // The fourth component of 1 lets the matrix shift the position; `Mat3` leaves that shift
        // out of the tail, which is a difference of places.
        sprites.push_back({.position = toWorld * Vec4(particle.position, 1),
                           .tail = Mat3(toWorld) * tail,
                           .size = particle.size * magnification * OverLife(sizeOverLife, t, 1.0f),
                           .angle = particle.angle,
                           .axis = particle.axis,
                           .color = particle.tint * OverLife(colorOverLife, t, kWhite)});
    }
}

}  // namespace tessera
