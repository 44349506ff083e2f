#include "engine/navigation/agents/walker.h"

#include <array>

#include "engine/base/lists.h"

namespace tessera::detail {
namespace {

constexpr int kCornersAhead = 3;
constexpr float kShortCutRange = 24;
/// Detour drops a corner that is nearer than 0.01, so the end counts as reached just before that.
constexpr float kArrivalDistance = 0.02f;
/// Sideways drift ends this many times faster than speed is gained; otherwise a runner would miss every door.
constexpr float kGrip = 4;
/// A move that comes out less than this short has met rounding, not a wall.
constexpr float kRounding = 0.0005f;

/// It barges for a while once it has made less than this share of the wanted progress for long enough.
constexpr float kHeldUpShare = 0.3f;
constexpr float kPatienceSeconds = 0.7f;
constexpr float kBargeSeconds = 1;
/// Near the end, to be held up means that the place is taken.
constexpr float kNoBargingWithin = 2.5f;

/// The feet leave the ground this long before a step, so that they are up when they reach it.
constexpr float kStepSeconds = 0.17f;
/// A lesser rise ahead is a slope.
constexpr float kMinStep = 0.45f;
constexpr float kClimbSpeed = 7;
constexpr float kDropSpeed = 5.5f;
/// A fast agent takes steps faster: this much height for each unit of its way.
constexpr float kSteepestClimb = 1.5f;
/// The share of a small difference in height that is made up in a second, which irons out the voxels of a slope.
constexpr float kSettleRate = 28;
constexpr float kMinSettleSpeed = 0.3f;

}  // namespace

NavWalker::NavWalker(Shared<NavGraph> graph, const NavSpot& spot)
    : graph_(std::move(graph)), revision_(graph_->revision()), floor_(spot.position.y), height_(floor_) {
    // Detour wants room for one more than a route can hold.
    corridor_.init(kMaxRoutePolygons + 1);
    corridor_.reset(spot.polygon, &spot.position.x);
}

float NavWalker::RemainingDistance() const {
    if (!enRoute()) return 0;
    const std::vector<Vec3> corners = Corners();
    float distance = 0;
    for (int i = 1; i < Size(corners); ++i) distance += Length(Flat(corners[i] - corners[i - 1]));
    return distance;
}

Vec3 NavWalker::NextCorner() const {
    if (!enRoute()) return feet();
    const std::vector<Vec3> corners = Corners();
    return corners.size() > 1 ? corners[1] : end();
}

std::vector<Vec3> NavWalker::Corners() const {
    const std::span polygons(corridor_.getPath(), static_cast<size_t>(corridor_.getPathCount()));
    return graph_->Corners(spot().position, end(), polygons);
}

bool NavWalker::Plan(Vec3 destination) {
    if (destination == destination_) return true;
    const std::optional<NavGoal> goal = graph_->FindGoal(spot(), destination);
    if (!goal) return false;

    // A quarry mostly stays within one polygon from frame to frame, and then the route still holds.
    NavRoute route{{corridor_.getPath(), corridor_.getPath() + corridor_.getPathCount()}, goal->spot.position};
    if (route.polygons.back() != goal->spot.polygon) route = graph_->FindRoute(spot(), goal->spot);
    corridor_.setCorridor(&route.end.x, route.polygons.data(), Size(route.polygons));
    destination_ = destination;
    const bool complete = goal->reachable && route.polygons.back() == goal->spot.polygon;
    status_ = complete ? PathStatus::Complete : PathStatus::Partial;
    return true;
}

void NavWalker::Halt() {
    const NavSpot here = spot();
    corridor_.reset(here.polygon, &here.position.x);
    destination_.reset();
    velocity = wanted = swerve = {};
}

void NavWalker::Relocate(const NavSpot& spot) {
    if (spot.position.y != floor_) height_ = floor_ = spot.position.y;
    revision_ = graph_->revision();
    corridor_.reset(spot.polygon, &spot.position.x);
    if (const auto destination = std::exchange(destination_, std::nullopt)) Plan(*destination);
}

void NavWalker::Steer(const NavMeshAgent& agent, bool lookAhead) {
    wanted = {};
    onLastLeg_ = false;
    if (!enRoute() || agent.stopped()) return;

    std::array<Vec3, kCornersAhead> corners;
    std::array<unsigned char, kCornersAhead> flags;
    std::array<dtPolyRef, kCornersAhead> polygons;
    const int count = corridor_.findCorners(&corners[0].x, flags.data(), polygons.data(), kCornersAhead,
                                            graph_->query(), graph_->filter());
    onLastLeg_ = count == 0 || (flags[0] & DT_STRAIGHTPATH_END) != 0;
    if (count == 0) return;
    wanted = Normalized(Flat(corners[0] - feet())) * SpeedAllowed(agent);
    if (lookAhead && count > 1) {
        corridor_.optimizePathVisibility(&corners[1].x, kShortCutRange, graph_->query(), graph_->filter());
    }
}

float NavWalker::SpeedAllowed(const NavMeshAgent& agent) const {
    if (agent.speed <= 0 || agent.acceleration <= 0) return 0;
    const float brakingDistance = agent.autoBraking ? agent.speed * agent.speed / (2 * agent.acceleration) : 0;
    // The path is no shorter than the straight line, which mostly saves measuring it.
    const float straight = Length(Flat(end() - feet()));
    if (straight > agent.stoppingDistance + brakingDistance) return agent.speed;

    const float toGo = (onLastLeg_ ? straight : RemainingDistance()) - agent.stoppingDistance;
    if (toGo <= 0) return 0;
    return toGo < brakingDistance ? std::sqrt(2 * agent.acceleration * toGo) : agent.speed;
}

void NavWalker::Walk(const NavMeshAgent& agent, float seconds) {
    Accelerate(agent, seconds);
    const Vec3 before = feet();
    const Vec3 offset = (velocity + shove) * seconds;
    if (!TryToArrive(seconds) && offset != Vec3()) {
        Slide(offset);
        // A wall takes the speed that runs into it.
        const Vec3 lost = offset - Flat(feet() - before);
        const Vec3 intoWall = Normalized(lost);
        if (Length(lost) > kRounding) velocity -= intoWall * std::max(0.0f, Dot(velocity, intoWall));
    }
    TrackPatience(seconds);
    FollowFloor(seconds);
}

void NavWalker::Accelerate(const NavMeshAgent& agent, float seconds) {
    const float change = std::max(0.0f, agent.acceleration) * seconds;
    const Vec3 aim = ClampLength(wanted + swerve, Length(wanted));
    if (aim == Vec3()) {
        velocity = MoveTowards(velocity, aim, change * kGrip);
        return;
    }
    const Vec3 heading = Normalized(aim);
    const float along = Dot(velocity, heading);
    const bool braking = along < 0 || along > Length(aim);
    const Vec3 drift = MoveTowards(velocity - heading * along, Vec3(), change * kGrip);
    const float newAlong = MoveTowards(along, Length(aim), braking ? change * kGrip : change);
    velocity = ClampLength(heading * newAlong + drift, std::max(Length(velocity), Length(aim)));
}

void NavWalker::Slide(Vec3 offset) {
    const Vec3 target = spot().position + offset;
    corridor_.movePosition(&target.x, graph_->query(), graph_->filter());
    if (enRoute()) return;
    // Without a path, the corridor would otherwise grow a tail back to where the agent once stood.
    const NavSpot here = spot();
    corridor_.reset(here.polygon, &here.position.x);
}

bool NavWalker::TryToArrive(float seconds) {
    if (!onLastLeg_ || Length(Flat(end() - feet())) > std::max(kArrivalDistance, Length(velocity) * seconds)) {
        return false;
    }
    const Vec3 goal = end();
    corridor_.reset(corridor_.getLastPoly(), &goal.x);
    Halt();
    return true;
}

void NavWalker::TrackPatience(float seconds) {
    bargeSeconds_ = std::max(0.0f, bargeSeconds_ - seconds);
    const bool heldUp = Dot(velocity + shove, wanted) < kHeldUpShare * SquaredLength(wanted) &&
                        Length(Flat(end() - feet())) > kNoBargingWithin;
    heldUpSeconds_ = std::max(0.0f, heldUpSeconds_ + (heldUp ? seconds : -seconds));
    if (heldUpSeconds_ < kPatienceSeconds) return;
    heldUpSeconds_ = 0;
    bargeSeconds_ = kBargeSeconds;
}

void NavWalker::FollowFloor(float seconds) {
    const Vec3 here = spot().position;
    // The last floor tells the storey better than the polygon does, unless a long frame has skipped some steps.
    floor_ = graph_->FloorAt({here.x, floor_, here.z});
    if (std::abs(floor_ - here.y) > 2 * graph_->stepHeight()) floor_ = graph_->FloorAt(here);

    const Vec3 stride = ClampLength(velocity * kStepSeconds, Length(Flat(end() - here)));
    const float rise = graph_->FloorAt(Vec3(here.x, floor_, here.z) + stride) - floor_;
    const float target = floor_ + (rise >= kMinStep && rise <= graph_->stepHeight() ? rise : 0);

    const float topSpeed = std::max(target > height_ ? kClimbSpeed : kDropSpeed, Length(velocity) * kSteepestClimb);
    const float speed = Clamp(std::abs(target - height_) * kSettleRate, kMinSettleSpeed, topSpeed);
    height_ = MoveTowards(height_, target, speed * seconds);
}

}  // namespace tessera::detail
