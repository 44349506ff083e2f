/*
 * Defines the written forms of scalars, vectors, rotations, colours and rectangles, and reads
 * enumerators. The types made of several numbers share `WriteVector` and `ReadVector`, so they
 * agree on list lengths and on errors. Each `Read` here assigns its target only after the whole
 * source has been converted, so a refused value leaves the target as it was.
 */
#include "engine/reflect/codec.h"

#include "engine/base/lists.h"

namespace tessera {
namespace {

template <class V>
Value WriteVector(const V& vector) {
    Value::List list(V::length());
    for (int axis = 0; axis < V::length(); ++axis) list[axis] = vector[axis];
    return list;
}

template <class V>
V ReadVector(const Value& source) {
    using Scalar = typename V::value_type;
    // A single number fills every component: 2 read as a `Vec3` gives (2, 2, 2).
    if (source.isNumber()) return V(FromValue<Scalar>(source));
    // The length must match exactly, so [1, 2] is refused for a `Vec3`. The test for a list comes
    // first because `AsList` is meant for lists alone.
    if (!source.isList() || Size(source.AsList()) != V::length()) source.Reject(fmt::format("{} numbers", V::length()));
    V vector;
    for (int axis = 0; axis < V::length(); ++axis) vector[axis] = FromValue<Scalar>(source[axis]);
    return vector;
}

bool IsTriple(const Value& source) {
    return source.isList() && source.AsList().size() == 3;
}

}  // namespace

// `written` is an expression over `value`, and `read` one over `source`. The reader has no name
// here, so the macro suits only types that hold no references to resolve.
#define TESSERA_DEFINE_CODEC(T, written, read)                     \
    Value Codec<T>::Write(const T& value) {                        \
        return written;                                            \
    }                                                              \
    void Codec<T>::Read(const Value& source, T& target, Reader&) { \
        target = read;                                             \
    }

TESSERA_DEFINE_CODEC(bool, value, source.AsBool())
TESSERA_DEFINE_CODEC(int, value, source.AsInt())
TESSERA_DEFINE_CODEC(std::int64_t, value, source.AsInt64())
TESSERA_DEFINE_CODEC(float, value, source.AsFloat())
TESSERA_DEFINE_CODEC(double, value, source.AsDouble())
TESSERA_DEFINE_CODEC(std::string, value, source.AsString())
TESSERA_DEFINE_CODEC(Value, value, source)
TESSERA_DEFINE_CODEC(Vec2, WriteVector(value), ReadVector<Vec2>(source))
TESSERA_DEFINE_CODEC(Vec3, WriteVector(value), ReadVector<Vec3>(source))
TESSERA_DEFINE_CODEC(Vec4, WriteVector(value), ReadVector<Vec4>(source))
TESSERA_DEFINE_CODEC(Int2, WriteVector(value), ReadVector<Int2>(source))
TESSERA_DEFINE_CODEC(Int3, WriteVector(value), ReadVector<Int3>(source))

Value Codec<Quat>::Write(const Quat& value) {
    return WriteVector(Vec4(value.x, value.y, value.z, value.w));
}

void Codec<Quat>::Read(const Value& source, Quat& target, Reader&) {
    // Three parts are angles and four a quaternion. `Write` gives four, so copying a rotation
    // never passes through angles.
    if (IsTriple(source)) {
        target = FromEuler(ReadVector<Vec3>(source));
    } else {
        const Vec4 parts = ReadVector<Vec4>(source);
        // The list has w last, but the initialiser takes it first: [0, 0, 0, 1] becomes {1, 0, 0,
        // 0}.
        target = {parts.w, parts.x, parts.y, parts.z};
    }
}

Value Codec<Color>::Write(const Color& value) {
    return WriteVector(value.rgba());
}

void Codec<Color>::Read(const Value& source, Color& target, Reader&) {
    if (source.isList()) {
        // Three numbers leave the colour opaque: [0.5, 0, 0] gets an alpha of 1.
        const Vec4 parts = IsTriple(source) ? Vec4(ReadVector<Vec3>(source), 1) : ReadVector<Vec4>(source);
        target = {parts.r, parts.g, parts.b, parts.a};
        return;
    }
    // Anything but a string ends up without a colour and is refused like a malformed one, so a
    // lone number does not fill the components as it does for vectors.
    const std::optional<Color> color = source.isString() ? Color::FromHex(source.AsString()) : std::nullopt;
    if (!color) source.Reject("a colour such as \"#80c0ff\"");
    target = *color;
}

Value Codec<Rect>::Write(const Rect& value) {
    // Position and size, not two corners: a corner at (1, 2) with size (3, 4) gives [1, 2, 3, 4].
    return WriteVector(Vec4(value.min(), value.size()));
}

void Codec<Rect>::Read(const Value& source, Rect& target, Reader&) {
    const Vec4 parts = ReadVector<Vec4>(source);
    target = {parts.x, parts.y, parts.z, parts.w};
}

int detail::ReadEnumerator(const Value& source, std::span<const std::string_view> names) {
    // Taken as it is, named or not, because `Write` gives numbers and a copy must also work for
    // values outside the table of names.
    if (source.isNumber()) return source.AsInt();
    if (const auto number = NumberOfName(names, source.isString() ? source.AsString() : "")) return *number;
    std::vector<std::string_view> choices(names.begin(), names.end());
    std::erase(choices, "");
    source.Reject(fmt::format("one of {}", fmt::join(choices, ", ")));
}

}  // namespace tessera
