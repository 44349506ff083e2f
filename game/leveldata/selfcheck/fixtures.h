#pragma once

#include <string>
#include <vector>

#include "engine/host/local_time.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace tessera {

// Components that exist only to be copied by the level-data self-checks.

class ComponentWithProperties : public Component {
public:
    bool aBool = false;
    int anInt = 0;

    static void Describe(Type<ComponentWithProperties>& type);
};

class ComponentWithNoProperties : public Component {};

/// Settings at every level of access, which a proxy reaches by name.
class ComponentWithPrivateProperties : public Component {
public:
    int publicVar = 0;

    static void Describe(Type<ComponentWithPrivateProperties>& type);

protected:
    float protectedVar = 0;

private:
    std::string privateVar;
};

enum class Country { England, Brazil, Spain, Russia, Portugal };

struct AdditionalData {
    Vec2 v2{};
    Vec3 v3{};
    Vec4 v4{};

    static void Describe(Type<AdditionalData>& type);
    bool operator==(const AdditionalData&) const = default;
};

/// Lists, enumerations, records and dates, as level data carries them. The list and the record are shared with a
/// proxy, never copied.
class ComponentWithComplexProperties : public Component {
public:
    int age = 0;
    Shared<std::vector<std::string>> phoneNumbers;
    Country country = Country::England;
    Shared<AdditionalData> vectors;
    double time = 0;
    LocalTime stamp{.year = 1, .month = 1, .day = 1};

    static void Describe(Type<ComponentWithComplexProperties>& type);

private:
    /// No proxy carries it.
    float shouldBeIgnored = 0;
};

/// Stand-ins for components of a kind that does not exist yet.
class HypotheticalComponentA : public Component {};
class HypotheticalComponentB : public Component {};

}  // namespace tessera
