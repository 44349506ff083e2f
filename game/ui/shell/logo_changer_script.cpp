/*
 * Shows one studio's logo and background for a moment, then goes to the menu. The first frame caps
 * the frame rate and calls Set, which takes the studio from the settings and looks up its entry in
 * `content`. Meanwhile OnFrame adds up the time and asks for the menu once kSplashSeconds have
 * passed.
 */
#include "game/ui/shell/logo_changer_script.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/picture_renderer.h"
#include "game/core/scene_management.h"
#include "game/core/scene_names.h"

namespace tessera {
namespace {

constexpr int kFrameRate = 60;
constexpr float kSplashSeconds = 0.1f;

}  // namespace

void LogoChangerScript::Content::Describe(Type<Content>& type) {
    type.Field("name", &Content::name)
        .Field("studio", &Content::studio)
        .Field("_sprite", &Content::_sprite)
        .Field("_color", &Content::_color);
}

void LogoChangerScript::Describe(Type<LogoChangerScript>& type) {
    type.Field("settings", &LogoChangerScript::settings)
        .Field("spriteRenderer", &LogoChangerScript::spriteRenderer)
        .Field("camera", &LogoChangerScript::camera)
        .Field("content", &LogoChangerScript::content);
    type.State("m_TimeToSwitch", &LogoChangerScript::m_TimeToSwitch);
    type.Method("Set", [](LogoChangerScript& self) { self.Set(); })
        .Method("Set", [](LogoChangerScript& self, StudioSettings::Studio studio) { self.Set(studio); });
}
TESSERA_CLASS(LogoChangerScript);

void LogoChangerScript::OnFirstFrame() {
    Time::SetFrameRateCap(kFrameRate);
    Set();
}

void LogoChangerScript::OnFrame() {
    m_TimeToSwitch += Time::Delta();
    if (m_TimeToSwitch > kSplashSeconds) SceneManagement::Load(SceneName::kMenu);
}

void LogoChangerScript::Set() {
    // Settings assigned to the component win; the shared instance only fills an empty field.
    if (!settings) settings = StudioSettings::Instance();
    Set(settings->studio);
}

void LogoChangerScript::Set(StudioSettings::Studio studio) {
    const Content* entry = GetContent(studio);
    // Logo and background change together or not at all: a missing entry, picture or camera leaves
    // both as they were.
    if (!entry || !spriteRenderer || !camera) return;
    spriteRenderer->sprite = entry->sprite();
    camera->background = entry->color();
}

const LogoChangerScript::Content* LogoChangerScript::GetContent(StudioSettings::Studio studio) const {
    // The first entry for the studio wins. The pointer leads into `content`, so it holds only
    // while that list is unchanged.
    const auto found = std::ranges::find(content, studio, &Content::Studio);
    return found == content.end() ? nullptr : &*found;
}

}  // namespace tessera
