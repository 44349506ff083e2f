#pragma once

#include <functional>

namespace tessera {

/// Calls `job` with each index below `count`, on several threads, and returns when all are done. The threads stay for
/// the next run. A run that a job asks for, or one asked for while another thread's run holds them, goes on its
/// caller's thread alone. A job must not throw, and writes only to a place of its own, so that the order in which they
/// finish changes nothing.
void RunInParallel(int count, const std::function<void(int)>& job);

}  // namespace tessera
