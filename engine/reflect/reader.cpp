/*
 * Resolves references to entities, and builds the place that an error names, one step for each
 * `AtPlace` it passes on its way out.
 */
#include "engine/reflect/reader.h"

#include "engine/reflect/type_info.h"

namespace tessera {
namespace {

Reader::TemplateFinder templateFinder = nullptr;

/// An error whose text opens with a place, to which outer steps are joined.
class PlacedError : public Error {
public:
    using Error::Error;
};

}  // namespace

Reader& Reader::Plain() {
    static Reader reader;
    return reader;
}

void Reader::SetTemplateFinder(TemplateFinder finder) {
    templateFinder = finder;
}

Ref<Entity> Reader::Resolve(const Value& source, const Wanted& wanted) {
    if (source.isNull()) return {};
    // Without a finder, such a string goes on to `AsEntity`.
    if (source.isString() && source.AsString().starts_with('@') && templateFinder) {
        return templateFinder(source.AsString(), wanted);
    }
    const Ref<Entity> entity = source.isInteger() ? Entity::WithId(source.AsInt()) : source.AsEntity();
    if (source.isInteger() && !entity) throw Error("nothing has the id {}", source.AsInt());
    // `assigned` also holds for a destroyed entity, so its class is checked too.
    if (entity.assigned() && !wanted.accepts(*entity)) source.Reject(ClassName(wanted.type));
    return entity;
}

void RethrowAt(std::string_view step) {
    try {
        // Needs an error in flight, so call this only from a handler.
        throw;
    } catch (const PlacedError& error) {
        // "guns" joins "[2]: x" as "guns[2]: x", but "damage: x" as "guns.damage: x".
        throw PlacedError("{}{}{}", step, error.what()[0] == '[' ? "" : ".", error.what());
    } catch (const Error& error) {
        throw PlacedError("{}: {}", step, error.what());
    }
}

}  // namespace tessera
