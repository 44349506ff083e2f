#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/value.h"

namespace tessera {

/// The far side of the bridge to the studio's sibling app. Each call names one of its operations and hands it texts,
/// the calling game's identifier first; the answer is a boolean or a text. When the bridge itself fails (no such
/// operation, arguments it does not take, the other side gone), the call raises an `Error`.
class SiblingAppProvider {
public:
    virtual ~SiblingAppProvider() = default;
    /// The screen of the calling game that the provider is to work from; it is given before every call.
    virtual void SetContext(const std::string& screen) = 0;
    virtual Value Call(std::string_view operation, const std::vector<std::string>& arguments) = 0;
};

/// Where the game finds its provider, by the name under which the platform offers it. Nothing is offered until the game
/// puts a provider in, so every name is unknown by default.
class SiblingApp {
public:
    /// Offers `provider` under `name` for the rest of the run, in place of any other of that name.
    static void Use(std::string name, std::shared_ptr<SiblingAppProvider> provider);
    static bool Offers(std::string_view name);
    /// The provider of that name; raises an `Error` when none is offered.
    static std::shared_ptr<SiblingAppProvider> Find(std::string_view name);
    /// The screen in front: the active scene's name, empty before the first.
    static std::string CurrentScreen();
};

/// A provider on this computer alone. It keeps what each game told it in a JSON file, and counts a game as finished
/// for the sibling app once it has reported its hand-over point, but only when a sibling app is there to take its
/// players. A file that cannot be read is set aside under another name, and the records start empty.
///
/// Its operations, each with the game's identifier first:
/// - "InsertGame": registers the game; true when that was kept.
/// - "GetGame": "true" or "false", as above.
/// - "Level6Finished": marks the game as finished; true when that was kept.
/// - "SaveFinishedGame", with coins, medals and chest: keeps the rewards; true when they were kept.
class LocalSiblingApp : public SiblingAppProvider {
public:
    /// Its usual file.
    static constexpr std::string_view kFileName = "sibling_app.json";

    /// `file` is a name in the data folder. `siblingApp` is the app that takes the players over; none when empty.
    LocalSiblingApp(std::string file, std::string siblingApp);

    /// It answers the same from every screen.
    void SetContext(const std::string&) override {}
    Value Call(std::string_view operation, const std::vector<std::string>& arguments) override;

private:
    struct Record {
        bool registered = false;
        bool finished = false;
        std::string coins;
        std::string medals;
        std::string chest;
    };

    void Read();
    bool Write() const;
    void SetAside() const;

    std::string file_;
    std::string siblingApp_;
    std::vector<std::pair<std::string, Record>> records_;
};

}  // namespace tessera
