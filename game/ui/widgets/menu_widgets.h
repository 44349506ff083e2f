#pragma once

#include <string>

#include "engine/scene/component.h"

namespace tessera {

class InputControl;
class StudioSettings;
class Text;
class Widget;

/// "Version: " and the game's version.
class VersionSettings : public Component {
public:
    Ref<Text> versionTxt;

    static void Describe(Type<VersionSettings>& type);

    void SetVersion();

private:
    void OnFirstFrame() override { SetVersion(); }
};

/// The privacy policy, with the studio's name as {0} and its address as {1}.
class UIPrivacyPolicy : public Component {
public:
    static void Describe(Type<UIPrivacyPolicy>& type);

    /// From the studio's settings; without them the label keeps its text.
    void Set();
    void Set(const std::string& studioName, const std::string& studioContactEmail);

private:
    void OnFirstFrame() override { Set(); }

    Shared<StudioSettings> settings;
    Ref<Text> label;
    std::string privacyPolicy;
};

/// Opens the players' chat server. Without a link its object hides.
class DiscordButton : public Component {
public:
    std::string URL;
    Ref<Object> m_discordPopUp;

    static void Describe(Type<DiscordButton>& type);

    void ClickDiscord();

private:
    void OnEnable() override;
};

/// Opens the store's help on the first pop-up of the store. Without a store its object hides.
class PopUp0Position : public Component {
public:
    static void Describe(Type<PopUp0Position>& type);

    void ClickOpen();

private:
    void OnEnable() override;
};

/// Zooms a banner while the player holds the zoom.
class BannerController : public Component {
public:
    Vec3 zoomScale{0.0052f, 0.0052f, 0.8f};
    /// Its x and z become the banner's own.
    Vec3 zoomPosition{0.0052f, 0.0052f, 0.8f};

    static void Describe(Type<BannerController>& type);

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    Ref<Widget> banner;
    Ref<InputControl> inputControl;
    Vec3 initialScale{1};
    Vec3 initialPosition{0};
};

/// Grows from its own size to `MaxSize` and back, every `ScaleTime` seconds each way.
class PingPongScaler : public Component {
public:
    float MaxSize = 2;
    float ScaleTime = 1;
    /// Keeps its depth at 1.
    bool bIs2DObject = false;
    bool isScaling = true;

    static void Describe(Type<PingPongScaler>& type);

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    float MinX = 0;
    bool xIsNegative = false;
    bool yIsNegative = false;
    bool customMinSize = false;
    float customMin = 0;
    /// In game seconds.
    float startedAt = 0;
};

/// Breathes between `midScale` / `ratio` and `midScale` x `ratio`.
class SineScaler : public Component {
public:
    float rate = 1;
    float midScale = 1;
    float ratio = 1;

    static void Describe(Type<SineScaler>& type);

    /// Swings between 0 and `ratio` instead.
    void PingPong();

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    Ref<Widget> tr;
    Vec2 scale{1};
    float startedAt = 0;
};

/// Turns steadily.
class RotateLevels : public Component {
public:
    enum class Space { Self, World };

    /// Degrees a second about each axis.
    Vec3 rotationSpeed{0};
    Space space = Space::Self;

    static void Describe(Type<RotateLevels>& type);

private:
    void OnFrame() override;
};

/// Hides the HUD's night vision and crouch buttons where they have no use.
class canvasesDeactivator : public Component {
public:
    Ref<Object> nightCanvas;
    Ref<Object> crouchbutton;

    static void Describe(Type<canvasesDeactivator>& type);

private:
    void OnFirstFrame() override;

    bool deactivated = false;
};

/// Keeps its object hidden: it marks what this platform does without.
class iOSObjectEnabler : public Component {
private:
    void OnEnable() override { object().SetActive(false); }
};

/// Sounds its object's audio source whenever the object shows.
class PlayAudio : public Component {
private:
    void OnEnable() override;
};

/// The menu's trailer text, which keeps the size that it was made with.
class TextScalingMenuScript : public Component {
public:
    Ref<Text> m_VideoGameTrailerText;

    static void Describe(Type<TextScalingMenuScript>& type);
};

}  // namespace tessera
