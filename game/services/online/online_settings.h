#pragma once

#include <string>

#include "engine/assets/asset.h"
#include "engine/net/web.h"

namespace tessera {

/// Where the game's web services live. Every address is empty unless the settings give one, and a service with no
/// address is never asked: the game is whole without any of them.
class OnlineSettings : public Asset {
public:
    static constexpr std::string_view kFolder = "settings";

    /// Each a scheme and a host, such as "https://studio.example", with no slash at its end.
    std::string studioHost;
    std::string balanceHost;
    std::string lookupHost;
    /// A whole address, asked only to learn whether the web can be reached.
    std::string probePage;
    /// The sibling app that takes over this game's players once it is finished; none when empty.
    std::string siblingApp;
    /// Where the play-tester keeps its log and screenshots, a scheme and a host.
    std::string playTestHost;
    /// The form service that takes a play-test run's statistics as one response, and the form's identifier there.
    std::string formHost;
    std::string formId;
    float secondsToAnswer = 10;
    int largestReply = 1 << 20;

    static void Describe(Type<OnlineSettings>& type);
    /// The run's settings, read once.
    static OnlineSettings& Instance();

    // Each is the command line's one host instead, when it names one.
    std::string StudioHost() const;
    std::string BalanceHost() const;
    std::string LookupHost() const;
    std::string ProbePage() const;
    std::string PlayTestHost() const;
    std::string FormHost() const;

    WebLimits Limits() const;
};

}  // namespace tessera
