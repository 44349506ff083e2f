#pragma once

namespace tessera {

/// Gives the system back the memory that has been freed and is still held for later use, as after a scene has gone.
void ReturnFreedMemory();

}  // namespace tessera
