#pragma once

namespace tessera {

/// The kind of piece that an upgrade adds to a weapon. The names are part of saved keys.
enum class WeaponAttachType { None, Clip, Scope, Muzzle, Other };

}  // namespace tessera
