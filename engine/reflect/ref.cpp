#include "engine/reflect/ref.h"

#include <unordered_map>

#include "engine/base/error.h"
#include "engine/base/per_run.h"
#include "engine/reflect/type_info.h"

namespace tessera {
namespace {

struct Census {
    int lastId = 0;
    std::unordered_map<int, Entity*> living;
};

}  // namespace

void detail::Free(Cell* cell) {
    delete cell->entity;
}

void detail::RaiseEmptyReference(const std::type_info& type) {
    throw Error("an empty reference to {} was followed", ClassName(type));
}

Entity::Entity() : cell_(new detail::Cell{this, ++PerRun<Census>().lastId}) {
    PerRun<Census>().living[id()] = this;
}

Entity::~Entity() {
    if (alive()) MarkDestroyed();
    delete cell_;
}

Ref<Entity> Entity::WithId(int id) {
    const auto& living = PerRun<Census>().living;
    const auto found = living.find(id);
    return found == living.end() ? nullptr : found->second;
}

void Entity::MarkDestroyed() {
    cell_->alive = alive_ = false;
    PerRun<Census>().living.erase(id());
}

void Entity::ReplaceWith(Entity* heir) {
    std::swap(cell_, heir->cell_);
    std::swap(alive_, heir->alive_);
    heir->cell_->entity = heir;
    cell_->entity = this;
    delete this;
}

void Entity::RaiseDestroyed() const {
    throw Error("{} was used after its destruction", Label());
}

}  // namespace tessera
