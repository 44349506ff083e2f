#pragma once

#include <memory>
#include <string>

#include "engine/scene/signal.h"

namespace tessera {

/// What a watched video earns, as the network labels it.
struct AdvertReward {
    std::string label;
    int amount = 0;
};

/// What becomes of the rewarded videos. Each event names its ad unit; the two failures carry the network's own code.
struct AdvertEvents {
    /// The network can serve.
    Signal<> started;
    Signal<std::string> loaded;
    Signal<std::string, int> loadFailed;
    Signal<std::string, int> displayFailed;
    Signal<std::string> displayed;
    Signal<std::string> clicked;
    /// The player has closed the video, watched or not.
    Signal<std::string> hidden;
    Signal<std::string, AdvertReward> rewarded;
};

/// One thing that happened at the network, as it reports it to `Adverts::Report`.
struct AdvertNews {
    enum class Kind { Started, Loaded, LoadFailed, DisplayFailed, Displayed, Clicked, Hidden, Rewarded };

    Kind kind = Kind::Started;
    std::string unit;
    int error = 0;
    AdvertReward reward;
};

/// What an advert network does for `Adverts`. It reports what happens through `Adverts::Report`, at once or later,
/// but on the main thread.
class AdvertNetwork {
public:
    virtual ~AdvertNetwork() = default;

    virtual void SetKey(const std::string& key) = 0;
    /// Reports `Started` once it can serve.
    virtual void Start() = 0;
    /// Reports `Loaded` or `LoadFailed`.
    virtual void Load(const std::string& unit) = 0;
    virtual bool Ready(const std::string& unit) const = 0;
    /// Reports `Displayed` or `DisplayFailed`; a video that showed then reports `Rewarded` if it was watched, and
    /// `Hidden` when it closes.
    virtual void Show(const std::string& unit) = 0;
    /// The network's own screen for checking its set-up.
    virtual void ShowDebugger() = 0;
};

/// The game's rewarded videos. What the network reports reaches the listeners of `Events` on the main thread, in a
/// later frame than the report. Until another network is put in, one without adverts serves: it starts, but never has
/// a video to show.
class Adverts {
public:
    static void Use(std::unique_ptr<AdvertNetwork> network);
    static AdvertEvents& Events();

    static void SetKey(const std::string& key);
    static void Start();
    static void Load(const std::string& unit);
    static bool Ready(const std::string& unit);
    static void Show(const std::string& unit);
    static void ShowDebugger();

    /// For the network: the game hears of `news` in the next frame.
    static void Report(AdvertNews news);
};

}  // namespace tessera
