#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace tessera {

/// The roster of a level: its children are its enemies, hidden ones included. A level is cleared when it has none.
class EnemyManager : public Component {
public:
    static void Describe(Type<EnemyManager>& type);

    /// The enemies that are left.
    int Count() const { return Size(object().children()); }
    std::vector<Ref<Object>> Enemies() const { return object().children(); }

private:
    void OnCreate() override;
};

}  // namespace tessera
