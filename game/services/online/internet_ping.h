#pragma once

#include "engine/scene/component.h"

namespace tessera {

struct WebReply;

/// Asks one web page as its scene starts, to learn whether the web can really be reached: the save-me pop-up offers
/// its advert only then. The page's contents do not matter, only that it answers.
class InternetPing : public Component {
public:
    /// The newest one of this run. It stays readable after its scene has gone, so that the last answer still counts.
    static Ref<InternetPing>& Instance();

    /// False until a probe has been answered, and again while the next one waits.
    bool m_InternetAvailable = false;

    static void Describe(Type<InternetPing>& type);

    void CheckForInternetConnection();
    void OnComplete(const WebReply& reply);

private:
    void OnFirstFrame() override;

    /// Counts the probes, so that the answer to an older one cannot overrule a newer one.
    int probes = 0;
};

}  // namespace tessera
