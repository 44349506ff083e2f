/*
 * Records the calls that probes get in a journal kept per run, and lets tests act from inside
 * them. Everything meets in Note(), which appends "Name.call" and then runs the hook that On() has
 * stored under exactly that text, if there is one.
 */
#include "tests/engine/scene/probe.h"

namespace tessera {
namespace {

struct Script {
    std::vector<std::string> journal;
    std::map<std::string, std::function<void(Probe&)>> hooks;
};

}  // namespace

void Probe::Describe(Type<Probe>& type) {
    type.Field("health", &Probe::health)
        .Field("partner", &Probe::partner)
        .Field("loadout", &Probe::loadout)
        .Field("fired", &Probe::fired);
    type.Method("Ping", &Probe::Ping).Method("Hurt", &Probe::Hurt).Method("Tick", &Probe::Tick);
    type.Method("Greet", [](Probe& probe, Probe& other) { probe.Note("greets" + other.name()); });
}
TESSERA_CLASS(Probe);
TESSERA_CLASS(BusyProbe);
TESSERA_CLASS(EarlyProbe);

void Probe::Note(const std::string& call) {
    const std::string entry = name() + "." + call;
    PerRun<Script>().journal.push_back(entry);
    // Taking the hook out of the map before running it makes it fire once, and lets it set a new
    // hook for the same entry.
    if (const auto hook = PerRun<Script>().hooks.extract(entry)) hook.mapped()(*this);
}

Routine Probe::Tick(std::string label) {
    while (true) {
        Note(label);
        co_await NextFrame();
    }
}

ProbeTest::~ProbeTest() {
    // Hooks may refer to a test's locals, so one that never fired must not outlive the test.
    PerRun<Script>().hooks.clear();
}

std::string ProbeTest::Journal() {
    return fmt::to_string(fmt::join(std::exchange(PerRun<Script>().journal, {}), " "));
}

void ProbeTest::On(const std::string& entry, std::function<void(Probe&)> action) {
    PerRun<Script>().hooks[entry] = std::move(action);
}

Ref<Probe> ProbeTest::AddProbe(const std::string& name) {
    const Ref<Probe> probe = Object::Create(name)->Add<Probe>();
    Step();
    Journal();
    return probe;
}

}  // namespace tessera
