/*
 * Reads the build-version code from a text resource and keeps it for the run. The loader is hooked
 * to the input stage, and its frame check lets it act on frame 1 alone; without the file, the code
 * stays "0".
 */
#include "game/core/build/read_load_bvc.h"

#include "engine/assets/asset.h"
#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/scene/runtime.h"
#include "engine/scene/time.h"

namespace tessera {
namespace {

constexpr std::string_view kFile = "BVCText.txt";

struct BuildVersion {
    std::string code = "0";
};

}  // namespace

const std::string& ReadLoadBVC::BVC() {
    return PerRun<BuildVersion>().code;
}

void ReadLoadBVC::LoadBVC() {
    // The first scene is loaded ahead of the first frame.
    if (Time::Frame() != 1 || !Assets::HasFile(kFile)) return;
    PerRun<BuildVersion>().code = Assets::ReadText(kFile);
    Log::Info("BVC: {}", BVC());
}
TESSERA_STAGE(Stage::Input, ReadLoadBVC::LoadBVC);

}  // namespace tessera
