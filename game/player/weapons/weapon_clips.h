#pragma once

#include "engine/animation/clip_player.h"

namespace tessera {

/// The clips that a weapon plays on its own object, on its model and on the camera.
struct WeaponClip {
    static constexpr std::string_view kRifleSprinting = "RifleSprinting";
    static constexpr std::string_view kPistolSprinting = "PistolSprinting";

    static constexpr std::string_view kFire = "Fire";
    static constexpr std::string_view kReload = "Reload";
    static constexpr std::string_view kReady = "Ready";
    static constexpr std::string_view kNeutral = "Neutral";
    static constexpr std::string_view kSwingLeft = "MeleeSwingLeft";
    static constexpr std::string_view kSwingRight = "MeleeSwingRight";

    static constexpr std::string_view kCameraReloadMP5 = "CameraReloadMP5";
    static constexpr std::string_view kCameraReloadAK47 = "CameraReloadAK47";
    static constexpr std::string_view kCameraReloadPistol = "CameraReloadPistol";
    static constexpr std::string_view kCameraReloadSingle = "CameraReloadSingle";
    static constexpr std::string_view kCameraSwitch = "CameraSwitch";
    static constexpr std::string_view kCameraSwingLeft = "CameraMeleeSwingLeft";
    static constexpr std::string_view kCameraSwingRight = "CameraMeleeSwingRight";

    static constexpr float kNeutralSpeed = 1.5f;
};

/// The clips of an object that may be missing, or have none. Then nothing plays.
class ClipsOf {
public:
    static constexpr float kFade = 0.35f;

    explicit ClipsOf(const Ref<Object>& object) : player_(object ? object->Get<ClipPlayer>() : Ref<ClipPlayer>()) {}

    float Progress(std::string_view clip) const { return player_ ? player_->State(clip).progress() : 0; }
    void SetProgress(std::string_view clip, float progress) const {
        if (player_) player_->State(clip).SetProgress(progress);
    }
    void SetSpeed(std::string_view clip, float speed) const {
        if (player_) player_->State(clip).speed = speed;
    }
    /// Fades to the clip where it stands.
    void BlendTo(std::string_view clip, float fade = kFade) const {
        if (player_) player_->BlendTo(clip, fade);
    }
    void Resume(std::string_view clip, float speed, float fade = kFade) const {
        SetSpeed(clip, speed);
        BlendTo(clip, fade);
    }
    void Restart(std::string_view clip, float speed = 1, float fade = kFade) const {
        if (player_) player_->Rewind(clip);
        Resume(clip, speed, fade);
    }
    /// Shows the clip with no fade.
    void Cut(std::string_view clip, float speed) const {
        SetSpeed(clip, speed);
        if (player_) player_->Play(clip);
    }

private:
    Ref<ClipPlayer> player_;
};

}  // namespace tessera
