#pragma once

#include <optional>
#include <string_view>

#include "engine/reflect/type.h"
#include "game/leveldata/game_object_proxy.h"

namespace tessera {

class Object;

/// Carries the settings of an older template generation over onto a newer template.
class Converter {
public:
    /// The proxy made to fit `prefab`, when the two are of a known pair of generations; nothing when they are of the
    /// same generation, or when no converter knows the pair (which is logged).
    static std::optional<GameObjectProxy> UpdateIfNeeded(const GameObjectProxy& proxy, const Object& prefab);
};

/// One converter, found by its class name. `fresh` is a copy of the new template; it is changed in place and returned.
class GenerationConverter {
public:
    virtual ~GenerationConverter() = default;
    static void Describe(Type<GenerationConverter>&) {}

    /// The name of the one operation that the class offers.
    virtual std::string_view operation() const = 0;
    virtual GameObjectProxy& Convert(const GameObjectProxy& old, GameObjectProxy& fresh) const = 0;
};

/// Declares a converter class with its public operation, and the overrides that reach it by name.
#define TESSERA_GENERATION_CONVERTER(Class, Operation)                                                \
    class Class : public GenerationConverter {                                                        \
    public:                                                                                           \
        static GameObjectProxy& Operation(const GameObjectProxy& old, GameObjectProxy& fresh);        \
        static void Describe(Type<Class>& type) { type.Extends<GenerationConverter>(); }              \
        std::string_view operation() const override { return #Operation; }                            \
        GameObjectProxy& Convert(const GameObjectProxy& old, GameObjectProxy& fresh) const override { \
            return Operation(old, fresh);                                                             \
        }                                                                                             \
    }

TESSERA_GENERATION_CONVERTER(C10toC16Enemy, ConvertC10ToC16Enemy);
TESSERA_GENERATION_CONVERTER(C18toC18_1Enemy, ConvertC18ToC18_1Enemy);
TESSERA_GENERATION_CONVERTER(C10toC17AmmoPickup, ConvertC10ToC17AmmoPickup);
TESSERA_GENERATION_CONVERTER(C10toC17AmmoPickup1, ConvertC10ToC17AmmoPickup1);
TESSERA_GENERATION_CONVERTER(C10toC17WeaponPickup, ConvertC10ToC17WeaponPickup);
TESSERA_GENERATION_CONVERTER(C17toC18WeaponPickup, ConvertC17ToC18WeaponPickup);
TESSERA_GENERATION_CONVERTER(C10toC16SpiderBot, ConvertC10toC16SpiderBot);
TESSERA_GENERATION_CONVERTER(C18toC18_1SpiderBot, ConvertC18toC18_1SpiderBot);
TESSERA_GENERATION_CONVERTER(C16toC18aSpiderBot, ConvertC16toC18aSpiderBot);
TESSERA_GENERATION_CONVERTER(C16_3toC16SpiderBot, ConvertC16_3toC16SpiderBot);
TESSERA_GENERATION_CONVERTER(C10toC16Barrel, ConvertC10ToC16Barrel);
TESSERA_GENERATION_CONVERTER(C10toC20HealthPickup, ConvertC10Toc20HealthPickup);
TESSERA_GENERATION_CONVERTER(C17toC20AmmoPickup, ConvertC17ToC20AmmoPickup);

}  // namespace tessera
