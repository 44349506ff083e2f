#pragma once

#include <memory>

#include "engine/base/lists.h"
#include "game/leveldata/game_object_proxy.h"

namespace tessera::conversion {

/// Entry `index`'s proxy as a `P`: nothing when there is no such entry, no proxy, or a proxy of another class.
template <class P>
Shared<P> ProxyAt(const GameObjectProxy& proxy, int index) {
    if (!proxy.components || !InRange(*proxy.components, index)) return nullptr;
    return std::dynamic_pointer_cast<P>((*proxy.components)[index].proxy);
}

/// Entry `to` of `fresh` takes the proxy of entry `from` of `old` when it is a `P`, and none otherwise. Its name and
/// flag stay the template's.
template <class P>
void Move(const GameObjectProxy& old, int from, GameObjectProxy& fresh, int to) {
    if (!fresh.components || !InRange(*fresh.components, to)) return;
    (*fresh.components)[to].proxy = ProxyAt<P>(old, from);
}

/// The converted proxy keeps the old object's name and template details.
void TakeIdentity(const GameObjectProxy& old, GameObjectProxy& fresh);
/// The same, and entry 0 takes the old placement.
void TakeIdentityAndPlace(const GameObjectProxy& old, GameObjectProxy& fresh);

/// Calls `step` with each proxy when both are present: a step has nothing to write into or read from otherwise.
template <class From, class To, class Step>
void Carry(const GameObjectProxy& old, int from, GameObjectProxy& fresh, int to, Step&& step) {
    const Shared<From> source = ProxyAt<From>(old, from);
    const Shared<To> target = ProxyAt<To>(fresh, to);
    if (source && target) step(*source, *target);
}

/// Entry `to` of `fresh` takes every value of entry `from` of `old` when both are `P`s; each keeps its own proxy.
template <class P>
void CopyValues(const GameObjectProxy& old, int from, GameObjectProxy& fresh, int to) {
    Carry<P, P>(old, from, fresh, to, [](const P& before, P& after) { after = before; });
}

}  // namespace tessera::conversion
