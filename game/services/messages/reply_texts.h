#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/net/web.h"
#include "engine/reflect/value.h"
#include "engine/scene/routine.h"

namespace tessera {

/// The device's country, as the lookup gave it.
inline constexpr std::string_view kCountryCodeKey = "CountryCode";
/// Result screens seen since the last developers' message.
inline constexpr std::string_view kModesFinishedKey = "ModesFinished";
/// Logged when a download brings nothing.
inline constexpr std::string_view kNoReplyLine = "NO INTERNET, NO MESSAGE, OR JUST A PROBLEM";

/// What the server sent, or nothing when the request failed: an error page or a cut-off reply is no answer.
inline std::string ReplyText(const WebReply& reply) {
    return reply.Succeeded() ? reply.body : std::string();
}

/// Asks for the address from the next frame on, and waits for it. The reply is logged and handed to `use`; when none
/// came, that is logged.
Routine DownloadText(std::string url, std::function<void(const std::string&)> use);

/// The text parsed, when it is a JSON object.
std::optional<Value> JsonObject(std::string_view text);

/// A member read as text: a string as it is, a number in decimal, a boolean as "True" or "False". Nothing when the
/// member is missing or is none of these.
std::optional<std::string> MemberText(const Value& object, std::string_view name);

}  // namespace tessera
