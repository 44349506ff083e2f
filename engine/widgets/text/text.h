#pragma once

#include "engine/widgets/graphics/graphic.h"
#include "engine/widgets/layout/widget.h"
#include "engine/widgets/text/text_layout.h"

namespace tessera {

/// Words in a widget's rectangle. Its fields may be written at any time; it lets presses through by default.
class Text : public Graphic, public TextStyle, public Measurable {
public:
    std::string text;
    /// A copy just below the letters, when not transparent.
    Color shadow = kTransparent;

    Text() { catchesPointers = false; }
    static void Describe(Type<Text>& type);

    const TextLayout& LayoutIn(Vec2 box) const { return layout_.Update(text, *this, box); }
    /// The height that it needs at that width when it wraps; otherwise both sides.
    Vec2 Measure(Vec2 size) const override;
    void Paint(WidgetPainter& painter, const Rect& area) const override;

private:
    mutable TextLayout layout_;
    mutable TextLayout measured_;
};

}  // namespace tessera
