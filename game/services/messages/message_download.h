#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/routine.h"

namespace tessera {

/// Logged when a download brings nothing.
inline constexpr std::string_view kNoReplyLine = "NO INTERNET, NO MESSAGE, OR JUST A PROBLEM";

/// Downloads the address as every download does; the reply is logged and handed to `use`, and when none came, that is
/// logged instead.
Routine DownloadLogged(std::string url, std::function<void(const std::string&)> use);

}  // namespace tessera
