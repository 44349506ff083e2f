/*
 * Turns the scene's running mesh and model renderers into a list of solids, and draws each with
 * the lights and fog that reach it. Cull settles visibility, the mesh's level of detail, baked
 * light and distance. Paint then fetches the mesh's buffers from a cache, picks a shader variant
 * through the view, fills in its uniforms and draws. Each solid carries its own matrices and
 * light, so Paint never goes back to the renderers.
 */
#include "engine/render/painting/solid_painter.h"

#include <glm/gtc/matrix_access.hpp>

#include "engine/blocks/block_world.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model_renderer.h"
#include "engine/scene/running_list.h"

namespace tessera::detail {
namespace {

/// What is nearer than this is held in the hand, and takes the light at the eye even while it pokes into a wall.
constexpr float kArmsLength = 1.3f;
constexpr float kAboveEverything = 1e4f;
/// The least light that a pure hue shows in.
constexpr float kFlashLight = 0.9f;
/// A model's smallest boxes are left out where they would look no larger than this.
constexpr float kFarPixels = 1;

// Reads the light at the eye for things within 1.3 of it, at their own centre from 2.6 on, and in
// between for the rest, so that the light does not jump. With the centre 1.95 away the share is
// 0.5, and the light is read halfway along the line.
Vec3 BakedLight(const View& view, const Bounds& bounds) {
    const Vec3 center = bounds.center();
    const float away = InverseLerp(kArmsLength, kArmsLength * 2, Distance(center, view.eye()));
    return BlockWorld::LightAt(Lerp(view.eye(), center, away)).rgb();
}

DrawnSolid SolidOf(const View& view, const Drawable& drawable, Shared<Mesh> mesh, std::vector<Mat4> parts,
                   Bounds bounds) {
    return {
        std::move(mesh), drawable.material(),       drawable.Skin(),          std::move(parts),
        bounds,          drawable.object().layer(), BakedLight(view, bounds), Distance(bounds.center(), view.eye())};
}

/// Whether any of the box is in view and out of the fog. Thick fog is the colour of the sky behind it, so what it
/// hides wholly need not be drawn.
bool Shows(const View& view, const Bounds& bounds) {
    // Fog only thickens with distance, so once the box's nearest point is fully hidden the rest is
    // too.
    return view.Sees(bounds) && view.FogAt(view.DistanceTo(bounds)) < 1;
}

/// The mesh whose detail the view can tell apart.
const Shared<Mesh>& MeshToShow(const View& view, const Model& model, const ModelRenderer::Pose& pose) {
    // The longest axis of any part counts, so a single enlarged part is enough to keep the fine
    // mesh.
    float scale = 0;
    for (const Mat3 axes : pose.parts) scale = std::max({scale, Length(axes[0]), Length(axes[1]), Length(axes[2])});
    const float pixels = view.PixelsAcross(Model::kFarDetail * scale, view.DistanceTo(pose.bounds));
    return pixels <= kFarPixels ? model.farMesh() : model.mesh();
}

/// 1 for a pure hue, 0 for any colour that is at all pale or dark.
float Purity(Color color) {
    // The spread between the strongest and weakest channel decides: (1, 0, 0) gives 1, (0.95, 0,
    // 0) gives 0.5 and (0.9, 0, 0) gives 0.
    return InverseLerp(0.9f, 1, std::max({color.r, color.g, color.b}) - std::min({color.r, color.g, color.b}));
}

void SetMaterial(Program& program, const Material& material) {
    const Color tint = material.Tint();
    const bool additive = material.blend == Blend::Additive;
    const bool blends = additive || material.blend == Blend::Transparent;
    // The colour goes out multiplied by alpha: red 0.8 at alpha 0.5 is sent as 0.4. Materials that
    // do not blend count as alpha 1, whatever their tint says.
    const float alpha = blends ? Clamp01(tint.a) : 1;
    program.Set("uTint", Vec4(tint.rgb() * alpha, alpha));
    program.Set("uCoverage", blends ? Vec2(additive ? 0 : 1, 0) : Vec2(0, 1));
    program.Set("uTiling", material.tiling);
    program.Set("uUnlit", material.unlit || additive ? 1.0f : 0.0f);
    program.Set("uPurity", Purity(material.color));
    program.Set("uLeastLight", Purity(material.color) * kFlashLight);
}

// Sends three rows of each matrix, because the fourth row of an affine one is always (0, 0, 0, 1).
// A part without a matrix takes the first, so `parts` must not be empty. `count` must not exceed
// kMostParts, which GpuMesh ensures by clamping.
void SetParts(Program& program, const View& view, const std::vector<Mat4>& parts, int count) {
    std::array<Vec4, Model::kMostParts * 3> rows;
    for (int part = 0; part < count; ++part) {
        const Mat4 matrix = view.FromEye(InRange(parts, part) ? parts[part] : parts.front());
        for (int row = 0; row < 3; ++row) rows[part * 3 + row] = glm::row(matrix, row);
    }
    program.Set("uParts", std::span(rows).first(count * 3));
}

}  // namespace

SolidPainter::GpuMesh::GpuMesh(const Mesh& mesh) {
    std::vector<GpuVertex> vertices;
    for (const MeshVertex& vertex : mesh.vertices()) {
        const auto part = static_cast<std::uint8_t>(Clamp(vertex.part, 0, Model::kMostParts - 1));
        vertices.push_back(
            {vertex.position, vertex.uv, PackColor(kWhite.WithAlpha(vertex.glow)), PackNormal(vertex.normal), part});
        // Counts up to the highest part in use, gaps included: a mesh that uses only part 5 needs
        // 6 matrices.
        partCount = std::max(partCount, part + 1);
    }
    geometry.Fill(vertices, mesh.indices());
}

std::vector<DrawnSolid> SolidPainter::Cull(const View& view) {
    std::vector<DrawnSolid> solids;
    for (const Ref<MeshRenderer>& renderer : RunningList<MeshRenderer>::All()) {
        if (!view.Shows(renderer->object().layer())) continue;
        const Bounds bounds = renderer->bounds();
        if (!Shows(view, bounds)) continue;
        solids.push_back(SolidOf(view, *renderer, renderer->mesh(), {renderer->transform().matrix()}, bounds));
        // Both switches replace the light that SolidOf found. The second comes last, so a renderer
        // with both off gets plain 1.
        if (!renderer->receiveShadows) solids.back().light = BlockWorld::LightAt(kUp * kAboveEverything).rgb();
        if (!renderer->useLightProbes) solids.back().light = Vec3(1);
    }
    for (const Ref<ModelRenderer>& renderer : RunningList<ModelRenderer>::All()) {
        if (!view.Shows(renderer->object().layer())) continue;
        ModelRenderer::Pose pose = renderer->CurrentPose();
        if (!Shows(view, pose.bounds)) continue;
        // Has to come before the parts are moved out of the pose, since the choice of mesh reads
        // them.
        const Shared<Mesh>& mesh = MeshToShow(view, *renderer->model, pose);
        solids.push_back(SolidOf(view, *renderer, mesh, std::move(pose.parts), pose.bounds));
    }
    // Distances run to the boxes' centres. Solids at equal distances keep their order, mesh
    // renderers ahead of models.
    std::ranges::stable_sort(solids, {}, &DrawnSolid::distance);
    return solids;
}

void SolidPainter::Paint(Device& device, const View& view, const DrawnSolid& solid) {
    const Material& material = *solid.material;
    const GpuMesh& mesh = meshes_.For(solid.mesh);

    const ShaderVariant variant{
        .shader = Shader::Solid, .cutout = material.blend == Blend::Cutout, .pure = Purity(material.color) > 0};
    // Comes before the other uniforms, because it picks the program that they are set on.
    Program& program = view.UseLit(device, variant, solid.bounds, solid.layer);
    program.Set("uAmbient", view.surroundings().ambient * solid.light);
    program.Set("uToSun", view.surroundings().toSun);
    SetMaterial(program, material);
    SetParts(program, view, solid.parts, mesh.partCount);
    device.Bind(material.texture ? material.texture : solid.skin, Sampling::Surface);

    // A negative determinant means that the transform mirrors the mesh and reverses the winding of
    // its triangles. The first part speaks for all of them.
    DrawState state{.twoSided = material.twoSided, .mirrored = glm::determinant(Mat3(solid.parts.front())) < 0};
    // Lays down depth without colour first, so that the coloured draw does not show the mesh's own
    // far side through its near side.
    if (solid.blends() && material.writesDepth) {
        state.writesColor = false;
        device.Set(state);
        device.Draw(mesh.geometry, mesh.geometry.all());
        state.writesColor = true;
    }
    state.blends = solid.blends();
    // Blended solids write no depth along with their colour, so that one does not cut away another
    // drawn after it.
    state.writesDepth = !solid.blends();
    device.Set(state);
    device.Draw(mesh.geometry, mesh.geometry.all());
}

}  // namespace tessera::detail
