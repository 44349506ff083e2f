#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/leveldata/identification.h"

namespace tessera {

// Level data shown for inspection. Each fills its text fields when a tool validates its values (`Validate`, by name);
// nothing in the game calls it, so they never act while the game runs.

class ShowAssetReferenceAsJson : public Component {
public:
    Ref<Object> source;
    std::string jsonText;

    static void Describe(Type<ShowAssetReferenceAsJson>& type);

private:
    void Validate();
};

class ShowEnemyHordeAsJson : public Component {
public:
    std::vector<Ref<Object>> enemies;
    bool refresh = false;
    /// The enemies' level data, with type hints and laid out for reading.
    std::string result;

    static void Describe(Type<ShowEnemyHordeAsJson>& type);

private:
    void Validate();
};

class ShowGameObjectAsJson : public Component {
public:
    Ref<Object> target;
    std::string result;

    static void Describe(Type<ShowGameObjectAsJson>& type);
};

class ShowIdentityOfGameObject : public Component {
public:
    Ref<Object> target;
    RecognizedType type = RecognizedType::Unrecognized;
    /// The target's component names, a line each.
    std::string components;

    static void Describe(Type<ShowIdentityOfGameObject>& type);

private:
    void Validate();
};

}  // namespace tessera
