#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/host/local_time.h"
#include "engine/reflect/value.h"

namespace tessera {

enum class DeviceLanguage { English, Portuguese, Spanish, Russian, Other };

/// From a locale's name or its first two letters: "pt_BR.UTF-8", "ru".
DeviceLanguage LanguageOfLocale(std::string_view locale);

struct AnalyticsEvent {
    std::string name;
    Value::Members values;
};

/// What the game has sent to the world outside, in order.
struct Outbox {
    std::vector<AnalyticsEvent> events;
    std::vector<std::string> links;
};

/// The program as a whole, and what it knows of the device that it runs on.
class Application {
public:
    /// What the host tells the game.
    struct Surroundings {
        LocalTime now;
        DeviceLanguage language = DeviceLanguage::English;
        std::string webHost;
        bool online = true;
    };

    static std::string Identifier();
    static std::string Version();

    static DeviceLanguage Language();
    /// It stands still within a frame.
    static LocalTime Now();
    /// The base URL, with no slash at its end, that replaces the host of every web service; usually empty.
    static const std::string& WebHost();
    /// See `Platform::Online`.
    static bool Online();

    /// Hands a web or mail link to the desktop. Any other kind is refused with a warning.
    static void OpenLink(std::string_view url);
    /// The same for a link that came from outside the game: only a web page is opened.
    static void OpenWebLink(std::string_view url);
    static void SendEvent(std::string_view name, Value::Members values = {});

    /// Ends the game after this frame.
    static void Quit();
    static bool Quitting();

    /// For the host.
    static void SetSurroundings(Surroundings surroundings);
    static Outbox TakeOutbox();
};

}  // namespace tessera
