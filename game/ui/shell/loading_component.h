#pragma once

#include <string>

#include "engine/widgets/immediate/gui.h"

namespace tessera {

class ScreenImage;
class Sound;
class UIManager;
struct SceneLoad;

/// A plain loading display that needs no canvas: a line of text, a sound, and the UI root's bar and label.
class LoadingComponent : public Component, public GuiListener {
public:
    enum class Lettering { Normal, Bold, Italic, BoldAndItalic };

    Shared<Texture> backgroundImage;
    /// The typeface of `loadingText` by name; empty for the game's own.
    std::string fontType;
    Shared<Sound> loadingAudio;
    float loadingBarHeight = 25;
    Shared<Texture> loadingBarImage;
    /// In pixels from the top left, or from 0 to 1 when `normalized`.
    Vec2 loadingBarPosition{};
    std::string loadingText = "Loading Now...";
    Color loadingTextColor = kTransparent;
    Lettering loadingTextFont = Lettering::Normal;
    int loadingTextSize = 5;
    bool normalized = false;
    bool showProgressPercentage = true;
    /// How long it stays after the load, in seconds.
    float startDelay = 1;
    Shared<Texture> emptyBarImage;

    static void Describe(Type<LoadingComponent>& type);

    /// As a message without an argument, it loads the scene that its object is named after.
    void LoadNextLevel(const std::string& sceneName);

    void OnGuiPass(Gui& gui) override;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisable() override;

    void SetUpAudio();
    void BuildStyles();
    void ReportProgress() const;

    Ref<UIManager> managerUI;
    Shared<SceneLoad> asy;
    Ref<ScreenImage> screen_;
    GuiLook style;
    GuiLook textStyle;
    GuiLook emptyStyle;
};

}  // namespace tessera
