#pragma once

#include "engine/reflect/accessors.h"

namespace tessera {

class Component;

template <class T>
const TypeInfo& TypeOf();

/// Where a class declares itself, once, for scene loading, copying, calls by name and the driver:
///
///     void Drawbridge::Describe(Type<Drawbridge>& type) {
///         type.Field("seconds", &Drawbridge::seconds).State("down", &Drawbridge::down_);
///         type.Method("Raise", &Drawbridge::Raise);
///     }
///     TESSERA_CLASS(Drawbridge);
template <class T>
class Type {
public:
    explicit Type(TypeInfo& info) : info_(info) {
        if constexpr (std::is_default_constructible_v<T>) info_.create_ = []() -> void* { return new T(); };
        if constexpr (std::is_base_of_v<Component, T> && !std::is_same_v<Component, T>) Extends<Component>();
    }

    /// Takes over a base's declarations; it comes first. A direct heir of `Component` need not say so.
    template <class Base>
    Type& Extends() {
        info_.Inherit(TypeOf<Base>(), [](void* self) -> void* { return static_cast<Base*>(static_cast<T*>(self)); });
        return *this;
    }

    /// A setting: scenes set it, and a copy of the object takes it over.
    template <class F, class Owner>
    Type& Field(const char* name, F Owner::*member) {
        return Add(new detail::DataField<T, F>(member), name, true, FieldShapeOf<F>());
    }
    /// A setting behind a getter and a setter: members, lambdas that take the instance first, or static functions.
    template <class Getter, class Setter>
    Type& Field(const char* name, Getter getter, Setter setter) {
        return Add(new detail::ComputedField<T, Getter, Setter>(getter, setter), name, true,
                   FieldShapeOf<detail::Got<T, Getter>>());
    }

    /// Running state, for clips, tools and tests: a data member, or a getter with or without a setter.
    template <class Getter, class Setter = std::nullptr_t>
    Type& State(const char* name, Getter getter, Setter setter = nullptr) {
        if constexpr (std::is_member_object_pointer_v<Getter> && std::is_null_pointer_v<Setter>) {
            using F = std::remove_reference_t<std::invoke_result_t<Getter, T&>>;
            return Add(new detail::DataField<T, F>(getter), name, false, FieldShapeOf<F>());
        } else {
            return Add(new detail::ComputedField<T, Getter, Setter>(getter, setter), name, false,
                       FieldShapeOf<detail::Got<T, Getter>>());
        }
    }

    /// A method for bindings, messages, clip events and delayed calls. One that returns a `Routine` is started under
    /// its name. Overloads must differ in the number of arguments.
    template <class R, class Owner, class... Params>
    Type& Method(const char* name, R (Owner::*method)(Params...)) {
        return Bind<Params...>(name, method);
    }
    template <class R, class Owner, class... Params>
    Type& Method(const char* name, R (Owner::*method)(Params...) const) {
        return Bind<Params...>(name, method);
    }
    template <class R, class... Params>
    Type& Method(const char* name, R (*staticMethod)(Params...)) {
        return Bind<Params...>(name, staticMethod);
    }
    /// A lambda that takes the instance first: the way to pick an overload or fill in a default argument.
    template <class Lambda>
    requires requires { &Lambda::operator(); }
    Type& Method(const char* name, Lambda lambda) { return BindLambda(name, lambda, &Lambda::operator()); }

    /// Lets a value that is no record stand for one with only this field.
    Type& Shorthand(const char* field) {
        info_.shorthand_ = field;
        return *this;
    }
    /// Runs each time a record has been read into an instance, to check it or derive from it.
    Type& AfterRead(void (T::*step)()) {
        info_.afterRead_ = [step](void* self) { (static_cast<T*>(self)->*step)(); };
        return *this;
    }
    /// This class's place among the components in one call of the life cycle.
    Type& Runs(Order order, Phase phase) {
        info_.order_[static_cast<int>(phase)] = order;
        return *this;
    }

private:
    Type& Add(FieldInfo* field, const char* name, bool stored, const FieldShape& shape) {
        field->shape = &shape;
        info_.Add(field, name, stored);
        return *this;
    }
    template <class... Params, class Function>
    Type& Bind(const char* name, Function function) {
        info_.Add(new detail::BoundMethod<T, Function, std::remove_cvref_t<Params>...>(function), name);
        return *this;
    }
    template <class Lambda, class R, class Self, class... Params>
    Type& BindLambda(const char* name, Lambda lambda, R (Lambda::*)(Self, Params...) const) {
        return Bind<Params...>(name, lambda);
    }

