#include "game/levels/economy/block_currency.h"

#include <algorithm>

#include "engine/storage/store.h"

namespace tessera {
namespace {

constexpr const char* kKey = "CubesPickup";

}  // namespace

int BlockCurrency::Get() {
    return Store::GetInt(kKey);
}

void BlockCurrency::Add(int amount) {
    Store::SetInt(kKey, std::min(Get() + amount, kMaximum));
}

}  // namespace tessera
