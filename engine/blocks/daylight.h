#pragma once

#include "engine/reflect/type.h"

namespace tessera {

/// The light that is baked into a world.
struct Daylight {
    Vec3 sunFrom{0.55f, 0.7f, -0.45f};  ///< The direction in which the sun stands.
    Color sun{0.58f, 0.5f, 0.33f};
    Color ambient{0.56f, 0.6f, 0.7f};    ///< In the shade under the open sky.
    Color indoors{0.24f, 0.23f, 0.24f};  ///< Where no light arrives.

    static void Describe(Type<Daylight>& type) {
        type.Field("sunFrom", &Daylight::sunFrom).Field("sun", &Daylight::sun);
        type.Field("ambient", &Daylight::ambient).Field("indoors", &Daylight::indoors);
    }
};

}  // namespace tessera
