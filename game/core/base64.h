#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessera {

using Bytes = std::vector<std::uint8_t>;

/// In the alphabet of RFC 4648, padded with "=".
std::string ToBase64(const Bytes& bytes);
/// Nothing when the text is not in that form.
std::optional<Bytes> FromBase64(std::string_view text);

}  // namespace tessera
