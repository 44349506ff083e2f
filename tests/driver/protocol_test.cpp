/*
 * Drives a small game by protocol lines and checks both the replies and what the engine then sees.
 * Lines go through Send, which puts real ids in place of words and passes the reply through JSON
 * text; Do also expects the line to succeed. Most tests play a frame first, because the scene's
 * objects do not exist before it. Input sent by a line reaches the game's queries with the next
 * frame, so those tests step again before they look.
 */
#include "tests/driver/protocol.h"

#include "engine/base/strings.h"
#include "engine/input/input.h"
#include "tests/driver/probe.h"

namespace tessera {
namespace {

class ProtocolTest : public ProbeGameTest {
protected:
    /// "POST" and "FLAG" in a line or a reply stand for those objects' ids.
    std::string WithIds(std::string text) {
        // An object is looked up just when its word occurs, so lines without these words also work
        // before the first step, when neither object exists.
        for (const auto& [word, name] : {std::pair("POST", "Post"), std::pair("FLAG", "Flag")}) {
            if (HasText(text, word)) text = ReplaceAll(text, word, ToText(ObjectNamed(name)->id()));
        }
        return text;
    }

    /// The reply as a script would read it.
    Value Send(const std::string& line) { return Value::FromJson(Answer(driver(), WithIds(line)).ToJson()); }

    // A failure is recorded together with the line and its reply, and the test carries on.
    Value Do(const std::string& line) {
        const Value reply = Send(line);
        EXPECT_TRUE(reply["ok"].AsBool()) << line << " gave " << reply.ToJson();
        return reply;
    }

