/*
 * Makes the first instance outlive scene changes and destroys later copies at once, so the
 * textures that it refers to stay held between scenes.
 */
#include "game/core/texture_manager.h"

namespace tessera {

void TextureManager::Describe(Type<TextureManager>& type) {
    type.Field("m_DeathScriptTextureButtons", &TextureManager::m_DeathScriptTextureButtons)
        .Field("m_LevelWonTextureButtons", &TextureManager::m_LevelWonTextureButtons);
}
TESSERA_CLASS(TextureManager);

void TextureManager::OnCreate() {
    if (Instance) return DestroyNow(object());
    object().KeepAcrossScenes();
    Instance = this;
}

}  // namespace tessera
