#pragma once

#include "engine/widgets/text/markup.h"
#include "engine/widgets/text/typeface.h"

namespace tessera {

class WidgetPainter;

/// The colours that a text is drawn in. Outline and shadow fade with the letters.
struct TextInk {
    Color color;
    Color outline = kTransparent;
    float outlineWidth = 2;
    Color shadow = kTransparent;
};

/// A text set in a box, the same at every scale. Its space starts at the box's bottom left corner, with +y up.
class TextLayout {
public:
    TextLayout() = default;
    TextLayout(std::string_view text, const TextStyle& style, Vec2 box);

    /// Sets it again only if something differs from the last time.
    const TextLayout& Update(std::string_view text, const TextStyle& style, Vec2 box);

    const std::string& plain() const { return styled_.plain; }
    /// Round all of its lines.
    const Rect& bounds() const { return bounds_; }
    int lineCount() const { return static_cast<int>(lines_.size()); }

    /// With the box's corner at `origin`.
    void Paint(WidgetPainter& painter, Vec2 origin, const TextInk& ink) const;

private:
    struct Line {
        /// Its letters, without the spaces at its end.
        int begin = 0;
        int end = 0;
        float width = 0;
        /// Of its largest letter.
        float size = 0;
        /// Where its baseline starts.
        Vec2 pen;
    };

    void MeasureLetters();
    /// Returns whether it fits without splitting a word.
    bool BreakLines();
    /// The first letter that the line starting at `begin` does not take.
    int LineEnd(int begin, bool& splitsWord) const;
    void AddLine(int begin, int end);
    float HeightOf(const Line& line) const;
    void AlignLines();
    void PaintLayer(WidgetPainter& painter, Vec2 origin, Color color, bool tagged, float spread, float drop) const;

    std::string text_;
    TextStyle style_;
    Vec2 box_;
    /// Of the `Typefaces`.
    int face_ = Typefaces::kOwn;

    StyledText styled_;
    /// Of each letter, before shrinking.
    std::vector<float> advances_;
    float scale_ = 1;
    std::vector<Line> lines_;
    Rect bounds_;
};

}  // namespace tessera
