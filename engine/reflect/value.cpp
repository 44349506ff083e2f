/*
 * Holds one value of any kind that a field or a JSON text can carry, and hands it out as the
 * requested type or raises an error. The typed getters test the kind through `Expect`, which ends
 * in `Reject` when it does not fit; only numbers convert from one kind to another. A record is a
 * list of pairs searched from the front, so its members keep their order.
 */
#include "engine/reflect/value.h"

#include <cmath>
#include <limits>

#include "engine/base/lists.h"

namespace tessera {

// Leaves the variant on its first alternative, `std::monostate`, which `isNull` recognises by
// index 0; that alternative must stay first.
Value::Value() = default;
Value::Value(bool value) : data_(value) {}
Value::Value(int value) : data_(std::int64_t{value}) {}
Value::Value(std::int64_t value) : data_(value) {}
Value::Value(double value) : data_(value) {}
Value::Value(const char* text) : data_(std::string(text)) {}
Value::Value(std::string text) : data_(std::move(text)) {}
Value::Value(List list) : data_(std::move(list)) {}
Value::Value(Members members) : data_(std::move(members)) {}
Value::Value(Ref<Entity> entity) : data_(std::move(entity)) {}
Value::Value(AssetLink asset) : data_(std::move(asset)) {}

Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

template <class T>
const T& Value::Expect(std::string_view expected) const {
    if (!Is<T>()) Reject(expected);
    return std::get<T>(data_);
}

bool Value::AsBool() const {
    return Expect<bool>("true or false");
}

int Value::AsInt() const {
    // 3000000000 passes `AsInt64` but not this test; without it the cast would change the number.
    if (!std::in_range<int>(AsInt64())) Reject("a smaller number");
    return static_cast<int>(AsInt64());
}

std::int64_t Value::AsInt64() const {
    constexpr double kLargestExact = 1ll << 53;
    const double* real = std::get_if<double>(&data_);
    // Up to 2^53 a double holds every whole number exactly, so 3.0 is taken as 3. 2.5, NaN and
    // anything larger fall through to `Expect`, which refuses a double.
    if (real && std::abs(*real) <= kLargestExact && *real == std::trunc(*real)) return static_cast<std::int64_t>(*real);
    return Expect<std::int64_t>("a whole number");
}

float Value::AsFloat() const {
    const double value = AsDouble();
    // Infinity and NaN pass on as they are; a finite 1e39 is refused, since it lies beyond the
    // float range and the cast would be undefined.
    if (std::isfinite(value) && std::abs(value) > std::numeric_limits<float>::max()) Reject("a smaller number");
    return static_cast<float>(value);
}

double Value::AsDouble() const {
    return isInteger() ? static_cast<double>(AsInt64()) : Expect<double>("a number");
}

const std::string& Value::AsString() const {
    return Expect<std::string>("a text");
}

const Value::List& Value::AsList() const {
    return Expect<List>("a list");
}

const Value::Members& Value::AsRecord() const {
    return Expect<Members>("a record");
}

const Ref<Entity>& Value::AsEntity() const {
    return Expect<Ref<Entity>>("a reference");
}

const Value::AssetLink& Value::AsAsset() const {
    return Expect<AssetLink>("an asset");
}

const Value* Value::Find(std::string_view name) const {
    if (!isRecord()) return nullptr;
    for (const auto& [key, value] : AsRecord()) {
        if (key == name) return &value;
    }
    return nullptr;
}

const Value& Value::operator[](std::string_view name) const {
    const Value* member = Find(name);
    if (!member) Reject(fmt::format("a record with \"{}\"", name));
    return *member;
}

const Value& Value::operator[](int index) const {
    return At(AsList(), index);
}

Value& Value::Set(std::string_view name, Value value) {
    if (isNull()) data_ = Members();
    if (!isRecord()) Reject("a record");
    Members& members = std::get<Members>(data_);
    // A replaced member keeps its place; a new one goes to the end.
    const auto member = std::ranges::find(members, name, &Members::value_type::first);
    if (member == members.end()) {
        members.emplace_back(name, std::move(value));
    } else {
        member->second = std::move(value);
    }
    return *this;
}

void Value::Reject(std::string_view expected) const {
    constexpr std::size_t kLongestQuote = 60;
    // `isEntity` is tested first because `AsEntity` on another kind would call `Reject` again,
    // without end.
    const std::string text = isEntity() && AsEntity().assigned() ? AsEntity()->Label() : ToJson();
    throw Error("expected {}, found {}{}", expected, text.substr(0, kLongestQuote),
                text.size() > kLongestQuote ? "..." : "");
}

}  // namespace tessera
