#pragma once

#include "engine/scene/component.h"

namespace tessera {

class ScreenImage;

/// Fades the whole view in from a colour, or out to it and into a fresh start of the scene. It counts game time.
class LevelLoadFade : public Component {
public:
    /// Carries the overlay, and is destroyed with it.
    Ref<Object> LevelLoadFadeobj;

    static void Describe(Type<LevelLoadFade>& type);

    void FadeAndLoadLevel(Color color, float fadeLength, bool fadeIn);

private:
    Routine FadeIn(Ref<ScreenImage> overlay, float seconds);
    Routine FadeOutAndReload(Ref<ScreenImage> overlay, float seconds);
};

}  // namespace tessera
