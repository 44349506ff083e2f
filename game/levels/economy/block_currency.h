#pragma once

namespace tessera {

/// The player's cubes, the currency of the shop, kept under "CubesPickup".
class BlockCurrency {
public:
    static constexpr int kMaximum = 9999;

    static int Get();
    /// Raises the balance by `amount`, up to the ceiling.
    static void Add(int amount);
};

}  // namespace tessera
