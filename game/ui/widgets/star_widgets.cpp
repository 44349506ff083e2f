/*
 * Picks a star's gold or grey texture from the difficulty played, and runs a timed sequence of
 * spawned effects. The star finds its image once, on creation, and chooses its texture anew at
 * each enabling. The spawner prepares its list of copies on the first frame; a routine then walks
 * the parallel lists by one shared index, `currentObj`, and ends once that passes the last effect.
 */
#include "game/ui/widgets/star_widgets.h"

#include "engine/scene/spawn.h"
#include "engine/widgets/graphics/image.h"
#include "engine/widgets/text/text.h"
#include "game/levels/difficulty/dynamic_difficulty_manager.h"

namespace tessera {

void StarHandleScript::Describe(Type<StarHandleScript>& type) {
    type.Field("m_StarIndex", &StarHandleScript::m_StarIndex)
        .Field("m_GreyStar", &StarHandleScript::m_GreyStar)
        .Field("m_GoldStar", &StarHandleScript::m_GoldStar);
}
TESSERA_CLASS(StarHandleScript);

void StarHandleScript::OnCreate() {
    m_ThisStar = Get<Image>();
}

void StarHandleScript::OnEnable() {
    const Ref<DynamicDifficultyManager> difficulty = DynamicDifficultyManager::Instance();
    // Without a manager the highlight counts as 0, so the star with index 0 still turns gold. At a
    // highlight of 1, indices 0 and 1 are gold and 2 is grey.
    const int played = difficulty ? difficulty->GetDifficultyHighlight() : 0;
    if (m_ThisStar) m_ThisStar->texture = played >= m_StarIndex ? m_GoldStar : m_GreyStar;
}

void _UIParticleSpawner::Describe(Type<_UIParticleSpawner>& type) {
    using Self = _UIParticleSpawner;
    type.Field("particleList", &Self::particleList)
        .Field("particleSpawnTime", &Self::particleSpawnTime)
        .Field("particleDestroyTime", &Self::particleDestroyTime)
        .Field("customPositions", &Self::customPositions);
    type.State("particleInternalList", &Self::particleInternalList)
        .State("currentObj", &Self::currentObj)
        .State("timer", &Self::timer);
}
TESSERA_CLASS(_UIParticleSpawner);

void _UIParticleSpawner::OnFirstFrame() {
    // One slot for each effect, made before the routine starts, since it writes its copies by
    // index.
    particleInternalList.assign(particleList.size(), nullptr);
    StartRoutine(SpawnInTurn());
}

Routine _UIParticleSpawner::SpawnInTurn() {
    while (true) {
        timer += Time::Delta();
        if (currentObj >= Size(particleList)) co_return;
        // At most one effect a frame, in list order: with times 0, 0 and 0.5 the second comes a
        // frame after the first, and a late time holds back those behind it.
        if (timer >= AtOrEmpty(particleSpawnTime, currentObj)) {
            const Ref<Object> place = AtOrEmpty(customPositions, currentObj);
            if (const Ref<Object> effect = particleList[currentObj]) {
                const Vec3 position = place ? place->transform().position() : transform().position();
                const Quat rotation = place ? place->transform().rotation() : transform().rotation();
                const Ref<Object> copy = tessera::Spawn(effect, position, rotation);
                particleInternalList[currentObj] = copy;
                Destroy(copy, AtOrEmpty(particleDestroyTime, currentObj));
            }
            // An empty entry is passed over too, once its time has come.
            ++currentObj;
        }
        co_await NextFrame();
    }
}

void WeaponSelectionObj::Describe(Type<WeaponSelectionObj>& type) {
    type.Field("WeaponImg", &WeaponSelectionObj::WeaponImg).Field("WeaponAmmo", &WeaponSelectionObj::WeaponAmmo);
}

void Swipe::Describe(Type<Swipe>& type) {
    type.Field("Direction", &Swipe::Direction)
        .Field("mousePosition", &Swipe::mousePosition)
        .Field("touchPosition", &Swipe::touchPosition)
        .Field("swipeResistanceX", &Swipe::swipeResistanceX);
}

}  // namespace tessera
