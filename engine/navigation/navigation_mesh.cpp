/*
 * Builds a walkable graph when the component is created, lists the mesh while it is enabled, and
 * tells the graph each frame which barriers are closed. `For` chooses among the listed meshes by
 * clearance.
 */
#include "engine/navigation/navigation_mesh.h"

#include "engine/navigation/mesh/graph.h"
#include "engine/navigation/mesh/survey.h"
#include "engine/scene/find.h"
#include "engine/scene/running_list.h"

namespace tessera {
namespace {

/// A barrier that has moved this far from where it stood lets agents through.
constexpr float kOpeningDistance = 0.6f;

}  // namespace

void NavigationMesh::Describe(Type<NavigationMesh>& type) {
    type.Field("clearance", &NavigationMesh::clearance).Field("headroom", &NavigationMesh::headroom);
    type.Field("stepHeight", &NavigationMesh::stepHeight).Field("maxSlope", &NavigationMesh::maxSlope);
    type.Field("layers", &NavigationMesh::layers).Field("wadeThrough", &NavigationMesh::wadeThrough);
    type.State("polygons", [](NavigationMesh& self) { return self.graph_ ? self.graph_->polygonCount() : 0; });
    type.Runs(Order::Engine, Phase::Create).Runs(Order::Engine, Phase::Frame);
}
TESSERA_CLASS(NavigationMesh);

Ref<NavigationMesh> NavigationMesh::For(float radius) {
    Ref<NavigationMesh> narrowest;
    Ref<NavigationMesh> fitting;
    for (const Ref<NavigationMesh>& mesh : RunningList<NavigationMesh>::All()) {
        if (!narrowest || mesh->clearance < narrowest->clearance) narrowest = mesh;
        // With clearances 0.33 and 1, a radius of 0.5 gets 0.33 and a radius of 1.2 gets 1. A
        // radius of 0.2 fits neither, so the narrowest, 0.33, is returned.
        if (mesh->clearance <= radius && (!fitting || mesh->clearance > fitting->clearance)) fitting = mesh;
    }
    return fitting ? fitting : narrowest;
}

void NavigationMesh::OnCreate() {
    detail::NavGeometry geometry = detail::SurveyScene(*this);
    // Hidden ones too: a gate may close later on.
    for (const Ref<NavigationBarrier>& barrier : Find::AllByType<NavigationBarrier>(Search::All)) {
        // Both lists grow together, so a barrier has the same index in the geometry and in
        // `barriers_`; `OnFrame` relies on this.
        geometry.barriers.push_back(barrier->bounds());
        barriers_.push_back({barrier, barrier->bounds().center()});
    }
    graph_ = std::make_shared<detail::NavGraph>(geometry, detail::NavBuild{clearance, headroom, stepHeight, maxSlope});
}

void NavigationMesh::OnEnable() {
    RunningList<NavigationMesh>::Add(*this);
}

void NavigationMesh::OnDisable() {
    RunningList<NavigationMesh>::Remove(*this);
}

void NavigationMesh::OnFrame() {
    if (!graph_) return;
    std::vector<bool> closed;
    // Each entry yields a flag, even when its barrier has been destroyed, so that the later flags
    // keep their indices. The null test must come before the calls on `barrier`.
    for (const auto& [barrier, home] : barriers_) {
        closed.push_back(barrier && barrier->running() &&
                         Distance(barrier->bounds().center(), home) < kOpeningDistance);
    }
    graph_->SetBarriers(closed);
}

}  // namespace tessera
