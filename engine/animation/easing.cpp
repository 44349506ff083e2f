#include "engine/animation/easing.h"

#include "engine/math/scalar.h"

namespace tessera {
namespace {

/// A fall and three hops, each half as long as the one before, under one gravity.
float Bounce(float t) {
    float halfHop = 1 / 2.75f;
    const float gravity = 1 / (halfHop * halfHop);
    float fromTop = t;
    for (int hop = 0; hop < 3 && fromTop > halfHop; ++hop) {
        fromTop -= 1.5f * halfHop;
        halfHop /= 2;
    }
    return 1 - gravity * (halfHop * halfHop - fromTop * fromTop);
}

}  // namespace

float Ease(Easing easing, float t) {
    if (t <= 0 || t >= 1) return Clamp01(t);
    constexpr float kOvershoot = 1.7f;
    const float left = 1 - t;
    switch (easing) {
        case Easing::Linear: return t;
        case Easing::In: return t * t;
        case Easing::Out: return 1 - left * left;
        case Easing::Back: return 1 + left * left * (kOvershoot - (kOvershoot + 1) * left);
        case Easing::Bounce: return Bounce(t);
        case Easing::Step: return 0;
        default: return t * t * (3 - 2 * t);
    }
}

}  // namespace tessera
