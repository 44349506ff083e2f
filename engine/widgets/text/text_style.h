#pragma once

#include <string>

#include "engine/reflect/type.h"
#include "engine/widgets/layout/alignment.h"

namespace tessera {

/// All that decides where the letters of a text go.
struct TextStyle {
    int fontSize = 24;
    bool bold = false;
    bool italic = false;
    Align align = Align::Center;
    /// Breaks lines between words at the edge of the rectangle.
    bool wrap = true;
    /// Makes a text that does not fit smaller, down to half its size.
    bool shrink = true;
    /// Reads <b>, <i>, <color=#rrggbb> and <size=30>. Turn it off for text that comes from outside the game.
    bool markup = true;
    float lineSpacing = 1;
    /// A typeface by name, such as "DotGothic16". Empty is the game's own.
    std::string font;

    bool operator==(const TextStyle&) const = default;

    /// Declares these as fields of an heir.
    template <class Heir>
    static void DescribeStyle(Type<Heir>& type) {
        type.Field("fontSize", &TextStyle::fontSize)
            .Field("bold", &TextStyle::bold)
            .Field("italic", &TextStyle::italic);
        type.Field("align", &TextStyle::align).Field("wrap", &TextStyle::wrap).Field("shrink", &TextStyle::shrink);
        type.Field("markup", &TextStyle::markup).Field("lineSpacing", &TextStyle::lineSpacing);
        type.Field("font", &TextStyle::font);
    }
};

}  // namespace tessera
