#pragma once

#include <string>
#include <vector>

#include "engine/widgets/immediate/gui.h"

namespace tessera {

class Sound;

/// An older screen drawn by calls: after the start-of-level offer, a score, game-over, credits or settings screen by
/// `level`, under a header button that leads back. Levels are scenes by their place in the list, as it was written for.
class GuiTemp : public Component, public GuiListener {
public:
    enum class Level { Menu, Score, Credits, Settings, LevelSelect, GameOver, Store };

    Level level = Level::Menu;
    /// By place: 0 the header, 5 and 6 the bottom buttons, 10 the score's title, 12 the game-over title, 13 the next
    /// level, 15 retry.
    std::vector<Shared<Texture>> imgs;
    Shared<Sound> ButtonClicked;
    Shared<Sound> FailSound;
    GuiLook GameStyle;
    std::string ProjectLeader;
    std::string Designer;
    std::string Programmer;
    int GoldSize = 0;
    int SliderSize = 0;
    int LoadingSize = 0;

    static void Describe(Type<GuiTemp>& type);

    /// Leaves for the menu, or from the menu quits when `canExit`.
    void OnBackButtonPressed(bool canExit);
    /// Plays the sound, and loads the scene once most of it has sounded.
    Routine MyDelay(std::string levelName, Shared<Sound> audioVar);

    void OnGuiPass(Gui& gui) override;

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    void Click();
    void ShowLevels(bool shown);
    void DrawScreen(Gui& gui);
    void DrawScore(Gui& gui);
    void DrawTimerLine(Gui& gui);
    void DrawGameOver(Gui& gui);
    void DrawCredits(Gui& gui);
    void DrawSettings(Gui& gui);
    void LoadNextLevel();
    /// The time tables' entry for this level, or -1 without them.
    int LevelEntry() const;

    float sensitivitySlider = 0;
    bool OrvelPro = false;
    // Layout units, taken from the screen when it was made.
    float marg_x = 0, marg_y = 0, pos_x = 0, pos_y = 0;
    int width_x = 0, height_y = 0;
    bool isLoading = false;
    Ref<Object> LevelLoader;
    bool creditAdShowed = false;
    bool startingOffer = true;
    bool m_ClockAlreadyBeaten = false;
};

}  // namespace tessera
