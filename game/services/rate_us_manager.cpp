/*
 * Runs the rating pop-up from the question to the page or mail it leads to. `OnEnable` either
 * shows the stored stars or closes at once; `SetStars` stores the rating, swaps the question panel
 * for the answer and starts a timed routine. That routine and `ConfirmEmail` end alike: they open
 * the store page or the mail, then call `Close`. The rating in `m_IndexHolder` decides between the
 * two, while `fromSettings` decides where `Close` goes. Stars and the wish not to be asked again
 * live in `Store`, so they outlast the pop-up.
 */
#include "game/services/rate_us_manager.h"

#include "engine/base/strings.h"
#include "engine/host/application.h"
#include "engine/storage/store.h"
#include "engine/widgets/graphics/image.h"
#include "engine/widgets/text/text.h"
#include "game/core/build/read_load_bvc.h"
#include "game/core/build/studio_settings.h"
#include "game/core/locator.h"
#include "game/core/scene_management.h"
#include "game/core/scene_names.h"
#include "game/core/wait_for_real_seconds.h"
#include "game/player/touch/joystick.h"
#include "game/ui/hud/ui_game_play.h"
#include "game/ui/shell/back_button.h"
#include "game/ui/texts.h"
#include "game/ui/ui_manager.h"
#include "game/ui/visibility.h"

