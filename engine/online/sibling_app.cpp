/*
 * Holds a per-run table of named providers and implements one that works on this computer. The
 * local provider loads its records when constructed and from then on answers out of memory. A call
 * is first checked against the table of operations; a question is answered straight away, while a
 * change updates the game's record and writes all records back to the file.
 */
#include "engine/online/sibling_app.h"

#include <filesystem>
#include <map>
#include <utility>

#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/paths.h"
#include "engine/base/per_run.h"
#include "engine/scene/scenes.h"
#include "engine/storage/data_files.h"

namespace tessera {
namespace {

namespace fs = std::filesystem;

using Offered = std::map<std::string, std::shared_ptr<SiblingAppProvider>, std::less<>>;

Offered& Providers() {
    return PerRun<Offered>();
}

/// How many texts each operation takes, the game's identifier included.
const std::map<std::string, std::size_t, std::less<>>& Operations() {
    // "SaveFinishedGame" takes 4: the game, coins, medals and chest. The argument indices used in
    // `Call` depend on these counts, so the two must change together.
    static const std::map<std::string, std::size_t, std::less<>> operations = {
        {"InsertGame", 1}, {"GetGame", 1}, {"Level6Finished", 1}, {"SaveFinishedGame", 4}};
    return operations;
}

std::string StringMember(const Value& record, std::string_view member) {
    const Value* value = record.Find(member);
    // A member that is missing or of another type reads as empty, so it does not make the whole
    // file unreadable.
    return value && value->isString() ? value->AsString() : std::string();
}

bool BoolMember(const Value& record, std::string_view member) {
    const Value* value = record.Find(member);
    return value && value->isBool() && value->AsBool();
}

}  // namespace

void SiblingApp::Use(std::string name, std::shared_ptr<SiblingAppProvider> provider) {
    Providers()[std::move(name)] = std::move(provider);
}

bool SiblingApp::Offers(std::string_view name) {
    return Providers().contains(name);
}

std::shared_ptr<SiblingAppProvider> SiblingApp::Find(std::string_view name) {
    const auto found = Providers().find(name);
    // A name that was given a null provider raises the error too, so the caller does not get a
    // null pointer.
    if (found == Providers().end() || !found->second) throw Error("No provider of the sibling app is named {}", name);
    return found->second;
}

std::string SiblingApp::CurrentScreen() {
    return Scenes::Active().name;
}

LocalSiblingApp::LocalSiblingApp(std::string file, std::string siblingApp)
    : file_(std::move(file)), siblingApp_(std::move(siblingApp)) {
    Read();
}

Value LocalSiblingApp::Call(std::string_view operation, const std::vector<std::string>& arguments) {
    const auto known = Operations().find(operation);
    if (known == Operations().end()) throw Error("The sibling app's provider has no operation {}", operation);
    // Keeps the indexing below within bounds: every operation takes at least the game, and the one
    // that reads up to `arguments[3]` takes four.
    if (arguments.size() != known->second) {
        throw Error("{} takes {} texts, not {}", operation, known->second, arguments.size());
    }

    const std::string& game = arguments[0];
    auto found = std::find_if(records_.begin(), records_.end(), [&](const auto& entry) { return entry.first == game; });
    // Handled before a record is made, so asking about an unknown game adds nothing and writes
    // nothing. The answer is a text, unlike the boolean of the other operations.
    if (operation == "GetGame") {
        const bool finished = found != records_.end() && found->second.finished;
        return std::string(finished && !siblingApp_.empty() ? "true" : "false");
    }
    // Any changing operation may be the first to name a game, so a game can be finished without
    // being registered. Inserting can move the vector's storage, which is why `found` takes the
    // new iterator.
    if (found == records_.end()) found = records_.insert(records_.end(), {game, Record{}});
    Record& record = found->second;
    if (operation == "InsertGame") {
        record.registered = true;
    } else if (operation == "Level6Finished") {
        record.finished = true;
    } else {
        record.coins = arguments[1];
        record.medals = arguments[2];
        record.chest = arguments[3];
    }
    // The change stays in memory even when writing fails and false is returned; the next write
    // that succeeds carries it along, since all records are written together.
    return Write();
}

void LocalSiblingApp::Read() {
    const std::optional<std::string> text = DataFiles::Read(file_);
    // With no text to read, the records start empty and nothing is set aside.
    if (!text) return;
    try {
        const Value file = Value::FromJson(*text);
        if (!file.isRecord()) throw Error("it is no JSON object");
        for (const auto& [game, entry] : file.AsRecord()) {
            if (!entry.isRecord()) throw Error("the record of {} is no JSON object", game);
            records_.push_back({game, Record{BoolMember(entry, "registered"), BoolMember(entry, "finished"),
                                             StringMember(entry, "coins"), StringMember(entry, "medals"),
                                             StringMember(entry, "chest")}});
        }
    } catch (const std::exception& error) {
        Log::Warning("Cannot read the sibling app's records in {}: {}", file_, error.what());
        // A bad entry may follow good ones, so those already read are dropped: the file counts as
        // a whole or not at all.
        records_.clear();
        // Moves the unreadable file out of the way, because the next change writes to the same
        // name.
        SetAside();
    }
}

bool LocalSiblingApp::Write() const {
    Value::Members games;
    for (const auto& [game, record] : records_) {
        // These member names are the ones that `Read` looks up; one changed here alone would come
        // back as false or empty.
        games.emplace_back(game, Value::Members{{"registered", record.registered},
                                                {"finished", record.finished},
                                                {"coins", record.coins},
                                                {"medals", record.medals},
                                                {"chest", record.chest}});
    }
    return DataFiles::Write(file_, Value(std::move(games)).ToJson(true));
}

void LocalSiblingApp::SetAside() const {
    const fs::path path = Paths::DataFile(file_);
    // The renaming reports through this code, so a failure is logged and the provider still starts
    // with empty records.
    std::error_code failure;
    const fs::path aside = RenameAside(path, failure);
    if (failure) {
        Log::Warning("Cannot set {} aside: {}", path.string(), failure.message());
    } else {
        Log::Warning("The unreadable records of the sibling app are kept as {}", aside.string());
    }
}

}  // namespace tessera
