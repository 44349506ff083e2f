/*
 * Works out where a flat picture's corners lie in the world, and a box that holds them. Corners
 * needs the camera's rotation for billboards, while bounds has no camera and so must hold for
 * every one.
 */
#include "engine/render/picture_renderer.h"

#include "engine/scene/running_list.h"

namespace tessera {

void PictureRenderer::Describe(Type<PictureRenderer>& type) {
    type.Extends<Drawable>();
    type.Field("sprite", &PictureRenderer::sprite).Field("color", &PictureRenderer::color);
    type.Field("height", &PictureRenderer::height).Field("pivot", &PictureRenderer::pivot);
    type.Field("billboard", &PictureRenderer::billboard).Field("onTop", &PictureRenderer::onTop);
}
TESSERA_CLASS(PictureRenderer);

void PictureRenderer::OnEnable() {
    RunningList<PictureRenderer>::Add(*this);
}

void PictureRenderer::OnDisable() {
    RunningList<PictureRenderer>::Remove(*this);
}

Material PictureRenderer::PlainMaterial() const {
    Material plain;
    plain.blend = Blend::Transparent;
    plain.unlit = true;
    return plain;
}

std::array<Vec3, 4> PictureRenderer::Corners(Quat cameraRotation) const {
    Quat rotation = transform().rotation();
    if (billboard == Billboard::FaceCamera) rotation = cameraRotation;
    if (billboard == Billboard::Upright) rotation = Facing(Flat(cameraRotation * kForward));

    const Vec2 pixels = sprite ? Vec2(sprite->size()) : Vec2(1);
    // The minus sign makes y run down from the top, as the pivot does. A 200 x 100 sprite of
    // height 1, unscaled and with its pivot in the middle, has its top left corner at (-1, 0.5).
    const Vec2 size = Vec2(pixels.x / pixels.y, -1) * height * Vec2(transform().scale());
    const auto corner = [&](Vec2 at) { return transform().position() + rotation * Vec3((at - pivot) * size, 0); };
    return {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})};
}

Bounds PictureRenderer::bounds() const {
    const Vec3 center = transform().position();
    Bounds box;
    for (const Vec3& corner : Corners({})) {
        box.Include(corner);
        // Turning about the object keeps a corner's distance from it, so a cube of twice that
        // distance holds the corner at any rotation.
        if (billboard != Billboard::Off) box.Include(Bounds::Around(center, Vec3(2 * Distance(corner, center))));
    }
    return box;
}

}  // namespace tessera
