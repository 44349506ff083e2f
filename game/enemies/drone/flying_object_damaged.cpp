/*
 * Takes the hits on a drone's hull and shows them. Each hit lowers the health; what is left
 * decides between a flash through HitFlash and the DestroyVehicle message, which
 * FlyingObjectStatesController answers. The flash gives the parts back the one colour that was
 * read on the first frame.
 */
#include "game/enemies/drone/flying_object_damaged.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/model_renderer.h"
#include "game/enemies/enemy_common.h"

namespace tessera {

void FlyingObjectDamaged::Describe(Type<FlyingObjectDamaged>& type) {
    type.Field("health", &FlyingObjectDamaged::health)
        .Field("damageValue", &FlyingObjectDamaged::damageValue)
        .Field("vehicleRenderers", &FlyingObjectDamaged::vehicleRenderers)
        .Field("vehicleSkinRenderers", &FlyingObjectDamaged::vehicleSkinRenderers);
    type.State("originalColour", &FlyingObjectDamaged::originalColour);
    type.Method("ApplyDamage", &FlyingObjectDamaged::ApplyDamage)
        .Method("GetVehicleMaterial", &FlyingObjectDamaged::GetVehicleMaterial);
}
TESSERA_CLASS(FlyingObjectDamaged);

// One colour stands for the whole hull: that of the first rigid part or, when that slot is empty,
// of the first moving part.
void FlyingObjectDamaged::OnFirstFrame() {
    if (const Ref<MeshRenderer> first = AtOrEmpty(vehicleRenderers, 0)) {
        originalColour = first->material()->color;
    } else if (const Ref<ModelRenderer> skin = AtOrEmpty(vehicleSkinRenderers, 0)) {
        originalColour = skin->material()->color;
    }
}

void FlyingObjectDamaged::ApplyDamage(int damage) {
    Log::Info("Taking damage");
    // With health 10 and damageValue 2, a hit of 3 leaves 4 and the next leaves -2, which counts
    // as gone below.
    if (health > 0) health -= static_cast<float>(damage * damageValue);
    // The old flash must end before a new one starts, or its restore would cut the new red short.
    flashCorountine.Stop();
    if (health <= 0) {
        Log::Info("Is dead");
        object().Send("DestroyVehicle");
        return;
    }
    flashCorountine = StartRoutine(Flash());
}

Routine FlyingObjectDamaged::Flash() {
    // The rigid parts flash first, then the moving ones.
    if (!vehicleRenderers.empty()) {
        co_await HitFlash([this](Color colour) { PaintRigidParts(colour); },
                          [this] { PaintRigidParts(originalColour); });
    }
    // HitFlash is awaited, so with both lists filled the moving parts turn red only after the
    // rigid ones are restored, 0.5 seconds later.
    if (!vehicleSkinRenderers.empty()) {
        co_await HitFlash([this](Color colour) { PaintMovingParts(colour); },
                          [this] { PaintMovingParts(originalColour); });
    }
}

void FlyingObjectDamaged::PaintRigidParts(Color colour) {
    for (const Ref<MeshRenderer>& part : vehicleRenderers) {
        if (part) part->OwnMaterial()->color = colour;
    }
}

void FlyingObjectDamaged::PaintMovingParts(Color colour) {
    for (const Ref<ModelRenderer>& part : vehicleSkinRenderers) {
        if (!part) continue;
        for (const Shared<Material>& material : part->OwnMaterials()) material->color = colour;
    }
}

// A rigid first part takes precedence over the skin. The result may be null, and DestroyVehicle
// passes it on as it is.
Shared<Material> FlyingObjectDamaged::GetVehicleMaterial() const {
    if (const Ref<MeshRenderer> first = AtOrEmpty(vehicleRenderers, 0)) return first->material();
    if (const Ref<ModelRenderer> skin = AtOrEmpty(vehicleSkinRenderers, 0)) {
        // The second material carries the colours of the cubes; without one there is none.
        return AtOrEmpty(skin->materials(), 1);
    }
    return nullptr;
}

}  // namespace tessera
