/*
 * Converts between the engine's `Value` trees and the JSON form of level data, guided in both
 * directions by the declared shape of each field. On the way out, a record is first turned into a
 * `Value`, and `Writer` walks it along its `FieldShape`, appending to one string. On the way in,
 * the engine's parser makes a `Value` from the text, and `Importer` walks that along the shape,
 * renaming members, checking ranges and throwing an `Error` on what does not fit. Both sides share
 * the table of compound types, the spelling of member names and the type hint members, so a change
 * to one direction usually needs its counterpart in the other.
 */
#include "game/leveldata/level_data_json.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <typeindex>
#include <unordered_map>

#include "engine/host/local_time.h"
#include "game/core/ranges.h"

namespace tessera {
namespace {

using Kind = FieldShape::Kind;

// The reader recognizes a hint by this member standing first and `__value__` second, so
// `WriteShared` must keep that order.
constexpr std::string_view kTypeMember = "__type__";
constexpr std::string_view kValueMember = "__value__";
/// How a shared record names its heir among the engine's values.
constexpr std::string_view kClassMember = "class";
constexpr std::string_view kIndent = "    ";

/// Value types that the form writes as objects with named members, in the order of the engine's lists.
struct Compound {
    std::string_view name;
    // Position ties the two forms together: part i of the engine's list is written under
    // `members[i]` and read back into slot i. Reordering the names would silently swap
    // coordinates.
    std::vector<std::string_view> members;
    /// Its members are whole numbers.
    bool whole = false;
};

const std::unordered_map<std::type_index, Compound>& Compounds() {
    static const std::unordered_map<std::type_index, Compound> compounds{
        {typeid(Vec2), {"Vec2", {"x", "y"}}},
        {typeid(Vec3), {"Vec3", {"x", "y", "z"}}},
        {typeid(Vec4), {"Vec4", {"x", "y", "z", "w"}}},
        {typeid(Int2), {"Int2", {"x", "y"}, true}},
        {typeid(Int3), {"Int3", {"x", "y", "z"}, true}},
        {typeid(Quat), {"Quat", {"x", "y", "z", "w"}}},
        {typeid(Color), {"Color", {"r", "g", "b", "a"}}},
        {typeid(Rect), {"Rect", {"x", "y", "width", "height"}}},
    };
    return compounds;
}

// Null for a shape that is no compound. Otherwise the pointer leads into the static map and stays
// valid. An optional compound gives null too; callers reach the compound once they have unwrapped
// the optional.
const Compound* CompoundOf(const FieldShape& shape) {
    if (shape.kind != Kind::Other) return nullptr;
    const auto found = Compounds().find(*shape.type);
    return found == Compounds().end() ? nullptr : &found->second;
}

bool IsDate(const FieldShape& shape) {
    return shape.kind == Kind::Other && *shape.type == typeid(LocalTime);
}

/// Records whose members the form spells otherwise than their fields.
std::string_view WrittenName(const TypeInfo& type, std::string_view field) {
    // Types are compared by address, as there is one `TypeInfo` for each type. Writing and reading
    // both pass through here, so a range is written with "Min" and "Max", and a member spelled
    // "min" is passed over when a range is read.
    if (&type == &TypeOf<FloatRange>()) {
        if (field == "min") return "Min";
        if (field == "max") return "Max";
    }
    return field;
}

// Names a shape for error messages. Optionals are transparent and lists add brackets, so an
// optional list of `Vec3` shows as "Vec3[]".
std::string ShapeName(const FieldShape& shape) {
    if (const Compound* compound = CompoundOf(shape)) return std::string(compound->name);
    if (IsDate(shape)) return "LocalTime";
    if (shape.kind == Kind::List) return ShapeName(shape.element()) + "[]";
    if (shape.kind == Kind::Optional) return ShapeName(shape.element());
    return shape.name();
}

/// The general form of a number with that many significant digits: "0.1", "1E-06", "1.5E+15".
std::string General(double number, int digits) {
    // The number must be finite, since the digits are found by looking for the 'e' of the
    // exponent; `WriteNumber` sorts out NaN and infinity beforehand. Zero returns early but keeps
    // its sign.
    if (number == 0) return std::signbit(number) ? "-0" : "0";
    // "d.ddddde+XX": the digits, then the decimal exponent.
    const std::string scientific = fmt::format("{:.{}e}", number, digits - 1);
    const std::size_t e = scientific.find('e');
    const bool negative = scientific[0] == '-';
    std::string mantissa;
    for (std::size_t i = negative ? 1 : 0; i < e; ++i) {
        if (scientific[i] != '.') mantissa += scientific[i];
    }
    while (mantissa.size() > 1 && mantissa.back() == '0') mantissa.pop_back();
    const int exponent = std::stoi(scientific.substr(e + 1));

    std::string text = negative ? "-" : "";
    // The exponent decides the layout. 0.000001 has exponent -6 and becomes "1E-06", while 0.00001
    // has -5 and becomes "0.00001".
    if (exponent < -5 || exponent >= 15) {
        text += mantissa.substr(0, 1);
        if (mantissa.size() > 1) text += "." + mantissa.substr(1);
        text += fmt::format("E{}{:02}", exponent < 0 ? '-' : '+', std::abs(exponent));
    } else if (exponent < 0) {
        // The zeros between the point and the first digit number one less than the negated
        // exponent: 0.05 has mantissa "5" and exponent -2, which gives one zero and "0.05".
        text += "0." + std::string(-exponent - 1, '0') + mantissa;
    } else if (static_cast<int>(mantissa.size()) <= exponent + 1) {
        // All digits lie before the point, so the trimmed zeros are put back: 1200 has mantissa
        // "12" and exponent 3, which needs four digits and gets two zeros. A longer mantissa is
        // split instead: "12345" with exponent 2 gives "123.45".
        text += mantissa + std::string(exponent + 1 - mantissa.size(), '0');
    } else {
        text += mantissa.substr(0, exponent + 1) + "." + mantissa.substr(exponent + 1);
    }
    return text;
}

/// Fifteen digits when they read back as the same number, else seventeen; never a bare integer.
std::string NumberText(double number) {
    std::string text = General(number, 15);
    double back = 0;
    std::from_chars(text.data(), text.data() + text.size(), back);
    // The sum of 0.1 and 0.2 shows why the second try exists: fifteen digits give "0.3", which
    // reads back as another double, so seventeen are used and the text is "0.30000000000000004".
    // Were the shorter text out of a double's range, `back` would stay 0 and also lead here.
    if (back != number) text = General(number, 17);
    // An 'E' counts as a mark of a fractional number, so "1E-06" stays as it is, while "3" becomes
    // "3.0".
    if (text.find_first_of(".E") == std::string::npos) text += ".0";
    return text;
}

/// "MM/dd/yyyy HH:mm:ss", from the engine's written form of a date.
std::string DateText(const Value& value) {
    const LocalTime time = FromValue<LocalTime>(value);
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", time.month, time.day, time.year, time.hour, time.minute,
                       time.second);
}

// Falls back to the declared class when the "class" member is absent, is not a text or names no
// known type, so the caller always gets a usable type.
const TypeInfo& ClassOfShared(const Value& value, const TypeInfo& declared) {
    const Value* heir = value.Find(kClassMember);
    const TypeInfo* type = heir && heir->isString() ? TypeInfo::Find(heir->AsString()) : nullptr;
    return type ? *type : declared;
}

/// Writes one value by its declared shape.
class Writer {
public:
    explicit Writer(LevelDataOptions options)
        : hints_(HasOption(options, LevelDataOptions::TypeHinting)),
          pretty_(HasOption(options, LevelDataOptions::PrettyPrinting)) {}

