/*
 * Requests one page and records whether it answered. The first frame registers this component as
 * the run's instance and starts a probe; the reply comes back later, through a callback, to
 * OnComplete.
 */
#include "game/services/online/internet_ping.h"

#include "engine/base/per_run.h"
#include "engine/net/web.h"
#include "game/services/online/online_settings.h"

namespace tessera {

void InternetPing::Describe(Type<InternetPing>& type) {
    type.State("m_InternetAvailable", &InternetPing::m_InternetAvailable);
    type.Method("CheckForInternetConnection", &InternetPing::CheckForInternetConnection);
}
TESSERA_CLASS(InternetPing);

Ref<InternetPing>& InternetPing::Instance() {
    return PerRun<Ref<InternetPing>>();
}

void InternetPing::OnFirstFrame() {
    Instance() = *this;
    CheckForInternetConnection();
}

void InternetPing::CheckForInternetConnection() {
    m_InternetAvailable = false;
    // The callback keeps its own copy of the number. If a second call raises `probes` to 2 while
    // probe 1 is still out, the answer to 1 no longer matches and is dropped.
    const int probe = ++probes;
    const OnlineSettings& settings = OnlineSettings::Instance();
    // The answer is dropped, and the request cancelled, if this component has gone by then.
    Web::Get(
        Ref<Entity>(*this), settings.ProbePage(),
        [this, probe](const WebReply& reply) {
            if (probe == probes) OnComplete(reply);
        },
        settings.Limits());
}

void InternetPing::OnComplete(const WebReply& reply) {
    m_InternetAvailable = reply.Succeeded();
}

}  // namespace tessera
