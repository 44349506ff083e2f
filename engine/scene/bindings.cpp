/*
 * Reads the calls that scene data wires to events, and makes them when an event fires. A written
 * binding is unpacked through WrittenBinding and tried by Check, so that a wrong class, method or
 * argument fails on reading and not at the first event. Call looks up the component and the method
 * by name again each time, and does nothing if the component has gone. Both use CalleeOf and
 * ArgumentReader, so an argument is converted by the same rules in either place.
 */
#include "engine/scene/bindings.h"

#include "engine/base/strings.h"

namespace tessera {
namespace {

/// What a binding calls: a component of its target, or the target itself.
struct Callee {
    Ref<Entity> receiver;
    std::string_view method;
};

// Only the first dot counts: "Gate.Open" gives the target's Gate and "Open", while "SetActive"
// gives the target itself. A null target comes back as a null receiver.
Callee CalleeOf(const Binding& binding) {
    const std::string_view text = binding.method;
    const std::size_t dot = text.find('.');
    if (!binding.target || dot == std::string_view::npos) return {binding.target, text};
    return {binding.target->Get(text.substr(0, dot)), text.substr(dot + 1)};
}

/// Lets a method that takes a component be given the object that carries it.
class ArgumentReader : public Reader {
    Ref<Entity> Resolve(const Value& source, const Wanted& wanted) override {
        if (const Ref<Object> object = source.isEntity() ? source.AsEntity().As<Object>() : nullptr) {
            for (const Ref<Component>& component : object->components()) {
                // The object itself has precedence, so a method that takes an object is not handed
                // a component. Of several components that fit, the first wins.
                if (!wanted.accepts(*object) && wanted.accepts(*component)) return component;
            }
        }
        return Reader::Resolve(source, wanted);
    }
};

// The target must not be null, since the first error asks it for its path.
void Check(const Binding& binding) {
    const Callee callee = CalleeOf(binding);
    if (!callee.receiver) throw Error("{} has no component for \"{}\"", binding.target->Path(), binding.method);
    const MethodInfo* method = Instance(*callee.receiver).type().FindMethod(callee.method, 1);
    if (!method) throw Error("there is no method \"{}\" with at most one argument", binding.method);
    // A method that takes a value passes without one here, because the event may still supply it.
    // If the event has none either, Call raises the error.
    if (binding.argument.isNull()) return;
    if (method->arity == 0) throw Error("\"{}\" takes no argument", binding.method);
    ArgumentReader reader;
    AtPlace("argument", [&] { method->Check({&binding.argument, 1}, reader); });
}

/// The members of a binding as they are written.
struct WrittenBinding {
    Value target = ".";
    std::string method;
    Value argument;
    Ref<Object> object;

    static void Describe(Type<WrittenBinding>& type) {
        type.Field("target", &WrittenBinding::target)
            .Field("method", &WrittenBinding::method)
            .Field("argument", &WrittenBinding::argument)
            .Field("object", &WrittenBinding::object)
            .Shorthand("method");
    }
};

}  // namespace

void Binding::Call(const Value& eventValue) const {
    const Callee callee = CalleeOf(*this);
    if (!callee.receiver) return;
    Guarded(callee.receiver, [&] {
        // The binding's own argument wins: with 2 written in the scene, an event that sends 5
        // still passes 2.
        const Value given = argument.isNull() ? eventValue : argument;
        const Instance receiver(*callee.receiver);
        const MethodInfo* found = receiver.type().FindMethod(callee.method, given.isNull() ? 0 : 1);
        if (!found) throw Error("the binding to \"{}\" lacks its argument", method);
        ArgumentReader reader;
        receiver.Call(*found, {&given, 1}, reader);
    });
}

std::string Binding::Label() const {
    std::string shown;
    if (argument.isString()) shown = argument.AsString();
    if (argument.isBool()) shown = ToText(argument.AsBool());
    if (argument.isNumber()) shown = argument.isInteger() ? argument.ToJson() : ToText(argument.AsFloat());
    if (argument.isEntity() && argument.AsEntity()) shown = argument.AsEntity().As<Object>()->name();
    return fmt::format("{}{}({})", HasText(method, ".") ? "" : "Object.", method, shown);
}

void Bindings::Call(const Value& eventValue) const {
    // Walks a copy, because a called method may change the list or destroy its owner.
    for (const Binding& binding : std::vector(list)) binding.Call(eventValue);
}

Value Codec<Binding>::Write(const Binding& binding) {
    Value record;
    record.Set("target", ToValue(binding.target)).Set("method", binding.method);
    return record.Set(binding.argument.isEntity() ? "object" : "argument", binding.argument);
}

void Codec<Binding>::Read(const Value& source, Binding& target, Reader& reader) {
    const auto written = FromValue<WrittenBinding>(source, reader);
    if (written.object.assigned() && !written.argument.isNull()) {
        throw Error("a binding takes either \"argument\" or \"object\"");
    }
    const auto object = AtPlace("target", [&] { return FromValue<Ref<Object>>(written.target, reader); });
    Binding binding{object, written.method, written.object.assigned() ? ToValue(written.object) : written.argument};
    // A copy is not checked again: its target may have lost the component since.
    if (binding.target && !written.target.isEntity()) Check(binding);
    // Set last, so that a binding that fails to read or to pass the check leaves the old one
    // untouched.
    target = std::move(binding);
}

Value Codec<Bindings>::Write(const Bindings& bindings) {
    return ToValue(bindings.list);
}

void Codec<Bindings>::Read(const Value& source, Bindings& target, Reader& reader) {
    target.list = source.isList() ? FromValue<std::vector<Binding>>(source, reader)
                                  : std::vector{FromValue<Binding>(source, reader)};
}

}  // namespace tessera
