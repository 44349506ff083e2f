#pragma once

#include <fmt/format.h>

#include <stdexcept>

namespace tessera {

/// A fault in content or rules. The engine catches it at the callback that raised it, logs it and plays on.
class Error : public std::runtime_error {
public:
    template <class... Args>
    explicit Error(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

}  // namespace tessera
