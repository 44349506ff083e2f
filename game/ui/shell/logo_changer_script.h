#pragma once

#include <string>
#include <vector>

#include "engine/assets/texture.h"
#include "engine/scene/component.h"
#include "game/core/build/studio_settings.h"

namespace tessera {

class Camera;
class PictureRenderer;

/// The splash: shows the studio's logo, which then stays on the screen while the menu loads.
class LogoChangerScript : public Component {
public:
    /// One studio's look.
    class Content {
    public:
        std::string name;

        static void Describe(Type<Content>& type);

        const std::string& Name() const { return name; }
        StudioSettings::Studio Studio() const { return studio; }
        const Shared<Texture>& sprite() const { return _sprite; }
        Color color() const { return _color; }
        void UpdateName() { name = EnumName(studio); }

    private:
        StudioSettings::Studio studio{};
        Shared<Texture> _sprite;
        Color _color;
    };

    static void Describe(Type<LogoChangerScript>& type);

    /// Shows the studio that the settings name.
    void Set();
    void Set(StudioSettings::Studio studio);
    /// Null when the studio has no entry.
    const Content* GetContent(StudioSettings::Studio studio) const;

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    Shared<StudioSettings> settings;
    float m_TimeToSwitch = 0;
    Ref<PictureRenderer> spriteRenderer;
    Ref<Camera> camera;
    std::vector<Content> content;
};

}  // namespace tessera