    // Moves the text out, so it is to be called once, after the last write.
    std::string Take() { return std::move(text_); }

    // `depth` counts nested values and serves the limit, while the member `depth_` counts
    // indentation. They differ inside a type hint, whose wrapper indents its contents but passes
    // `depth` on unchanged.
    void Write(const Value& value, const FieldShape& shape, int depth) {
        // No deeper than the engine's parser reads.
        if (depth > Value::kDeepestNesting) {
            throw Error("Max allowed object depth reached while trying to export from type {}", ShapeName(shape));
        }
        // Comes before the shape is looked at, because the conversions below expect a value of
        // their own kind. A missing shared record is thus a bare null, never a hint around one.
        if (value.isNull()) return Put("null");
        if (const Compound* compound = CompoundOf(shape)) return WriteCompound(value, *compound);
        switch (shape.kind) {
            case Kind::Bool: return Put(value.AsBool() ? "true" : "false");
            case Kind::Integer:
            case Kind::Enumeration: return Put(fmt::format("{}", value.AsInt64()));
            case Kind::Float: return WriteNumber(value);
            case Kind::Text: return Put(JsonQuoted(value.AsString()));
            case Kind::Record: return WriteRecord(value, shape.record(), depth);
            // The top of a document is never wrapped.
            case Kind::SharedRecord:
                // An heir at the top leaves no trace of its class in the text, so reading it back
                // depends on the shape the caller passes.
                if (depth == 0) return WriteRecord(value, ClassOfShared(value, shape.record()), depth);
                return WriteShared(value, shape.record(), depth);
            case Kind::List: return WriteList(value, shape.element(), depth);
            case Kind::Optional: return Write(value, shape.element(), depth);
            default: break;
        }
        if (IsDate(shape)) return Put(JsonQuoted(DateText(value)));
        // Remaining kinds, such as references, keep the engine's own JSON, and `Importer` hands
        // them back unchanged in the same way.
        Put(value.ToJson());
    }

