/*
 * Loads a scene in the background and reports how far it has come. OnFirstFrame prepares the
 * sound, the screen image and the text styles. LoadNextLevel starts the load and keeps it in
 * `asy`; from then on each OnGuiPass hands the progress to the UI root's bar and label, and after
 * the load it sets the removal of the object going. OnDisable hides the UI root's loader.
 */
#include "game/ui/shell/loading_component.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/sound.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/widgets/controls/slider.h"
#include "engine/widgets/immediate/screen_element.h"
#include "engine/widgets/text/text.h"
#include "game/core/locator.h"
#include "game/core/scene_management.h"
#include "game/ui/shell/ui_loading.h"
#include "game/ui/ui_manager.h"
#include "game/ui/visibility.h"

namespace tessera {
namespace {

/// In front of every other screen element.
constexpr float kDepth = 100;
// The side of the square box for the text, in pixels.
constexpr float kTextBox = 50;

}  // namespace

void LoadingComponent::Describe(Type<LoadingComponent>& type) {
    type.Field("backgroundImage", &LoadingComponent::backgroundImage)
        .Field("fontType", &LoadingComponent::fontType)
        .Field("loadingAudio", &LoadingComponent::loadingAudio)
        .Field("loadingBarHeight", &LoadingComponent::loadingBarHeight)
        .Field("loadingBarImage", &LoadingComponent::loadingBarImage)
        .Field("loadingBarPosition", &LoadingComponent::loadingBarPosition)
        .Field("loadingText", &LoadingComponent::loadingText)
        .Field("loadingTextColor", &LoadingComponent::loadingTextColor)
        .Field("loadingTextFont", &LoadingComponent::loadingTextFont)
        .Field("loadingTextSize", &LoadingComponent::loadingTextSize)
        .Field("normalized", &LoadingComponent::normalized)
        .Field("showProgressPercentage", &LoadingComponent::showProgressPercentage)
        .Field("startDelay", &LoadingComponent::startDelay)
        .Field("emptyBarImage", &LoadingComponent::emptyBarImage);
    // Both forms share one name and differ by argument. The plain message that LoadLevelOnClick
    // sends reaches the second, which passes the object's name on as the scene.
    type.Method("LoadNextLevel", &LoadingComponent::LoadNextLevel).Method("LoadNextLevel", [](LoadingComponent& self) {
        self.LoadNextLevel(self.name());
    });
}
TESSERA_CLASS(LoadingComponent);

void LoadingComponent::OnFirstFrame() {
    // The fight's shaders are made while this screen waits, rather than at the first muzzle flash.
    Renderer::AskToWarmUp();
    managerUI = Locator::Get<UIManager>();
    if (loadingAudio) SetUpAudio();
    screen_ = object().Add<ScreenImage>();
    BuildStyles();
}

void LoadingComponent::SetUpAudio() {
    // A source already on the object is reused and its settings are overwritten. It is kept from
    // playing by itself, so that the sound starts with the load in LoadNextLevel.
    Ref<AudioSource> source = Get<AudioSource>();
    if (!source) source = object().Add<AudioSource>();
    source->loop = true;
    source->playOnAwake = false;
    source->clip = loadingAudio;
}

void LoadingComponent::BuildStyles() {
    textStyle.align = Align::Center;
    textStyle.color = loadingTextColor;
    textStyle.fontSize = loadingTextSize;
    // BoldAndItalic has to set both flags, so each flag is tested against two values.
    textStyle.bold = loadingTextFont == Lettering::Bold || loadingTextFont == Lettering::BoldAndItalic;
    textStyle.italic = loadingTextFont == Lettering::Italic || loadingTextFont == Lettering::BoldAndItalic;
    style = textStyle;
    textStyle.font = fontType;
    style.background = loadingBarImage;
    emptyStyle.background = emptyBarImage;
}

void LoadingComponent::OnFrame() {
    // Clamped every frame, so a change made while running is held in range too: {1.4, -0.2}
    // becomes {1, 0}.
    if (normalized) loadingBarPosition = {Clamp01(loadingBarPosition.x), Clamp01(loadingBarPosition.y)};
}

void LoadingComponent::OnDisable() {
    if (managerUI) SetShown(managerUI->Loader(), false);
}

void LoadingComponent::LoadNextLevel(const std::string& sceneName) {
    transform().SetPosition({0, 0, kDepth});
    transform().SetLocalScale(Vec3(0));
    // The image is made in OnFirstFrame, so a call before that finds none to stretch.
    if (screen_) screen_->area = Screen::Area();
    if (const Ref<AudioSource> source = Get<AudioSource>(); source && loadingAudio) source->Play();
    asy = SceneManagement::LoadAsync(sceneName);
}

void LoadingComponent::OnGuiPass(Gui& gui) {
    // ReportProgress reads `asy` without a test of its own and relies on this one.
    if (!asy) return;
    ReportProgress();
    if (!asy->done) return;
    // The box is placed in pixels, so a position kept as a fraction gets no text. With a bar
    // position of y = 300 the box runs from 250 to 300, and its left edge is at the middle of the
    // screen.
    if (!normalized) {
        const Vec2 corner(Screen::Width() / 2, loadingBarPosition.y - kTextBox);
        gui.Write(Rect::Between(corner, corner + kTextBox), loadingText, textStyle);
    }
    Destroy(object(), startDelay);
}

void LoadingComponent::ReportProgress() const {
    if (!managerUI) return;
    if (managerUI->m_TipSlider) managerUI->m_TipSlider->SetValue(asy->progress);
    if (managerUI->m_LoadingText) {
        // The progress runs from 0 to 1, so 0.42 reads "Loading 42%".
        managerUI->m_LoadingText->text = fmt::format("Loading {}%", RoundToInt(asy->progress * 100));
    }
}

}  // namespace tessera
