/*
 * Implements the scene's nodes: their fields, their place in the tree, and the search for and
 * messages to their components. A change of switch or parent first updates the object's own state
 * and the revision counts, and only then hands over to `LifeCycle`, whose callbacks thus find the
 * tree in order. Delivery works on copied lists, because receivers may change the tree.
 */
#include "engine/base/strings.h"
#include "engine/scene/component.h"
#include "engine/scene/detail/life_cycle.h"
#include "engine/scene/layer_mask.h"

namespace tessera {

void Object::Describe(Type<Object>& type) {
    // Files set these through the same setters as code does, so a layer out of range is refused
    // there too.
    type.Field("name", &Object::name, &Object::SetName)
        .Field("tag", &Object::tag, &Object::SetTag)
        .Field("layer", &Object::layer, &Object::SetLayer)
        .Field("active", &Object::active, &Object::SetActive);
    type.Method("SetActive", &Object::SetActive).Method("Destroy", [](Object& object) { Destroy(object); });
}
TESSERA_CLASS(Object);

Ref<Object> Object::Create(std::string name, const Ref<Object>& parent) {
    const Ref<Object> object = LifeCycle::MakeObject(std::move(name), {});
    PerRun<LifeCycle>().AddRoots({&object, 1});
    // The object enters the scene as a root and is then moved. `Keep::Local` leaves its local
    // placement untouched, and an empty parent makes this call do nothing.
    object->SetParent(parent, Keep::Local);
    return object;
}

void Object::SetName(std::string name) {
    RequireAlive();
    name_ = std::move(name);
}

void Object::SetTag(std::string tag) {
    RequireAlive();
    tag_ = std::move(tag);
}

void Object::SetLayer(int layer) {
    RequireAlive();
    if (!LayerMask::All().Has(layer)) throw Error("there is no layer {}", layer);
    layer_ = layer;
}

std::string Object::Path() const {
    return parent_ ? parent_->Path() + "/" + name_ : name_;
}

void Object::SetActive(bool active) {
    RequireAlive();
    // Stores the new value and compares the old one, so that setting the same state again sets off
    // no callbacks.
    if (std::exchange(active_, active) == active) return;
    NoteTreeChange();
    const Ref<Object> self(this);
    PerRun<LifeCycle>().Refresh({&self, 1});
}

void Object::KeepAcrossScenes() {
    RequireAlive();
    // Has no effect on an object with a parent.
    if (!parent_) persistent_ = true;
}

Object& Object::root() {
    return parent_ ? parent_->root() : *this;
}

Ref<Object> Object::Child(int index) const {
    return AtOrEmpty(children_, index);
}

// Empty steps are skipped, so "a//b" means "a/b" and an empty path gives the object itself. Going
// above a root gives an empty reference, and among children of the same name the first is taken.
Ref<Object> Object::FindChild(std::string_view path) const {
    Ref<Object> current = const_cast<Object*>(this);
    for (const std::string_view step : Split(path, '/')) {
        if (!current) break;
        if (step == "..") {
            current = current->parent_;
        } else if (step != "." && !step.empty()) {
            const auto child = std::ranges::find(current->children_, step, &Object::name_);
            current = child == current->children_.end() ? nullptr : *child;
        }
    }
    return current;
}

// A match anywhere below the first child comes before the second child itself.
Ref<Object> Object::FindBelow(std::string_view name) const {
    for (const Ref<Object>& child : children_) {
        if (child->name_ == name) return child;
        if (Ref<Object> found = child->FindBelow(name)) return found;
    }
    return {};
}

std::vector<Ref<Object>> Object::AllNamedLike(std::string_view part) const {
    std::vector<Ref<Object>> found;
    Walk(Search::All, [&](Object& object) {
        if (HasText(object.name(), part)) found.emplace_back(object);
    });
    return found;
}

bool Object::IsWithin(const Object& other) const {
    return this == &other || (parent_ && parent_->IsWithin(other));
}

// The list that holds this object, chosen by the present `parent_`. `SetParent` therefore gets the
// old list before it changes the parent and the new one after.
std::vector<Ref<Object>>& Object::Siblings() const {
    return parent_ ? parent_->children_ : PerRun<LifeCycle>().roots();
}

void Object::NoteTreeChange() {
    for (Object* object = this; object; object = object->parent_.assigned() ? &*object->parent_ : nullptr) {
        // The count may wrap round to zero, so readers can test it for a difference but not for
        // order.
        ++object->treeRevision_;
    }
}

void Object::SetParent(Ref<Object> parent, Keep keep) {
    RequireAlive();
    // A reference to a destroyed object tests as false too; it becomes a plain empty one before it
    // is compared and stored.
    if (!parent) parent = nullptr;
    if (parent == parent_ || dying_) return;
    // A loop would make the recursion in `root` and `Path` endless.
    if (parent && parent->IsWithin(*this)) throw Error("{} cannot be put below itself", Path());

    // World placement has to be read while the old parent still applies.
    const Vec3 position = transform_->position();
    const Quat rotation = transform_->rotation();
    const Vec3 scale = transform_->scale();

    const Ref<Object> self(this);
    // `root()` still finds the old root here, so an object taken out of a persistent tree stays
    // persistent as a root of its own. Below a parent the flag is cleared.
    persistent_ = !parent && root().persistent_;
    // Counts for the old ancestors; the second call, after the move, counts for the new ones.
    NoteTreeChange();
    std::erase(Siblings(), self);
    parent_ = parent;
    sceneRoot_ = !parent;
    Siblings().push_back(self);
    NoteTreeChange();
    if (parent) {
        transform_->AttachTo(*parent->transform_);
    } else {
        transform_->Detach();
    }
    transform_->Invalidate();

    if (keep == Keep::World) {
        const Vec3 localScale = parent ? scale / parent->transform().scale() : scale;
        // World scale 2 below a parent of scale 4 needs local scale 0.5. A parent scale of zero
        // gives no finite result, and the local scale then stays as it is.
        if (IsFinite(localScale)) transform_->SetLocalScale(localScale);
        transform_->SetPosition(position);
        transform_->SetRotation(rotation);
    }
    // Comes last, since it may run callbacks, which should see the final links and placement.
    PerRun<LifeCycle>().Refresh({&self, 1});
}

Ref<Component> Object::Get(std::string_view className) const {
    RequireAlive();
    for (const Ref<Component>& component : components_) {
        // Climbs from the component's own class through its bases, so that asking for a base finds
        // an heir.
        for (const TypeInfo* type = &component->type(); type; type = type->base()) {
            if (type->name() == className) return component;
        }
    }
    return {};
}

Ref<Component> Object::Add(const TypeInfo& type, const std::function<void(Component&)>& setUp) {
    RequireAlive();
    if (&type == &TypeOf<Transform>()) throw Error("an object has only one transform");
    const Ref<Component> component = LifeCycle::MakeComponent(*this, type);
    // Runs before `Settle`, so that the component has its fields when it wakes.
    if (setUp) setUp(*component);
    PerRun<LifeCycle>().Settle(*component);
    return component;
}

bool Object::Deliver(std::string_view method, const Value::List& arguments) {
    RequireAlive();
    if (!activeInScene_) return false;
    bool taken = false;
    // Walks a copy, since a receiver may add or destroy components. One destroyed on the way is
    // skipped, and one added does not get this message.
    for (const Ref<Component>& component : std::vector(components_)) {
        const MethodInfo* receiver = component ? component->type().FindMethod(method, Size(arguments)) : nullptr;
        if (!receiver) continue;
        // Noted before the call, so a receiver that raises an error still counts as having taken
        // the message.
        taken = true;
        Guarded(component, [&] { Instance(*component).Call(*receiver, arguments); });
    }
    return taken;
}

bool Object::DeliverUp(std::string_view method, const Value::List& arguments) {
    // Read first, because a receiver may move or destroy this object.
    const Ref<Object> parent = parent_;
    const bool taken = Deliver(method, arguments);
    // The ancestors stand on the left of the "or", so that they get the message even when this
    // object took it.
    return (parent && parent->DeliverUp(method, arguments)) || taken;
}

bool Object::DeliverDown(std::string_view method, const Value::List& arguments) {
    // Copied before this object's own receivers run, so that children they add are left out and
    // children they destroy are skipped below.
    const std::vector<Ref<Object>> children = children_;
    bool taken = Deliver(method, arguments);
    for (const Ref<Object>& child : children) {
        if (child) taken |= child->DeliverDown(method, arguments);
    }
    return taken;
}

}  // namespace tessera
