#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

namespace tessera::detail {

/// Reads the colours of recipes: a name or "#rrggbb", then perhaps "*brightness" and "@opacity".
class Palette {
public:
    using Entries = std::map<std::string, std::string>;

    /// Raises an error for an entry that is no colour.
    explicit Palette(Entries entries);

    const Entries& entries() const { return entries_; }
    Color Find(std::string_view text) const { return Resolve(text, 0); }
    /// One or more, with spaces between them.
    std::vector<Color> FindAll(std::string_view text) const;

private:
    Color Resolve(std::string_view text, std::size_t depth) const;

    Entries entries_;
};

Color Shaded(Color color, float brightness);
/// `top` laid on `under`.
Color Over(Color top, Color under);

}  // namespace tessera::detail
