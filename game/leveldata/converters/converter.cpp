/*
 * Decides whether a proxy comes from another template generation than the prefab it is meant for,
 * and if so rewrites it to fit. UpdateIfNeeded identifies both sides, looks the pair up in kPairs,
 * lets FindConverter create the named converter and gives that a fresh copy of the prefab to fill
 * from the old proxy. The conversion functions at the end hand over name, template details and
 * placement for the converters. Pairs are not chained within a call: a C10Enemy proxy on a
 * C18Enemy prefab ends in an error, although C10 to C16 and C16 to C18 are both listed.
 */
#include "game/leveldata/converters/converter.h"

#include <array>
#include <memory>

#include "engine/base/log.h"
#include "game/leveldata/converters/conversion_steps.h"
#include "game/leveldata/identification.h"
#include "game/leveldata/proxies/engine_proxies.h"

namespace tessera {

TESSERA_CLASS(C10toC16Enemy);
TESSERA_CLASS(C18toC18_1Enemy);
TESSERA_CLASS(C10toC17AmmoPickup);
TESSERA_CLASS(C10toC17AmmoPickup1);
TESSERA_CLASS(C10toC17WeaponPickup);
TESSERA_CLASS(C17toC18WeaponPickup);
TESSERA_CLASS(C10toC16SpiderBot);
TESSERA_CLASS(C18toC18_1SpiderBot);
TESSERA_CLASS(C16toC18aSpiderBot);
TESSERA_CLASS(C16_3toC16SpiderBot);
TESSERA_CLASS(C10toC16Barrel);
TESSERA_CLASS(C10toC20HealthPickup);
TESSERA_CLASS(C17toC20AmmoPickup);

namespace {

using enum RecognizedType;

/// A pair of generations that a converter knows, and where to find it.
struct KnownPair {
    // The match is exact and one-way. No pair is listed in both directions, so a newer proxy is
    // not converted back onto an older template.
    RecognizedType from;
    RecognizedType to;
    // Must be the class name as TypeInfo::Find knows it. A misspelling still compiles and shows up
    // only at run time, as the missing message.
    const char* converter;
    // Must equal the converter's operation() text, letter case included:
    // ConvertC10Toc20HealthPickup has a small c.
    const char* operation;
    /// Logged before the conversion; empty for none.
    const char* notice;
    /// Logged when the converter cannot be found.
    const char* missing;
};

// Tried in this order. The C17 style-2 ammunition box shares the C20 list, which wins, so its pair is never chosen.
constexpr std::array kPairs = {
    KnownPair{C10Enemy, C16Enemy, "C10toC16Enemy", "ConvertC10ToC16Enemy", "",
              "Unable to convert C10 to C16 enemy. CODE SHOULD NEVER GET HERE"},
    KnownPair{C16Enemy, C18Enemy, "C18toC18_1Enemy", "ConvertC18ToC18_1Enemy", "",
              "Unable to convert C18 to C18_1 enemy. CODE SHOULD NEVER GET HERE"},
    KnownPair{C10AmmoPickup, C17AmmoPickup, "C10toC17AmmoPickup", "ConvertC10ToC17AmmoPickup", "",
              "Unable to convert C10 to C17 ammoPickup. CODE SHOULD NEVER GET HERE"},
    KnownPair{C10AmmoPickupStyle2, C17AmmoPickupStyle2, "C10toC17AmmoPickup1", "ConvertC10ToC17AmmoPickup1", "",
              "Unable to convert C10 to C17 ammoPickup. CODE SHOULD NEVER GET HERE"},
    KnownPair{C10WeaponPickup, C17WeaponPickup, "C10toC17WeaponPickup", "ConvertC10ToC17WeaponPickup", "",
              "Unable to convert C10 to C17 WeaponPickup. CODE SHOULD NEVER GET HERE"},
    KnownPair{C17WeaponPickup, C18WeaponPickup, "C17toC18WeaponPickup", "ConvertC17ToC18WeaponPickup", "",
              "Unable to convert C17 to C18 WeaponPickup. CODE SHOULD NEVER GET HERE"},
    KnownPair{C10SpiderBot, C16SpiderBot, "C10toC16SpiderBot", "ConvertC10toC16SpiderBot", "",
              "Unable to convert C10 to C16 SpiderBot. CODE SHOULD NEVER GET HERE"},
    KnownPair{C18SpiderBot, C18_1SpiderBot, "C18toC18_1SpiderBot", "ConvertC18toC18_1SpiderBot", "",
              "Unable to convert C18 to C18_1 SpiderBot. CODE SHOULD NEVER GET HERE"},
    KnownPair{C16SpiderBot, C18aSpiderBot, "C16toC18aSpiderBot", "ConvertC16toC18aSpiderBot", "",
              "Unable to convert C16 to C18a SpiderBot. CODE SHOULD NEVER GET HERE"},
    KnownPair{C16_3SpiderBot, C16SpiderBot, "C16_3toC16SpiderBot", "ConvertC16_3toC16SpiderBot", "",
              "Unable to convert C16_3 to C16 SpiderBot. CODE SHOULD NEVER GET HERE"},
    KnownPair{C10ExplosiveBarrel, C16ExplosiveBarrelType2, "C10toC16Barrel", "ConvertC10ToC16Barrel",
              "Converting Barrels", "Unable to convert C10 to C16 Barrel. CODE SHOULD NEVER GET HERE"},
    KnownPair{C10HealthPickup, C20HealthPickup, "C10toC20HealthPickup", "ConvertC10Toc20HealthPickup",
              "Converting Health pickups", "Unable to convert C10 to C20 Health pickup. CODE SHOULD NEVER GET HERE"},
    KnownPair{C17AmmoPickup, C20AmmoPickup, "C17toC20AmmoPickup", "ConvertC17ToC20AmmoPickup",
              "Converting C17 to C20 Ammo pickups",
              "Unable to convert C17 to C20 Ammo Pickup. CODE SHOULD NEVER GET HERE"},
};

/// The converter of that class, if it is known by that name and offers that operation.
std::unique_ptr<GenerationConverter> FindConverter(const KnownPair& pair) {
    const TypeInfo* type = TypeInfo::Find(pair.converter);
    // The cast below relies on this check of the base class.
    if (!type || !type->IsA(TypeOf<GenerationConverter>())) return nullptr;
    std::unique_ptr<GenerationConverter> converter(
        static_cast<GenerationConverter*>(type->Create(TypeOf<GenerationConverter>())));
    // operation() returns a string_view, so this compares the text and not the addresses. On a
    // mismatch the unique_ptr destroys the instance just created.
    if (converter->operation() != pair.operation) return nullptr;
    return converter;
}

}  // namespace

std::optional<GameObjectProxy> Converter::UpdateIfNeeded(const GameObjectProxy& proxy, const Object& prefab) {
    const GameObjectIdentifier identifier;
    const RecognizedType from = identifier.Identify(proxy);
    const RecognizedType to = identifier.Identify(prefab);
    // Equal kinds log nothing, and PlaceInScene goes on with the proxy it has.
    if (from == to) return std::nullopt;

    for (const KnownPair& pair : kPairs) {
        if (pair.from != from || pair.to != to) continue;
        if (*pair.notice) Log::Info("{}", pair.notice);
        if (const std::unique_ptr<GenerationConverter> converter = FindConverter(pair)) {
            // Starting from the prefab's own values means that whatever the converter does not
            // carry over stays as the template has it.
            GameObjectProxy fresh(prefab);
            // Convert returns a reference to the local fresh; the optional takes a copy before
            // fresh goes out of scope.
            return converter->Convert(proxy, fresh);
        }
        // Leaving the loop here also reaches the general error below, so a pair without its
        // converter logs two errors.
        Log::Error("{}", pair.missing);
        break;
    }
    Log::Error("Could not import object \"{}\" (type: {}) onto prefab type {}", proxy.name.value_or(""), EnumName(from),
               EnumName(to));
    // The caller cannot tell this from equal generations. PlaceInScene relies on
    // CanPasteOntoGameObject to refuse a proxy whose component list still differs.
    return std::nullopt;
}

namespace conversion {

// PlaceInScene looks the prefab up again from these details after a conversion, so they have to be
// the old proxy's and not the ones fresh got when it was copied from the template.
void TakeIdentity(const GameObjectProxy& old, GameObjectProxy& fresh) {
    fresh.prefabDetails = old.prefabDetails;
    fresh.name = old.name;
}

void TakeIdentityAndPlace(const GameObjectProxy& old, GameObjectProxy& fresh) {
    TakeIdentity(old, fresh);
    // Both proxies share one TransformProxy afterwards, so a later write through fresh would
    // change old too. If old has no TransformProxy at entry 0, the entry in fresh ends up without
    // a proxy and the paste skips it.
    Move<TransformProxy>(old, 0, fresh, 0);
}

}  // namespace conversion

}  // namespace tessera
