#pragma once

#include <string_view>

#include "engine/widgets/text/text.h"

namespace tessera {

/// Skips a text that is not there, as a screen that lacks one of its labels still works.
inline void SetText(const Ref<Text>& text, std::string_view value) {
    if (text) text->text = value;
}

}  // namespace tessera