namespace tessera {
namespace {

constexpr std::string_view kDontAskKey = "DontAsk";
constexpr int kStars = 5;
/// From this index on, a rating leads to the store.
constexpr int kFirstGoodRating = 3;
/// In seconds of real time: the player reads the answer first.
constexpr float kAnswerSeconds = 7;

// One key for each star, "Star0" to "Star4", holding 1 for gold and 0 for grey.
std::string StarKey(int index) {
    return fmt::format("Star{}", index);
}

}  // namespace

void RateUsManager::Describe(Type<RateUsManager>& type) {
    type.Field("panelA", &RateUsManager::panelA)
        .Field("panleB", &RateUsManager::panleB)
        .Field("settingsPanel", &RateUsManager::settingsPanel)
        .Field("confirmButton", &RateUsManager::confirmButton)
        .Field("message", &RateUsManager::message)
        .Field("m_Face", &RateUsManager::m_Face)
        .Field("m_GreyStar", &RateUsManager::m_GreyStar)
        .Field("m_GoldStar", &RateUsManager::m_GoldStar)
        .Field("m_Faces", &RateUsManager::m_Faces)
        .Field("m_Stars", &RateUsManager::m_Stars)
        .Field("messageText", &RateUsManager::messageText)
        .Field("onEnable", &RateUsManager::onEnable)
        .Field("onDisable", &RateUsManager::onDisable);
    type.State("m_IndexHolder", &RateUsManager::m_IndexHolder)
        .State("gameplayUI", &RateUsManager::gameplayUI)
        .State("fromSettings", &RateUsManager::fromSettings);
    type.Method("SetStars", &RateUsManager::SetStars)
        .Method("ConfirmEmail", &RateUsManager::ConfirmEmail)
        .Method("DontAskAgain", &RateUsManager::DontAskAgain)
        .Method("Close", &RateUsManager::Close)
        .Method("RemovePopup", &RateUsManager::RemovePopup)
        .Method("Prompted", &RateUsManager::Prompted)
        .Method("InvokeOnEnable", &RateUsManager::InvokeOnEnable)
        .Method("InvokeOnDisable", &RateUsManager::InvokeOnDisable)
        .Method("ActiveGamePlayUIElements", &RateUsManager::ActiveGamePlayUIElements)
        .Method("StartEmailAutomation", &RateUsManager::StartEmailAutomation)
        .Method("MyEscapeURL", &RateUsManager::MyEscapeURL)
        .Method("FeedbackMail", &RateUsManager::FeedbackMail);
}
TESSERA_CLASS(RateUsManager);

bool RateUsManager::LeadsAnywhere() {
    const Shared<StudioSettings> studio = StudioSettings::Instance();
    return !studio->StorePage().empty() || !studio->Email().empty();
}

std::string RateUsManager::MyEscapeURL(const std::string& url) {
    // Form escaping turns a blank into "+" and a real plus into "%2B", so the replacement touches
    // blanks alone: "a b+c" becomes "a+b%2Bc", then "a%20b%2Bc".
    return ReplaceAll(FormEscape(url), "+", "%20");
}

std::string RateUsManager::FeedbackMail() {
    const std::string address = StudioSettings::Instance()->Email();
    if (address.empty()) return {};
    const std::string body = fmt::format(
        "Tell us what you think about our game, send suggestions and ideas! And feel free to report bugs!\n"
        "BundleID {} {}, BVC {}",
        Application::Identifier(), Application::Version(), ReadLoadBVC::BVC());
    // Subject and body are escaped because blanks, line breaks and "&" would otherwise break up
    // the link. The address goes in as it is.
    return fmt::format("mailto:{}?subject={}&body={}", address, MyEscapeURL("Customer Feedback"), MyEscapeURL(body));
}

void RateUsManager::OnCreate() {
    gameplayUI = Locator::Get<UIGamePlay>();
}

void RateUsManager::OnEnable() {
    // Paired with `CloseCurrentPopUp` in `OnDisable`. It is added before the early `Close` below,
    // so there is an entry to take away even then.
    BackButton::AddPopUpFunctionality([self = Ref(this)] { self->Close(); });
    // The pop-up may have been closed on its answer panel; the next showing has to begin with the
    // question again.
    if (panleB && panleB->active()) {
        panleB->SetActive(false);
        SetShown(panelA, true);
    }
    InvokeOnEnable();
    // `Prompted` has to be called before the object is shown, as the flag is read here. With
    // "DontAsk" at 1 and no such call, the pop-up closes at once, and `Close` then leads to the
    // menu.
    if (Store::GetInt(kDontAskKey) != 1 || fromSettings) {
        LoadStars();
    } else {
        Close();
    }
}

void RateUsManager::OnDisable() {
    BackButton::CloseCurrentPopUp();
    InvokeOnDisable();
}

void RateUsManager::InvokeOnEnable() {
    onEnable();
    onEnable.Clear();
}

void RateUsManager::InvokeOnDisable() {
    onDisable();
    onDisable.Clear();
}

// Paints the stars from the store, not from `m_IndexHolder`, so a rating from an earlier run shows
// again. A star that is missing or has no image is passed over.
void RateUsManager::LoadStars() {
    for (int i = 0; i < kStars; ++i) {
        const Ref<Object> star = AtOrEmpty(m_Stars, i);
        const Ref<Image> image = star ? star->Get<Image>() : Ref<Image>();
        if (image) image->texture = Store::GetInt(StarKey(i)) == 1 ? m_GoldStar : m_GreyStar;
    }
}

void RateUsManager::SetStars(int starIndex) {
    // Index 2, three stars, writes 1 to "Star0" through "Star2" and 0 to the other two, which also
    // clears a higher rating given before.
    for (int i = 0; i < kStars; ++i) Store::SetInt(StarKey(i), i <= starIndex ? 1 : 0);
    // Stored before the answer shows, so the player counts as having answered even if the pop-up
    // is closed during the wait.
    Store::SetInt(kDontAskKey, 1);
    LoadStars();
    m_IndexHolder = starIndex;

    // `face` and `text` index separate lists, and an entry that is missing gives an empty one.
    // With `invite`, the last message follows after a blank line.
    const auto answer = [&](int face, int text, bool invite) {
        if (m_Face) m_Face->texture = AtOrEmpty(m_Faces, face);
        std::string words = AtOrEmpty(messageText, text);
        if (invite && !messageText.empty()) words += "\n\n" + messageText.back();
        SetText(message, words);
    };
    // Two and three stars share an answer, so five ratings need four texts. Index 3 takes face 1
    // and text 2, and adds the invitation.
    if (starIndex == 0) answer(2, 0, false);
    if (starIndex == 1 || starIndex == 2) answer(0, 1, false);
    if (starIndex == 3) answer(1, 2, true);
    if (starIndex == 4) answer(1, 3, true);
    // `Destination` reads `m_IndexHolder`, so this must come after the new rating is set.
    SetShown(confirmButton, !Destination().empty());

    SetShown(panelA, false);
    SetShown(panleB, true);
    StartRoutine("StartEmailAutomation", StartEmailAutomation());
}

Routine RateUsManager::StartEmailAutomation() {
    // Hiding the object ends its routines, so a `Close` during this wait, as from `ConfirmEmail`,
    // keeps the link from being opened a second time.
    co_await WaitForRealSeconds(kAnswerSeconds);
    if (m_IndexHolder < kFirstGoodRating) {
        SendBadEmail();
    } else {
        OpenStorePage();
    }
    Close();
}

void RateUsManager::ConfirmEmail() {
    // Index 3, four stars, goes to the store; index 2, three stars, to the mail.
    // `StartEmailAutomation` and `Destination` draw the line at the same place.
    if (m_IndexHolder >= kFirstGoodRating) {
        OpenStorePage();
    } else {
        SendBadEmail();
    }
    Close();
}

std::string RateUsManager::Destination() const {
    return m_IndexHolder >= kFirstGoodRating ? StudioSettings::Instance()->StorePage() : FeedbackMail();
}

void RateUsManager::SendBadEmail() {
    const std::string mail = FeedbackMail();
    if (!mail.empty()) Application::OpenLink(mail);
}

void RateUsManager::OpenStorePage() {
    const std::string page = StudioSettings::Instance()->StorePage();
    if (!page.empty()) Application::OpenLink(page);
}

// Closing is more than hiding: unless the settings opened the pop-up, it leaves the current scene
// for the menu. The routine, both buttons' methods and the back button all end here.
void RateUsManager::Close() {
    object().SetActive(false);
    if (fromSettings) {
        SetShown(settingsPanel, true);
    } else {
        // Time may be standing still behind the pop-up, and the menu needs it running.
        Time::SetScale(1);
        SetShown(settingsPanel, false);
        // In a level the menu comes at once; elsewhere behind the loading screen.
        if (HasText(SceneManagement::Name(), "Level")) {
            SceneManagement::Load(SceneName::kMenu);
        } else {
            UIManager::LoadScene(SceneName::kMenu);
        }
    }
    // Cleared last, since the branch above still needs it. The next showing counts as unprompted
    // unless `Prompted` is called again.
    fromSettings = false;
}

void RateUsManager::DontAskAgain() {
    Store::SetInt(kDontAskKey, 1);
    Close();
}

void RateUsManager::ActiveGamePlayUIElements(bool value) {
    // There may be no HUD, and each of its parts may be missing too, so every one is checked
    // before use.
    if (!gameplayUI) return;
    if (gameplayUI->crosshairs()) gameplayUI->crosshairs()->SetEnabled(value);
    if (gameplayUI->tapIcon()) gameplayUI->tapIcon()->SetEnabled(value);
    if (gameplayUI->joystick()) gameplayUI->joystick()->SetEnabled(value);
    gameplayUI->ActiveAllPopups(value);
}

}  // namespace tessera
