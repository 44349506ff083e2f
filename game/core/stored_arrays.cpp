/*
 * Packs arrays of floats and booleans into bytes and keeps each as text under a key. The setters
 * build the element bytes and Write puts the kind in front and encodes them; Read decodes, checks
 * length and kind, and hands the getters the elements alone. Element size and byte order must
 * match on both sides, and changing either makes arrays already stored unreadable or wrong.
 */
#include "game/core/stored_arrays.h"

#include <bit>
#include <cstdint>

#include "engine/base/log.h"
#include "engine/reflect/enums.h"
#include "engine/storage/store.h"
#include "game/core/base64.h"

namespace tessera {
namespace {

/// The first byte of a stored array. The numbers up to 7 are taken by kinds that the game does not write.
enum class ArrayKind { Float = 0, Bool = 2 };

constexpr size_t kFloatBytes = 4;

/// The bytes of the elements, without the byte for the kind.
Bytes Read(std::string_view key, ArrayKind kind, size_t elementBytes) {
    if (!Store::Has(key)) return {};
    // Text that cannot be decoded becomes an empty list and ends in the same error as an empty
    // one, since even an array without elements has its kind byte.
    const Bytes bytes = FromBase64(Store::GetString(key)).value_or(Bytes());
    // Two floats take 1 + 8 = 9 bytes, and 8 % 4 is 0; a text of 8 bytes leaves 7 and is refused.
    // The empty test has to come first, because the size is unsigned and 0 - 1 would wrap round.
    if (bytes.empty() || (bytes.size() - 1) % elementBytes != 0) {
        Log::Error("Corrupt preference file for {}", key);
        return {};
    }
    if (static_cast<ArrayKind>(bytes.front()) != kind) {
        Log::Error("{} is not a {} array", key, EnumName(kind));
        return {};
    }
    return {bytes.begin() + 1, bytes.end()};
}

void Write(std::string_view key, ArrayKind kind, Bytes elements) {
    elements.insert(elements.begin(), static_cast<std::uint8_t>(kind));
    Store::SetString(key, ToBase64(elements));
}

}  // namespace

std::vector<float> StoredArrays::GetFloats(std::string_view key) {
    const Bytes bytes = Read(key, ArrayKind::Float, kFloatBytes);
    std::vector<float> values;
    for (size_t first = 0; first < bytes.size(); first += kFloatBytes) {
        std::uint32_t bits = 0;
        // The lowest byte comes first: 00 00 80 3F gives 0x3F800000, which is 1.0f. Shifting makes
        // this independent of the machine's own byte order.
        for (size_t i = 0; i < kFloatBytes; ++i) bits |= std::uint32_t{bytes[first + i]} << (8 * i);
        values.push_back(std::bit_cast<float>(bits));
    }
    return values;
}

void StoredArrays::SetFloats(std::string_view key, const std::vector<float>& values) {
    Bytes bytes;
    for (const float value : values) {
        const auto bits = std::bit_cast<std::uint32_t>(value);
        for (size_t i = 0; i < kFloatBytes; ++i) bytes.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
    }
    Write(key, ArrayKind::Float, std::move(bytes));
}

std::vector<bool> StoredArrays::GetBools(std::string_view key) {
    const Bytes bytes = Read(key, ArrayKind::Bool, 1);
    return {bytes.begin(), bytes.end()};
}

void StoredArrays::SetBools(std::string_view key, const std::vector<bool>& values) {
    Write(key, ArrayKind::Bool, Bytes(values.begin(), values.end()));
}

}  // namespace tessera
