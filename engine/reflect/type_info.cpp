/*
 * Fills and searches the descriptions of classes, and keeps the process-wide tables that find them
 * by name or type. `TypeOf` builds a `TypeInfo` once by running the class's `Describe`, whose
 * calls end in `Inherit` and `Add` here, and `TESSERA_CLASS` hands the result to `Register`.
 * `Inherit` overwrites the field and method lists, so it must run before the class's own `Add`
 * calls. The tables keep bare pointers, which stay valid because `TypeOf` holds each `TypeInfo` in
 * a function-local static.
 */
#include "engine/reflect/type_info.h"

#include <cxxabi.h>

#include <map>
#include <typeindex>
#include <unordered_map>

#include "engine/base/lists.h"
#include "engine/base/strings.h"
#include "engine/reflect/type.h"

namespace tessera {
namespace {

struct Registry {
    std::map<std::string, const TypeInfo*, std::less<>> byName;
    std::unordered_map<std::type_index, const TypeInfo*> byType;
    std::unordered_map<const TypeInfo*, ClassSource> sources;
};

// Registrations run before main(), in no known order.
Registry& TheRegistry() {
    // Built on first use: a registry at namespace scope might not exist yet when another source
    // file registers its class.
    static Registry registry;
    return registry;
}

}  // namespace

std::string ClassName(const std::type_info& type) {
    // The demangler allocates with malloc, hence `free`; it gives null on failure, and the mangled
    // name then stands in.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      free);
    return ReplaceAll(ReplaceAll(name ? name.get() : type.name(), "tessera::", ""), "(anonymous namespace)::", "");
}

std::string FieldShape::name() const {
    switch (kind) {
        case Kind::Bool: return "bool";
        case Kind::Text: return "string";
        case Kind::Record:
        case Kind::SharedRecord: return record().name();
        case Kind::List: return element().name() + "[]";
        case Kind::Optional: return element().name();
        default: return ReplaceAll(ClassName(*type), "glm::", "");
    }
}

const TypeInfo& detail::ClassNamed(const Value& name) {
    const TypeInfo* type = TypeInfo::Find(name.AsString());
    if (!type) throw Error("there is no class \"{}\"", name.AsString());
    return *type;
}

const TypeInfo* TypeInfo::Find(std::string_view name) {
    const auto found = TheRegistry().byName.find(name);
    return found == TheRegistry().byName.end() ? nullptr : found->second;
}

const TypeInfo* TypeInfo::Find(const std::type_info& type) {
    const auto found = TheRegistry().byType.find(type);
    return found == TheRegistry().byType.end() ? nullptr : found->second;
}

std::vector<const TypeInfo*> TypeInfo::All() {
    std::vector<const TypeInfo*> all;
    for (const auto& [name, type] : TheRegistry().byName) all.push_back(type);
    return all;
}

bool TypeInfo::Register(const TypeInfo& type, ClassSource source) {
    // The name is claimed first, so a duplicate throws before the other tables change. From
    // `TESSERA_CLASS` that happens while statics are initialized, where nothing can catch it and
    // the program terminates.
    if (!TheRegistry().byName.emplace(type.name_, &type).second) throw Error("two classes are named {}", type.name_);
    TheRegistry().byType.emplace(*type.type_, &type);
    TheRegistry().sources.emplace(&type, source);
    return true;
}

bool TypeInfo::IsEngineClass(const TypeInfo& type) {
    const auto found = TheRegistry().sources.find(&type);
    return found != TheRegistry().sources.end() && found->second == ClassSource::Engine;
}

bool TypeInfo::IsTestClass(const TypeInfo& type) {
    const auto found = TheRegistry().sources.find(&type);
    return found != TheRegistry().sources.end() && found->second == ClassSource::Test;
}

TypeInfo::TypeInfo(const std::type_info& type) : type_(&type), name_(ClassName(type)) {
    order_.fill(Order::Normal);
}

bool TypeInfo::IsA(const TypeInfo& other) const {
    return this == &other || (base_ && base_->IsA(other));
}

const FieldInfo* TypeInfo::FindField(std::string_view name) const {
    for (const auto& field : fields_) {
        if (field->name == name) return field.get();
    }
    return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view name, int argumentCount) const {
    const MethodInfo* best = nullptr;
    for (const auto& method : methods_) {
        if (method->name != name || method->arity > argumentCount) continue;
        // Inherited methods come first in the list, so `>=` lets an heir's method win over a
        // base's of equal arity. With arities 0 and 2 declared, one argument picks 0 and three
        // pick 2.
        if (!best || method->arity >= best->arity) best = method.get();
    }
    return best;
}

void* TypeInfo::Create(const TypeInfo& as) const {
    if (!IsA(as)) throw Error("{} is no {}", name_, as.name_);
    if (!create_) throw Error("{} cannot be made by itself", name_);
    return Upcast(create_(), as);
}

void* TypeInfo::Upcast(void* self, const TypeInfo& ancestor) const {
    for (const TypeInfo* type = this; type != &ancestor; type = type->base_) {
        if (!type->base_) throw Error("{} is no {}", name_, ancestor.name_);
        // A cast may shift the address when a class has several bases, so the steps are taken one
        // by one from this class upwards.
        self = type->upcast_(self);
    }
    return self;
}

void TypeInfo::Inherit(const TypeInfo& base, void* (*upcast)(void*)) {
    base_ = &base;
    upcast_ = upcast;
    // The infos are shared with the base and keep it as `owner`, so they expect the address of the
    // base part, as `Upcast` gives it.
    fields_ = base.fields_;
    methods_ = base.methods_;
    order_ = base.order_;
    shorthand_ = base.shorthand_;
    if (base.afterRead_) afterRead_ = [&base, upcast](void* self) { base.afterRead_(upcast(self)); };
}

void TypeInfo::Add(FieldInfo* field, const char* name, bool stored) {
    field->name = name;
    field->owner = this;
    field->stored = stored;
    // An heir may declare a name again; its own declaration then holds.
    std::erase_if(fields_, [&](const auto& old) { return old->name == name; });
    // Takes ownership. A name declared again moves to the end: inherited a, b with a redeclared
    // become b, a.
    fields_.emplace_back(field);
}

void TypeInfo::Add(MethodInfo* method, const char* name) {
    method->name = name;
    method->owner = this;
    methods_.emplace_back(method);
}

}  // namespace tessera
