#include "game/levels/economy/block_currency.h"

#include <algorithm>
#include <cstdint>

#include "engine/storage/store.h"

namespace tessera {

int BlockCurrency::Balance() {
    return Store::GetInt(Data);
}

void BlockCurrency::SetBalance(int value) {
    Store::SetInt(Data, value);
}

void BlockCurrency::Add(int amount) {
    const std::int64_t balance = Balance();
    std::int64_t sum = balance + amount;
    // The ceiling holds back what cubes add, and takes away nothing that was there already.
    if (amount > 0) sum = std::max(balance, std::min<std::int64_t>(Max, sum));
    SetBalance(static_cast<int>(sum));
}

void BlockCurrency::Remove(int amount) {
    SetBalance(static_cast<int>(std::max<std::int64_t>(0, std::int64_t{Balance()} - amount)));
}

void BlockCurrency::Delete() {
    if (Store::Has(Data)) Store::Delete(Data);
}

}  // namespace tessera
