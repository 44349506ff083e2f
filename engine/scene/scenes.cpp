/*
 * Queues scene loads and carries them out between frames. Each load call adds a request with a due
 * frame and a handle; `ApplySceneChanges` later picks the due ones, opens their files and
 * completes their handles. The list of open scenes, the active scene, the queue and the `Loaded`
 * signal share one state per run. Order in the queue matters, because a replacing load cancels
 * what was asked for before it.
 */
#include "engine/scene/scenes.h"

#include "engine/base/memory.h"
#include "engine/base/strings.h"
#include "engine/scene/detail/clock.h"
#include "engine/scene/detail/life_cycle.h"
#include "engine/scene/detail/scene_changes.h"
#include "engine/scene/detail/scheduler.h"
#include "engine/scene/tree_loader.h"

namespace tessera {
namespace {

struct SceneList : Asset {
    static constexpr std::string_view kFolder = "settings";
    static void Describe(Type<SceneList>& type) { type.Field("scenes", &SceneList::scenes); }

    std::vector<std::string> scenes;
};

struct SceneFile {
    static void Describe(Type<SceneFile>& type) { type.Field("objects", &SceneFile::objects); }

    Value objects = Value::List();
};

struct Request {
    std::string name;
    LoadMode mode;
    int dueFrame;
    Shared<SceneLoad> handle;
};

struct SceneState {
    Shared<SceneList> list;
    SceneInfo active;
    std::vector<SceneInfo> open;
    std::vector<Request> requests;
    Signal<const SceneInfo&, LoadMode> loaded;
};

std::optional<std::string> FileOf(std::string_view name) {
    // A name with a slash is refused, so a request stays within the two folders below. The first
    // folder wins when both have the file.
    if (HasText(name, "/")) return std::nullopt;
    for (const std::string_view folder : {"scenes", "scenes/dev"}) {
        if (const std::string file = Assets::JsonFile(folder, name); Assets::HasFile(file)) return file;
    }
    return std::nullopt;
}

SceneInfo InfoOf(const std::string& name) {
    const std::vector<std::string>& listed = Scenes::Listed();
    const auto found = std::ranges::find(listed, name);
    return {name, found == listed.end() ? -1 : static_cast<int>(found - listed.begin())};
}

std::string NameAt(int index) {
    // An index outside the list becomes its own digits: with three scenes, 7 gives "7", which then
    // takes the same path as any unknown name.
    return InRange(Scenes::Listed(), index) ? Scenes::Listed()[index] : ToText(index);
}

void Complete(SceneLoad& handle) {
    // Both fields are set before the signal, so that callbacks find the load finished.
    handle.progress = 1;
    handle.done = true;
    handle.completed();
}

Shared<SceneLoad> Enqueue(std::string_view name, LoadMode mode, int frames) {
    const auto handle = std::make_shared<SceneLoad>();
    if (!Scenes::Exists(name)) Log::Error("there is no scene \"{}\"", name);
    // A request made in frame 7 is due in frame 7 with `frames` 0, and in frame 8 with 1. An
    // unknown name is queued too, since its handle still has to complete.
    PerRun<SceneState>().requests.push_back({std::string(name), mode, Time::Frame() + frames, handle});
    return handle;
}

void Open(const Request& request) {
    const std::optional<std::string> file = FileOf(request.name);
    // The error was already logged when the request was queued.
    if (!file) return;
    // Built first: a scene that is malformed leaves the old one standing.
    const Value json = Assets::ReadJson(*file);
    const auto content = InFile(*file, [&] { return FromValue<SceneFile>(json); });
    const SceneInfo info = InfoOf(request.name);
    const std::vector<Ref<Object>> roots = BuildObjects(content.objects, *file);

    SceneState& state = PerRun<SceneState>();
    if (request.mode == LoadMode::Single) {
        PerRun<LifeCycle>().DestroyScene(false);
        // The old scene has to be destroyed, swept and emptied in this order before
        // `ReleaseUnused`, or its objects could still hold the assets that are to go.
        PerRun<Scheduler>().SweepForSceneChange();
        PerRun<LifeCycle>().EmptyGraveyard();
        Assets::ReleaseUnused();
        // The old scene's memory is otherwise kept for reuse, and what the new one does not need of it stays resident.
        ReturnFreedMemory();
        PerRun<Clock>().sceneLoadedAt = Time::Exact();
        state.open.clear();
        state.active = info;
    }
    state.open.push_back(info);
    // The scene is entered in the state first, so code that runs as its objects wake already finds
    // it open.
    AddToScene(roots);
    state.loaded(info, request.mode);
}

}  // namespace

void ApplySceneChanges() {
    std::vector<Request>& requests = PerRun<SceneState>().requests;
    const auto isDue = [](const Request& request) { return request.dueFrame <= Time::Frame(); };

    // The last due load that replaces the scene overtakes all that was asked for before it.
    int winner = -1;
    for (int index = 0; index < Size(requests); ++index) {
        const Request& request = requests[index];
        // An unknown scene cannot win, so it does not cancel the loads before it.
        if (isDue(request) && request.mode == LoadMode::Single && Scenes::Exists(request.name)) winner = index;
    }

    std::vector<Request> waiting;
    // The queue is emptied before anything opens, because waking objects and callbacks may ask for
    // more scenes. Those requests land in the fresh queue and are looked at on the next call.
    const std::vector<Request> batch = std::exchange(requests, {});
    for (int index = 0; index < Size(batch); ++index) {
        const Request& request = batch[index];
        // Take a due `Single` A, an `Additive` B not yet due, a due `Single` C and a D not yet
        // due. The winner is 2: A and B complete without being opened, C opens, and D is kept for
        // later.
        if (index > winner && !isDue(request)) {
            request.handle->progress = 0.5f;
            waiting.push_back(request);
            continue;
        }
        // An error while opening is caught here, so the handle below completes all the same.
        if (index >= winner) Guarded({}, [&] { Open(request); });
        Complete(*request.handle);
    }
    // These were asked for before anything queued during the loop, so they go back in front to
    // keep the order of asking.
    requests.insert(requests.begin(), waiting.begin(), waiting.end());
}

void Scenes::Load(std::string_view name, LoadMode mode) {
    Enqueue(name, mode, 0);
}

void Scenes::Load(int index, LoadMode mode) {
    Load(NameAt(index), mode);
}

Shared<SceneLoad> Scenes::LoadAsync(std::string_view name, LoadMode mode) {
    return Enqueue(name, mode, 1);
}

Shared<SceneLoad> Scenes::LoadAsync(int index, LoadMode mode) {
    return LoadAsync(NameAt(index), mode);
}

const SceneInfo& Scenes::Active() {
    return PerRun<SceneState>().active;
}

SceneInfo Scenes::FindOpen(std::string_view name) {
    const std::vector<SceneInfo>& open = PerRun<SceneState>().open;
    // If a scene is open twice, the one opened first is found. The result is a copy, so it stays
    // valid when the open list changes.
    const auto found = std::ranges::find(open, name, &SceneInfo::name);
    return found == open.end() ? SceneInfo() : *found;
}

bool Scenes::Exists(std::string_view name) {
    return FileOf(name).has_value();
}

const std::vector<std::string>& Scenes::Listed() {
    Shared<SceneList>& list = PerRun<SceneState>().list;
    // Loaded on the first call, then held by the state for the rest of the run.
    if (!list) list = Assets::Load<SceneList>("scenes");
    return list->scenes;
}

Signal<const SceneInfo&, LoadMode>& Scenes::Loaded() {
    return PerRun<SceneState>().loaded;
}

}  // namespace tessera
