/*
 * Has glibc trim its heap; with other C libraries it does nothing.
 */
#include "engine/base/memory.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace tessera {

void ReturnFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace tessera
