/*
 * Checks when and to whom advert events are told. Calls and reports are only queued in the frame
 * that makes them; the next step delivers them to the listeners, which write one line of text per
 * event. The tests then compare those lines, so both the order and the absence of an event show.
 */
#include "engine/online/adverts.h"

#include "tests/support/scene_test.h"

namespace tessera {
namespace {

/// "event unit" of each that the game heard, in order.
class AdvertsTest : public SceneTest {
protected:
    // Ties the listeners to the owner's life; a null owner sets no such limit, and those listeners
    // are heard throughout.
    void Listen(Entity* owner) {
        AdvertEvents& events = Adverts::Events();
        events.started.Add(owner, [this] { heard.push_back("started"); });
        events.loaded.Add(owner, [this](const std::string& unit) { heard.push_back("loaded " + unit); });
        events.loadFailed.Add(owner, [this](const std::string& unit, int error) {
            heard.push_back(fmt::format("load failed {} {}", unit, error));
        });
        events.displayFailed.Add(owner, [this](const std::string& unit, int) { heard.push_back("unshown " + unit); });
        events.displayed.Add(owner, [this](const std::string& unit) { heard.push_back("shown " + unit); });
        events.hidden.Add(owner, [this](const std::string& unit) { heard.push_back("hidden " + unit); });
        events.rewarded.Add(owner, [this](const std::string& unit, const AdvertReward& reward) {
            heard.push_back(fmt::format("{} {} for {}", reward.amount, reward.label, unit));
        });
    }

    std::vector<std::string> heard;
};

TEST_F(AdvertsTest, WithoutANetworkItStartsButNeverHasAVideo) {
    Listen(nullptr);
    Adverts::SetKey("key");
    Adverts::Start();
    Adverts::Load("rewarded");
    EXPECT_TRUE(heard.empty()) << "nothing is heard in the frame that asked";
    Step();
    EXPECT_THAT(heard, testing::ElementsAre("started"));

    // Half a minute leaves room for a late answer, yet the load reports neither success nor
    // failure.
    StepSeconds(30);
    EXPECT_FALSE(Adverts::Ready("rewarded"));
    // Unlike a load, a show without a video is answered: displayFailed comes in the next frame.
    Adverts::Show("rewarded");
    Adverts::ShowDebugger();
    Step();
    EXPECT_THAT(heard, testing::ElementsAre("started", "unshown rewarded")) << "a load is never answered";
    EXPECT_THAT(TakeLog(LogLevel::Warning), testing::IsEmpty());
}

TEST_F(AdvertsTest, ReportsComeInTheNextFrameInOrderAndOnlyToOwnersThatLive) {
    const Ref<Object> gone = Object::Create("Gone");
    Listen(nullptr);
    Listen(gone.get());
    // Destroyed before the first report, so its listeners must stay silent; otherwise the lines
    // below would come twice.
    DestroyNow(gone);
    // Heard while the game hears the others, it waits for the frame after.
    Adverts::Events().displayed.Add(
        nullptr, [](const std::string& unit) { Adverts::Report({.kind = AdvertNews::Kind::Hidden, .unit = unit}); });

    Adverts::Report({.kind = AdvertNews::Kind::LoadFailed, .unit = "a", .error = 204});
    Adverts::Report({.kind = AdvertNews::Kind::Loaded, .unit = "a"});
    Adverts::Report({.kind = AdvertNews::Kind::Displayed, .unit = "a"});
    Adverts::Report({.kind = AdvertNews::Kind::Rewarded, .unit = "a", .reward = {"coins", 5}});
    Step();
    // The hidden report made during this delivery is not among them, so a listener that reports
    // cannot lengthen the round it is in.
    EXPECT_THAT(heard, testing::ElementsAre("load failed a 204", "loaded a", "shown a", "5 coins for a"));
    Step();
    EXPECT_EQ(heard.back(), "hidden a");
    // Four lines from the first step and one from the second: nothing is delivered twice.
    EXPECT_EQ(heard.size(), 5u);
}

}  // namespace
}  // namespace tessera
