/*
 * Turns one line of JSON into one reply. Answer parses the line, Run finds the command in a table
 * and checks the argument names, and the chosen function acts on the driver or the engine and
 * returns the reply's members. Errors from any of these steps are thrown and become a reply in
 * Answer, so one bad line does not end the session.
 */
#include "tests/driver/protocol.h"

#include "engine/base/lists.h"
#include "engine/net/web.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/storage/store.h"
#include "tests/driver/commands.h"

namespace tessera {
namespace detail {
namespace {

Reply DoStep(Driver& driver, const Arguments& arguments) {
    // Without the argument one frame is played. Zero passes the check, and the reply then serves
    // as a look at the present state.
    const int frames = arguments.Optional<int>("frames").value_or(1);
    if (frames < 0) throw Error("frames: cannot step back");
    driver.Step(frames);
    return {{"scene", Scenes::Active().name},
            {"frame", Time::Frame()},
            {"time", Time::Exact()},
            {"realTime", Time::ExactReal()},
            {"timeScale", ToValue(Time::Scale())},
            {"errors", driver.errorCount()},
            {"quit", Application::Quitting()}};
}

Reply DoLoad(Driver& driver, const Arguments& arguments) {
    driver.Load(arguments.Get<std::string>("scene"));
    return {};
}

/// The write that would store `value` under `key`. Raises an error for a value that the store cannot hold.
std::function<void()> PlanWrite(const std::string& key, const Value& value) {
    // The order matters: a truth value is stored as 1 or 0, and whole numbers are tested before
    // numbers in general, so 7 becomes an integer and 7.5 a float. Null deletes the key. The value
    // is converted here and copied into the returned call, so a failing conversion shows before
    // anything is written.
    if (value.isBool()) return std::bind(Store::SetInt, key, value.AsBool() ? 1 : 0);
    if (value.isInteger()) return std::bind(Store::SetInt, key, value.AsInt());
    if (value.isNumber()) return std::bind(Store::SetFloat, key, value.AsFloat());
    if (value.isString()) return std::bind(Store::SetString, key, value.AsString());
    if (value.isNull()) return std::bind(Store::Delete, key);
    value.Reject("a number or a text");
}

Reply DoStore(Driver&, const Arguments& arguments) {
    std::vector<std::function<void()>> writes;
    // Plans every write before the first is made. With a good value followed by a list, the list
    // raises an error here and the good value is not stored either. Without `set` nothing is
    // written and the reply only reads the store.
    for (const auto& entry : arguments.Optional<Value::Members>("set").value_or(Value::Members())) {
        writes.push_back(AtPlace(entry.first, [&] { return PlanWrite(entry.first, entry.second); }));
    }
    for (const auto& write : writes) write();
    return {{"values", Store::All()}};
}

Reply DoLog(Driver& driver, const Arguments&) {
    Value::List lines;
    for (const LogLine& line : driver.TakeLog()) {
        const char* level = line.level == LogLevel::Info      ? "info"
                            : line.level == LogLevel::Warning ? "warning"
                                                              : "error";
        lines.push_back(Reply{{"level", level}, {"text", line.text}});
    }
    return {{"lines", lines}};
}

Reply DoOutbox(Driver&, const Arguments&) {
    const Outbox outbox = Application::TakeOutbox();
    Value::List events;
    for (const AnalyticsEvent& event : outbox.events) {
        events.push_back(Reply{{"name", event.name}, {"values", event.values}});
    }
    return {{"events", events}, {"links", ToValue(outbox.links)}};
}

Reply DoNetwork(Driver& driver, const Arguments& arguments) {
    // Only an argument that is present changes the state; a bare request just reports the counts.
    if (const std::optional<bool> online = arguments.Optional<bool>("online")) driver.SetOnline(*online);
    return {{"connections", Web::ConnectionsOpened()}, {"pending", Web::Pending()}};
}

Reply DoScreenshot(Driver& driver, const Arguments& arguments) {
    const auto path = arguments.Get<std::string>("path");
    // A relative path is taken from the process's working folder.
    driver.TakeScreenshot().SavePng(path);
    return {};
}

// `arguments` holds the names that Run lets through; a function that reads one not listed here
// would never receive it.
struct Command {
    std::string_view name;
    Reply (*run)(Driver&, const Arguments&);
    std::vector<std::string_view> arguments;
};

// A new command needs its function and a row here with its argument names. Which of them are
// required is decided by the function, through Get or Optional.
const Command kCommands[] = {
    {"step", DoStep, {"frames"}},
    {"key", DoKey, {"key", "down"}},
    {"mouse", DoMouse, {"x", "y", "dx", "dy", "button", "down", "wheel"}},
    {"touch", DoTouch, {"finger", "phase", "x", "y"}},
    {"pad", DoPad, {"axis", "value", "button", "down"}},
    {"screen", DoScreen, {}},
    {"find", DoFind, {"type", "name"}},
    {"get", DoGet, {"id", "type", "field"}},
    {"set", DoSet, {"id", "type", "field", "value"}},
    {"call", DoCall, {"id", "type", "method", "args"}},
    {"place", DoPlace, {"id", "position", "euler"}},
    {"load", DoLoad, {"scene"}},
    {"store", DoStore, {"set"}},
    {"log", DoLog, {}},
    {"outbox", DoOutbox, {}},
    {"network", DoNetwork, {"online"}},
    {"screenshot", DoScreenshot, {"path"}},
};

Reply Run(Driver& driver, const Value& line) {
    // A line that is valid JSON but not a record, such as a bare number, fails here.
    const Value::Members& members = line.AsRecord();
    const Arguments arguments(line);
    const auto name = arguments.Get<std::string>("do");
    const Command* command = std::ranges::find(kCommands, name, &Command::name);
    if (command == std::end(kCommands)) throw Error("there is no command \"{}\"", name);
    // Checked before the command runs, so a misspelt name has no effect: {"do":"step","frame":5}
    // is refused and does not quietly play one frame.
    for (const auto& [member, value] : members) {
        if (member != "do" && !Contains(command->arguments, member)) throw Error("{} takes no \"{}\"", name, member);
    }
    return command->run(driver, arguments);
}

}  // namespace
}  // namespace detail

// Does not let a standard exception out, whether from parsing, checking or running. Work done
// before a failure is not undone.
Value Answer(Driver& driver, std::string_view line) {
    try {
        Value::Members reply = detail::Run(driver, Value::FromJson(line));
        // Put in front, so that each successful reply begins with "ok" whatever the command adds.
        reply.emplace(reply.begin(), "ok", true);
        return reply;
    } catch (const std::exception& failure) {
        return Value::Members{{"ok", false}, {"error", failure.what()}};
    }
}

}  // namespace tessera
