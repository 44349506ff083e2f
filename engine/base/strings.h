#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessera {

/// The shortest text that reads back as the same number: "100", "37.5".
std::string ToText(float value);
std::string ToText(int value);
/// "True" or "False".
std::string ToText(bool value);
/// Nothing unless all of the text is one finite number.
std::optional<float> ParseFloat(std::string_view text);
/// Nothing unless all of the text is one decimal integer that fits.
std::optional<int> ParseInt(std::string_view text);
/// "true" or "false" in any letter case, with blanks around allowed; nothing for anything else.
std::optional<bool> ParseBool(std::string_view text);
/// The text without the blanks (spaces, tabs, line and page breaks) at either end.
std::string_view Trimmed(std::string_view text);

bool HasText(std::string_view text, std::string_view part);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
/// The text with its ASCII letters in that case; every other byte stays as it is.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
/// The pieces between separators, empty ones included. They point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
/// As a web form sends a value: letters, digits and "-_.~" as they are, a blank as "+", every other byte of the UTF-8
/// as "%XX".
std::string FormEscape(std::string_view text);

}  // namespace tessera