    // The value comes back as JSON text, so the number 2 is compared as "2" and an empty reference
    // as "null".
    std::string GetField(const std::string& field) {
        return Do(R"({"do":"get","id":POST,"type":"Probe","field":")" + field + "\"}")["value"].ToJson();
    }
};

TEST_F(ProtocolTest, NothingRunsBeforeTheFirstStep) {
    options.fps = 50;
    dailyRewardTaken = false;
    // The store can be filled before the game starts. `Created` reads 11 after the step below, so
    // the game counted on from this 10.
    EXPECT_EQ(Do(R"({"do":"store","set":{"Created":10,"Name":"Ada","Volume":0.5}})")["values"].ToJson(),
              R"({"Created":10,"Name":"Ada","Volume":0.5})");
    EXPECT_EQ(Do(R"({"do":"find","type":"Probe"})")["objects"].ToJson(), "[]");

    const Value reply = Do(R"({"do":"step","frames":100})");
    EXPECT_EQ(reply["scene"].AsString(), "First");
    EXPECT_EQ(reply["frame"].AsInt(), 100);
    // 100 frames at 50 a second make 2 seconds.
    EXPECT_NEAR(reply["realTime"].AsDouble(), 2, 1e-9);
    EXPECT_EQ(Store::GetInt("Created"), 11);
    EXPECT_EQ(Store::GetFloat("Volume"), 0.5f);
}

TEST_F(ProtocolTest, FindsInactiveObjectsAndPlacesThemInTheWorld) {
    Step();
    EXPECT_EQ(Do(R"({"do":"find","type":"Probe"})")["objects"][0]["children"].ToJson(), WithIds("[FLAG]"));
    // Flag is an inactive child of Post, and the position sent here is expected back unchanged
    // from find.
    Do(R"({"do":"place","id":FLAG,"position":[7,8,9]})");

    const Value flag = Do(R"({"do":"find","name":"Flag"})")["objects"][0];
    EXPECT_EQ(flag["path"].AsString(), "Post/Flag");
    EXPECT_FALSE(flag["active"].AsBool());
    EXPECT_EQ(flag["layer"].AsInt(), 4);
    EXPECT_EQ(FromValue<Vec3>(flag["position"]), Vec3(7, 8, 9));
    EXPECT_EQ(flag["components"].ToJson(), R"(["Transform","Probe"])");
}

TEST_F(ProtocolTest, ReferencesTravelAsObjectIds) {
    Step();
    EXPECT_EQ(GetField("day"), "2");
    EXPECT_EQ(GetField("partner"), WithIds("FLAG"));
    // The reference is read after a further frame, by when its destroyed target reads as null.
    Destroy(ObjectNamed("Flag"));
    Step();
    EXPECT_EQ(GetField("partner"), "null");

    // POST is an object's id while the field refers to a Probe, so the reader has to pick the
    // Probe on that object.
    Do(R"({"do":"set","id":POST,"type":"Probe","field":"partner","value":POST})");
    EXPECT_EQ(The<Probe>()->partner, The<Probe>());
    // The returned 30 and the `high` of 30 read afterwards show that the call ran on the live
    // component.
    EXPECT_EQ(Do(R"({"do":"call","id":POST,"type":"Probe","method":"Widen","args":[30]})")["value"].AsInt(), 30);
    EXPECT_EQ(GetField("limits"), R"({"low":0,"high":30})");
}

TEST_F(ProtocolTest, InputTakesAPersonsPath) {
    Step();
    Do(R"({"do":"key","key":"Left Shift","down":true})");
    Do(R"({"do":"mouse","x":100,"y":50,"button":3,"down":true,"wheel":-2})");
    Do(R"({"do":"touch","finger":1,"phase":"down","x":30,"y":40})");
    Do(R"({"do":"pad","axis":"lefty","value":-0.5})");
    Do(R"({"do":"pad","button":"start","down":true})");
    // The key is already down for the driver, but the game does not see it until a frame is
    // played.
    EXPECT_FALSE(Input::Held("Sprint"));

    Step();
    EXPECT_TRUE(Input::Held("Sprint"));
    EXPECT_TRUE(Input::KeyPressed("Mouse Right"));
    EXPECT_EQ(Input::MousePosition(), Vec2(100, 50));
    EXPECT_EQ(Input::Wheel(), -2);
    EXPECT_EQ(At(Input::Touches(), 0).position, Vec2(30, 40));
    // The game reads this axis with its sign turned: -0.5 on the pad becomes 0.5.
    EXPECT_EQ(Input::Axis("Joystick Move Y"), 0.5f);
    EXPECT_TRUE(Input::Pressed("Back Key"));
}

TEST_F(ProtocolTest, WhatTheScreenReportsCanBePressed) {
    // The scene must be written before Start asks for it. Its one button calls Widen with 5 at
    // each click.
    WriteResource("scenes/Panel.json", R"json({"objects": [
        {"name": "Post", "components": {"Probe": {}}},
        {"extends": "ui/canvas", "name": "Canvas", "children": [
            {"extends": "ui/button", "name": "More", "overrides": {"Label": {"components": {"Text": "Wider"}}},
             "components": {"Widget": {"anchor": "TopLeft"},
                            "Button": {"clicked": {"target": "/Post", "method": "Probe.Widen", "argument": 5}}}}]}
    ]})json");
    Start("Panel");
    const Value screen = Do(R"({"do":"screen"})");
    EXPECT_EQ(screen["texts"][0]["text"].AsString(), "Wider");
    const Value& control = screen["controls"][0];
    EXPECT_EQ(control["path"].AsString(), "Canvas/More");
    EXPECT_EQ(control["calls"][0].AsString(), "Probe.Widen(5)");
    const Vec2 center = FromValue<Rect>(control["rect"]).center();
    EXPECT_LT(center.y, 100);

    // The same button is pressed in three ways: at its reported position, by its text and by the
    // call it makes. Three times 5 gives the 15 below.
    ClickAt(center);
    Tap("Wider");
    Click("Probe.Widen(5)");
    EXPECT_EQ(The<Probe>()->limits.high, 15);
}