    // Members follow the order of the type's fields, not that of the value. Fields that are not
    // stored, or that the value lacks, are left out.
    void WriteRecord(const Value& value, const TypeInfo& type, int depth) {
        Open('{');
        std::size_t longest = 0;
        bool first = true;
        for (const auto& field : type.fields()) {
            const Value* member = field->stored ? value.Find(field->name) : nullptr;
            if (!member) continue;
            const std::string_view name = WrittenName(type, field->name);
            // This is the longest name so far, not of the whole record, so the colons move right
            // as longer names appear: "id", "health" and "x" are padded by 0, 0 and 5 spaces. The
            // current name must be counted before `Member` is called, or the unsigned subtraction
            // there would wrap around.
            longest = std::max(longest, name.size());
            Member(first, name, longest);
            Nested([&] { Write(*member, *field->shape, depth + 1); });
        }
        Close('}', first);
    }

private:
    void Put(std::string_view text) { text_ += text; }

    void Open(char bracket) { text_ += bracket; }

    /// Starts an element or a member: a separator, then a line of its own when pretty.
    void Next(bool& first, int depth) {
        if (!first) text_ += ',';
        first = false;
        if (!pretty_) return;
        text_ += '\n';
        // One level more than `depth`, because an element sits inside its bracket; `Close` uses
        // one level fewer, which lines the closing bracket up with the line that opened it.
        for (int level = 0; level <= depth; ++level) text_ += kIndent;
    }

    void Member(bool& first, std::string_view name, std::size_t longest) {
        Next(first, depth_);
        text_ += JsonQuoted(name);
        if (pretty_) {
            text_ += std::string(longest - name.size(), ' ');
            text_ += ": ";
        } else {
            text_ += ':';
        }
    }

    void Close(char bracket, bool empty) {
        if (pretty_ && !empty) {
            text_ += '\n';
            for (int level = 0; level < depth_; ++level) text_ += kIndent;
        }
        text_ += bracket;
    }

    void WriteNumber(const Value& value) {
        // A whole number in a float field still goes through `NumberText`, so 3 is written as
        // "3.0".
        if (value.isInteger()) return Put(NumberText(static_cast<double>(value.AsInt64())));
        const double number = value.AsDouble();
        // JSON has no literals for these, so they become quoted texts, the same three that
        // `ImportNumber` accepts.
        if (std::isnan(number)) return Put(JsonQuoted("NaN"));
        if (std::isinf(number)) return Put(JsonQuoted(number > 0 ? "Infinity" : "-Infinity"));
        Put(NumberText(number));
    }

    void WriteCompound(const Value& value, const Compound& compound) {
        const Value::List& parts = value.AsList();
        Open('{');
        bool first = true;
        // A list shorter than the names writes just the parts it has; `ImportCompound` fills the
        // others with zero.
        for (std::size_t i = 0; i < compound.members.size() && i < parts.size(); ++i) {
            // Passing the name's own length turns the padding off, so the colons of a compound are
            // not aligned.
            Member(first, compound.members[i], compound.members[i].size());
            if (parts[i].isInteger()) {
                Put(fmt::format("{}", parts[i].AsInt64()));
            } else {
                WriteNumber(parts[i]);
            }
        }
        Close('}', first);
    }

