/*
 * Connects a text's fields to two cached layouts, one for painting in the real rectangle and one
 * for measuring.
 */
#include "engine/widgets/text/text.h"

namespace tessera {

void Text::Describe(Type<Text>& type) {
    type.Extends<Graphic>().Shorthand("text");
    type.Field("text", &Text::text).Field("shadow", &Text::shadow);
    DescribeStyle(type);
}
TESSERA_CLASS(Text);

Vec2 Text::Measure(Vec2 size) const {
    // Measured without shrinking, or the text would ask only for the room of its shrunken self.
    // The separate cache keeps this box from displacing the one that is painted.
    TextStyle natural = *this;
    natural.shrink = false;
    const Vec2 needed = measured_.Update(text, natural, {size.x, 0}).bounds().size();
    return {wrap ? size.x : needed.x, needed.y};
}

void Text::Paint(WidgetPainter& painter, const Rect& area) const {
    LayoutIn(area.size()).Paint(painter, area.min(), {color, outline, outlineWidth, shadow});
}

}  // namespace tessera
