#pragma once

#include "engine/animation/easing.h"
#include "engine/reflect/type.h"

namespace tessera {

class Object;

/// Names an object from the one that plays a clip: a path from it, or from the first object of that name below it, or
/// "#Name" anywhere in the scene.
struct ClipPath {
    std::string text;

    /// Empty when it leads nowhere.
    Ref<Object> Follow(Object& from) const;

    friend bool operator==(const ClipPath&, const ClipPath&) = default;
};

/// What a track moves. Its value is up to four numbers, its lanes, or else one that cannot be blended.
struct TrackTarget {
    enum class Kind { Position, Euler, Scale, Active, Field };

    ClipPath path;
    /// Its object need not exist.
    bool optional = false;
    Kind kind = Kind::Position;
    std::string className;
    const FieldInfo* field = nullptr;

    friend bool operator==(const TrackTarget&, const TrackTarget&) = default;
};

/// The keys of one target over one clip.
class Track {
public:
    /// From a name such as "Arm:+euler.x Linear" and its keys. `length` spreads a list of values, and may be zero for
    /// keys that have times.
    Track(std::string_view name, const Value& keys, float length, Easing easing);

    const TrackTarget& target() const { return target_; }
    /// Its numbers are added to the rest pose's.
    bool relative() const { return relative_; }
    /// 1 in each lane that it drives; all zero when its keys are not numbers.
    Vec4 lanes() const { return lanes_; }
    bool blends() const { return lanes_ != Vec4(0); }
    float end() const { return keys_.back().time; }

    Vec4 NumbersAt(float time) const;
    /// The value of the last key that `time` has reached.
    const Value& ValueAt(float time) const;

    /// Its target's place among those of its clip set.
    std::size_t slot = 0;

private:
    struct Key {
        float time = 0;
        Easing easing = Easing::Linear;  ///< Of the way to this key.
        Vec4 numbers;
        Vec4 slope;
    };

    void ReadProperty(std::string_view property);
    void AddKey(float time, Easing easing, const Value& value);
    Vec4 ReadNumbers(const Value& value, Vec4& lanes) const;
    void FindSlopes();
    /// The first key after `time`.
    std::size_t KeyAfter(float time) const;

    TrackTarget target_;
    bool relative_ = false;
    std::optional<int> lane_;
    Vec4 lanes_;
    std::vector<Key> keys_;
    std::vector<Value> values_;
};

}  // namespace tessera
