#pragma once

#include <concepts>
#include <cstddef>
#include <limits>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <utility>

namespace tessera {

class Entity;

namespace detail {

/// What references share. It outlives the entity's life, and frees the entity's memory with the last reference.
struct Cell {
    Entity* entity;
    int id;
    int references = 0;
    /// Written only by `Entity::MarkDestroyed`, which keeps the entity's copy alike.
    bool alive = true;
};

void Free(Cell* cell);
[[noreturn]] void RaiseEmptyReference(const std::type_info& type);

}  // namespace detail

template <class U>
U* EntityAs(Entity* entity);

/// A reference to an object or component that tests false once its target is destroyed.
///
/// Following an empty one raises an error. Following a destroyed one is allowed, so that its own fields can still be
/// read; engine calls on it raise an error. After the next scene change only the fields that it declares are kept.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : Ref(target ? target->Entity::cell_ : nullptr) {}
    Ref(T& target) : Ref(&target) {}
    template <std::derived_from<T> U>
    Ref(const Ref<U>& other) : Ref(other.cell_) {}

    Ref(const Ref& other) : Ref(other.cell_) {}
    Ref(Ref&& other) noexcept : cell_(std::exchange(other.cell_, nullptr)) {}
    Ref& operator=(Ref other) noexcept {
        std::swap(cell_, other.cell_);
        return *this;
    }
    ~Ref() {
        if (cell_ && --cell_->references == 0) detail::Free(cell_);
    }

    explicit operator bool() const { return cell_ && cell_->alive; }
    /// Whether it refers to anything at all, living or destroyed.
    bool assigned() const { return cell_ != nullptr; }

    T* operator->() const {
        if (!cell_) detail::RaiseEmptyReference(typeid(T));
        return static_cast<T*>(cell_->entity);
    }
    T& operator*() const { return *operator->(); }
    /// The living target, or null. Not to be kept across a callback.
    T* get() const { return *this ? static_cast<T*>(cell_->entity) : nullptr; }

    /// The same target as a `U`; empty when it is not one.
    template <class U>
    Ref<U> As() const {
        return cell_ ? EntityAs<U>(cell_->entity) : nullptr;
    }

    /// A destroyed target equals nothing, and so equals any other absent reference.
    friend bool operator==(const Ref& a, const Ref& b) { return a.cell_ == b.cell_ || (!a && !b); }

private:
    template <class U>
    friend class Ref;

    explicit Ref(detail::Cell* cell) : cell_(cell) {
        if (cell_) ++cell_->references;
    }

    detail::Cell* cell_ = nullptr;
};

/// The base of all that a `Ref` can refer to: objects and components. Entities are made by the scene, on the heap.
class Entity {
public:
    Entity();
    virtual ~Entity();
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    /// The living entity with that id, if any.
    static Ref<Entity> WithId(int id);

    /// Unique within a run, and the same in every run from one seed.
    int id() const { return cell_->id; }
    bool alive() const { return alive_; }
    /// How the log names it.
    virtual std::string Label() const = 0;

protected:
    /// Raises an error when this is destroyed.
    void RequireAlive() const {
        if (!alive()) RaiseDestroyed();
    }
    void MarkDestroyed();
    /// Whether more than one reference holds this.
    bool shared() const { return cell_->references > 1; }
    /// Makes every reference to this refer to `heir`, which nothing refers to yet, and frees this.
    void ReplaceWith(Entity* heir);

private:
    template <class T>
    friend class Ref;

    [[noreturn]] void RaiseDestroyed() const;

    detail::Cell* cell_;
    /// A copy of the cell's: the entity's own checks read it here, beside its other fields, and not in the cell, a line
    /// of memory away, at every move of every transform. `MarkDestroyed` and `ReplaceWith` keep the two alike.
    bool alive_ = true;
};

/// The entity as a `U`, or null when it is not one: what `dynamic_cast<U*>` gives, without its walk through the class
/// tree on every call. The component lookups ask it of each component of an object, every frame, and it mostly fails.
/// Where a `U` lies within an entity, if it is one at all, depends on nothing but the entity's class, so each class is
/// cast once per `U` and remembered. `Ref<T>::As` asks the same, and adds a reference to what it finds.
template <class U>
U* EntityAs(Entity* entity) {
    if (!entity) return nullptr;
    constexpr std::ptrdiff_t kNotOne = std::numeric_limits<std::ptrdiff_t>::min();
    thread_local std::unordered_map<const std::type_info*, std::ptrdiff_t> offsets;
    const auto [known, added] = offsets.try_emplace(&typeid(*entity), kNotOne);
    if (added) {
        if (U* cast = dynamic_cast<U*>(entity)) {
            known->second = reinterpret_cast<const char*>(cast) - reinterpret_cast<const char*>(entity);
        }
    }
    return known->second == kNotOne ? nullptr : reinterpret_cast<U*>(reinterpret_cast<char*>(entity) + known->second);
}

}  // namespace tessera
