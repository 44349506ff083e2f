/*
 * Registers the barrier's type and its two box fields with the engine's reflection.
 */
#include "engine/navigation/navigation_barrier.h"

namespace tessera {

void NavigationBarrier::Describe(Type<NavigationBarrier>& type) {
    type.Field("center", &NavigationBarrier::center).Field("size", &NavigationBarrier::size);
}
TESSERA_CLASS(NavigationBarrier);

}  // namespace tessera