    void WriteShared(const Value& value, const TypeInfo& declared, int depth) {
        const TypeInfo& type = ClassOfShared(value, declared);
        // The wrapper is needed only when the value's class differs from the declared one; without
        // hints an heir's members are written, but not its class.
        if (!hints_ || &type == &declared) return WriteRecord(value, type, depth);
        Open('{');
        bool first = true;
        Member(first, kTypeMember, kTypeMember.size());
        Put(JsonQuoted(type.name()));
        Member(first, kValueMember, kValueMember.size());
        Nested([&] { WriteRecord(value, type, depth); });
        Close('}', false);
    }

    void WriteList(const Value& value, const FieldShape& element, int depth) {
        Open('[');
        bool first = true;
        for (const Value& item : value.AsList()) {
            Next(first, depth_);
            Nested([&] { Write(item, element, depth + 1); });
        }
        Close(']', first);
    }

    /// Runs `write` one level of indentation deeper.
    template <class Write>
    void Nested(Write&& write) {
        ++depth_;
        write();
        --depth_;
    }

    bool hints_;
    bool pretty_;
    std::string text_;
    /// Levels of indentation of the lines being written.
    int depth_ = 0;
};

std::string Shown(const Value& value) {
    if (value.isString()) return value.AsString();
    return value.ToJson();
}

std::string KindOf(const Value& value) {
    // The order matters: an integer is also a number and must be tested first. Whatever is left
    // counts as an object, null included.
    if (value.isBool()) return "boolean";
    if (value.isInteger()) return "integer";
    if (value.isNumber()) return "number";
    if (value.isString()) return "text";
    if (value.isList()) return "array";
    return "object";
}

// Never returns, which lets callers such as `ImportNumber` end with this call instead of a return
// value.
[[noreturn]] void CannotAssign(const Value& value, const FieldShape& shape) {
    throw Error("Can't assign value '{}' (type {}) to type {}", Shown(value), KindOf(value), ShapeName(shape));
}

/// Turns the form's text back into the engine's values for a declared shape, refusing whatever does not fit it.
class Importer {
public:
    explicit Importer(bool hints) : hints_(hints) {}

    /// How deep it goes is bounded by the engine's parser, which has refused a text nested too deep.
    Value Import(const Value& json, const FieldShape& shape) const {
        // Null, hints and arrays are settled before the shape's kind is considered, since each may
        // meet an optional, which the switch would otherwise unwrap first.
        if (json.isNull()) return ImportNull(shape);
        if (json.isRecord() && IsHint(json)) return ImportHinted(json, shape);
        if (json.isList()) {
            if (shape.kind == Kind::Optional) return Import(json, shape.element());
            // A compound is a list inside the engine but not in this form, so [1, 2, 3] for a
            // `Vec3` is refused here and must be written with named members.
            if (shape.kind != Kind::List) throw Error("Type {} can't act as an array", ShapeName(shape));
            Value::List list;
            for (const Value& item : json.AsList()) {
                list.push_back(AtPlace(list.size(), [&] { return Import(item, shape.element()); }));
            }
            return list;
        }
        if (const Compound* compound = CompoundOf(shape)) return ImportCompound(json, shape, *compound);
        switch (shape.kind) {
            case Kind::Bool:
                if (!json.isBool()) CannotAssign(json, shape);
                return json;
            case Kind::Integer:
            case Kind::Enumeration: return ImportWhole(json, shape);
            case Kind::Float: return ImportNumber(json, shape);
            case Kind::Text:
                if (!json.isString()) CannotAssign(json, shape);
                return json;
            case Kind::Record:
            case Kind::SharedRecord:
                if (!json.isRecord()) CannotAssign(json, shape);
                return ImportRecord(json, shape.record());
            case Kind::List: CannotAssign(json, shape); break;
            case Kind::Optional: return Import(json, shape.element());
            default: break;
        }
        if (IsDate(shape)) return ImportDate(json, shape);
        // No check applies to the remaining kinds; the value goes on as the parser made it.
        return json;
    }

