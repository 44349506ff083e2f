/*
 * Wraps member pointers and functions as `FieldInfo` and `MethodInfo`, so that fields and methods
 * can be used through a `void*` and `Value`s alone. Nothing checks that pointer: it must already
 * point at the `T` part of the object, which `Instance` sees to by upcasting to the member's
 * owner. Values cross in both directions through `Codec`, and the `Reader` goes along to resolve
 * references.
 */
#pragma once

#include <tuple>

#include "engine/reflect/codec.h"

namespace tessera {

/// What a call by name does with a method's result. Routines specialise it, to be started.
template <class R>
struct MethodResult {
    template <class Self>
    static Value Deliver(Self&, const R& result, const std::string&) {
        return ToValue(result);
    }
};

namespace detail {

/// Reads over a copy, so that a bad value changes nothing and a record keeps the members that it does not name.
template <class F>
F ReadOver(F current, const Value& value, Reader& reader) {
    Codec<F>::Read(value, current, reader);
    return current;
}

template <class T, class F>
class DataField final : public FieldInfo {
public:
    explicit DataField(F T::*member) : member_(member) { plain = true; }

    Value Get(void* self) const override { return ToValue(static_cast<T*>(self)->*member_); }
    void Set(void* self, const Value& value, Reader& reader) const override {
        // Reads straight into the member, so a table merges into the entries already there.
        Codec<F>::Read(value, static_cast<T*>(self)->*member_, reader);
    }
    void* Address(void* self) const override { return &(static_cast<T*>(self)->*member_); }

private:
    F T::*member_;
};

/// Calls a member of `self`, a function that takes `self` first, or a static function.
template <class T, class Function, class... Args>
decltype(auto) InvokeOn(T& self, const Function& function, Args&&... args) {
    // Tried with `self` first, so a callable that fits both ways receives it. `decltype(auto)`
    // lets a returned reference stay one.
    if constexpr (std::is_invocable_v<const Function&, T&, Args...>) {
        return std::invoke(function, self, std::forward<Args>(args)...);
    } else {
        return function(std::forward<Args>(args)...);
    }
}

/// What a getter gives, as a plain type.
template <class T, class Getter>
using Got = std::remove_cvref_t<decltype(InvokeOn(std::declval<T&>(), std::declval<const Getter&>()))>;

template <class T, class Getter, class Setter>
class ComputedField final : public FieldInfo {
public:
    ComputedField(Getter getter, Setter setter) : getter_(getter), setter_(setter) {}

    Value Get(void* self) const override { return ToValue(InvokeOn(*static_cast<T*>(self), getter_)); }
    void Set(void* self, const Value& value, Reader& reader) const override {
        // A setter of `nullptr` makes the field read-only, decided when compiling.
        if constexpr (std::is_null_pointer_v<Setter>) {
            throw Error("the field is read-only");
        } else {
            T& target = *static_cast<T*>(self);
            // The setter is called once, with the complete value, and not at all if reading fails.
            // For a table that the getter gives as {a: 1, b: 2}, setting {b: 3} passes {a: 1, b:
            // 3}.
            InvokeOn(target, setter_, ReadOver(InvokeOn(target, getter_), value, reader));
        }
    }

private:
    Getter getter_;
    Setter setter_;
};

/// How an argument is held between being read and being passed.
template <class P>
struct Argument {
    using Held = std::conditional_t<std::is_same_v<P, std::string_view>, std::string, P>;
    // A `std::string_view` parameter is held as a string, which owns the text until the call is
    // over.
    static Held& Pass(Held& held) { return held; }
};

template <std::derived_from<Entity> P>
struct Argument<P> {
    using Held = Ref<P>;
    // The held reference keeps the entity's memory during the call. An empty one raises an error
    // here, before the method starts.
    static P& Pass(Held& held) { return *held; }
};

template <class T, class Function, class... Params>
class BoundMethod final : public MethodInfo {
public:
    explicit BoundMethod(Function function) : function_(function) { arity = sizeof...(Params); }

    Value Call(void* self, std::span<const Value> arguments, Reader& reader) const override {
        T& target = *static_cast<T*>(self);
        // All arguments are converted before the call, so a bad one stops it before the method has
        // done anything.
        auto held = Read(arguments, reader, std::index_sequence_for<Params...>());
        const auto call = [&](auto&... each) -> decltype(auto) {
            return InvokeOn(target, function_, Argument<Params>::Pass(each)...);
        };
        using Result = std::remove_cvref_t<decltype(std::apply(call, held))>;
        if constexpr (std::is_void_v<Result>) {
            std::apply(call, held);
            return {};
        } else {
            return MethodResult<Result>::Deliver(target, std::apply(call, held), name);
        }
    }

    // Makes the same conversions as `Call` and drops them, which tests the arguments without
    // running the method.
    void Check(std::span<const Value> arguments, Reader& reader) const override {
        Read(arguments, reader, std::index_sequence_for<Params...>());
    }

private:
    template <std::size_t... kIndex>
    static auto Read([[maybe_unused]] std::span<const Value> arguments, [[maybe_unused]] Reader& reader,
                     std::index_sequence<kIndex...>) {
        // Braces evaluate from left to right, so the first bad argument is the one reported. The
        // index is unchecked: there must be at least as many arguments as `Params`, and extra ones
        // are ignored.
        return std::tuple<typename Argument<Params>::Held...>{
            FromValue<typename Argument<Params>::Held>(arguments[kIndex], reader)...};
    }

    Function function_;
};

}  // namespace detail

}  // namespace tessera
