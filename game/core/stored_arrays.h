#pragma once

#include <string_view>
#include <vector>

namespace tessera {

/// Arrays in the key-value store. Each is the Base64 text of one byte that names its kind, followed by its elements:
/// four little-endian bytes to a float, one byte to a boolean. A missing array is empty; so is a damaged one, which
/// also logs an error.
class StoredArrays {
public:
    static std::vector<float> GetFloats(std::string_view key);
    static void SetFloats(std::string_view key, const std::vector<float>& values);

    static std::vector<bool> GetBools(std::string_view key);
    static void SetBools(std::string_view key, const std::vector<bool>& values);
};

}  // namespace tessera
