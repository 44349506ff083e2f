/*
 * Reads, writes and calls an entity's members by name when its class is known only at run time.
 * The forms that take a name look up the `FieldInfo` or `MethodInfo` and pass it to the forms that
 * do the work. Those upcast the object's address to the class that owns the member, as the
 * accessors cast it back unchecked.
 */
#include "engine/base/lists.h"
#include "engine/reflect/type_info.h"

namespace tessera {

// Both the type and the address are those of the complete object, so they agree even where the
// `Entity` part does not lie at its start.
Instance::Instance(Entity& entity) : type_(TypeInfo::Find(typeid(entity))), address_(dynamic_cast<void*>(&entity)) {
    if (!type_) throw Error("{} is not registered with TESSERA_CLASS", ClassName(typeid(entity)));
}

const FieldInfo& Instance::Field(std::string_view name) const {
    const FieldInfo* field = type_->FindField(name);
    if (!field) throw Error("{} has no field \"{}\"", type_->name(), name);
    return *field;
}

Value Instance::Get(std::string_view field) const {
    return Get(Field(field));
}

Value Instance::Get(const FieldInfo& field) const {
    return field.Get(type_->Upcast(address_, *field.owner));
}

void Instance::Set(std::string_view field, const Value& value, Reader& reader) const {
    Set(Field(field), value, reader);
}

void Instance::Set(const FieldInfo& field, const Value& value, Reader& reader) const {
    // Names the field in any error, so that nested reads add up to a path.
    AtPlace(field.name, [&] { field.Set(type_->Upcast(address_, *field.owner), value, reader); });
}

void* Instance::Address(const FieldInfo& field) const {
    return field.Address(type_->Upcast(address_, *field.owner));
}

Value Instance::Call(std::string_view method, std::span<const Value> arguments, Reader& reader) const {
    const MethodInfo* found = type_->FindMethod(method, Size(arguments));
    // A method found with another arity is refused, so a call by name needs the exact count.
    if (!found || found->arity != Size(arguments)) {
        throw Error("{} has no method \"{}\" with {} argument(s)", type_->name(), method, arguments.size());
    }
    return Call(*found, arguments, reader);
}

Value Instance::Call(const MethodInfo& method, std::span<const Value> arguments, Reader& reader) const {
    // The accessor indexes the arguments unchecked, so too few must stop here.
    if (Size(arguments) < method.arity) throw Error("{} needs {} argument(s)", method.name, method.arity);
    return method.Call(type_->Upcast(address_, *method.owner), arguments, reader);
}

void Instance::Read(const Value& record, Reader& reader, std::string_view skip) const {
    // A value that is no record sets the shorthand field, if the type has one.
    if (!record.isRecord() && !type_->shorthand_.empty()) {
        Set(type_->shorthand_, record, reader);
    } else {
        for (const auto& [name, value] : record.AsRecord()) {
            if (!skip.empty() && name == skip) continue;
            // A "note" is a remark to be ignored, unless the class has such a field.
            if (name == "note" && !type_->FindField(name)) continue;
            const FieldInfo& field = Field(name);
            // Only records are held to this; `Set` by name still accepts such a field.
            if (!field.stored) throw Error("\"{}\" is running state of {}, not a setting", name, type_->name());
            Set(field, value, reader);
        }
    }
    // Runs after all members are set, also for the shorthand, and not when one was refused.
    if (type_->afterRead_) type_->afterRead_(address_);
}

Value Instance::Write(bool withState) const {
    Value::Members members;
    members.reserve(type_->fields().size());
    for (const auto& field : type_->fields()) {
        if (field->stored || withState) members.emplace_back(field->name, Get(*field));
    }
    return members;
}

}  // namespace tessera
