/*
 * Sets styled letters into lines within a box. Advances are measured once at full size; lines are
 * then broken at smaller and smaller scales until they fit, and the final lines are aligned last,
 * since that needs the bounds of them all. Any change of text, style or box builds the whole
 * layout anew.
 */
#include "engine/widgets/text/text_layout.h"

#include "engine/base/lists.h"
#include "engine/base/per_run.h"
#include "engine/widgets/text/typeface.h"

namespace tessera {
namespace {

constexpr float kLineHeight = 1.2f;
constexpr float kSmallestScale = 0.5f;
constexpr float kShrinkStep = 0.04f;
/// A box that was sized from its text must hold it, whatever the rounding.
constexpr float kSlack = 0.01f;

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style, Vec2 box)
    : text_(text),
      style_(style),
      box_(box),
      face_(PerRun<Typefaces>().Find(style.font)),
      styled_(ReadMarkup(text, style)) {
    MeasureLetters();
    // Lines are broken before the scale is tested, so they always match the final scale: 1, 0.96,
    // 0.92 and so on to 0.52, then 0.5, which is kept even if the text still does not fit.
    while (!BreakLines() && style.shrink && scale_ > kSmallestScale) {
        scale_ = std::max(kSmallestScale, scale_ - kShrinkStep);
    }
    AlignLines();
}

const TextLayout& TextLayout::Update(std::string_view text, const TextStyle& style, Vec2 box) {
    if (text != text_ || style != style_ || box != box_) *this = TextLayout(text, style, box);
    return *this;
}

void TextLayout::MeasureLetters() {
    Typeface& typeface = PerRun<Typefaces>()[face_];
    const std::vector<StyledLetter>& letters = styled_.letters;
    for (int i = 0; i < Size(letters); ++i) {
        const StyledLetter& letter = letters[i];
        float advance = typeface.Advance(letter.code, letter.bold);
        // Kerning with the next letter is counted in this one's advance, so that line widths and
        // the pen need only add up advances.
        if (i + 1 < Size(letters)) advance += typeface.Kerning(letter.code, letters[i + 1].code, letter.bold);
        advances_.push_back(advance * letter.size);
    }
}

bool TextLayout::BreakLines() {
    lines_.clear();
    bounds_ = {};
    bool splitsWord = false;
    for (int begin = 0; begin < Size(advances_);) {
        const int end = LineEnd(begin, splitsWord);
        AddLine(begin, end);
        begin = end;
    }
    return !splitsWord && bounds_.width <= box_.x + kSlack && bounds_.height <= box_.y + kSlack;
}

// Always takes at least one letter, or the loop in BreakLines would not end. With letters 10 wide
// and a box of 50, "one two" overflows at the "w" and goes back to the break after the space, so
// "two" starts the next line.
int TextLayout::LineEnd(int begin, bool& splitsWord) const {
    float width = 0;
    int lastBreak = begin;
    for (int i = begin; i < Size(advances_); ++i) {
        const char32_t code = styled_.letters[i].code;
        if (code == U'\n') return i + 1;
        width += advances_[i] * scale_;
        if (style_.wrap && code != U' ' && i > begin && width > box_.x + kSlack) {
            splitsWord |= lastBreak == begin;
            return lastBreak > begin ? lastBreak : i;
        }
        // A hyphen right after a break, as in "-5", does not part from what follows it.
        if (code == U' ' || (code == U'-' && i > lastBreak)) lastBreak = i + 1;
    }
    return Size(advances_);
}

void TextLayout::AddLine(int begin, int end) {
    const std::vector<StyledLetter>& letters = styled_.letters;
    // Starting from the first letter's size gives a line that holds only a line feed its height.
    Line line{.begin = begin, .end = end, .size = letters[begin].size * scale_};
    while (line.end > begin && (letters[line.end - 1].code == U' ' || letters[line.end - 1].code == U'\n')) --line.end;
    for (int i = begin; i < line.end; ++i) {
        line.width += advances_[i] * scale_;
        line.size = std::max(line.size, letters[i].size * scale_);
    }
    lines_.push_back(line);
    bounds_.width = std::max(bounds_.width, line.width);
    bounds_.height += HeightOf(line);
}

float TextLayout::HeightOf(const Line& line) const {
    return line.size * kLineHeight * style_.lineSpacing;
}

void TextLayout::AlignLines() {
    const Vec2 align = PointOf(style_.align);
    bounds_.x = (box_.x - bounds_.width) * align.x;
    bounds_.y = (box_.y - bounds_.height) * align.y;
    float top = bounds_.max().y;
    for (Line& line : lines_) {
        // Capitals sit in the middle of their line, and so in the middle of a button.
        line.pen = {(box_.x - line.width) * align.x, top - (HeightOf(line) + line.size * Typeface::kCapitalHeight) / 2};
        top -= HeightOf(line);
    }
}

}  // namespace tessera