TEST_F(ProtocolTest, ABadLineChangesNothing) {
    Step();
    // A snapshot as text: the store, the probe's limits, and the summaries of the objects with a
    // Probe, positions and angles included.
    const auto state = [&] {
        return Store::All().ToJson() + GetField("limits") + Do(R"({"do":"find","type":"Probe"})").ToJson();
    };
    const std::string before = state();

    // Several lines begin well and go wrong later: limits with a good `low` and a bad `high`, a
    // good position with an oversized angle, Gold before a Bag that is refused. They check that
    // the good part is not kept.
    for (const char* line : {
             "",
             "step",
             "[1]",
             "{}",
             "\xff",
             R"({"do":"dance"})",
             R"({"do":"step","frame":5})",
             R"({"do":"step","frames":-1})",
             R"({"do":"key","key":"Hyper","down":true})",
             R"({"do":"key","key":"W"})",
             R"({"do":"mouse","x":5,"y":5,"button":9,"down":true})",
             R"({"do":"touch","finger":-1,"phase":"down","x":1,"y":1})",
             R"({"do":"pad","axis":"middle","value":1})",
             R"({"do":"find","type":"Nothing"})",
             R"({"do":"get","id":999999,"type":"Probe","field":"day"})",
             R"({"do":"get","id":POST,"type":"Camera","field":"depth"})",
             R"({"do":"set","id":POST,"type":"Probe","field":"limits","value":{"low":4,"high":"far"}})",
             R"({"do":"call","id":POST,"type":"Probe","method":"Widen","args":[1,2]})",
             R"({"do":"place","id":POST,"position":[0,0,0],"euler":[1e60,0,0]})",
             R"({"do":"store","set":{"Gold":5,"Bag":[1]}})",
             R"({"do":"load","scene":"../settings/input"})",
         }) {
        // Send is used here because Do would expect success.
        const Value reply = Send(line);
        ASSERT_FALSE(reply["ok"].AsBool()) << line;
        EXPECT_NE(reply["error"].AsString(), "") << line;
    }

    // The first Step played frame 1, so a 2 here means that no bad line played a frame.
    EXPECT_EQ(Do(R"({"do":"step"})")["frame"].AsInt(), 2);
    EXPECT_EQ(state(), before);
    // Input shows after a frame, so these checks follow the step; a key or touch left behind by a
    // refused line would appear now.
    EXPECT_FALSE(Input::KeyHeld("W"));
    EXPECT_THAT(Input::PointerChanges(), testing::IsEmpty());
}

TEST_F(ProtocolTest, ReportsTheLogTheOutboxAndTheQuitOnce) {
    Step();
    // Drops what was logged during the first frame, so that the log holds just the two lines
    // written next.
    driver().TakeLog();
    Log::Info("hello");
    Log::Error("oh no");
    Application::SendEvent("LevelWon", {{"stars", 3}});
    Application::OpenLink("https://example.org/");
    Application::Quit();

    EXPECT_EQ(Do(R"({"do":"log"})")["lines"].ToJson(),
              R"([{"level":"info","text":"hello"},{"level":"error","text":"oh no"}])");
    EXPECT_EQ(Do(R"({"do":"outbox"})").ToJson(),
              R"({"ok":true,"events":[{"name":"LevelWon","values":{"stars":3}}],"links":["https://example.org/"]})");
    // Taking the log or the outbox empties it, so asking again gives nothing.
    EXPECT_EQ(Do(R"({"do":"log"})")["lines"].ToJson(), "[]");
    EXPECT_EQ(Do(R"({"do":"outbox"})")["links"].ToJson(), "[]");

    // One frame was played before Quit, and the count stays at 1 although 10 more are asked for.
    // The error is still counted, even though its log line has been taken.
    const Value reply = Do(R"({"do":"step","frames":10})");
    EXPECT_TRUE(reply["quit"].AsBool());
    EXPECT_EQ(reply["frame"].AsInt(), 1);
    EXPECT_EQ(reply["errors"].AsInt(), 1);
    TakeErrors();
}

TEST_F(ProtocolTest, TheNetworkCanBeTakenAwayAndItsConnectionsCounted) {
    Step();
    EXPECT_TRUE(Application::Online());
    // The reply gives the counts at once, while the game's own view of the network is checked
    // after a frame.
    EXPECT_EQ(Do(R"({"do":"network","online":false})").ToJson(), R"({"ok":true,"connections":0,"pending":0})");
    Step();
    EXPECT_FALSE(Application::Online());
}

}  // namespace
}  // namespace tessera
