/*
 * A command receives the driver and one request line wrapped in Arguments, pulls typed values out
 * of it by name, and answers with members for the reply.
 */
#pragma once

#include "engine/reflect/codec.h"
#include "tests/driver/driver.h"

/// The protocol's commands. Each reads all of its arguments before it acts, and returns its part of the reply.
namespace tessera::detail {

class Arguments {
public:
    explicit Arguments(const Value& line) : line_(line) {}

    bool Has(std::string_view name) const { return line_.Find(name) != nullptr; }

    template <class T>
    T Get(std::string_view name) const {
        // Checked first, so that an absent argument is reported by its name before any conversion
        // is tried.
        if (!Has(name)) throw Error("\"{}\" is missing", name);
        return AtPlace(name, [&] { return FromValue<T>(line_[name]); });
    }
    template <class T>
    std::optional<T> Optional(std::string_view name) const {
        // Only absence gives nullopt: an argument that is present goes through Get, and an error
        // in converting it is not swallowed.
        return Has(name) ? std::optional(Get<T>(name)) : std::nullopt;
    }

private:
    // Held by reference, so the line must outlive this object.
    const Value& line_;
};

using Reply = Value::Members;

Reply DoKey(Driver& driver, const Arguments& arguments);
Reply DoMouse(Driver& driver, const Arguments& arguments);
Reply DoTouch(Driver& driver, const Arguments& arguments);
Reply DoPad(Driver& driver, const Arguments& arguments);

Reply DoScreen(Driver& driver, const Arguments& arguments);
Reply DoFind(Driver& driver, const Arguments& arguments);
Reply DoGet(Driver& driver, const Arguments& arguments);
Reply DoSet(Driver& driver, const Arguments& arguments);
Reply DoCall(Driver& driver, const Arguments& arguments);
Reply DoPlace(Driver& driver, const Arguments& arguments);

}  // namespace tessera::detail
