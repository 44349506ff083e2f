#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace tessera {

/// Fetches the developers' message at every start, and shows it to the players of the countries that it names once
/// they have finished enough modes since the last one.
class DevMessageManager : public Component {
public:
    /// The address of the last fetch.
    std::string messageURL;
    bool validMessage = false;
    /// The country codes that the message is meant for, exactly as the server wrote them.
    std::vector<std::string> validCountries;
    std::string title;
    std::string content;
    std::string buttonTxt;
    std::string buttonWarning;
    /// Modes to finish between two messages.
    int modes = 0;
    std::string link;

    static void Describe(Type<DevMessageManager>& type);

    /// Reads a message and shows it if it is meant for this player. A reply that is not a whole message shows nothing.
    void ParseJSON(const std::string& jsonTxt);
    /// The pieces between commas, with nothing trimmed and empty ones kept.
    static std::vector<std::string> SplitData(const std::string& info);
    /// Whether the stored country is one of `validCountries`, letter for letter.
    bool IsCountryValid() const;
    /// Shows the panel, if enough modes have been finished, and starts the count again. The panel waits until no other
    /// pop-up is open, and only a panel that shows is counted.
    void ShowMessage();

private:
    void OnFirstFrame() override { StartRoutine("Fetch", Fetch()); }
    Routine Fetch();
    Routine ShowPanelOnceAlone();
};

}  // namespace tessera
