#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/texture.h"
#include "engine/scene/bindings.h"
#include "engine/scene/component.h"
#include "game/ui/shell/popup.h"

namespace tessera {

class Image;
class Text;
class UIGamePlay;

/// The pop-up that asks the player for one to five stars. Four or five lead to the game's page in the store, fewer to a
/// mail to the studio. Once the player has answered or declined, it closes itself whenever it shows, unless the
/// settings opened it.
class RateUsManager : public Component, public IPopup {
public:
    /// The answers to each rating, in the player's language: 0 to 3 by rating, the last an invitation to the store.
    std::vector<std::string> messageText;
    /// The scene's listeners run every time; those added by `AddOnEnable` and `AddOnDisable` once.
    SceneEvent<> onEnable;
    SceneEvent<> onDisable;

    static void Describe(Type<RateUsManager>& type);

    /// Whether the game has a store page or a feedback address: without either there is nothing to rate for.
    static bool LeadsAnywhere();
    /// "mailto:" and the studio's feedback address with a subject and a body; empty without an address.
    static std::string FeedbackMail();
    /// As a web form would send it, but with "%20" for a blank, as mail programs expect.
    static std::string MyEscapeURL(const std::string& url);

    /// From 0 for one star to 4 for five.
    void SetStars(int starIndex);
    /// Goes where the rating leads at once, without the wait.
    void ConfirmEmail();
    void DontAskAgain();
    void Close();
    void RemovePopup() override { Close(); }
    /// Marks it as opened from the settings, which it returns to.
    void Prompted() { fromSettings = true; }
    void InvokeOnEnable();
    void InvokeOnDisable();
    void AddOnEnable(std::function<void()> call) { onEnable.Add(nullptr, std::move(call)); }
    void AddOnDisable(std::function<void()> call) { onDisable.Add(nullptr, std::move(call)); }
    /// Shows or hides the HUD's aim, tap icon, stick and pop-ups.
    void ActiveGamePlayUIElements(bool value);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void LoadStars();
    Routine StartEmailAutomation();
    void SendBadEmail();
    void OpenStorePage();
    /// Where the last rating leads; empty when that has no address.
    std::string Destination() const;

    int m_IndexHolder = 0;
    Ref<UIGamePlay> gameplayUI;
    bool fromSettings = false;
    Ref<Object> panelA;
    Ref<Object> panleB;
    Ref<Object> settingsPanel;
    /// Goes where the answer leads; hidden when that has no address.
    Ref<Object> confirmButton;
    Ref<Text> message;
    Ref<Image> m_Face;
    Shared<Texture> m_GreyStar;
    Shared<Texture> m_GoldStar;
    std::vector<Shared<Texture>> m_Faces;
    std::vector<Ref<Object>> m_Stars;
};

}  // namespace tessera
