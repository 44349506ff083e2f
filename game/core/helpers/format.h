/*
 * Wraps log messages in rich-text tags, then fills their placeholders. The tags go on first, so
 * the arguments may stand anywhere in the message.
 */
#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>

#include "engine/math/color.h"

namespace tessera {

/// Rich text for the log. Any `args` fill the "{0}", "{1}" and so on of the result.
class Format {
public:
    static std::string Log(std::string_view message, bool bold, const auto&... args) {
        return Fill(bold ? fmt::format("<b>{}</b>", message) : std::string(message), args...);
    }
    static std::string Log(std::string_view message, Color color, const auto&... args) {
        return Fill(fmt::format("<color={}>{}</color>", ColorToHex(color), message), args...);
    }
    static std::string Log(std::string_view message, bool bold, Color color, const auto&... args) {
        // The inner call passes no arguments, so "{0}" survives it and is filled by the outer one;
        // the bold tags end up inside the colour tags.
        return Log(Log(message, bold), color, args...);
    }
    static std::string Log(std::string_view message, const char* options, const char* close, const auto&... args) {
        return Fill(fmt::format("{}{}{}", message, options, close), args...);
    }

private:
    // Without arguments the text is not parsed, so single braces may stay in it.
    static std::string Fill(std::string text) { return text; }
    static std::string Fill(const std::string& text, const auto& first, const auto&... rest) {
        // The pattern is known only at run time, so a malformed one throws instead of failing to
        // compile. Literal braces must be doubled here.
        return fmt::format(fmt::runtime(text), first, rest...);
    }

    static std::string ColorToHex(Color color) {
        const auto bytes = PackColor(color);
        return fmt::format("#{:02X}{:02X}{:02X}", bytes.r, bytes.g, bytes.b);
    }
};

}  // namespace tessera
