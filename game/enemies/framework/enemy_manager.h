#pragma once

#include "engine/scene/component.h"

namespace tessera {

class killstreak;

/// The roster of a level's enemies: each child object is one that is still alive.
class EnemyManager : public Component {
public:
    /// The deaths of the enemies are counted into it.
    Ref<killstreak> killstreakCounter;

    static void Describe(Type<EnemyManager>& type);

private:
    void OnCreate() override;

public:
    int Children() const { return Size(object().children()); }
    /// The enemies that are left.
    int Count() const { return Children(); }
    std::vector<Ref<Object>> Enemies() const { return object().children(); }
    /// The i-th child, if there is one.
    Ref<Transform> Item(int index) const {
        const Ref<Object> child = object().Child(index);
        return child ? Ref<Transform>(&child->transform()) : Ref<Transform>();
    }
};

}  // namespace tessera
