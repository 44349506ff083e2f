#pragma once

#include <span>

#include "engine/blocks/steps/build_step.h"
#include "engine/blocks/steps/building_site.h"

namespace tessera::detail {

/// How one kind of step is recognised and read.
struct StepKind {
    std::string_view verb;
    std::string_view required;  ///< Members, with spaces between them.
    Shared<const BuildStep> (*read)(const Value& source, Reader& reader);
};

template <class Step>
StepKind KindOfStep(std::string_view verb, std::string_view required) {
    return {verb, required, [](const Value& source, Reader& reader) -> Shared<const BuildStep> {
                return std::make_shared<Step>(FromValue<Step>(source, reader));
            }};
}

/// Declares what all steps share, with `verb` as the name of the subject.
template <class Step>
Type<Step>& DescribeStep(Type<Step>& type, const char* verb) {
    return type.template Extends<BuildStep>().Field(verb, &BuildStep::subject);
}

std::vector<StepKind> SolidSteps();
std::vector<StepKind> HouseSteps();
std::vector<StepKind> LandSteps();
std::vector<StepKind> RouteSteps();
std::vector<StepKind> PlacingSteps();

}  // namespace tessera::detail
