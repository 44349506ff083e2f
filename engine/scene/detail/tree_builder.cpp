/*
 * Makes a tree in two phases: the `Apply` methods create objects and components and queue the
 * component fields, then `ReadFields` fills them in, following paths from the file that wrote
 * them. Templates are built once, kept on a shelf and laid under the records that extend them.
 * Queued entries point into the records and into `sources_`, so both must stay in place until the
 * fields are read. A builder that goes away before that has succeeded destroys its roots.
 */
#include "engine/scene/detail/tree_builder.h"

#include "engine/scene/detail/life_cycle.h"
#include "engine/scene/spawn.h"
#include "engine/scene/tree_loader.h"

namespace tessera {
namespace {

constexpr const char* kUnnamed = "Object";

/// How an error names a record in a list: by its name where it has one.
std::string PlaceOf(const Value& record, std::size_t index) {
    // The index counts from zero: the third record without a name is "[2]".
    const Value* name = record.Find("name");
    return name && name->isString() ? fmt::format("[{}]", name->AsString()) : fmt::format("[{}]", index);
}

}  // namespace

Ref<Object> Template(std::string_view name) {
    return PerRun<TemplateShelf>().Get(name);
}

std::vector<Ref<Object>> BuildObjects(const Value& records, std::string_view file) {
    TreeBuilder builder;
    std::vector<Ref<Object>> roots = builder.AddScene(records, file);
    builder.ReadFields();
    return roots;
}

void AddToScene(const std::vector<Ref<Object>>& roots) {
    PerRun<LifeCycle>().AddRoots(roots);
}

// `ReadFields` empties the list once all has gone well, so this destroys something only after an
// error or when the fields were never read.
TreeBuilder::~TreeBuilder() {
    PerRun<LifeCycle>().DestroyObjects(unfinished_);
}

std::vector<Ref<Object>> TreeBuilder::AddScene(const Value& records, std::string_view file) {
    // The reference stays valid while `Extend` adds further sources, because a deque does not move
    // its elements when it grows at the end.
    Source& source = sources_.emplace_back(std::string(file));
    std::vector<Ref<Object>>& roots = source.scope.roots;
    InFile(file, [&] {
        for (const Value& record : records.AsList()) {
            const std::string place = "objects" + PlaceOf(record, roots.size());
            roots.push_back(AddRoot(kUnnamed));
            AtPlace(place, [&] { Apply(*roots.back(), record, source); });
        }
    });
    // A copy, since the source's own list still serves as the scope for paths in `ReadFields`.
    return roots;
}

Ref<Object> TreeBuilder::AddTemplate(std::string_view name) {
    const Ref<Object> root = AddRoot(kUnnamed);
    Extend(*root, name, nullptr);
    return root;
}

Ref<Object> TreeBuilder::AddRoot(std::string name) {
    // Noted as soon as it is made, so that an error in its record still leads to its destruction.
    return unfinished_.emplace_back(LifeCycle::MakeObject(std::move(name), {}));
}

void TreeBuilder::ReadFields() {
    for (const auto& [component, fields, source] : assignments_) {
        // A later record may have left the component out with null after its fields were queued.
        // The rest are read in the order queued, so a template's values come first and those of
        // its user replace them.
        if (!component) continue;
        PathReader reader(component->object(), source->scope);
        try {
            Instance(*component).Read(*fields, reader);
        } catch (const Error& error) {
            throw Error("{}: {}: {}", source->file, component->Label(), error.what());
        }
    }
    unfinished_.clear();
}

void TreeBuilder::Extend(Object& object, std::string_view templateName, const Source* usedBy) {
    const std::string file = Assets::JsonFile("templates", templateName);
    // Looks only along the chain of users. If a extends b and b extends a, the second use of a
    // finds the first two steps up and raises the error, while two siblings may use the same
    // template.
    for (const Source* user = usedBy; user; user = user->usedBy) {
        if (user->file == file) throw Error("{} contains itself", file);
    }
    const Value& record = PerRun<TemplateShelf>().File(file);
    // Paths written in the template start from the object that extends it, whatever tree that
    // object stands in.
    const Source& source = sources_.emplace_back(file, PathScope{{object}, true}, usedBy);
    InFile(file, [&] { Apply(object, record, source); });
}

void TreeBuilder::Apply(Object& object, const Value& record, const Source& source) {
    // Applied before the record's own members, wherever it stands among them, so that those
    // override the template's.
    if (const Value* base = record.Find("extends")) {
        AtPlace("extends", [&] { Extend(object, base->AsString(), &source); });
    }
    for (const auto& member : record.AsRecord()) {
        AtPlace(member.first, [&] { ApplyMember(object, member.first, member.second, source); });
    }
}

void TreeBuilder::ApplyMember(Object& object, const std::string& name, const Value& value, const Source& source) {
    if (name == "position") {
        object.transform().SetLocalPosition(FromValue<Vec3>(value));
    } else if (name == "euler") {
        object.transform().SetLocalEuler(FromValue<Vec3>(value));
    } else if (name == "scale") {
        object.transform().SetLocalScale(FromValue<Vec3>(value));
    } else if (name == "components") {
        for (const auto& entry : value.AsRecord()) {
            AtPlace(entry.first, [&] { ApplyComponent(object, entry.first, entry.second, source); });
        }
    } else if (name == "children") {
        for (std::size_t index = 0; const Value& child : value.AsList()) {
            // A child is not noted in `unfinished_`, since it hangs below a root that is.
            AtPlace(PlaceOf(child, index++), [&] { Apply(*LifeCycle::MakeObject(kUnnamed, object), child, source); });
        }
    } else if (name == "overrides") {
        // The path is followed with this object as the root, but the record is applied with the
        // writer's `source`, so that paths in its fields are followed in the file that holds them.
        const PathScope below{{object}, true};
        for (const auto& entry : value.AsRecord()) {
            AtPlace(entry.first,
                    [&] { Apply(*PathReader(object, below).FindObject(entry.first), entry.second, source); });
        }
    } else if (const FieldInfo* field = TypeOf<Object>().FindField(name)) {
        // The object's own fields are set at once and need no path reader, unlike those of
        // components.
        field->Set(&object, value, Reader::Plain());
    } else if (name != "extends" && name != "note") {
        throw Error("an object has no such member");
    }
}

// Finds the component that the key names and queues the fields for it, or adds one where there is
// none. Null destroys the component instead.
void TreeBuilder::ApplyComponent(Object& object, const std::string& key, const Value& fields, const Source& source) {
    const ComponentKey parsed(key);
    const TypeInfo& type = detail::ClassNamed(std::string(parsed.className));
    Ref<Component> component = parsed.FindOn(object);
    if (fields.isNull()) {
        if (!component) throw Error("there is no such component to leave out");
        return DestroyNow(component);
    }
    if (!component) component = object.Add(type);
    // A new component must be the one that the key names. On an object without any,
    // "AudioSource#2" adds the first, finds no second and raises the error.
    if (component != parsed.FindOn(object)) throw Error("the one before it is missing");
    assignments_.push_back({component, &fields, &source});
}

Ref<Object> TemplateShelf::Get(std::string_view name) {
    // An entry whose object is gone counts as absent, and the template is built again.
    if (const auto found = templates_.find(name); found != templates_.end() && found->second) return found->second;
    // It is shelved before its fields are read, because templates may refer to one another.
    TreeBuilder builder;
    // If reading the fields fails, the builder destroys the root, so the shelved reference no
    // longer counts as found and the next request starts afresh.
    const Ref<Object> root = templates_[std::string(name)] = builder.AddTemplate(name);
    builder.ReadFields();
    return root;
}

// Each file is read once. Queued fields point into the value returned, which holds because a map
// does not move its entries when others are added.
const Value& TemplateShelf::File(const std::string& file) {
    const auto found = files_.find(file);
    return found != files_.end() ? found->second : files_.emplace(file, Assets::ReadJson(file)).first->second;
}

void TemplateShelf::DestroyAll() {
    // The shelf is emptied first, so that the loop walks a list of its own, whatever the
    // destruction sets off.
    for (const auto& [name, root] : std::exchange(templates_, {})) DestroyNow(root);
}

}  // namespace tessera
