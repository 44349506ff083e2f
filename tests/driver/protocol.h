#pragma once

#include "tests/driver/driver.h"

namespace tessera {

/// Carries out one line of the protocol (docs/driver.md) and gives its reply. A bad line changes nothing.
Value Answer(Driver& driver, std::string_view line);

}  // namespace tessera
