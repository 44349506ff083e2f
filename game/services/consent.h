#pragma once

#include <string_view>

#include "engine/storage/store.h"

namespace tessera {

/// Whether the player has agreed to the game services: the key's presence says so, whatever its value.
class Consent {
public:
    static constexpr std::string_view kKey = "GPSNoFirstTime";

    static bool Given() { return Store::Has(kKey); }
    static void Give() { Store::SetInt(kKey, 0); }
    static void Withdraw() { Store::Delete(kKey); }
};

}  // namespace tessera
