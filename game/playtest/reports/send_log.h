#pragma once

#include <string>

#include "engine/scene/component.h"

namespace tessera {

/// Writes one text into the play-test log as soon as its scene starts, and again on demand. Only development scenes
/// hold it.
class SendLog : public Component {
public:
    /// The log writer's address; the play-test host's when the scene gives none.
    std::string postDataURL;
    std::string log = "No log added";
    /// The address of the last request.
    std::string URL;

    static void Describe(Type<SendLog>& type);

    void SendPlayerAILog();

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    Routine PostData(std::string action);
};

}  // namespace tessera
