#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"

namespace tessera {

class BuildingSite;

/// One instruction for building a world. In JSON one member names the kind of step and holds its `subject`.
struct BuildStep {
    /// What it builds with: for most steps a mix of blocks.
    std::string subject;
    /// The only kinds of block that it may overwrite; empty for all.
    std::string replacing;
    /// Another number gives another throw of whatever is random in it.
    int seed = 0;

    static void Describe(Type<BuildStep>& type);

    virtual ~BuildStep() = default;
    virtual void Build(BuildingSite& site) const = 0;
};

/// A step of any kind, together with the text that it was read from.
struct AnyBuildStep {
    Shared<const BuildStep> step;
    Value source;
};
TESSERA_CODEC(AnyBuildStep);

using BuildSteps = std::vector<AnyBuildStep>;

/// Steps that worlds stamp wherever they like. It stands on the cell (0, 0, 0) and its front looks along -z.
class Structure : public Asset {
public:
    static constexpr std::string_view kFolder = "structures";
    static void Describe(Type<Structure>& type) { type.Field("steps", &Structure::steps); }

    BuildSteps steps;
};

}  // namespace tessera
