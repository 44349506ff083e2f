/*
 * Turns a string into a list of letters that each carry their own size, weight, slant and colour,
 * and a plain copy without the tags. At each step the reader first tries to take a tag, which
 * changes the open tags and yields no letter; otherwise it decodes one letter and styles it by
 * what is open at that point.
 */
#include "engine/widgets/text/markup.h"

#include <bit>
#include <charconv>

#include "engine/base/lists.h"

namespace tessera {
namespace {

// Counts both brackets. It bounds the search for a closing bracket, so a lone "<" in a long text
// costs little.
constexpr size_t kLongestTag = 24;

constexpr std::pair<std::string_view, std::string_view> kColorNames[] = {
    {"white", "#ffffff"}, {"black", "#000000"},   {"grey", "#9aa7bd"},   {"red", "#f0554a"},
    {"green", "#7ed957"}, {"blue", "#5aa9f0"},    {"yellow", "#ffe14d"}, {"orange", "#ff8a30"},
    {"cyan", "#5fe3e8"},  {"magenta", "#e668e0"}, {"amber", "#ffb52e"},
};

std::optional<Color> ColorFrom(std::string_view text) {
    for (const auto& [name, hex] : kColorNames) {
        if (name == text) return Color::FromHex(hex);
    }
    return Color::FromHex(text);
}

// The number must fill the whole value: "30" passes, "30px" does not. Empty and overflowing input
// leave the size at 0, which the last test turns down along with negative numbers.
std::optional<float> SizeFrom(std::string_view text) {
    int size = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
    return end == text.data() + text.size() && size > 0 ? std::optional<float>(size) : std::nullopt;
}

/// Takes one letter off the front; nothing but one byte when that is no UTF-8.
std::optional<char32_t> TakeLetter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    // The ones at the top of the first byte give the length: none for ASCII, two to four for
    // longer letters, and a single one for a byte that cannot start a letter.
    const size_t length = std::countl_one(lead);
    text.remove_prefix(1);
    if (length == 0) return lead;
    if (length == 1 || length > 4 || text.size() < length - 1) return std::nullopt;

    // For the bytes C3 A9 the length is 2, the lead keeps 3, and 3 << 6 | 0x29 gives E9, an "é".
    char32_t code = lead & (0x7f >> length);
    for (const char next : text.substr(0, length - 1)) {
        if ((next & 0xc0) != 0x80) return std::nullopt;
        code = code << 6 | (next & 0x3f);
    }
    // The other bytes go only once all have proved good. After a failure they are still there to
    // be read again, each as a possible start.
    text.remove_prefix(length - 1);
    return code;
}

/// The tags that are open. Each kind nests by itself.
class OpenTags {
public:
    /// Takes a known tag off the front.
    bool Take(std::string_view& text) {
        if (text[0] != '<') return false;
        const size_t end = text.substr(0, kLongestTag).find('>');
        if (end == std::string_view::npos || !Apply(text.substr(1, end - 1))) return false;
        text.remove_prefix(end + 1);
        return true;
    }

    // The innermost size or colour wins. Bold and italic only add to the style, so no tag can turn
    // off what the style has on.
    StyledLetter Style(char32_t code, const TextStyle& style) const {
        return {code, sizes_.empty() ? static_cast<float>(std::max(1, style.fontSize)) : sizes_.back(),
                style.bold || !bolds_.empty(), style.italic || !italics_.empty(),
                colors_.empty() ? std::nullopt : std::optional(colors_.back())};
    }

private:
    bool Apply(std::string_view tag) {
        if (tag == "b") return Open(bolds_, {true});
        if (tag == "i") return Open(italics_, {true});
        if (tag.starts_with("color=")) return Open(colors_, ColorFrom(tag.substr(tag.find('=') + 1)));
        if (tag.starts_with("size=")) return Open(sizes_, SizeFrom(tag.substr(tag.find('=') + 1)));
        if (tag == "/b") return Close(bolds_);
        if (tag == "/i") return Close(italics_);
        if (tag == "/color") return Close(colors_);
        return tag == "/size" && Close(sizes_);
    }

    template <class T>
    static bool Open(std::vector<T>& open, std::optional<T> value) {
        if (value) open.push_back(*value);
        return value.has_value();
    }

    // A closing tag with nothing of its kind open is refused, and so stays in the text as written.
    template <class T>
    static bool Close(std::vector<T>& open) {
        if (open.empty()) return false;
        open.pop_back();
        return true;
    }

    std::vector<bool> bolds_;
    std::vector<bool> italics_;
    std::vector<Color> colors_;
    std::vector<float> sizes_;
};

}  // namespace

StyledText ReadMarkup(std::string_view text, const TextStyle& style) {
    StyledText result;
    OpenTags tags;
    while (!text.empty()) {
        if (style.markup && tags.Take(text)) continue;
        const std::string_view before = text;
        const std::optional<char32_t> code = TakeLetter(text);
        if (code == U'\r') continue;
        // A tab is set as a space, though the plain copy keeps the tab. Line feeds stay as
        // letters, for the layout to break at.
        result.letters.push_back(tags.Style(code == U'\t' ? U' ' : code.value_or(U'?'), style));
        result.plain += code ? before.substr(0, before.size() - text.size()) : "?";
    }
    return result;
}

}  // namespace tessera
