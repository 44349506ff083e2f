#pragma once

#include <string>
#include <string_view>

#include "engine/reflect/value.h"

namespace tessera {

/// The player's progress and settings: ints, floats and strings by key. They live in memory, and reach the data folder
/// all together or not at all. A key holds one value; read as another kind, it gives the fallback.
class Store {
public:
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    static bool Has(std::string_view key);
    static void Delete(std::string_view key);

    /// A record of every key with its value, in the order of the keys.
    static Value All();

    /// Writes to disk if anything has changed. A failure logs a warning, and the next save tries again.
    static void Save();
};

}  // namespace tessera
