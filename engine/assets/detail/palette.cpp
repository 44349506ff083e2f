/*
 * Turns the colour texts of recipes into colours, and shades and blends them. Lookups end in
 * `Resolve`, which calls itself both to follow a name to its entry and to take a suffix off the
 * end. The constructor looks up each entry once, so a faulty palette fails there and not at first
 * use.
 */
#include "engine/assets/detail/palette.h"

#include "engine/base/strings.h"
#include "engine/reflect/reader.h"

namespace tessera::detail {
namespace {

float ReadFactor(std::string_view text) {
    const std::optional<float> factor = ParseFloat(text);
    if (!factor) throw Error("\"{}\" is not a number", text);
    return *factor;
}

}  // namespace

Palette::Palette(Entries entries) : entries_(std::move(entries)) {
    for (const auto& entry : entries_) AtPlace("palette." + entry.first, [&] { Find(entry.second); });
}

std::vector<Color> Palette::FindAll(std::string_view text) const {
    std::vector<Color> colors;
    for (const std::string_view word : Split(text, ' ')) {
        if (!word.empty()) colors.push_back(Find(word));
    }
    if (colors.empty()) throw Error("expected at least one colour");
    return colors;
}

Color Palette::Resolve(std::string_view text, std::size_t depth) const {
    // Only a step through a name raises `depth`. A chain without a loop passes each of n entries
    // at most once, so a depth of n + 1 proves a loop.
    if (depth > entries_.size()) throw Error("the colour \"{}\" is written in terms of itself", text);
    if (const auto entry = entries_.find(std::string(text)); entry != entries_.end()) {
        return Resolve(entry->second, depth + 1);
    }
    if (const std::size_t sign = text.find_last_of("*@"); sign != std::string_view::npos && sign > 0) {
        const Color color = Resolve(text.substr(0, sign), depth);
        const float factor = ReadFactor(text.substr(sign + 1));
        return text[sign] == '*' ? Shaded(color, factor) : color.WithAlpha(Clamp01(color.a * factor));
    }
    if (const std::optional<Color> color = Color::FromHex(text)) return *color;
    throw Error("there is no colour \"{}\" in the palette", text);
}

Color Shaded(Color color, float brightness) {
    return {Clamp01(color.r * brightness), Clamp01(color.g * brightness), Clamp01(color.b * brightness), color.a};
}

Color Over(Color top, Color under) {
    const float alpha = top.a + under.a * (1 - top.a);
    // With both alphas at 0.5, `alpha` is 0.75 and `top` weighs 0.67. Two clear colours would
    // divide by 0.
    return alpha > 0 ? Lerp(under, top, top.a / alpha).WithAlpha(alpha) : under;
}

}  // namespace tessera::detail
