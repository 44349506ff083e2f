#pragma once

#include <string>
#include <typeinfo>

namespace tessera {

class TypeInfo;

/// What a field declares that it holds, for tools that walk values by their declared types rather than by what a
/// `Value` can tell of them.
struct FieldShape {
    enum class Kind { Other, Bool, Integer, Float, Text, Enumeration, Record, SharedRecord, List, Optional, Reference };

    Kind kind = Kind::Other;
    const std::type_info* type = &typeid(void);
    /// The declared class of a record, held in place or shared.
    const TypeInfo& (*record)() = nullptr;
    /// What each element of a list holds, or what an optional value holds when it is there.
    const FieldShape& (*element)() = nullptr;
    /// Held through a shared pointer, so it may be none (a shared record, list or asset).
    bool shared = false;

    /// For messages: "float", "Vec3", "EnemyProxy", "ComponentDetails[]".
    std::string name() const;
};

template <class F>
const FieldShape& FieldShapeOf();

}  // namespace tessera
