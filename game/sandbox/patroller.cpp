/*
 * Runs an endless round as a routine, while each frame fits the animation to the agent's actual
 * speed. The two meet only in the agent: the routine sets its goal, and the frame reads its
 * velocity.
 */
#include "game/sandbox/patroller.h"

#include "engine/base/lists.h"

namespace tessera {
namespace {

constexpr std::string_view kIdleClip = "idle";
constexpr std::string_view kWalkClip = "moveForward";
constexpr float kFadeSeconds = 0.2f;

}  // namespace

void Patroller::Describe(Type<Patroller>& type) {
    type.Field("posts", &Patroller::posts).Field("restSeconds", &Patroller::restSeconds);
    type.Field("clipSpeed", &Patroller::clipSpeed).State("post", &Patroller::post_);
}
TESSERA_CLASS(Patroller);

void Patroller::OnCreate() {
    agent_ = Get<NavMeshAgent>();
    clips_ = Get<ClipPlayer>();
}

void Patroller::OnFrame() {
    const float speed = Length(agent_->velocity());
    // At clipSpeed 2, an agent moving at 3 plays the walk 1.5 times as fast.
    clips_->State(kWalkClip).speed = speed / clipSpeed;
    clips_->BlendTo(speed > 0 ? kWalkClip : kIdleClip, kFadeSeconds);
}

Routine Patroller::Patrol() {
    // The agent may be enabled after this component.
    co_await NextFrame();
    while (!posts.empty()) {
        agent_->HeadFor(At(posts, post_));
        while (agent_->enRoute()) co_await NextFrame();
        co_await Seconds(restSeconds);
        // After the last post it wraps to 0.
        post_ = InRange(posts, post_ + 1) ? post_ + 1 : 0;
    }
}

}  // namespace tessera
