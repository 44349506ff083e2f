#pragma once

#include "engine/assets/texture.h"
#include "engine/audio/sound.h"
#include "engine/physics/contact.h"
#include "engine/scene/component.h"

namespace tessera {

class FPSPlayer;
class FPSRigidBodyWalker;
class Material;

/// An armour suit: it heals, dresses the player in it and makes the player faster.
class Pickup_Armor : public Component, public ContactListener {
public:
    Ref<Object> suitUpgradeCanvas;
    Ref<Object> helmet;
    Shared<Texture> exoSuitTexture;
    Shared<Material> playerMat;
    int newWalkSpeed = 0;
    int newSpeed = 0;
    int newJumpSpeed = 0;
    float healthToAdd = 0;
    bool removeOnUse = true;
    Shared<Sound> pickupSound;
    Shared<Sound> fullSound;

    static void Describe(Type<Pickup_Armor>& type);

    void PickUpItem();

private:
    void OnFirstFrame() override;
    void OnContactStart(const Collision& collision) override;

    Ref<FPSPlayer> FPSPlayerComponent;
    Ref<FPSRigidBodyWalker> FPSWalkerComponent;
};

/// Food against hunger, which also heals a little.
class FoodPickup : public Component {
public:
    int hungerToRemove = 15;
    int healthToRestore = 5;
    bool removeOnUse = true;
    Shared<Sound> pickupSound;
    Shared<Sound> fullSound;

    static void Describe(Type<FoodPickup>& type);

    void PickUpItem();

private:
    void OnFirstFrame() override;

    bool removeHunger = false;
    bool restoreHealth = false;
    Vec3 myTransform;
    Ref<FPSPlayer> FPSPlayerComponent;
};

/// Drink against thirst, which also heals a little.
class DrinkPickup : public Component {
public:
    int thirstToRemove = 15;
    int healthToRestore = 5;
    bool removeOnUse = true;
    Shared<Sound> pickupSound;
    Shared<Sound> fullSound;

    static void Describe(Type<DrinkPickup>& type);

    void PickUpItem();

private:
    void OnFirstFrame() override;

    bool removeThirst = false;
    bool restoreHealth = false;
    Vec3 myTransform;
    Ref<FPSPlayer> FPSPlayerComponent;
};

/// Turns its object about the world's up axis.
class Spin : public Component {
public:
    /// Degrees a second.
    float speed = 10;

    static void Describe(Type<Spin>& type);

private:
    void OnFrame() override;
};

}  // namespace tessera
