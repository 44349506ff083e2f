/*
 * Damages scene files, web replies and level data at random and feeds them to the game. An error
 * that is logged or thrown as Error counts as a refusal in a tally, not as a finding. Findings
 * come from the checks around the damage: the undamaged input must work, and each web reply must
 * have been asked for. The three trials share one mutator and so one random sequence, which means
 * that a change to an earlier trial also changes what the later ones draw.
 */
#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/host/folders.h"
#include "engine/scene/scenes.h"
#include "game/leveldata/containers/level_proxy.h"
#include "game/leveldata/level_data_json.h"
#include "tests/driver/driver.h"
#include "tests/soak/soak.h"
#include "tests/support/temp_folder.h"
#include "tests/support/web_server.h"

namespace tessera::soak {
namespace {

enum class Mutation { Cut, FlippedBytes, SwappedType, DeepNesting };
// Must equal the number of enumerators above, which must count up from 0, because AnyMutation
// casts a number below this to the type.
constexpr int kMutationKinds = 4;
// A placeholder that is put into a value tree and then searched for in the written text. The
// control characters keep it from matching ordinary content.
constexpr std::string_view kNestHere = "\x01nest\x01";

// Binary, so that the bytes can be written back exactly. A file that can't be opened gives an
// empty string and no error.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteFile(const std::filesystem::path& file, std::string_view text) {
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before a game reads it.
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(text.data(), static_cast<std::streamsize>(text.size()));
}

/// A copy of the value with its `index`th value, counted depth first, replaced.
Value Replaced(const Value& value, int& index, const std::function<Value(const Value&)>& replace) {
    // The one counter is shared by the whole recursion. In [1, {"a": 2}] the list is 0, the 1 is
    // 1, the record is 2 and the 2 is 3. After the hit it goes negative, so nothing else is
    // replaced.
    if (index-- == 0) return replace(value);
    if (value.isList()) {
        Value::List list;
        for (const Value& element : value.AsList()) list.push_back(Replaced(element, index, replace));
        return list;
    }
    if (value.isRecord()) {
        Value::Members members;
        // Members keep their order, and their names are not counted, only their values.
        for (const auto& [name, member] : value.AsRecord())
            members.emplace_back(name, Replaced(member, index, replace));
        return members;
    }
    return value;
}

// Must count just as Replaced does, containers included, since its result bounds the index there:
// [1, {"a": 2}] gives 4, for the indexes 0 to 3.
int CountValues(const Value& value) {
    int count = 1;
    if (value.isList()) {
        for (const Value& element : value.AsList()) count += CountValues(element);
    } else if (value.isRecord()) {
        for (const auto& [name, member] : value.AsRecord()) count += CountValues(member);
    }
    return count;
}

class Mutator {
public:
    explicit Mutator(std::uint64_t seed) : random_(seed) {}

    std::string operator()(const std::string& text, Mutation mutation) {
        switch (mutation) {
            // Keeps between none and all but one of the characters, so a text that isn't empty
            // gets shorter.
            case Mutation::Cut: return text.substr(0, Below(text.size()));
            case Mutation::FlippedBytes: {
                std::string flipped = text;
                for (int flips = 1 + static_cast<int>(Below(8)); flips > 0 && !flipped.empty(); --flips) {
                    // XOR with 1 to 255 never leaves a byte as it was, though two flips may hit
                    // the same place.
                    flipped[Below(flipped.size())] ^= static_cast<char>(1 + Below(255));
                }
                return flipped;
            }
            case Mutation::SwappedType: return Restructured(text, [&](const Value& old) { return OtherKind(old); });
            case Mutation::DeepNesting: return Nested(text);
        }
        return text;
    }

    Mutation AnyMutation() { return static_cast<Mutation>(Below(kMutationKinds)); }
    std::size_t Below(std::size_t count) {
        // Without the check, count - 1 would wrap round for 0 and give an index far out of range.
        return count == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, count - 1)(random_);
    }

private:
    // Replaces one value of the parsed text, picked evenly, and writes the whole again. Index 0 is
    // the root, so the entire document may go. Text that isn't JSON comes back unchanged.
    std::string Restructured(const std::string& text, const std::function<Value(const Value&)>& replace) {
        Value value;
        try {
            value = Value::FromJson(text);
        } catch (const Error&) {
            return text;
        }
        // A named variable, because Replaced counts it down by reference.
        int index = static_cast<int>(Below(CountValues(value)));
        return Replaced(value, index, replace).ToJson(true);
    }