    TypeInfo& info_;
};

template <class T>
concept Described = requires(Type<T>& type) {
    T::Describe(type);
};

template <class T>
const TypeInfo& TypeOf() {
    struct Filled : TypeInfo {
        Filled() : TypeInfo(typeid(T)) {
            Type<T> type(*this);
            if constexpr (Described<T>) T::Describe(type);
        }
    };
    static const Filled info;
    return info;
}

#define TESSERA_JOIN_NOW(a, b) a##b
#define TESSERA_JOIN(a, b) TESSERA_JOIN_NOW(a, b)

#if defined(TESSERA_ENGINE_SOURCE)
#define TESSERA_CLASS_SOURCE ClassSource::Engine
#elif defined(TESSERA_TEST_SOURCE)
#define TESSERA_CLASS_SOURCE ClassSource::Test
#else
#define TESSERA_CLASS_SOURCE ClassSource::Game
#endif

/// Makes a class known by name. Every component needs it, in its source file; a record only if it is made by name.
/// One registered in a library under engine/ is the engine's class (`TypeInfo::IsEngineClass`), one in a test binary
/// the test's own (`TypeInfo::IsTestClass`), any other the game's.
#define TESSERA_CLASS(T)                                                        \
    [[maybe_unused]] static const bool TESSERA_JOIN(kRegistered, __COUNTER__) = \
        TypeInfo::Register(TypeOf<T>(), TESSERA_CLASS_SOURCE)

/// A described struct that is neither an entity nor an asset. In JSON it is an object.
template <class T>
concept Record = Described<T> && !std::derived_from<T, Entity> && !std::derived_from<T, Asset>;

namespace detail {

template <class F>
struct IsShared : std::false_type {};
template <class T>
struct IsShared<Shared<T>> : std::true_type {};

template <class F>
struct FieldShapeParts {
    static constexpr FieldShape::Kind kKind = FieldShape::Kind::Other;
};
template <Record T>
struct FieldShapeParts<Shared<T>> {
    static constexpr FieldShape::Kind kKind = FieldShape::Kind::SharedRecord;
    static const TypeInfo& Record() { return TypeOf<T>(); }
};
/// A list that several owners hold as one is written as the list.
template <class T>
struct FieldShapeParts<Shared<std::vector<T>>> {
    static constexpr FieldShape::Kind kKind = FieldShape::Kind::List;
    using Element = T;
};
template <class T>
struct FieldShapeParts<Ref<T>> {
    static constexpr FieldShape::Kind kKind = FieldShape::Kind::Reference;
};
template <class T>
struct FieldShapeParts<std::vector<T>> {
    static constexpr FieldShape::Kind kKind = FieldShape::Kind::List;
    using Element = T;
};
template <class T, std::size_t kSize>
struct FieldShapeParts<std::array<T, kSize>> {
    static constexpr FieldShape::Kind kKind = FieldShape::Kind::List;
    using Element = T;
};
template <class T>
struct FieldShapeParts<std::optional<T>> {
    static constexpr FieldShape::Kind kKind = FieldShape::Kind::Optional;
    using Element = T;
};

}  // namespace detail

template <class F>
const FieldShape& FieldShapeOf() {
    static const FieldShape shape = [] {
        using Parts = detail::FieldShapeParts<F>;
        FieldShape made{.type = &typeid(F), .shared = detail::IsShared<F>::value};
        if constexpr (std::is_same_v<F, bool>) {
            made.kind = FieldShape::Kind::Bool;
        } else if constexpr (Enumeration<F>) {
            made.kind = FieldShape::Kind::Enumeration;
        } else if constexpr (std::is_integral_v<F>) {
            made.kind = FieldShape::Kind::Integer;
        } else if constexpr (std::is_floating_point_v<F>) {
            made.kind = FieldShape::Kind::Float;
        } else if constexpr (std::is_same_v<F, std::string>) {
            made.kind = FieldShape::Kind::Text;
        } else if constexpr (Record<F>) {
            made.kind = FieldShape::Kind::Record;
            made.record = &TypeOf<F>;
        } else {
            made.kind = Parts::kKind;
            if constexpr (Parts::kKind == FieldShape::Kind::SharedRecord) made.record = &Parts::Record;
            if constexpr (requires { typename Parts::Element; }) made.element = &FieldShapeOf<typename Parts::Element>;
        }
        return made;
    }();
    return shape;
}

template <Record T>
struct Codec<T> {
    static Value Write(const T& record) { return Instance(TypeOf<T>(), const_cast<T*>(&record)).Write(); }
    static void Read(const Value& source, T& target, Reader& reader) {
        Instance(TypeOf<T>(), &target).Read(source, reader);
    }
};

namespace detail {
const TypeInfo& ClassNamed(const Value& name);
}

/// A record that is shared and can be replaced; a copy of its object gets a copy of it. Where `T` has virtual
/// functions, the member "class" names the registered heir to make.
template <Record T>
struct Codec<Shared<T>> {
    static Value Write(const Shared<T>& record) {
        if (!record) return {};
        const Instance instance = Reflect(*record);
        Value value = instance.Write();
        if (&instance.type() != &TypeOf<T>()) value.Set("class", instance.type().name());
        return value;
    }

    static void Read(const Value& source, Shared<T>& target, Reader& reader) {
        if (source.isNull()) return target.reset();
        const Value* heir = std::is_polymorphic_v<T> ? source.Find("class") : nullptr;
        if (heir || !target) {
            const TypeInfo& type = heir ? detail::ClassNamed(*heir) : TypeOf<T>();
            target.reset(static_cast<T*>(type.Create(TypeOf<T>())));
        }
        Reflect(*target).Read(source, reader, heir ? "class" : "");
    }

private:
    static Instance Reflect(T& record) {
        if constexpr (std::is_polymorphic_v<T>) {
            if (const TypeInfo* type = TypeInfo::Find(typeid(record))) return {*type, dynamic_cast<void*>(&record)};
        }
        return {TypeOf<T>(), &record};
    }
};

}  // namespace tessera
