#pragma once

#include "engine/physics/contact.h"
#include "engine/physics/physics.h"
#include "tests/support/scene_test.h"

namespace tessera {

/// Writes down the contact calls that it gets, stays aside, which it counts.
class ContactDiary : public Component, public ContactListener {
public:
    std::vector<std::string> entries;
    int stays = 0;
    Collision last;
    std::vector<Bump> bumps;
    std::function<void(Collider&)> onEnter;
    std::function<void()> onStep;

    std::vector<std::string> Take() { return std::exchange(entries, {}); }

private:
    void OnPhysicsStep() override {
        if (onStep) onStep();
    }
    void OnOverlapStart(Collider& other) override { Enter("enter ", other); }
    void OnOverlap(Collider&) override { ++stays; }
    void OnOverlapEnd(Collider& other) override { entries.push_back("exit " + other.name()); }
    void OnContactStart(const Collision& collision) override {
        last = collision;
        Enter("hit ", *collision.collider);
    }
    void OnContact(const Collision&) override { ++stays; }
    void OnContactEnd(const Collision& collision) override { entries.push_back("leave " + collision.object().name()); }
    void OnBump(const Bump& bump) override { bumps.push_back(bump); }

    void Enter(const std::string& word, Collider& other) {
        entries.push_back(word + other.name());
        if (onEnter) onEnter(other);
    }
};

class PhysicsTest : public SceneTest {
protected:
    /// A slab whose top is y = 0.
    Ref<Object> Floor() {
        return Build(R"({"name": "Floor", "tag": "Ground", "position": [0, -1, 0],
                         "components": {"BoxCollider": {"size": [200, 2, 200]}}})");
    }

    /// Blocks with as many seams as can be. The ground's top is y = 0 for x and z in 0..40, it is "Wood" for x in 0..2,
    /// and a wall 4 high begins at z = 39.
    Ref<Object> Patchwork() {
        return Build(R"({"name": "Blocks", "components": {"BlockCollider": {}, "BlockWorld": {"world": {
            "origin": [0, -3, 0], "size": [40, 8, 40],
            "blocks": {"a": {"texture": "blocks/bark", "surface": "Dirt"}, "b": {"texture": "blocks/bark"},
                       "c": {"texture": "blocks/bark", "surface": "Wood"}},
            "steps": [{"fill": "a b c", "from": [0, -3, 0], "to": [39, -1, 39]},
                      {"fill": "c", "from": [0, -1, 0], "to": [1, -1, 39]},
                      {"fill": "a b c", "from": [0, 0, 39], "to": [39, 3, 39]}]}}}})");
    }

    /// `components` are the members of a JSON object.
    Ref<Object> Put(std::string_view name, Vec3 position, std::string_view components) {
        return Build(fmt::format(R"({{"name": "{}", "position": {}, "components": {{{}}}}})", name,
                                 ToValue(position).ToJson(), components));
    }
    Ref<Rigidbody> Crate(Vec3 position, std::string_view settings = "") {
        return Put("Crate", position, fmt::format(R"("BoxCollider": {{}}, "Rigidbody": {{{}}})", settings))
            ->Get<Rigidbody>();
    }

    /// Frames that hold exactly one physics step each, give or take the first.
    void StepPhysics(int steps = 1) { Step(steps, Time::kPhysicsStep + 1e-8); }
};

}  // namespace tessera
