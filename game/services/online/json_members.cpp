/*
 * Parses replies and reads their members as text, giving nullopt for malformed text or an
 * unsuitable member.
 */
#include "game/services/online/json_members.h"

#include <fmt/format.h>

#include "engine/base/error.h"
#include "engine/base/strings.h"

namespace tessera {

std::optional<Value> JsonObject(std::string_view text) {
    try {
        Value parsed = Value::FromJson(text);
        // A list or a bare number is valid JSON too, but falls through to nullopt.
        if (parsed.isRecord()) return parsed;
    } catch (const Error&) {
        // Malformed, or nested too deep: no object either way.
    }
    return std::nullopt;
}

std::optional<std::string> MemberText(const Value& object, std::string_view name) {
    const Value* member = object.Find(name);
    if (!member) return std::nullopt;
    if (member->isString()) return member->AsString();
    if (member->isBool()) return ToText(member->AsBool());
    // Asked before isNumber, so that a large integer keeps all its digits: a double holds every
    // integer exactly only up to 2^53.
    if (member->isInteger()) return fmt::format("{}", member->AsInt64());
    if (member->isNumber()) return fmt::format("{}", member->AsDouble());
    return std::nullopt;
}

}  // namespace tessera
