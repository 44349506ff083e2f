#pragma once

#include <fmt/format.h>

#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/reflect/enums.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace tessera {

/// How the level-data self-checks report: a check that passes logs what it expected and what it received; one that
/// fails logs nothing, so that a check scene's log holds exactly its passes.
class IntegrationTestEx {
public:
    template <class Expected, class Actual>
    static void ReportIfPasses(const Expected& expected, const Actual& actual, bool passed) {
        if (passed) Log::Info("Expected: {}\nReceived: {}\n", TextOf(expected), TextOf(actual));
    }

    /// Passes when `expected` is present and equals `actual` by its own equality.
    template <class Expected, class Actual>
    static void PassIfEqual(const Expected& expected, const Actual& actual) {
        ReportIfPasses(expected, actual, Equal(expected, actual));
    }

    /// The text form that a report prints: a text as it stands, numbers shortest, truth as "True" or "False",
    /// enumerations by name, objects by name, components by object and class, a list as its items joined by ", ", and
    /// a level-data record by its own text form.
    template <class T>
    static std::string TextOf(const T& value) {
        if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return std::string(value);
        } else if constexpr (std::is_same_v<T, bool> || std::is_arithmetic_v<T>) {
            return ToText(value);
        } else if constexpr (Enumeration<T>) {
            return EnumName(value);
        } else if constexpr (IsPointer<T>) {
            return value ? TextOf(*value) : "null";
        } else if constexpr (std::derived_from<T, Object>) {
            return value.name();
        } else if constexpr (std::derived_from<T, Component>) {
            return fmt::format("{} ({})", value.name(), value.type().name());
        } else if constexpr (requires { value.ToString(); }) {
            return value.ToString();
        } else {
            std::string joined;
            for (const auto& item : value) joined += (joined.empty() ? "" : ", ") + TextOf(item);
            return joined;
        }
    }

private:
    template <class T>
    static constexpr bool IsPointer = requires(const T& value) {
        *value;
        static_cast<bool>(value);
    }
    &&!std::is_convertible_v<const T&, std::string_view> && !requires(const T& value) { value.begin(); };

    template <class Expected, class Actual>
    static bool Equal(const Expected& expected, const Actual& actual) {
        if constexpr (IsPointer<Expected>) {
            if constexpr (IsPointer<Actual>) {
                return expected && actual && Equal(*expected, *actual);
            } else {
                return expected && Equal(*expected, actual);
            }
        } else if constexpr (IsPointer<Actual>) {
            return actual && Equal(expected, *actual);
        } else if constexpr (requires { expected.Equals(&actual); }) {
            return expected.Equals(&actual);
        } else {
            return expected == actual;
        }
    }
};

}  // namespace tessera
