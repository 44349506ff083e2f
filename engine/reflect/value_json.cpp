/*
 * Turns JSON text into a `Value` and back, by way of the library's order-keeping document.
 * `FromJson` parses with `Strictness` as the parser's callback and copies the tree with `Import`;
 * `ToJson` builds a tree with `Export` and prints it. Entities and assets do not survive the round
 * trip: `Export` writes an id or a name, and `Import` makes neither kind.
 */
#include <charconv>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/base/error.h"
#include "engine/reflect/value.h"

namespace tessera {
namespace {

using Json = nlohmann::ordered_json;

/// Refuses, while parsing, what the parser alone would let through.
class Strictness {
public:
    bool operator()(int depth, Json::parse_event_t event, const Json& parsed) {
        if (depth > Value::kDeepestNesting) throw Error("nested deeper than {}", Value::kDeepestNesting);
        if (event == Json::parse_event_t::object_start) open_.emplace_back();
        if (event == Json::parse_event_t::object_end) open_.pop_back();
        if (event == Json::parse_event_t::key) {
            // Set before the test, so that `Place` ends in the repeated name: {"a":{"b":1,"b":2}}
            // raises "a.b: written twice".
            open_.back().current = parsed.get<std::string>();
            if (!open_.back().seen.insert(open_.back().current).second) throw Error("{}: written twice", Place());
        }
        return true;
    }

private:
    struct OpenRecord {
        std::set<std::string> seen;
        std::string current;
    };

    std::string Place() const {
        std::string place;
        for (const OpenRecord& record : open_) place += (place.empty() ? "" : ".") + record.current;
        return place;
    }

    std::vector<OpenRecord> open_;
};

Value Import(const Json& json) {
    if (json.is_boolean()) return json.get<bool>();
    // Has to precede the integer test, which is also true for unsigned numbers.
    // 18446744073709551615 exceeds `std::int64_t` and becomes a double of about 1.8e19.
    if (json.is_number_unsigned() && !std::in_range<std::int64_t>(json.get<std::uint64_t>())) return json.get<double>();
    if (json.is_number_integer()) return json.get<std::int64_t>();
    if (json.is_number()) return json.get<double>();
    if (json.is_string()) return json.get<std::string>();
    if (json.is_array()) {
        Value::List list;
        for (const Json& item : json) list.push_back(Import(item));
        return list;
    }
    if (json.is_object()) {
        Value::Members members;
        for (const auto& member : json.items()) members.emplace_back(member.key(), Import(member.value()));
        return members;
    }
    return {};
}

/// A number that came from a float is written as that float would be: 0.1, not 0.10000000149.
double Shortest(double number) {
    // The test is negated so that NaN returns here too; like infinity and numbers beyond the float
    // range, it never reaches the text. 0.1f arrives as 0.10000000149, prints as "0.1" and is read
    // back as the double nearest 0.1.
    if (!(std::abs(number) <= std::numeric_limits<float>::max()) || static_cast<float>(number) != number) return number;
    const std::string text = fmt::format("{}", static_cast<float>(number));
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

Json Export(const Value& value) {
    if (value.isBool()) return value.AsBool();
    // `isNumber` is true for integers as well, so they must be taken out first, or 3 would be
    // written as 3.0.
    if (value.isInteger()) return value.AsInt64();
    if (value.isNumber()) return Shortest(value.AsDouble());
    if (value.isString()) return value.AsString();
    if (value.isAsset()) return value.AsAsset().name;
    if (value.isEntity() && value.AsEntity()) return value.AsEntity()->id();
    Json json;
    if (value.isList()) {
        json = Json::array();
        for (const Value& item : value.AsList()) json.push_back(Export(item));
    } else if (value.isRecord()) {
        json = Json::object();
        for (const auto& [name, member] : value.AsRecord()) json[name] = Export(member);
    }
    return json;
}

}  // namespace

Value Value::FromJson(std::string_view text) {
    try {
        return Import(Json::parse(text, Strictness()));
    } catch (const Json::exception& error) {
        // The message opens with the library's own code in brackets.
        const std::string_view message = error.what();
        // Without a space `find` gives npos, and npos + 1 is 0, so the whole message is kept.
        throw Error("{}", message.substr(message.find(' ') + 1));
    }
}

std::string Value::ToJson(bool indented) const {
    // `replace` writes broken UTF-8 as U+FFFD where the default would throw; `Reject` relies on
    // this when it quotes a value in its own error.
    return Export(*this).dump(indented ? 2 : -1, ' ', false, Json::error_handler_t::replace);
}

std::string JsonQuoted(std::string_view text) {
    return Json(std::string(text)).dump(-1, ' ', true, Json::error_handler_t::replace);
}

}  // namespace tessera
