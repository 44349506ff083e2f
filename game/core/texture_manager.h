#pragma once

#include <vector>

#include "engine/assets/texture.h"
#include "engine/scene/component.h"

namespace tessera {

/// Keeps the button pictures of the death and level-won screens loaded for the whole run.
class TextureManager : public Component {
public:
    static inline Ref<TextureManager> Instance;

    std::vector<Shared<Texture>> m_DeathScriptTextureButtons;
    std::vector<Shared<Texture>> m_LevelWonTextureButtons;

    static void Describe(Type<TextureManager>& type);

private:
    void OnCreate() override;
};

}  // namespace tessera
