#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/type.h"

namespace tessera {

class Component;
class Transform;

/// Which placement an object keeps when it changes parent.
enum class Keep { World, Local };

/// Whether a search also looks at inactive objects.
enum class Search { Active, All };

/// A named node of the scene, or of a template, with its ordered components.
class Object final : public Entity {
public:
    static constexpr std::string_view kUntagged = "Untagged";

    static void Describe(Type<Object>& type);
    /// A new active object with nothing but its transform.
    static Ref<Object> Create(std::string name, const Ref<Object>& parent = {});

    const std::string& name() const { return name_; }
    void SetName(std::string name);
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag);
    int layer() const { return layer_; }
    void SetLayer(int layer);
    /// The names from its root down to it, joined by "/".
    std::string Path() const;
    std::string Label() const override { return Path(); }

    /// Its own switch.
    bool active() const { return active_; }
    /// Whether it and all its ancestors are active, in a scene. Never true of a template.
    bool activeInScene() const { return activeInScene_; }
    /// Runs the creation, enable or disable calls that follow from it before it returns.
    void SetActive(bool active);
    /// Keeps a root object, and all below it, through scene changes.
    void KeepAcrossScenes();
    bool persistent() const { return persistent_; }

    Transform& transform() const {
        RequireAlive();
        return *transform_;
    }

    const Ref<Object>& parent() const { return parent_; }
    Object& root();
    /// Copy the list before walking it with anything that may add, move or remove children.
    const std::vector<Ref<Object>>& children() const { return children_; }
    /// Empty when there is no such child.
    Ref<Object> Child(int index) const;
    /// Follows names separated by "/", where ".." is the parent. Inactive objects count.
    Ref<Object> FindChild(std::string_view path) const;
    /// The first object of that name at any depth below this one. Inactive objects count.
    Ref<Object> FindBelow(std::string_view name) const;
    /// This object and every one below it, depth first, whose name contains `part`. Inactive objects count.
    std::vector<Ref<Object>> AllNamedLike(std::string_view part) const;
    /// Whether this is `other` or lies below it.
    bool IsWithin(const Object& other) const;
    /// An empty parent makes it a root.
    void SetParent(Ref<Object> parent, Keep keep = Keep::World);
    /// Differs from its last reading when an object at or below it has gained or lost children or components, or has
    /// been switched on or off: what a pass over the tree would find there has changed. A canvas reads it to tell that
    /// its walk is due again; `componentsRevision` counts this object's own components alone.
    std::uint32_t treeRevision() const { return treeRevision_; }

    /// In order, the transform first.
    const std::vector<Ref<Component>>& components() const { return components_; }
    /// Rises with each component that is added or taken away, so that what keeps a choice of them can tell that it is
    /// due again without reading the list. Unlike `treeRevision`, it ignores the children, so that the contact
    /// listeners, which read it, are not sought again at every change below the object.
    std::uint32_t componentsRevision() const { return componentsRevision_; }
    /// The first component of that class or an heir of it, by class name.
    Ref<Component> Get(std::string_view className) const;

    /// The first component that is a `T`.
    template <class T>
    Ref<T> Get() const {
        RequireAlive();
        for (const Ref<Component>& component : components_) {
            if (Ref<T> match = component.template As<T>()) return match;
        }
        return {};
    }
    template <class T>
    std::vector<Ref<T>> GetAll() const {
        std::vector<Ref<T>> found;
        Collect(found);
        return found;
    }
    /// Looks on this object, then below it, depth first.
    template <class T>
    Ref<T> GetBelow(Search search = Search::Active) const {
        if (Ref<T> own = Get<T>()) return own;
        for (const Ref<Object>& child : children_) {
            if (search == Search::Active && !child->active_) continue;
            if (Ref<T> found = child->GetBelow<T>(search)) return found;
        }
        return {};
    }
    template <class T>
    std::vector<Ref<T>> GetAllBelow(Search search = Search::Active) const {
        std::vector<Ref<T>> found;
        Walk(search, [&](const Object& object) { object.Collect(found); });
        return found;
    }
    /// Looks on this object, then on each ancestor.
    template <class T>
    Ref<T> GetAbove() const {
        if (Ref<T> own = Get<T>()) return own;
        return parent_ ? parent_->GetAbove<T>() : Ref<T>();
    }

    /// Adds a component, which wakes at once if the object is active. `setUp` fills its fields before that.
    Ref<Component> Add(const TypeInfo& type, const std::function<void(Component&)>& setUp = {});
    template <class T>
    Ref<T> Add(const std::function<void(T&)>& setUp = {}) {
        const auto fill = [&](Component& component) {
            if (setUp) setUp(static_cast<T&>(component));
        };
        return Add(TypeOf<T>(), fill).template As<T>();
    }

    /// Calls `action(component, listener)` under the safety net for each component that inherits `Listener`, running or
    /// not. The action may add and destroy components.
    template <class Listener, class Action>
    void Notify(Action&& action);

    /// Calls the declared method of that name on each component that has one, if the object is active. Whether any had.
    template <class... Args>
    bool Send(std::string_view method, const Args&... args) {
        return Deliver(method, {ToValue(args)...});
    }
    /// The same, here and on every ancestor.
    template <class... Args>
    bool SendUp(std::string_view method, const Args&... args) {
        return DeliverUp(method, {ToValue(args)...});
    }
    /// The same, here and on everything below.
    template <class... Args>
    bool SendDown(std::string_view method, const Args&... args) {
        return DeliverDown(method, {ToValue(args)...});
    }

    /// Visits this object and those below it, parents first. The visitor must leave the tree as it is.
    template <class Visitor>
    void Walk(Search search, Visitor&& visit) const {
        visit(const_cast<Object&>(*this));
        for (const Ref<Object>& child : children_) {
            if (search == Search::All || child->active_) child->Walk(search, visit);
        }
    }

private:
    friend class LifeCycle;

    explicit Object(std::string name) : name_(std::move(name)) {}

    template <class T>
    void Collect(std::vector<Ref<T>>& found) const {
        RequireAlive();
        for (const Ref<Component>& component : components_) {
            if (Ref<T> match = component.template As<T>()) found.push_back(std::move(match));
        }
    }

    std::vector<Ref<Object>>& Siblings() const;
    /// Moves on `treeRevision` here and above, so that a canvas over this object walks its tree again.
    void NoteTreeChange();
    /// Whether any component took the message.
    bool Deliver(std::string_view method, const Value::List& arguments);
    bool DeliverUp(std::string_view method, const Value::List& arguments);
    bool DeliverDown(std::string_view method, const Value::List& arguments);

    std::string name_;
    std::string tag_{kUntagged};
    int layer_ = 0;
    bool active_ = true;
    bool activeInScene_ = false;
    bool sceneRoot_ = false;
    bool persistent_ = false;
    bool dying_ = false;
    Ref<Object> parent_;
    std::vector<Ref<Object>> children_;
    std::vector<Ref<Component>> components_;
    std::uint32_t componentsRevision_ = 0;
    Transform* transform_ = nullptr;
    std::uint32_t treeRevision_ = 0;
};

/// Destroys an object or a component at the end of the frame, or of the frame in which `delay` game seconds have
/// passed. Repeats and absent references are harmless.
void Destroy(const Ref<Entity>& target, float delay = 0);
/// Destroys it before returning.
void DestroyNow(const Ref<Entity>& target);

}  // namespace tessera
