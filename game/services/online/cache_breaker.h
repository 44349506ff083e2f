#pragma once

#include <string>

#include "engine/host/local_time.h"

namespace tessera {

/// The device's date and time in its usual form, with every "/", ":", " " and "PM" taken out, so that it can stand as
/// the "q" of an address and keep caches on the way from answering for the server. "AM" stays.
std::string CacheBreaker(const LocalTime& now);

}  // namespace tessera