    // Fields absent from the text are absent from the result too; no default is filled in here.
    // The result uses the engine's field names, not the written ones.
    Value ImportRecord(const Value& json, const TypeInfo& type) const {
        Value::Members members;
        for (const auto& [name, member] : json.AsRecord()) {
            const FieldInfo* field = FieldWritten(type, name);
            // Members of another writer, and running state, are passed over.
            if (!field || !field->stored) continue;
            members.emplace_back(field->name, AtPlace(name, [&] { return Import(member, *field->shape); }));
        }
        return members;
    }

private:
    // The emptiness test guards `front()`. With hints off, a wrapper is read as an ordinary
    // record, whose members the type does not know are skipped.
    bool IsHint(const Value& json) const {
        return hints_ && !json.AsRecord().empty() && json.AsRecord().front().first == kTypeMember;
    }

    static const FieldInfo* FieldWritten(const TypeInfo& type, std::string_view name) {
        for (const auto& field : type.fields()) {
            if (WrittenName(type, field->name) == name) return field.get();
        }
        return nullptr;
    }

    // Numbers, flags, enumerations and records held in place have no missing state, so null for
    // them ends in the error below.
    static Value ImportNull(const FieldShape& shape) {
        switch (shape.kind) {
            case Kind::SharedRecord:
            case Kind::Optional:
            case Kind::Reference: return {};
            // A text and a list held in place cannot be missing; they read as empty ones. A shared list can.
            case Kind::Text: return std::string();
            case Kind::List: return shape.shared ? Value() : Value(Value::List());
            // An asset that a proxy holds, such as a mesh, may be none.
            case Kind::Other:
                if (shape.shared) return {};
                break;
            default: break;
        }
        throw Error("Can't assign null to an instance of type {}", ShapeName(shape));
    }

    Value ImportHinted(const Value& json, const FieldShape& shape) const {
        const Value::Members& members = json.AsRecord();
        // A wrapper with a single member leaves this empty, and the error then reports "" as the
        // name it found.
        const std::string found = members.size() > 1 ? members[1].first : "";
        if (found != kValueMember) {
            throw Error("Expected \"{}\" property for type hinting but instead got \"{}\"", kValueMember, found);
        }
        if (members.size() > 2)
            throw Error("Invalid type hinting object, has too many properties: {}...", members[2].first);
        const Value& named = members[0].second;
        const TypeInfo* type = named.isString() ? TypeInfo::Find(named.AsString()) : nullptr;
        if (!type) throw Error("Type hinting names no known class: {}", Shown(named));

        // An optional is looked through, so that the hint is compared with the type actually held.
        const FieldShape& held = shape.kind == Kind::Optional ? shape.element() : shape;
        // A shared record may be replaced by any heir of its class; a record held in place has a
        // fixed type and needs an exact match. `held.record()` is reached only after the kind has
        // been tested.
        const bool fits = (held.kind == Kind::SharedRecord && type->IsA(held.record())) ||
                          (held.kind == Kind::Record && type == &held.record());
        if (!fits) throw Error("Type hinting names {}, which cannot stand for {}", type->name(), ShapeName(held));
        if (!members[1].second.isRecord()) CannotAssign(members[1].second, held);

        Value record = ImportRecord(members[1].second, *type);
        // Leaves the mark that `ClassOfShared` looks for when writing. It is added for heirs only,
        // since the declared class is what its absence means.
        if (type != &held.record()) record.Set(kClassMember, type->name());
        return record;
    }

    /// A number read into a whole-number member or into a part of a cell: a fraction goes to the nearest whole number,
    /// a half to the even one, so {"count": 2.5} reads as 2; a number beyond what the member holds is refused.
    static Value ImportWhole(const Value& json, const FieldShape& shape) {
        if (!json.isNumber()) CannotAssign(json, shape);
        const double whole = json.isInteger() ? 0 : std::nearbyint(json.AsDouble());
        // The bound lies just under the largest 64-bit integer, as converting a double beyond that
        // range is undefined. Negating the comparison also refuses NaN, which compares false with
        // everything.
        if (!json.isInteger() && !(std::abs(whole) < 9.2e18)) CannotAssign(json, shape);
        const std::int64_t number = json.isInteger() ? json.AsInt64() : static_cast<std::int64_t>(whole);
        // An `int` or an enumeration must also fit 32 bits here: 3000000000 is refused for an
        // `int` field but passes for a 64-bit one.
        const bool narrow = *shape.type == typeid(int) || shape.kind == Kind::Enumeration;
        if (narrow && !std::in_range<int>(number)) CannotAssign(json, shape);
        return number;
    }

