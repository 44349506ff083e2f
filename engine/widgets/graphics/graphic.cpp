/*
 * Registers the fields that graphics share, and offers the colour's opacity as a state of its own,
 * so that writing alpha leaves red, green and blue alone.
 */
#include "engine/widgets/graphics/graphic.h"

namespace tessera {

void Graphic::Describe(Type<Graphic>& type) {
    type.Field("color", &Graphic::color).Field("catchesPointers", &Graphic::catchesPointers);
    type.Field("outline", &Graphic::outline).Field("outlineWidth", &Graphic::outlineWidth);
    type.State(
        "alpha", [](const Graphic& self) { return self.color.a; },
        [](Graphic& self, float alpha) { self.color.a = alpha; });
}

}  // namespace tessera