    Value OtherKind(const Value& old) {
        std::vector<Value> kinds = {Value(),
                                    Value(true),
                                    Value(-7),
                                    Value(1e300),
                                    Value("text"),
                                    Value(Value::List{Value(1), Value("a")}),
                                    Value(Value::Members{{"a", Value(1)}})};
        // Drops the candidates of the same kind as the old value, so the result always differs in
        // kind. A number removes both -7 and 1e300 and leaves five, while a string leaves six.
        std::erase_if(kinds, [&](const Value& kind) {
            return kind.isNull() == old.isNull() && kind.isBool() == old.isBool() &&
                   kind.isNumber() == old.isNumber() && kind.isString() == old.isString() &&
                   kind.isList() == old.isList() && kind.isRecord() == old.isRecord();
        });
        return kinds[Below(kinds.size())];
    }

    // The nesting is spliced in as text, so no value tree of that depth has to be built or written
    // here. Only the reader under test meets it.
    std::string Nested(const std::string& text) {
        std::string nested = Restructured(text, [](const Value&) { return Value(std::string(kNestHere)); });
        const std::size_t at = nested.find(JsonQuoted(kNestHere));
        // Happens when the text didn't parse, since Restructured then returns it without the
        // placeholder.
        if (at == std::string::npos) return nested;
        // From 50 to 20,049 levels.
        const std::size_t depth = 50 + Below(20'000);
        const bool lists = Below(2) == 0;
        std::string deep;
        // Every opening gets its closing below, so depth is the only unusual thing: three levels
        // of lists read [[[1]]], and two of records {"a":{"a":1}}.
        for (std::size_t level = 0; level < depth; ++level) deep += lists ? "[" : "{\"a\":";
        deep += "1";
        deep.append(depth, lists ? ']' : '}');
        return nested.replace(at, JsonQuoted(kNestHere).size(), deep);
    }

    Random random_;
};

// A mutation adds at most one to `rejected`, however many errors it causes.
struct Tally {
    int mutations = 0;
    int rejected = 0;
};

/// A fresh run that starts the scene from a mutated file: errors are expected, and nothing worse.
void MutateScenes(int count, Mutator& mutate, Tally& tally, Findings& findings) {
    // Files are damaged in a copy, which leaves the real resources untouched.
    TempFolder resources;
    std::filesystem::copy(FindResourceFolder(), resources.path(), std::filesystem::copy_options::recursive);
    TempFolder data;
    std::vector<std::filesystem::path> scenes;
    for (const auto& entry : std::filesystem::directory_iterator(resources.path() / "scenes")) {
        if (entry.path().extension() == ".json") scenes.push_back(entry.path());
    }
    // A directory is listed in no particular order. Without sorting, a seed could pick different
    // files on different machines.
    std::ranges::sort(scenes);
    {
        // The copy itself must play, or every refusal below would mean nothing.
        Driver driver({.dataFolder = data.path(), .resourceFolder = resources.path()});
        driver.Load("Level1");
        driver.Step(30);
        if (driver.errorCount() > 0) findings.Fault("the copied resources do not play");
    }
    for (int each = 0; each < count; ++each) {
        const std::filesystem::path& file = scenes[mutate.Below(scenes.size())];
        const std::string original = ReadFile(file);
        WriteFile(file, mutate(original, mutate.AnyMutation()));
        try {
            Driver driver({.dataFolder = data.path(), .resourceFolder = resources.path(), .seed = mutate.Below(1000)});
            driver.Step();
            driver.Load(file.stem().string());
            driver.Step(30);
            // A refusal shows either as logged errors, counted here, or as a thrown Error, counted
            // below.
            tally.rejected += driver.errorCount() > 0;
        } catch (const Error&) {
            ++tally.rejected;
        }
        // Restores the file, so that each run meets only one damaged scene.
        WriteFile(file, original);
        ++tally.mutations;
    }
}

/// Every web service answers with a mutated form of what it should.
void MutateDownloads(int count, Mutator& mutate, Tally& tally, Findings& findings) {
    const std::filesystem::path resources = FindResourceFolder();
    const std::string identifier = Application::Identifier();
    const std::vector<std::pair<std::string, std::string>> replies = {
        {"/RemoteSettings/Dynamic/remoteSettings.json", ReadFile(resources / "remoteSettings.json")},
        {"/DynamicVariables/" + identifier + "/balance-settings.json",
         ReadFile(resources / "DynamicBalanceSettings.json")},
        {"/api/cascade/" + identifier, R"({"location": {"country": "BR", "city": "Recife"}})"},
        {"/MessageSystem/" + identifier + "/dev-message.json",
         R"({"validMessage": true, "messageForCountries": "", "title": "NEWS", "content": "A new way in.",
             "buttonText": "Read more", "buttonWarning": "Opens your browser", "modes": 1, "link": "https://a.example/"})"}};
    WebServer server;
    TempFolder data;
    for (int each = 0; each < count; ++each) {
        // All replies are damaged anew in each round, each with its own kind of mutation.
        for (const auto& [path, reply] : replies) server.Answer(path, mutate(reply, mutate.AnyMutation()));
        // No catch here, unlike with the scene files: an Error that leaves the driver ends the
        // trial instead of counting as refused.
        Driver driver({.dataFolder = data.path(), .seed = mutate.Below(1000), .webHost = server.Address()});
        driver.Load("Menu");
        // The replies come on the wall clock.
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(400);
        while (std::chrono::steady_clock::now() < until) {
            driver.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // A level is played afterwards, to show whether the game still runs on what it made of the
        // replies.
        driver.Load("Level1");
        driver.Step(60);
        tally.rejected += driver.errorCount() > 0;
        ++tally.mutations;
    }
    for (const auto& [path, reply] : replies) {
        // A reply that is never fetched would test nothing. With no rounds there are no requests
        // to expect.
        if (count > 0 && server.Requests(path) == 0) findings.Fault(fmt::format("nothing asked for {}", path));
    }
}

/// The first mission's own level data, mutated and read back.
void MutateLevelData(int count, Mutator& mutate, Tally& tally, Findings& findings) {
    TempFolder data;
    Driver driver({.dataFolder = data.path()});
    driver.Load("Level1");
    driver.Step(2);
    LevelProxy level(1);
    level.CollectData();
    const std::string text = WriteLevelData(level, LevelDataOptions::TypeHinting);
    // The undamaged text must be readable, or the refusals below would say nothing about the
    // damage.
    try {
        ReadLevelData<LevelProxy>(text, LevelDataOptions::TypeHinting);
    } catch (const Error& error) {
        findings.Fault(fmt::format("the first mission's level data does not read back: {}", error.what()));
    }
    for (int each = 0; each < count; ++each) {
        try {
            // The result is dropped, since only a throw matters. A mutation that still reads is
            // counted, but not as refused.
            ReadLevelData<LevelProxy>(mutate(text, mutate.AnyMutation()), LevelDataOptions::TypeHinting);
        } catch (const Error&) {
            ++tally.rejected;
        }
        ++tally.mutations;
    }
}

}  // namespace

void LoadMutations(int mutations, std::uint64_t seed, Findings& findings) {
    Mutator mutate(seed);
    Tally scenes, downloads, levelData;
    // The level data takes what the divisions leave over, so the parts add up to `mutations`: 400
    // gives 133, 66 and 201.
    MutateScenes(mutations / 3, mutate, scenes, findings);
    MutateDownloads(mutations / 6, mutate, downloads, findings);
    MutateLevelData(mutations - mutations / 3 - mutations / 6, mutate, levelData, findings);
    fmt::print(
        "mutations: {} scene files ({} refused), {} rounds of downloads ({} with an error), {} level data ({} "
        "refused)\n",
        scenes.mutations, scenes.rejected, downloads.mutations, downloads.rejected, levelData.mutations,
        levelData.rejected);
}

}  // namespace tessera::soak
