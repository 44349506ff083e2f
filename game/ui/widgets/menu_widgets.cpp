/*
 * Gathers small menu components that work independently of each other and share no state. Some
 * fill a label or open a link when called, some hide themselves or others when there is nothing to
 * show, and the rest set a scale, position or rotation every frame. Those that animate take their
 * starting values in OnFirstFrame, which OnFrame then relies on.
 */
#include "game/ui/widgets/menu_widgets.h"

#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/host/application.h"
#include "engine/scene/find.h"
#include "engine/widgets/layout/widget.h"
#include "engine/widgets/text/text.h"
#include "game/core/build/studio_settings.h"
#include "game/core/locator.h"
#include "game/player/input_control.h"
#include "game/ui/texts.h"
#include "game/ui/ui_manager.h"
#include "game/ui/visibility.h"

namespace tessera {
namespace {

// The wording used when the component's own field is empty. It holds no placeholders, so the
// studio's name and mail address do not appear in it, and formatting leaves it unchanged.
constexpr std::string_view kPrivacyPolicy =
    "PRIVACY POLICY\n\n"
    "This game keeps your progress, your settings and your best times on this device only. It does not ask for your "
    "name, your contacts or your location, and it shows no advertising.\n\n"
    "If you agree to the leaderboards, your score and the name that you choose are shown to other players of this "
    "device. You can stop taking part at any time in the settings.\n\n"
    "The game counts how often its screens and levels are used, to learn what to make better. These counts hold "
    "nothing that tells who you are, and stay on this device.\n\n"
    "A mail that you send us from the game holds only what you write, the game's version and its build. We use it "
    "to answer you, and for nothing else.";

}  // namespace

void VersionSettings::Describe(Type<VersionSettings>& type) {
    type.Field("versionTxt", &VersionSettings::versionTxt);
    type.Method("SetVersion", &VersionSettings::SetVersion);
}
TESSERA_CLASS(VersionSettings);

void VersionSettings::SetVersion() {
    SetText(versionTxt, "Version: " + Application::Version());
}

void UIPrivacyPolicy::Describe(Type<UIPrivacyPolicy>& type) {
    type.Field("settings", &UIPrivacyPolicy::settings)
        .Field("label", &UIPrivacyPolicy::label)
        .Field("privacyPolicy", &UIPrivacyPolicy::privacyPolicy);
    // Set has two overloads, so its bare address would be ambiguous; the lambda picks the one
    // without arguments.
    type.Method("Set", [](UIPrivacyPolicy& self) { self.Set(); });
}
TESSERA_CLASS(UIPrivacyPolicy);

void UIPrivacyPolicy::Set() {
    // Settings given in the field win over the shared ones. When neither exists, the label keeps
    // the text it has.
    if (!settings) settings = StudioSettings::Instance();
    if (settings) Set(settings->Name(), settings->ContactEmail());
}

void UIPrivacyPolicy::Set(const std::string& studioName, const std::string& studioContactEmail) {
    // The default is copied into the field, so later calls find it filled and use it again.
    if (privacyPolicy.empty()) privacyPolicy = kPrivacyPolicy;
    Log::Info("<color=magenta> UIPrivacyPolicy.Set({}, {}) </color>", studioName, studioContactEmail);
    try {
        // The wording is known only at run time, hence the runtime format, which reports a bad
        // pattern by throwing. In a text such as "{0} answers at {1}", the first is the studio's
        // name and the second its mail address.
        SetText(label, fmt::format(fmt::runtime(privacyPolicy), studioName, studioContactEmail));
    } catch (const fmt::format_error&) {
        // A brace in the wording that is no placeholder: the text stands as written.
        SetText(label, privacyPolicy);
    }
}

void DiscordButton::Describe(Type<DiscordButton>& type) {
    type.Field("URL", &DiscordButton::URL).Field("m_discordPopUp", &DiscordButton::m_discordPopUp);
    type.Method("ClickDiscord", &DiscordButton::ClickDiscord);
}
TESSERA_CLASS(DiscordButton);

void DiscordButton::OnEnable() {
    // Checked at each enabling, so a button that is switched on again without a link hides itself
    // again.
    if (URL.empty()) object().SetActive(false);
}

void DiscordButton::ClickDiscord() {
    // Tested here too, since the method can be called by name without going through the button.
    if (!URL.empty()) Application::OpenLink(URL);
}

void PopUp0Position::Describe(Type<PopUp0Position>& type) {
    type.Method("ClickOpen", &PopUp0Position::ClickOpen);
}
TESSERA_CLASS(PopUp0Position);

void PopUp0Position::OnEnable() {
    if (StudioSettings::Instance()->HelpArticle().empty()) object().SetActive(false);
}

void PopUp0Position::ClickOpen() {
    // Read anew at each click and not kept from OnEnable, so a changed setting takes effect at
    // once.
    const std::string article = StudioSettings::Instance()->HelpArticle();
    if (!article.empty()) Application::OpenLink(article);
}

void BannerController::Describe(Type<BannerController>& type) {
    type.Field("banner", &BannerController::banner)
        .Field("zoomScale", &BannerController::zoomScale)
        .Field("zoomPosition", &BannerController::zoomPosition);
    type.State("inputControl", &BannerController::inputControl)
        .State("initialScale", &BannerController::initialScale)
        .State("initialPosition", &BannerController::initialPosition);
}
TESSERA_CLASS(BannerController);

void BannerController::OnFirstFrame() {
    inputControl = Find::ByType<InputControl>();
    if (!banner) return;
    initialScale = banner->transform().localScale();
    initialPosition = banner->transform().localPosition();
    // Only the y of `zoomPosition` counts; x and z are taken from the banner, so it moves straight
    // up or down. A banner at (3, 5, 0) with a zoom y of -2 goes to (3, -2, 0).
    zoomPosition.x = initialPosition.x;
    zoomPosition.z = initialPosition.z;
}

void BannerController::OnFrame() {
    if (!inputControl || !banner) return;
    const bool zoomed = inputControl->zoomHold;
    // Scale and position are written every frame from the stored values, so the banner jumps
    // between its two poses, and a change made elsewhere lasts until the next frame at most.
    banner->transform().SetLocalScale(zoomed ? zoomScale : initialScale);
    banner->transform().SetLocalPosition(zoomed ? zoomPosition : initialPosition);
}

void PingPongScaler::Describe(Type<PingPongScaler>& type) {
    type.Field("MaxSize", &PingPongScaler::MaxSize)
        .Field("ScaleTime", &PingPongScaler::ScaleTime)
        .Field("bIs2DObject", &PingPongScaler::bIs2DObject)
        .Field("isScaling", &PingPongScaler::isScaling)
        .Field("customMinSize", &PingPongScaler::customMinSize)
        .Field("customMin", &PingPongScaler::customMin);
    type.State("MinX", &PingPongScaler::MinX)
        .State("xIsNegative", &PingPongScaler::xIsNegative)
        .State("yIsNegative", &PingPongScaler::yIsNegative);
}
TESSERA_CLASS(PingPongScaler);

void PingPongScaler::OnFirstFrame() {
    const Vec3 scale = transform().localScale();
    MinX = scale.x;
    // The sign is kept apart and MinX becomes a plain size, so a mirrored object stays mirrored: a
    // scale of -0.8 gives MinX 0.8 with the flag set. Only the sign of y is kept, as its size
    // follows x from then on.
    xIsNegative = MinX < 0;
    if (xIsNegative) MinX = -MinX;
    yIsNegative = scale.y < 0;
    if (customMinSize) MinX = customMin;
    startedAt = Time::Now();
}

void PingPongScaler::OnFrame() {
    // A ScaleTime of 0 would divide by zero below, so the object keeps its scale instead.
    if (!isScaling || ScaleTime == 0) return;
    // ScaleTime is the seconds for one unit of scale. With MinX 1, MaxSize 1.5 and ScaleTime 2,
    // the size is 1.5 after one second, 1.25 after one and a half, and 1 again after two. The
    // clock runs on while `isScaling` is off, so switching it back on can make the size jump.
    const float s = MinX + PingPong((Time::Now() - startedAt) / ScaleTime, MaxSize - MinX);
    transform().SetLocalScale({xIsNegative ? -s : s, yIsNegative ? -s : s, bIs2DObject ? 1 : s});
}

void SineScaler::Describe(Type<SineScaler>& type) {
    type.Field("rate", &SineScaler::rate).Field("midScale", &SineScaler::midScale).Field("ratio", &SineScaler::ratio);
    type.State("tr", &SineScaler::tr).State("scale", &SineScaler::scale);
    type.Method("PingPong", &SineScaler::PingPong);
}
TESSERA_CLASS(SineScaler);

void SineScaler::OnFirstFrame() {
    tr = Get<Widget>();
    startedAt = Time::Now();
}

void SineScaler::OnFrame() {
    // The sine runs from -1 to 1, so the factor swings between 1/ratio and ratio, and starts at 1.
    // With a ratio of 2 and a midScale of 1, the size goes between 0.5 and 2, growing and
    // shrinking by the same proportion.
    const float f = std::pow(ratio, std::sin((Time::Now() - startedAt) * rate));
    scale = {midScale * f, midScale * f};
    transform().SetLocalScale({scale.x, scale.y, 0});
}

void SineScaler::PingPong() {
    // The namespace is needed because this method hides the free function of the same name. The
    // size runs between 0 and `ratio` by the global clock, not from the component's first frame.
    transform().SetLocalScale(Vec3(1) * tessera::PingPong(Time::Now() * rate, ratio));
}

void RotateLevels::Describe(Type<RotateLevels>& type) {
    type.Field("rotationSpeed", &RotateLevels::rotationSpeed).Field("space", &RotateLevels::space);
}
TESSERA_CLASS(RotateLevels);

void RotateLevels::OnFrame() {
    // The speed is per second; multiplying by the frame's time makes the turn independent of the
    // frame rate.
    const Vec3 step = rotationSpeed * Time::Delta();
    if (space == Space::Self) {
        transform().TurnLocal(step);
    } else {
        transform().Turn(step);
    }
}

void canvasesDeactivator::Describe(Type<canvasesDeactivator>& type) {
    type.Field("nightCanvas", &canvasesDeactivator::nightCanvas)
        .Field("crouchbutton", &canvasesDeactivator::crouchbutton);
    type.State("deactivated", &canvasesDeactivator::deactivated);
}
TESSERA_CLASS(canvasesDeactivator);

void canvasesDeactivator::OnFirstFrame() {
    const Ref<UIManager> ui = Locator::Get<UIManager>();
    // Whatever the fields held is replaced by the root's objects, or by nothing when there is no
    // root, in which case SetShown skips them. These objects outlive the scene, so they stay
    // hidden until something shows them again.
    nightCanvas = ui ? ui->nightVisionGoggles : Ref<Object>();
    crouchbutton = ui ? ui->crouchButton : Ref<Object>();
    SetShown(nightCanvas, false);
    SetShown(crouchbutton, false);
}

TESSERA_CLASS(iOSObjectEnabler);

void PlayAudio::OnEnable() {
    // Plays at every enabling, not only the first; an object without a source stays silent.
    if (const Ref<AudioSource> source = Get<AudioSource>()) source->Play();
}
TESSERA_CLASS(PlayAudio);

void TextScalingMenuScript::Describe(Type<TextScalingMenuScript>& type) {
    type.Field("m_VideoGameTrailerText", &TextScalingMenuScript::m_VideoGameTrailerText);
}
TESSERA_CLASS(TextScalingMenuScript);

}  // namespace tessera
