#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/reflect/value.h"

namespace tessera {

/// The text parsed, when it is a JSON object.
std::optional<Value> JsonObject(std::string_view text);

/// A member read as text: a string as it is, a number in decimal, a boolean as "True" or "False". Nothing when the
/// member is missing or is none of these.
std::optional<std::string> MemberText(const Value& object, std::string_view name);

}  // namespace tessera
