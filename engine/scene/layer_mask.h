/*
 * Holds a set of layers as the bits of one 32-bit number, so that combining and testing sets are
 * single bit operations.
 */
#pragma once

#include <cstdint>
#include <initializer_list>

#include "engine/reflect/codec.h"

namespace tessera {

// Must not exceed the width of `bits_`.
inline constexpr int kLayerCount = 32;

/// A set of layers. In JSON: a list of layer numbers, "all", {"except": [...]}, or the bits as one number.
class LayerMask {
public:
    constexpr LayerMask() = default;
    // Layers 1 and 3 give the bits 1010, or 10; a number outside the range adds nothing.
    constexpr LayerMask(std::initializer_list<int> layers) {
        for (const int layer : layers) bits_ |= Bit(layer);
    }

    static constexpr LayerMask FromBits(std::uint32_t bits) {
        LayerMask mask;
        mask.bits_ = bits;
        return mask;
    }
    static constexpr LayerMask All() { return ~LayerMask(); }

    constexpr std::uint32_t bits() const { return bits_; }
    constexpr bool Has(int layer) const { return (bits_ & Bit(layer)) != 0; }

    constexpr LayerMask operator~() const { return FromBits(~bits_); }
    friend constexpr LayerMask operator|(LayerMask a, LayerMask b) { return FromBits(a.bits_ | b.bits_); }
    friend constexpr LayerMask operator&(LayerMask a, LayerMask b) { return FromBits(a.bits_ & b.bits_); }
    friend constexpr bool operator==(LayerMask, LayerMask) = default;

private:
    // Shifting by a negative number or by 32 and more is undefined, so such layers get no bit.
    // `Has` is therefore false for them, which makes `All().Has(layer)` a range check.
    static constexpr std::uint32_t Bit(int layer) { return layer >= 0 && layer < kLayerCount ? 1u << layer : 0; }

    std::uint32_t bits_ = 0;
};

TESSERA_CODEC(LayerMask);

}  // namespace tessera
