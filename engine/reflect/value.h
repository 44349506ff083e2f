#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/reflect/ref.h"

namespace tessera {

class Asset;

template <class T>
using Shared = std::shared_ptr<T>;

/// Names with a value each, in the order written. In JSON it is an object.
template <class T>
using Named = std::vector<std::pair<std::string, T>>;

/// Whatever a field, an argument or a JSON text can hold.
class Value {
public:
    using List = std::vector<Value>;
    using Members = Named<Value>;
    struct AssetLink {
        Shared<Asset> asset;
        std::string name;
    };

    Value();
    Value(bool value);
    Value(int value);
    Value(std::int64_t value);
    Value(double value);
    Value(const char* text);
    Value(std::string text);
    Value(List list);
    Value(Members members);
    Value(Ref<Entity> entity);
    Value(AssetLink asset);
    Value(const void*) = delete;

    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();

    /// How many arrays and objects a JSON text may hold one inside another.
    static constexpr int kDeepestNesting = 100;

    /// Raises an error with line and column for malformed text, a repeated member or nesting deeper than
    /// `kDeepestNesting`.
    static Value FromJson(std::string_view text);
    /// Entities are written as their ids (null once destroyed), and assets as their names.
    std::string ToJson(bool indented = false) const;

    bool isNull() const { return data_.index() == 0; }
    bool isBool() const { return Is<bool>(); }
    bool isInteger() const { return Is<std::int64_t>(); }
    bool isNumber() const { return isInteger() || Is<double>(); }
    bool isString() const { return Is<std::string>(); }
    bool isList() const { return Is<List>(); }
    bool isRecord() const { return Is<Members>(); }
    bool isEntity() const { return Is<Ref<Entity>>(); }
    bool isAsset() const { return Is<AssetLink>(); }

    /// Each raises an error when the value is of another kind.
    bool AsBool() const;
    int AsInt() const;
    std::int64_t AsInt64() const;
    float AsFloat() const;
    double AsDouble() const;
    const std::string& AsString() const;
    const List& AsList() const;
    const Members& AsRecord() const;
    const Ref<Entity>& AsEntity() const;
    const AssetLink& AsAsset() const;

    /// A record's member, or null when it has none of that name or is no record.
    const Value* Find(std::string_view name) const;
    /// A member or element that must exist.
    const Value& operator[](std::string_view name) const;
    const Value& operator[](int index) const;
    /// Adds or replaces a member; a null value becomes a record first.
    Value& Set(std::string_view name, Value value);

    /// Raises "expected <what>, found <this>".
    [[noreturn]] void Reject(std::string_view expected) const;

private:
    template <class T>
    bool Is() const {
        return std::holds_alternative<T>(data_);
    }
    template <class T>
    const T& Expect(std::string_view expected) const;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, List, Members, Ref<Entity>, AssetLink> data_;
};

/// The text as a JSON string with everything outside printable ASCII escaped as \uXXXX, so that the file is plain
/// ASCII whatever it holds; a broken UTF-8 sequence stands as U+FFFD.
std::string JsonQuoted(std::string_view text);

}  // namespace tessera
