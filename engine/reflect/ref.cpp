#include "engine/reflect/ref.h"

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/base/error.h"
#include "engine/base/per_run.h"
#include "engine/reflect/type_info.h"

namespace tessera {
namespace {

struct Census {
    int lastId = 0;
    std::unordered_map<int, Entity*> living;
};

/// The cells, in blocks of their own. A cell is read whenever a reference is followed, so those of the entities made
/// together, as a soldier's parts are, lie a few to a line of memory instead of one to a line among everything else.
/// Entities are made and freed on the game's thread, and a reference may outlive a run, so the blocks are kept for
/// the process's life.
class CellPool {
public:
    /// Under the address checker, whose own allocator keeps a freed cell from use for a while and so catches a
    /// reference that outlived it, each cell is made on its own.
#if defined(__SANITIZE_ADDRESS__)
    static constexpr bool kCheckedMemory = true;
#elif defined(__has_feature)
    static constexpr bool kCheckedMemory = __has_feature(address_sanitizer);
#else
    static constexpr bool kCheckedMemory = false;
#endif

    static CellPool& Instance() {
        static auto* pool = new CellPool;
        return *pool;
    }

    detail::Cell* Take(Entity* entity, int id) {
        if (kCheckedMemory) return new detail::Cell{entity, id};
        if (free_.empty()) Grow();
        detail::Cell* cell = free_.back();
        free_.pop_back();
        *cell = {entity, id};
        return cell;
    }
    void Give(detail::Cell* cell) {
        if (kCheckedMemory) {
            delete cell;
        } else {
            free_.push_back(cell);
        }
    }

private:
    static constexpr int kBlockCells = 1024;

    void Grow() {
        auto& block = blocks_.emplace_back(std::make_unique<detail::Cell[]>(kBlockCells));
        // Room for every cell, so that giving one back, which a destructor does, never allocates.
        free_.reserve(blocks_.size() * kBlockCells);
        // Taken from the back, so that cells made one after another lie in order.
        for (int i = kBlockCells - 1; i >= 0; --i) free_.push_back(&block[i]);
    }

    std::vector<std::unique_ptr<detail::Cell[]>> blocks_;
    std::vector<detail::Cell*> free_;
};

}  // namespace

void detail::Free(Cell* cell) {
    delete cell->entity;
}

void detail::RaiseEmptyReference(const std::type_info& type) {
    throw Error("an empty reference to {} was followed", ClassName(type));
}

Entity::Entity() : cell_(CellPool::Instance().Take(this, ++PerRun<Census>().lastId)) {
    PerRun<Census>().living[id()] = this;
}

Entity::~Entity() {
    if (alive()) MarkDestroyed();
    CellPool::Instance().Give(cell_);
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
