#include "engine/online/adverts.h"

#include <utility>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/scene/runtime.h"
#include "engine/scene/time.h"

namespace tessera {
namespace {

/// A build without an advert network: nothing is ever there to show. A load is never answered rather than failed,
/// since a failure is answered with another load a little later, and that would keep the game asking for nothing
/// for as long as it runs.
class NoAdverts : public AdvertNetwork {
public:
    void SetKey(const std::string&) override {}
    void Start() override { Adverts::Report({.kind = AdvertNews::Kind::Started}); }
    void Load(const std::string&) override {}
    bool Ready(const std::string&) const override { return false; }
    void Show(const std::string& unit) override {
        Adverts::Report({.kind = AdvertNews::Kind::DisplayFailed, .unit = unit});
    }
    void ShowDebugger() override { Log::Info("There is no advert network to check"); }
};

struct Reported {
    int frame = 0;
    AdvertNews news;
};

struct AdvertsInUse {
    std::unique_ptr<AdvertNetwork> network;
    AdvertEvents events;
    std::vector<Reported> reported;

    AdvertNetwork& Get() {
        if (!network) network = std::make_unique<NoAdverts>();
        return *network;
    }
};

AdvertsInUse& State() {
    return PerRun<AdvertsInUse>();
}

void Tell(const AdvertNews& news) {
    AdvertEvents& events = State().events;
    switch (news.kind) {
        case AdvertNews::Kind::Started: return events.started();
        case AdvertNews::Kind::Loaded: return events.loaded(news.unit);
        case AdvertNews::Kind::LoadFailed: return events.loadFailed(news.unit, news.error);
        case AdvertNews::Kind::DisplayFailed: return events.displayFailed(news.unit, news.error);
        case AdvertNews::Kind::Displayed: return events.displayed(news.unit);
        case AdvertNews::Kind::Clicked: return events.clicked(news.unit);
        case AdvertNews::Kind::Hidden: return events.hidden(news.unit);
        case AdvertNews::Kind::Rewarded: return events.rewarded(news.unit, news.reward);
    }
}

void DeliverNews() {
    std::vector<Reported> due;
    std::vector<Reported> waiting;
    for (Reported& reported : State().reported) {
        (reported.frame < Time::Frame() ? due : waiting).push_back(std::move(reported));
    }
    // What the listeners ask of the network now is reported for the next frame.
    State().reported = std::move(waiting);
    for (const Reported& reported : due) Tell(reported.news);
}
TESSERA_STAGE(Stage::Input, DeliverNews);

}  // namespace

void Adverts::Use(std::unique_ptr<AdvertNetwork> network) {
    State().network = std::move(network);
}

AdvertEvents& Adverts::Events() {
    return State().events;
}

void Adverts::SetKey(const std::string& key) {
    State().Get().SetKey(key);
}

void Adverts::Start() {
    State().Get().Start();
}

void Adverts::Load(const std::string& unit) {
    State().Get().Load(unit);
}

bool Adverts::Ready(const std::string& unit) {
    return State().Get().Ready(unit);
}

void Adverts::Show(const std::string& unit) {
    State().Get().Show(unit);
}

void Adverts::ShowDebugger() {
    State().Get().ShowDebugger();
}

void Adverts::Report(AdvertNews news) {
    State().reported.push_back({Time::Frame(), std::move(news)});
}

}  // namespace tessera