    /// A number that the member's float holds. Infinity is only ever the text "Infinity": the parser refuses a number
    /// too wide for a double, and a single float refuses one beyond its own range here.
    static Value ImportNumber(const Value& json, const FieldShape& shape) {
        if (json.isNumber()) {
            const double number = json.AsDouble();
            const bool single = *shape.type == typeid(float);
            // 1e39 is refused for a float, whose largest value is about 3.4e38, but accepted for a
            // double.
            if (single && !(std::abs(number) <= std::numeric_limits<float>::max())) CannotAssign(json, shape);
            return number;
        }
        if (json.isString()) {
            const std::string& text = json.AsString();
            if (text == "NaN") return std::nan("");
            if (text == "Infinity") return HUGE_VAL;
            if (text == "-Infinity") return -HUGE_VAL;
        }
        CannotAssign(json, shape);
    }

    static Value ImportCompound(const Value& json, const FieldShape& shape, const Compound& compound) {
        if (!json.isRecord()) CannotAssign(json, shape);
        // Parts not named in the text stay 0, so {"y": 2} read as a `Vec3` gives 0, 2, 0. Each
        // part is placed by its name, so the order in the text is free, and unknown names are
        // passed over.
        Value::List parts(compound.members.size(), Value(0));
        for (const auto& [name, member] : json.AsRecord()) {
            const auto slot = std::ranges::find(compound.members, name);
            if (slot == compound.members.end()) continue;
            parts[slot - compound.members.begin()] = AtPlace(name, [&] {
                // The parts have no field shapes of their own, so those of `int` and `float` are
                // borrowed, which brings their range checks along.
                return compound.whole ? ImportWhole(member, FieldShapeOf<int>())
                                      : ImportNumber(member, FieldShapeOf<float>());
            });
        }
        return parts;
    }

    static Value ImportDate(const Value& json, const FieldShape& shape) {
        if (!json.isString()) CannotAssign(json, shape);
        LocalTime time;
        char extra = 0;
        // The trailing `%c` detects leftovers: "12/31/2020 23:59:59" fills six fields, an added
        // "Z" or space makes seven, and a text without seconds stops at five. Only six is
        // accepted. Widths are upper limits, so "1/2/2020 3:04:05" is read too.
        const int found = std::sscanf(json.AsString().c_str(), "%2d/%2d/%4d %2d:%2d:%2d%c", &time.month, &time.day,
                                      &time.year, &time.hour, &time.minute, &time.second, &extra);
        if (found != 6 || !time.Exists()) CannotAssign(json, shape);
        return ToValue(time);
    }

    bool hints_;
};

}  // namespace

namespace detail {

// `record` must point to an object of exactly `type`, as nothing checks it behind the `void`
// pointer. The top record goes directly to `WriteRecord`, so it is never null, wrapped or treated
// as an heir.
std::string WriteLevelRecord(const TypeInfo& type, const void* record, LevelDataOptions options) {
    Writer writer(options);
    writer.WriteRecord(Instance(type, const_cast<void*>(record)).Write(), type, 0);
    return writer.Take();
}

std::string WriteLevelValue(const Value& value, const FieldShape& shape, LevelDataOptions options) {
    Writer writer(options);
    writer.Write(value, shape, 0);
    return writer.Take();
}

// The text is parsed completely before any of it is matched with the shape. Type hinting is the
// one option that affects reading, and should be set as it was for writing, or wrapped heirs will
// not be recognized.
Value ReadLevelValue(std::string_view text, const FieldShape& shape, LevelDataOptions options) {
    return Importer(HasOption(options, LevelDataOptions::TypeHinting)).Import(Value::FromJson(text), shape);
}

}  // namespace detail

}  // namespace tessera
