/*
 * Gathers the scenery that stays put into one NavGeometry in world space. Block worlds and
 * colliders pass the same filter, and what is left becomes one of three things: a box to walk on,
 * an obstacle, or a shape made of triangles. Boxes keep that cheap form only while their matrix
 * leaves them along the axes; otherwise they go in as convex shapes. The geometry grows inside a
 * Survey that serves a single call and is moved out at the end.
 */
#include "engine/navigation/mesh/survey.h"

#include "engine/assets/mesh.h"
#include "engine/base/lists.h"
#include "engine/blocks/block_world.h"
#include "engine/blocks/world_plan.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/find.h"

namespace tessera::detail {
namespace {

/// A box that is thinner than this, and taller, is a fence or a post: agents go round it, however low it is.
constexpr float kMinTread = 0.45f;

/// Whether the matrix keeps the sides of a box along the axes.
bool KeepsAxes(const Mat4& matrix) {
    constexpr float kAlong = 0.99999f;
    for (int axis = 0; axis < 3; ++axis) {
        // Only the largest component counts, so quarter turns and mirrored axes pass, while a tilt
        // of about 0.26 degrees already fails.
        const Vec3 direction = glm::abs(Normalized(Vec3(matrix[axis])));
        if (std::max({direction.x, direction.y, direction.z}) < kAlong) return false;
    }
    return true;
}

// Scales and then moves: a point at x = 0.5 lands half of size.x away from the center.
Mat4 UnitBoxTo(Vec3 center, Vec3 size) {
    return {Vec4(kRight * size, 0), Vec4(kUp * size, 0), Vec4(kForward * size, 0), Vec4(center, 1)};
}

class Survey {
public:
    explicit Survey(const NavigationMesh& settings) : settings_(settings) {}

    // Callable on a temporary only, because it moves the geometry out and leaves the survey spent.
    NavGeometry Take() && {
        for (const Ref<BlockWorld>& world : Find::AllByType<BlockWorld>()) {
            if (world->solid && world->world && IsScenery(*world)) AddWorld(*world->world, world->transform().matrix());
        }
        for (const Ref<Collider>& collider : Find::AllByType<Collider>()) {
            if (!collider->isTrigger && IsScenery(*collider)) AddCollider(collider);
        }
        return std::move(geometry_);
    }

private:
    bool IsScenery(const Component& part) const {
        const Object& object = part.object();
        return part.enabled() && settings_.layers.Has(object.layer()) && !object.GetAbove<Rigidbody>() &&
               !object.GetAbove<CharacterController>() && !object.GetAbove<NavMeshAgent>() &&
               !object.GetAbove<NavigationBarrier>();
    }

    void AddWorld(const WorldPlan& plan, const Mat4& toWorld) {
        for (const SurfaceBoxes& solid : plan.Solids()) {
            for (const Bounds& box : solid.boxes) AddBox(box, toWorld);
        }
        for (const SurfaceBoxes& liquid : plan.Liquids()) {
            // A liquid that may be waded through adds nothing, so the ground below it counts as if
            // it were dry.
            if (Contains(settings_.wadeThrough, liquid.surface)) continue;
            for (const Bounds& box : liquid.boxes) geometry_.obstacles.push_back(box.Transformed(toWorld));
        }
    }

    /// Round colliders count as their boxes.
    void AddCollider(const Ref<Collider>& collider) {
        const Mat4& toWorld = collider->transform().matrix();
        if (const auto box = collider.As<BoxCollider>()) {
            AddBox(Bounds::Around(box->center(), glm::abs(box->size())), toWorld);
        } else if (const auto sphere = collider.As<SphereCollider>()) {
            AddBox(Bounds::Around(sphere->center(), Vec3(2 * sphere->radius())), toWorld);
        } else if (const auto capsule = collider.As<CapsuleCollider>()) {
            Vec3 size(2 * capsule->radius());
            // A capsule is never shorter than its diameter: radius 0.5 and height 0.4 give a cube
            // of side 1, and height 2 gives 2 along its direction.
            size[capsule->direction()] = std::max(capsule->height(), size.x);
            AddBox(Bounds::Around(capsule->center(), size), toWorld);
        } else if (const auto mesh = collider.As<MeshCollider>(); mesh && mesh->mesh()) {
            AddMesh(*mesh->mesh(), toWorld, mesh->convex());
        }
    }

    void AddBox(const Bounds& box, const Mat4& toWorld) {
        // The world bounds of a turned box would be larger than the box itself, so it goes in as
        // triangles. Being convex, it is filled later.
        if (!KeepsAxes(toWorld)) return AddMesh(*unitBox_, toWorld * UnitBoxTo(box.center(), box.size()), true);
        const Bounds placed = box.Transformed(toWorld);
        const Vec3 size = placed.size();
        // A post of 0.2 by 1 by 0.2 is an obstacle, while a plank 0.2 wide and 0.3 high stays a
        // box that can be stepped on.
        const bool fence = std::min(size.x, size.z) < kMinTread && size.y > kMinTread;
        (fence ? geometry_.obstacles : geometry_.boxes).push_back(placed);
    }

    void AddMesh(const Mesh& mesh, const Mat4& toWorld, bool convex) {
        NavShape shape{.convex = convex};
        // Indices are resolved to corners here, so three entries in a row make a triangle, and the
        // bounds enclose the placed corners.
        for (const std::uint32_t index : mesh.indices()) {
            shape.triangles.emplace_back(toWorld * Vec4(mesh.vertices()[index].position, 1));
            shape.bounds.Include(shape.triangles.back());
        }
        geometry_.shapes.push_back(std::move(shape));
    }

    const NavigationMesh& settings_;
    const Shared<Mesh> unitBox_ = Mesh::Create(Mesh::Shape::Box);
    NavGeometry geometry_;
};

}  // namespace

NavGeometry SurveyScene(const NavigationMesh& settings) {
    return Survey(settings).Take();
}

}  // namespace tessera::detail
