/*
 * Gives an enemy its senses, its attack and its reactions, and leaves the choice of state to the
 * state machine. The two meet in shared flags: a hit or a successful look for the target sets
 * isFollowing, which the machine's Idle and Roam transitions read, while isAttacking keeps a
 * second attack from starting over a running one. Whatever takes time runs as a routine, so the
 * target, the weapon and the renderer are tested again after a wait.
 */
#include "game/enemies/framework/enemy.h"

#include "engine/math/random.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "engine/scene/find.h"
#include "engine/widgets/off_screen_indicator.h"
#include "game/core/layers.h"
#include "game/core/scene_management.h"
#include "game/enemies/enemy_common.h"
#include "game/enemies/framework/enemy_state_machine.h"
#include "game/enemies/framework/enemy_weapon.h"
#include "game/enemies/framework/stats.h"

namespace tessera {
namespace {

constexpr float kLookInterval = 0.5f;
/// Each step of the forced follow.
constexpr float kForceStep = 0.5f;
constexpr float kAimFade = 0.3f;
constexpr int kRoamTries = 5;
/// How far from its spawn point a roaming enemy wanders.
constexpr float kRoamRadius = 5;

}  // namespace

void Enemy::Describe(tessera::Type<Enemy>& type) {
    type.Extends<BaseEnemy>().State("OffScreenScript", &Enemy::OffScreenScript);
    type.State("randomPoint", &Enemy::randomPoint);
    type.Method("SetFollow", &Enemy::SetFollow).Method("OriginalSetFollow", &Enemy::OriginalSetFollow);
    type.Method("Dead", &Enemy::Dead).Method("Rotate", &Enemy::Rotate);
    type.Method("PlayAnimationByType", &Enemy::PlayAnimationByType);
    type.Method("ForceEnemiesToFollowPlayers", &Enemy::ForceEnemiesToFollowPlayers);
}
TESSERA_CLASS(Enemy);

void Enemy::OnCreate() {
    _collider = Get<Collider>();
    SetUpAnimation();
    if (navigation()) navigation()->speed = walk();
}

void Enemy::SetUpAnimation() {
    const Ref<ClipPlayer>& clips = animation();
    if (!clips) return;
    clips->wrap = ClipWrap::Loop;
    // Once lets a shot clip come to its end, which IE_HoldAim waits for before it blends back to
    // the aim.
    clips->State(AnimationName::Shoot).wrap = ClipWrap::Once;
    clips->State(AnimationName::Fire).wrap = ClipWrap::Once;
    // The legs' clips lie under the upper body's aiming and firing.
    for (const std::string_view legs : {AnimationName::Idle, AnimationName::Walk, AnimationName::Run}) {
        clips->State(legs).layer = -1;
    }
    clips->State(AnimationName::Walk).speed = 1;
    clips->State(AnimationName::Run).speed = 1;
    clips->State(AnimationName::Shoot).speed = 1;
    clips->BlendTo(AnimationName::Idle, ClipPlayer::kUsualFade);
    clips->Stop();
}

void Enemy::OnFirstFrame() {
    // RandomPoint picks around this place, so an enemy roams about where it began and does not
    // drift away step by step.
    spawnPoint = position();
    _state = State::Init;
    // Makes the first run carry out Init's enter step, which leads on to Idle.
    if (stateMachine()) stateMachine()->SetEnter(true);
    if (!stats()) return;
    // These two stay joined while the enemy is disabled; OnDisable drops only onDamage, and
    // OnEnable joins it again.
    stats()->onDamageTaken().Add(this, &Enemy::Damage);
    stats()->onNoMoreHealth().Add(this, &Enemy::Dead);
    if (!SceneManagement::InSniperScene()) OffScreenScript = Find::ByType<OffScreenIndicator>();
}

void Enemy::OnEnable() {
    if (stats()) stats()->onDamage().Add(this, &Enemy::OnDamage);
}

void Enemy::OnDisable() {
    if (stats()) stats()->onDamage().Remove(this, &Enemy::OnDamage);
}

// A hit alerts the enemy from any distance and without a look, since SetFollow tests neither.
void Enemy::OnDamage(float /*amount*/, Vec3 /*direction*/, Vec3 /*from*/) {
    SetFollow();
}

void Enemy::SetFollow() {
    if (attack() && target && !isFollowing) isFollowing = true;
}

// Needs a target, which both callers test first. The ray is as long as the hearing distance, and a
// hit on something without the player's tag, such as a wall in the mask, means not seen.
bool Enemy::SeesTarget() const {
    const Vec3 eye = eyePointPosition();
    const std::optional<CastHit> hit =
        Physics::CastRay(eye, target->position() - eye, _distance->listen, _properties->sightMask);
    return hit && hit->object().tag() == Tag::kPlayer;
}

void Enemy::OriginalSetFollow() {
    if (!target) return;
    if (SquaredLength(target->position() - position()) < _distance->pow2Listen() && SeesTarget()) isFollowing = true;
}

// Idle_Enter starts this watch, and it goes on after Idle has given way to Roam, whose transition
// reads isFollowing too.
Routine Enemy::SetFollowByDistance() {
    if (!attack() || !target || isFollowing) co_return;
    // A target that is gone ends the watch; the next entry to Idle starts another.
    while (!isFollowing && target) {
        if (SquaredLength(target->position() - position()) < _distance->pow2Listen()) {
            // Within hearing it always follows; sight only decides whether at once.
            if (SeesTarget()) {
                isFollowing = true;
            } else {
                StartRoutine("ForceEnemiesToFollowPlayers", ForceEnemiesToFollowPlayers());
            }
        }
        co_await Seconds(kLookInterval);
    }
}

// Counted from the start: isFollowing at 0 s, Follow at 0.5 s, Patrol at 1 s and Follow again at
// 1.5 s. The state machine has no steps for Patrol, so it does nothing in that half second.
Routine Enemy::ForceEnemiesToFollowPlayers() {
    isFollowing = true;
    co_await Seconds(kForceStep);
    _state = State::Follow;
    co_await Seconds(kForceStep);
    _state = State::Patrol;
    co_await Seconds(kForceStep);
    _state = State::Follow;
}

// A call during an attack is dropped together with its callback, so a caller must not count on
// being called back.
void Enemy::Attack(std::function<void()> callback) {
    if (isAttacking) return;
    onAttackOver = std::move(callback);
    StartRoutine("IE_Attack", IE_Attack());
}

// With an aim clip of 0.6 s and a fire clip of 0.5 s, the gun fires 0.3 s after the start and the
// callback comes at 0.8 s. Without clips both waits are zero.
Routine Enemy::IE_Attack() {
    isAttacking = true;
    const Ref<ClipPlayer> clips = animation();
    if (clips) clips->BlendTo(AnimationName::Aim, kAimFade);
    co_await Seconds(clips ? clips->State(AnimationName::Aim).length() / 2 : 0);
    if (!_behaviour->explode) {
        if (weapon()) weapon()->Fire();
        if (clips) {
            clips->Rewind(AnimationName::Fire);
            clips->Play(AnimationName::Fire);
        }
        // The hold of an earlier attack may still be following its burst; two of them would work
        // the same clips at once.
        StopRoutines("IE_HoldAim");
        StartRoutine("IE_HoldAim", IE_HoldAim());
        co_await Seconds(clips ? clips->State(AnimationName::Fire).length() : 0);
    }
    // Cleared before the callback, so that the callback may itself start the next attack.
    isAttacking = false;
    if (onAttackOver) onAttackOver();
}

Routine Enemy::IE_HoldAim() {
    // The gun fires the rest of its burst by itself, after the attack has played its clips: the gun stays raised till
    // the last shot, and kicks at each one that goes.
    const Ref<ClipPlayer> clips = animation();
    // The count starts after Fire(), so shots already counted, whose clip IE_Attack plays, do not
    // kick twice. When it goes from 1 to 2 the clip plays again; two shots within one frame give
    // one kick.
    int shots = weapon() ? weapon()->shotsOfBurst() : 0;
    while (clips && weapon() && weapon()->bursting()) {
        if (weapon()->shotsOfBurst() > shots) {
            clips->Rewind(AnimationName::Fire);
            clips->Play(AnimationName::Fire);
        } else if (!clips->IsPlaying(AnimationName::Fire) && !clips->IsPlaying(AnimationName::Aim)) {
            clips->BlendTo(AnimationName::Aim, kAimFade);
        }
        shots = weapon()->shotsOfBurst();
        co_await NextFrame();
    }
}

// A new hit ends the flash of the last one, so two flashes never paint the same material by turns.
void Enemy::Damage() {
    damageCoroutine.Stop();
    damageCoroutine = StartRoutine(IE_Damage());
}

Routine Enemy::IE_Damage() {
    if (!renderer()) co_return;
    const auto paint = [this](Color colour) {
        if (renderer()) renderer()->OwnMaterial()->color = colour;
    };
    co_await HitFlash(paint, [paint] { paint(kWhite); });
}

void Enemy::Slerp(Quat goal, float t) {
    SetRotation(tessera::Slerp(rotation(), goal, t));
}

// The turn covers a share of what is left, not a fixed angle: at 0.02 s a frame and a rotation
// speed of 5, a gap of 40 degrees closes by a tenth, to 36, and 40 is returned. A zero direction
// has nothing to face and turns nothing.
float Enemy::Rotate(Vec3 targetDelta) {
    const float angle = Angle(targetDelta, transform().forward());
    if (angle != 0 && targetDelta != Vec3{}) Slerp(Facing(targetDelta), Time::Delta() * _speed->rotation);
    return angle;
}

bool Enemy::RandomPoint(Vec3& result) {
    // An agent of height 2 searches 4 units around the wish, the same as an enemy without an
    // agent. The wish lies anywhere in a ball, also above or below the ground, so it has to be
    // brought to the mesh.
    const float reach = navigation() ? navigation()->height * navigation()->height : 4;
    for (int attempt = 0; attempt < kRoamTries; ++attempt) {
        const Vec3 wish = spawnPoint + Random::InSphere() * kRoamRadius;
        if (const std::optional<Vec3> found = Navigation::NearestPoint(wish, reach)) {
            result = randomPoint = *found;
            return true;
        }
    }
    result = {};
    return false;
}

void Enemy::PlayAnimationByType(std::string_view name, float fade) {
    const Ref<ClipPlayer>& clips = animation();
    if (!clips) return;
    // Spiders switch clips without a blend and have no idle clip played: standing still means that
    // the player stops.
    if (type() == Type::Spider) {
        if (name == AnimationName::Idle) {
            clips->Stop();
        } else {
            clips->Play(name);
        }
    } else {
        clips->BlendTo(name, fade);
    }
}

}  // namespace tessera
