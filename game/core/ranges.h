#pragma once

#include <string>
#include <vector>

#include "engine/base/strings.h"
#include "engine/math/random.h"
#include "engine/reflect/type.h"

namespace tessera {

/// A setting that is drawn at random between two limits.
template <class Number>
struct NumberRange {
    Number min = 0;
    Number max = 0;

    static void Describe(Type<NumberRange>& type) {
        type.Field("min", &NumberRange::min).Field("max", &NumberRange::max);
    }

    Number Min() const { return min; }
    Number Max() const { return max; }
    void Set(Number newMin, Number newMax) { *this = {newMin, newMax}; }

    Number Get() const { return Random::Range(min, max); }
    std::string ToString() const { return fmt::format("[FloatRange: Min={}, Max={}]", ToText(min), ToText(max)); }

    friend bool operator==(const NumberRange&, const NumberRange&) = default;
};

/// Either limit can be drawn.
using FloatRange = NumberRange<float>;
/// The maximum is never drawn.
using IntRange = NumberRange<int>;

/// A setting that is drawn at random from a group of values. In JSON the list alone will do: [1, 2.5, 3].
struct FloatGroupRange {
    std::vector<float> value;

    static void Describe(Type<FloatGroupRange>& type);

    bool Empty() const { return value.empty(); }
    /// Each value has the same chance. An empty group gives 0.
    float Get() const { return Random::Pick(value); }
    std::string ToString() const;

    friend bool operator==(const FloatGroupRange&, const FloatGroupRange&) = default;
};

}  // namespace tessera
