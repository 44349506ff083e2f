#pragma once

#include <tuple>

#include "engine/reflect/ref.h"

namespace tessera {

class BreakableObject;
class ExplosiveObject;
class MineExplosion;
class Object;

/// A shot or a blast that meets something on the blastable layer: its breakable, its charge and its mine each take the
/// damage, in that order, and are given back, empty where it has none. The newer breakable and charge are not among
/// them.
std::tuple<Ref<BreakableObject>, Ref<ExplosiveObject>, Ref<MineExplosion>> HurtBlastable(Object& struck, float damage);

}  // namespace tessera
