#pragma once

#include <string_view>

namespace tessera {

/// The cube balance, which lives in the store and is spent in the weapon shop.
class BlockCurrency {
public:
    /// The most that `Add` takes the balance to.
    static constexpr int Max = 9999;
    static constexpr std::string_view Data = "CubesPickup";

    static int Balance();
    static void SetBalance(int value);

    /// Up to `Max`. A balance that is already above it, from a daily reward, stays as it is.
    static void Add(int amount);
    /// Down to 0.
    static void Remove(int amount);
    static void Delete();
};

}  // namespace tessera
