#pragma once

#include <filesystem>
#include <string_view>

namespace tessera {

/// The two folders that the game may touch. A name that would lead outside its folder raises an error.
class Paths {
public:
    static void Set(std::filesystem::path resources, std::filesystem::path data);

    static std::filesystem::path Resource(std::string_view name);
    static std::filesystem::path DataFile(std::string_view name);

    /// Whether `name` is relative and never steps up.
    static bool StaysInside(std::string_view name);
};

}  // namespace tessera
