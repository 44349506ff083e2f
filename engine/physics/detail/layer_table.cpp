/*
 * Fills the table of which layers meet: every pair at first, less the pairs that the settings
 * asset lists. Set writes both rows of a pair, so a lookup gives the same answer from either side.
 */
#include "engine/physics/detail/layer_table.h"

#include "engine/assets/asset.h"
#include "engine/scene/guard.h"

namespace tessera::detail {
namespace {

struct PhysicsSettings : Asset {
    static constexpr std::string_view kFolder = "settings";
    static void Describe(Type<PhysicsSettings>& type) { type.Field("passThrough", &PhysicsSettings::passThrough); }

    void OnLoaded() override {
        for (std::size_t index = 0; index < passThrough.size(); ++index) {
            // Checking the smaller and the larger of the two numbers covers both ends of the
            // range.
            const auto [low, high] = std::ranges::minmax(passThrough[index]);
            if (low < 0 || high >= kLayerCount) throw Error("passThrough[{}]: layers run from 0 to 31", index);
        }
    }

    std::vector<std::array<int, 2>> passThrough;
};

}  // namespace

LayerTable::LayerTable() {
    rows_.fill(LayerMask::All());
    Guarded({}, [&] {
        const Shared<PhysicsSettings> settings = Assets::Load<PhysicsSettings>("physics");
        for (const auto& [a, b] : settings->passThrough) Set(a, b, false);
    });
}

void LayerTable::Set(int a, int b, bool meet) {
    LayerMask& rowA = At(rows_, a);
    // When a equals b, both references name one row, and the second assignment repeats the first
    // without effect.
    LayerMask& rowB = At(rows_, b);
    rowA = meet ? rowA | LayerMask{b} : rowA & ~LayerMask{b};
    rowB = meet ? rowB | LayerMask{a} : rowB & ~LayerMask{a};
}

}  // namespace tessera::detail
