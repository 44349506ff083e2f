#pragma once

#include "engine/widgets/text/text_style.h"

namespace tessera {

struct StyledLetter {
    char32_t code = 0;
    float size = 0;
    bool bold = false;
    bool italic = false;
    /// From a tag. It replaces the text's own colour, but for its alpha.
    std::optional<Color> color;
};

struct StyledText {
    std::vector<StyledLetter> letters;
    /// Without the tags.
    std::string plain;
};

/// Decodes UTF-8 and applies the tags. What is not a known tag stays as written, and a bad byte becomes a "?".
StyledText ReadMarkup(std::string_view text, const TextStyle& style);

}  // namespace tessera
