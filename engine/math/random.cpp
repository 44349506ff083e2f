/*
 * Shapes the raw 64-bit draws of `Rng` into ranges, points and rotations, and keeps one stream per
 * run behind `Random`, together with the seed that started it.
 */
#include "engine/math/random.h"

#include "engine/base/per_run.h"

namespace tessera {
namespace {

struct RunStream {
    std::uint64_t seed = 0;
    Rng rng;
};

/// A point inside the unit ball of a vector's dimension.
template <class V>
V InBall(Rng& rng) {
    V point;
    do {
        // Draws from the enclosing cube until a point falls inside the ball, so the number of
        // draws varies. Zero is refused because callers normalize the result.
        for (int axis = 0; axis < V::length(); ++axis) point[axis] = rng.Range(-1.0f, 1.0f);
    } while (glm::dot(point, point) > 1 || point == V());
    return point;
}

}  // namespace

float Rng::Range(float min, float max) {
    constexpr std::uint32_t kSteps = (1 << 24) - 1;
    const double fraction = static_cast<double>(Next() & kSteps) / kSteps;
    return static_cast<float>(min + (static_cast<double>(max) - min) * fraction);
}

int Rng::Range(int min, int max) {
    if (max <= min) return min;
    // Taken in 64 bits, since the span of two ints can reach 4294967295, which an int cannot hold.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

Vec2 Rng::InCircle() {
    return InBall<Vec2>(*this);
}

Vec3 Rng::InSphere() {
    return InBall<Vec3>(*this);
}

Vec3 Rng::Direction() {
    return glm::normalize(InSphere());
}

Quat Rng::Rotation() {
    // Normalizing an even spread in the 4D ball favours no rotation.
    const Vec4 point = glm::normalize(InBall<Vec4>(*this));
    return {point.w, point.x, point.y, point.z};
}

void Random::Seed(std::uint64_t seed) {
    PerRun<RunStream>() = {seed, Rng(seed)};
}

std::uint64_t Random::RunSeed() {
    return PerRun<RunStream>().seed;
}

Rng& Random::Stream() {
    return PerRun<RunStream>().rng;
}

}  // namespace tessera
