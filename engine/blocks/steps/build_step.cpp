/*
 * Reads a build step from its JSON record and picks its type by the member that names it. `Read`
 * checks the numbers first, lets the matching kind read the step, then looks for the members which
 * that kind requires. The source is stored beside the step, and `Write` gives it back unchanged.
 */
#include "engine/blocks/steps/build_step.h"

#include "engine/base/strings.h"
#include "engine/blocks/steps/step_kinds.h"

namespace tessera {
namespace {

/// No measure of a step is larger, which keeps a slip of the pen from overflowing or running for hours.
constexpr double kLargestNumber = 20000;

const std::vector<detail::StepKind>& StepKinds() {
    static const std::vector<detail::StepKind> kKinds = [] {
        std::vector<detail::StepKind> all;
        for (const auto& family : {detail::SolidSteps(), detail::HouseSteps(), detail::LandSteps(),
                                   detail::RouteSteps(), detail::PlacingSteps()}) {
            all.insert(all.end(), family.begin(), family.end());
        }
        return all;
    }();
    return kKinds;
}

const detail::StepKind& KindOf(const Value& source) {
    std::string verbs;
    for (const detail::StepKind& kind : StepKinds()) {
        // The first match in the order of the families wins, so a record with two verbs is read as
        // the earlier kind.
        if (source.Find(kind.verb)) return kind;
        verbs += fmt::format("{}{}", verbs.empty() ? "" : ", ", kind.verb);
    }
    throw Error("a step needs one of these members: {}", verbs);
}

// Both signs count, and 20000 itself passes. Lists within lists are searched too.
void CheckNumbers(const Value& value) {
    if (value.isNumber() && std::abs(value.AsDouble()) > kLargestNumber) value.Reject("a smaller number");
    if (value.isList()) std::ranges::for_each(value.AsList(), CheckNumbers);
}

}  // namespace

void BuildStep::Describe(Type<BuildStep>& type) {
    type.Field("replacing", &BuildStep::replacing).Field("seed", &BuildStep::seed);
}

Value Codec<AnyBuildStep>::Write(const AnyBuildStep& value) {
    return value.source;
}

void Codec<AnyBuildStep>::Read(const Value& source, AnyBuildStep& target, Reader& reader) {
    for (const auto& member : source.AsRecord()) AtPlace(member.first, [&] { CheckNumbers(member.second); });
    const detail::StepKind& kind = KindOf(source);
    target = {kind.read(source, reader), source};
    for (std::string_view member : Split(kind.required, ' ')) {
        // Splitting can yield an empty word, which names no member and is passed over.
        if (!member.empty() && !source.Find(member)) throw Error("\"{}\" needs \"{}\"", kind.verb, member);
    }
}

}  // namespace tessera
