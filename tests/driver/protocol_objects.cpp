/*
 * Answers the commands that look into the running scene and change it: what the screen shows,
 * which objects there are, their fields, methods and places. An `id`, often with a `type`, leads
 * to one entity, which Instance then reaches by the name of a field or method. Values are
 * translated in both directions, since scripts deal in object ids while fields may refer to
 * components. DoPlace checks its arguments before it moves anything, and DoSet puts a field back
 * when a write fails midway.
 */
#include "engine/scene/find.h"
#include "engine/widgets/screen_report.h"
#include "tests/driver/commands.h"

namespace tessera::detail {
namespace {

// An id that leads to no entity and one that leads to something other than an Object end in the
// same error.
Ref<Object> TargetObject(const Arguments& arguments) {
    const int id = arguments.Get<int>("id");
    const Ref<Object> object = Entity::WithId(id).As<Object>();
    if (!object) throw Error("there is no object {}", id);
    return object;
}

/// The component that `id` and `type` name. The type "Object" is the object itself.
Ref<Entity> Target(const Arguments& arguments) {
    const Ref<Object> object = TargetObject(arguments);
    const auto type = arguments.Get<std::string>("type");
    if (type == "Object") return object;
    const Ref<Component> component = object->Get(type);
    if (!component) throw Error("{} has no {}", object->Path(), type);
    return component;
}

/// Scripts know only objects, so a reference to a component goes out as one to its object.
Value ForScripts(const Value& value) {
    // An entity that is not a component, such as an object, passes unchanged.
    if (value.isEntity()) {
        const Ref<Component> component = value.AsEntity().As<Component>();
        return component ? ToValue(component->object()) : value;
    }
    if (value.isList()) {
        // Lists and records are copied and rebuilt item by item, so nested references are
        // translated too and the source value stays as it was.
        Value::List items = value.AsList();
        for (Value& item : items) item = ForScripts(item);
        return items;
    }
    if (value.isRecord()) {
        Value::Members members = value.AsRecord();
        for (auto& [name, member] : members) member = ForScripts(member);
        return members;
    }
    return value;
}

/// The reverse: where a component is wanted, an object's id stands for the first one on it that fits.
class ScriptReader final : public Reader {
public:
    // An object that is acceptable itself goes straight to the base reader, and so does a source
    // that is no integer or has no fitting component; the base decides on those. For a Probe field
    // and an object that holds a Transform and then a Probe, the loop passes over the Transform
    // and returns the Probe.
    Ref<Entity> Resolve(const Value& source, const Wanted& wanted) override {
        const Ref<Object> object = source.isInteger() ? Entity::WithId(source.AsInt()).As<Object>() : nullptr;
        if (object && !wanted.accepts(*object)) {
            for (const Ref<Component>& component : object->components()) {
                if (wanted.accepts(*component)) return component;
            }
        }
        return Reader::Resolve(source, wanted);
    }
};

// `children` holds references, which a script reads as ids, and `components` holds class names in
// the object's own order.
Value Summary(const Object& object) {
    Value::List components;
    for (const Ref<Component>& component : object.components()) components.push_back(component->type().name());
    return Reply{{"id", object.id()},
                 {"name", object.name()},
                 {"path", object.Path()},
                 {"active", object.activeInScene()},
                 {"layer", object.layer()},
                 {"tag", object.tag()},
                 {"position", ToValue(object.transform().position())},
                 {"euler", ToValue(object.transform().euler())},
                 {"children", ToValue(object.children())},
                 {"components", components}};
}

}  // namespace

// Both lists come from one report, so texts and controls describe the same moment. The id given
// with a control lets a script go on to read or call its object.
Reply DoScreen(Driver&, const Arguments&) {
    const ScreenReport report = ScreenReport::Take();
    Value::List texts;
    for (const auto& text : report.texts) texts.push_back(Reply{{"text", text.text}, {"rect", ToValue(text.rect)}});
    Value::List controls;
    for (const auto& control : report.controls) {
        controls.push_back(Reply{{"id", control.object->id()},
                                 {"path", control.object->Path()},
                                 {"text", control.text},
                                 {"rect", ToValue(control.rect)},
                                 {"calls", ToValue(control.calls)}});
    }
    return {{"texts", texts}, {"controls", controls}};
}

Reply DoFind(Driver&, const Arguments& arguments) {
    const auto type = arguments.Optional<std::string>("type");
    const auto name = arguments.Optional<std::string>("name");
    if (!type && !name) throw Error("find takes a type or a name");
    // Without this check a misspelt class would give an empty list, just like a class that has no
    // objects in the scene.
    if (type && !TypeInfo::Find(*type)) throw Error("there is no class \"{}\"", *type);

    Value::List objects;
    // The search takes in inactive objects too. When a type and a name are both given, an object
    // must match both.
    for (const Ref<Object>& object : Find::AllObjects(Search::All)) {
        if ((!name || object->name() == *name) && (!type || object->Get(*type))) objects.push_back(Summary(*object));
    }
    return {{"objects", objects}};
}

Reply DoGet(Driver&, const Arguments& arguments) {
    return {{"value", ForScripts(Instance(*Target(arguments)).Get(arguments.Get<std::string>("field")))}};
}

Reply DoSet(Driver&, const Arguments& arguments) {
    const Ref<Entity> target = Target(arguments);
    const Instance instance(*target);
    const auto field = arguments.Get<std::string>("field");
    const auto value = arguments.Get<Value>("value");
    // Read before the write, so that the catch has something to restore. If `low` is 0 and the
    // value is {"low":4,"high":"far"}, `low` may already be 4 when `high` throws; writing `before`
    // back makes it 0 again.
    const Value before = instance.Get(field);
    try {
        ScriptReader reader;
        instance.Set(field, value, reader);
    } catch (const Error&) {
        // A record is read member by member, and may have taken some before the bad one.
        if (instance.Get(field).ToJson() != before.ToJson()) instance.Set(field, before);
        // Passes the caught error on unchanged, so the command still fails after the field is
        // restored.
        throw;
    }
    return {};
}

// Without `args` the method is called with an empty list. Arguments go through ScriptReader, so an
// object's id can fill a component parameter, and a component that comes back is turned into its
// object.
Reply DoCall(Driver&, const Arguments& arguments) {
    const Ref<Entity> target = Target(arguments);
    const auto method = arguments.Get<std::string>("method");
    const Value::List args = arguments.Optional<Value::List>("args").value_or(Value::List());
    ScriptReader reader;
    return {{"value", ForScripts(Instance(*target).Call(method, args, reader))}};
}

Reply DoPlace(Driver&, const Arguments& arguments) {
    const Ref<Object> object = TargetObject(arguments);
    const auto position = arguments.Optional<Vec3>("position");
    const auto euler = arguments.Optional<Vec3>("euler");
    if (!position && !euler) throw Error("place takes a position or Euler angles");
    // Both are checked before either is applied, so good coordinates with bad angles leave the
    // object where it was. One that is left out counts as a default vector and passes. A number
    // such as 1e60 is beyond the range of a float.
    if (!IsFinite(position.value_or(Vec3())) || !IsFinite(euler.value_or(Vec3()))) throw Error("a number is too large");

    if (position) object->transform().SetPosition(*position);
    if (euler) object->transform().SetEuler(*euler);
    return {};
}

}  // namespace tessera::detail
