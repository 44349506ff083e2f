#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/reflect/field_shape.h"
#include "engine/reflect/reader.h"

namespace tessera {

class TypeInfo;

/// A declared field. `self` is the address of an instance of `owner`.
class FieldInfo {
public:
    virtual ~FieldInfo() = default;
    virtual Value Get(void* self) const = 0;
    virtual void Set(void* self, const Value& value, Reader& reader) const = 0;
    /// Where a data member lives in `self`; null for a getter and setter.
    virtual void* Address(void*) const { return nullptr; }

    std::string name;
    const TypeInfo* owner = nullptr;
    /// Set by scenes and copied with its object; otherwise it is running state, reached only by name.
    bool stored = true;
    /// A data member, as opposed to a getter and setter or a static.
    bool plain = false;
    /// What it declares that it holds.
    const FieldShape* shape = nullptr;
};

/// A method that can be called by name.
class MethodInfo {
public:
    virtual ~MethodInfo() = default;
    virtual Value Call(void* self, std::span<const Value> arguments, Reader& reader) const = 0;
    /// Raises an error when the arguments do not fit, and calls nothing.
    virtual void Check(std::span<const Value> arguments, Reader& reader) const = 0;

    std::string name;
    const TypeInfo* owner = nullptr;
    int arity = 0;
};

/// The calls of the life cycle in which a class can declare its place.
enum class Phase { Create, FirstFrame, PhysicsStep, Frame, LateFrame };
inline constexpr int kPhaseCount = 5;

/// Who registered a class: the engine, the game, or a test binary for itself.
enum class ClassSource { Engine, Game, Test };

/// Components of one order run as they were enabled. `Engine` is for what must exist before any rule runs.
enum class Order { Engine, First, Early, Normal, Late, Last };
inline constexpr int kOrderCount = 6;

/// What a class has declared in its `Describe`.
class TypeInfo {
public:
    /// Classes registered with `TESSERA_CLASS`; null when there is none.
    static const TypeInfo* Find(std::string_view name);
    static const TypeInfo* Find(const std::type_info& type);
    /// Every registered class, by name.
    static std::vector<const TypeInfo*> All();
    static bool Register(const TypeInfo& type, ClassSource source);
    /// Whether the class was registered by the engine rather than by the game.
    static bool IsEngineClass(const TypeInfo& type);
    /// Whether a test binary registered the class for its own use.
    static bool IsTestClass(const TypeInfo& type);

    explicit TypeInfo(const std::type_info& type);

    const std::string& name() const { return name_; }
    const TypeInfo* base() const { return base_; }
    Order order(Phase phase) const { return order_[static_cast<int>(phase)]; }
    bool IsA(const TypeInfo& other) const;

    /// In declared order, inherited ones first.
    const std::vector<Shared<const FieldInfo>>& fields() const { return fields_; }
    const FieldInfo* FindField(std::string_view name) const;
    /// The overload that takes the most of `argumentCount` arguments without needing more.
    const MethodInfo* FindMethod(std::string_view name, int argumentCount) const;

    /// A new instance, as the address of its `as` part. Raises an error when it is no `as` or cannot be made.
    void* Create(const TypeInfo& as) const;
    /// The address of the `ancestor` part of the instance at `self`.
    void* Upcast(void* self, const TypeInfo& ancestor) const;

private:
    template <class T>
    friend class Type;
    friend class Instance;

    void Inherit(const TypeInfo& base, void* (*upcast)(void*));
    void Add(FieldInfo* field, const char* name, bool stored);
    void Add(MethodInfo* method, const char* name);

    const std::type_info* type_;
    std::string name_;
    const TypeInfo* base_ = nullptr;
    void* (*upcast_)(void*) = nullptr;
    void* (*create_)() = nullptr;
    std::vector<Shared<const FieldInfo>> fields_;
    std::vector<Shared<const MethodInfo>> methods_;
    std::string shorthand_;
    std::function<void(void*)> afterRead_;
    std::array<Order, kPhaseCount> order_;
};

/// A class's name without its namespace.
std::string ClassName(const std::type_info& type);

/// A value of a described class, reached by name. Unknown names and unfitting values raise errors.
class Instance {
public:
    Instance(const TypeInfo& type, void* address) : type_(&type), address_(address) {}
    /// An object or component, as its most derived class.
    explicit Instance(Entity& entity);

    const TypeInfo& type() const { return *type_; }

    Value Get(std::string_view field) const;
    Value Get(const FieldInfo& field) const;
    void Set(std::string_view field, const Value& value, Reader& reader = Reader::Plain()) const;
    void Set(const FieldInfo& field, const Value& value, Reader& reader = Reader::Plain()) const;
    /// Where a data member lives, to reach it as its own type; null for a getter and setter.
    void* Address(const FieldInfo& field) const;

    /// Takes exactly the method's arguments.
    Value Call(std::string_view method, std::span<const Value> arguments = {}, Reader& reader = Reader::Plain()) const;
    /// Passes as many of the arguments as the method takes.
    Value Call(const MethodInfo& method, std::span<const Value> arguments, Reader& reader = Reader::Plain()) const;

    /// Sets the stored fields that `record` names, in the order written, and leaves the others. A member "note" is a
    /// remark for people; `skip` names one more member that the caller has dealt with.
    void Read(const Value& record, Reader& reader = Reader::Plain(), std::string_view skip = {}) const;
    /// The stored fields; `withState` adds the running state.
    Value Write(bool withState = false) const;

private:
    const FieldInfo& Field(std::string_view name) const;

    const TypeInfo* type_;
    void* address_;
};

}  // namespace tessera
