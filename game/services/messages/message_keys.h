#pragma once

#include <string_view>

namespace tessera {

/// The device's country, as the lookup gave it.
inline constexpr std::string_view kCountryCodeKey = "CountryCode";
/// Result screens seen since the last developers' message.
inline constexpr std::string_view kModesFinishedKey = "ModesFinished";

}  // namespace tessera
