/*
 * Checks two things that engine code builds on: entity references, and the reflection that reads
 * and writes objects by the names of their members. The small types below describe their fields,
 * methods and bases in a static function, and the tests pass them through JSON values, field
 * shapes and addresses. Several types put padding before another base, so that a pointer to the
 * whole differs from a pointer to that part and a missing adjustment shows. The reference tests
 * cover casts, destruction and replacement.
 */
#include "engine/reflect/type.h"
#include "tests/support/scene_test.h"

namespace tessera {
namespace {

using testing::HasSubstr;

// The values have a gap and begin below zero, so a name's position in the list cannot stand in for
// its value.
enum class Calibre { None = -1, Small = 2, Large };

struct Sight {
    float zoom = 1;
    Color tint;

    static void Describe(Type<Sight>& type) {
        // With the shorthand a bare number can stand for the whole record: 0.1 reads as a zoom of
        // 0.1 and leaves the tint at its default.
        type.Field("zoom", &Sight::zoom).Field("tint", &Sight::tint).Shorthand("zoom");
    }
};

class Tool {
public:
    virtual ~Tool() = default;
    // As a member, this function may name the private field and method, which is how reflection
    // gets to them.
    static void Describe(Type<Tool>& type) { type.Field("weight", &Tool::weight_).Method("Load", &Tool::Load); }

private:
    int Load(int extra) { return weight_ += extra; }

    int weight_ = 3;
};

/// Comes first among the bases, so that `Tool` does not start where `Gun` does.
struct Padding {
    // The virtual destructor and the number give this base a size of its own, which pushes the
    // next base away from the start.
    virtual ~Padding() = default;
    double unused = 0;
};

struct Gun : Padding, Tool {
    Calibre calibre = Calibre::Small;
    std::vector<Sight> sights;
    Sight spare;
    int fired = 0;

    static void Describe(Type<Gun>& type) {
        // The base comes first, and so its weight is written ahead of the calibre.
        type.Extends<Tool>().Field("calibre", &Gun::calibre).Field("sights", &Gun::sights).Field("spare", &Gun::spare);
        // State can be looked up but is not part of the record: it is missing from the written
        // JSON, and reading it is an error.
        type.State("fired", &Gun::fired);
    }
};
// Lets the class be found by its name, both directly and from the "class" member of a shared
// record.
TESSERA_CLASS(Gun);

/// Starts after its padding, so that the entity within it does not start where it does.
struct Kit : Padding, Entity {
    std::string Label() const override { return "kit"; }
};
// Tool is no entity, so getting to it from an entity pointer means crossing over to a base beside
// it.
struct Armoury : Kit, Tool {};
struct Crate : Entity {
    std::string Label() const override { return "crate"; }
};

TEST(ReflectionTest, AReferenceCastsToWhereItsTargetHoldsThatClassEveryTime) {
    const Ref<Entity> armoury = new Armoury, crate = new Crate;
    Armoury& held = dynamic_cast<Armoury&>(*armoury);
    // The second pass repeats every cast, so an answer kept from the first must hold as well.
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_EQ(armoury.As<Kit>().get(), static_cast<Kit*>(&held));
        EXPECT_EQ(armoury.As<Armoury>().get(), &held);
        EXPECT_FALSE(crate.As<Kit>());
        EXPECT_EQ(crate.As<Crate>().get(), &dynamic_cast<Crate&>(*crate));
        EXPECT_FALSE(Ref<Entity>().As<Kit>());
        EXPECT_EQ(EntityAs<Tool>(armoury.get()), static_cast<Tool*>(&held));
        EXPECT_EQ(EntityAs<Tool>(crate.get()), nullptr);
        EXPECT_EQ(EntityAs<Kit>(nullptr), nullptr);
    }
}

/// Makes an entity's protected calls open to the test.
struct Bin : Entity {
    std::string Label() const override { return "bin"; }
    using Entity::MarkDestroyed;
    using Entity::ReplaceWith;
};

TEST(ReflectionTest, AnHeirTakesOverTheReferencesAndTheDeathOfWhatItReplaces) {
    const Ref<Bin> dead = new Bin;
    // Both ids are read beforehand, because after the replacement the reference leads to the heir.
    const int deadId = dead->id();
    dead->MarkDestroyed();
    Bin* heir = new Bin;
    const int heirId = heir->id();
    dead->ReplaceWith(heir);
    EXPECT_FALSE(dead);
    EXPECT_FALSE(dead->alive());
    EXPECT_EQ(dead->id(), deadId);
    EXPECT_FALSE(Entity::WithId(deadId));
    // The heir answers to the id of what it replaced, and the one it was made with finds nothing
    // any more.
    EXPECT_FALSE(Entity::WithId(heirId));
}

TEST(ReflectionTest, AHeldReferenceKeepsItsTargetWhileThousandsAreMadeAndFreedAroundIt) {
    const Ref<Bin> living = new Bin, dead = new Bin;
    Bin* const target = living.get();
    const int id = living->id();
    dead->MarkDestroyed();
    for (int round = 0; round < 3; ++round) {
        std::vector<Ref<Bin>> others(3000);
        for (Ref<Bin>& other : others) other = new Bin;
        for (const Ref<Bin>& other : others) {
            // Fresh entities must not take over the cell of one that is still held, or references
            // to different targets would compare equal.
            ASSERT_FALSE(other == living);
            ASSERT_TRUE(other);
        }
    }
    EXPECT_EQ(living.get(), target);
    EXPECT_EQ(living->id(), id);
    EXPECT_EQ(Entity::WithId(id).get(), target);
    // What is destroyed but still held keeps its cell too, and so stays false.
    EXPECT_FALSE(dead);
    EXPECT_TRUE(dead.assigned());
}

TEST(ReflectionTest, ReachesInheritedAndPrivateMembersInDeclaredOrder) {
    Gun gun;
    const Instance instance(*TypeInfo::Find("Gun"), &gun);
    // Three at the start plus four: the new weight is returned, and it also stays in the object
    // for the output below.
    EXPECT_EQ(instance.Call("Load", Value::List{4}).AsInt(), 7);
    instance.Read(Value::FromJson(R"({"calibre": "large", "spare": {"tint": "#ff000080"}, "sights": [0.1]})"));
    // The second reading changes only what it names, so the red tint from the first survives.
    // "note" is no described field and is let pass.
    instance.Read(Value::FromJson(R"({"spare": {"zoom": 2}, "note": "records merge"})"));
    // The alpha of 80 in hexadecimal is 128 / 255 = 0.5019608. The list entry shows the default
    // tint beside its shorthand zoom.
    EXPECT_EQ(instance.Write().ToJson(), R"({"weight":7,"calibre":3,"sights":[{"zoom":0.1,"tint":[1.0,1.0,1.0,1.0]}],)"
                                         R"("spare":{"zoom":2.0,"tint":[1.0,0.0,0.0,0.5019608]}})");
}

TEST(ReflectionTest, ASharedRecordKeepsItsClassThroughACopy) {
    const auto tool = FromValue<Shared<Tool>>(Value::FromJson(R"({"class": "Gun", "calibre": "None"})"));
    // The value is written from a pointer to the base, so the cast succeeds only if the real class
    // was written along with it.
    const auto copy = std::dynamic_pointer_cast<Gun>(FromValue<Shared<Tool>>(ToValue(tool)));
    ASSERT_TRUE(copy);
    EXPECT_NE(copy, tool);
    EXPECT_EQ(EnumName(copy->calibre), "None");
    // A value without a name is given as its number.
    EXPECT_EQ(EnumName(static_cast<Calibre>(9)), "9");
    EXPECT_THAT(EnumValues<Calibre>(), testing::ElementsAre(Calibre::None, Calibre::Small, Calibre::Large));
}

TEST(ReflectionTest, NamesAreReadFromMinusOneTo78) {
    // Beyond follows at 79, one past the range, so it has no name and cannot be found by one.
    enum class Reach { Lowest = -1, Highest = 78, Beyond };
    EXPECT_THAT(EnumValues<Reach>(), testing::ElementsAre(Reach::Lowest, Reach::Highest));
    EXPECT_EQ(EnumFromName<Reach>("highest"), Reach::Highest);
    EXPECT_EQ(EnumName(Reach::Beyond), "79");
    EXPECT_FALSE(EnumFromName<Reach>("Beyond"));
}

TEST(ReflectionTest, ASharedListIsWrittenAsAListAndReadAsANewOne) {
    const auto names = std::make_shared<std::vector<std::string>>(std::vector<std::string>{"Ada", "Bo"});
    EXPECT_EQ(ToValue(names).ToJson(), R"(["Ada","Bo"])");
    EXPECT_TRUE(ToValue(Shared<std::vector<int>>()).isNull());

    auto read = names;
    // Both pointers share one list here. Reading must put a new list in place, or the text would
    // change under the other holder.
    Codec<Shared<std::vector<std::string>>>::Read(Value::FromJson(R"(["Cy"])"), read, Reader::Plain());
    EXPECT_NE(read, names);
    EXPECT_THAT(*read, testing::ElementsAre("Cy"));
    EXPECT_THAT(*names, testing::ElementsAre("Ada", "Bo"));
    EXPECT_FALSE(FromValue<Shared<std::vector<int>>>(Value()));
    EXPECT_EQ(FieldShapeOf<Shared<std::vector<std::string>>>().kind, FieldShape::Kind::List);
    EXPECT_EQ(FieldShapeOf<Shared<std::vector<std::string>>>().element().kind, FieldShape::Kind::Text);
}

struct Holster {
    Shared<Tool> tool;
    std::optional<std::vector<Sight>> sights;
    float weight() const { return 2; }

    static void Describe(Type<Holster>& type) {
        // The weight comes from a function rather than a stored member, so it has a shape but no
        // place in memory.
        type.Field("tool", &Holster::tool).Field("sights", &Holster::sights).State("weight", &Holster::weight);
    }
};

TEST(ReflectionTest, AFieldTellsWhatItHoldsAndWhereItLives) {
    const TypeInfo& guns = TypeOf<Gun>();
    const TypeInfo& holster = TypeOf<Holster>();
    // Gives a copy of the shape. The field is not checked for, so the name must exist.
    const auto shape = [](const TypeInfo& type, std::string_view field) { return *type.FindField(field)->shape; };
    EXPECT_EQ(shape(guns, "calibre").kind, FieldShape::Kind::Enumeration);
    EXPECT_EQ(shape(guns, "weight").kind, FieldShape::Kind::Integer);
    EXPECT_EQ(shape(guns, "spare").kind, FieldShape::Kind::Record);
    EXPECT_EQ(shape(holster, "tool").kind, FieldShape::Kind::SharedRecord);
    EXPECT_EQ(&shape(holster, "tool").record(), &TypeOf<Tool>());
    EXPECT_TRUE(shape(holster, "tool").shared);
    EXPECT_FALSE(shape(guns, "spare").shared);
    EXPECT_EQ(shape(holster, "sights").kind, FieldShape::Kind::Optional);
    // An optional goes by the name of what it holds.
    EXPECT_EQ(shape(holster, "sights").name(), "Sight[]");
    EXPECT_EQ(shape(holster, "weight").kind, FieldShape::Kind::Float);

    Gun gun;
    const Instance instance(guns, &gun);
    EXPECT_EQ(instance.Address(*guns.FindField("spare")), &gun.spare);
    // An inherited field lives in its base's part, which does not start where the heir does.
    EXPECT_EQ(*static_cast<int*>(instance.Address(*guns.FindField("weight"))), 3);
    Holster empty;
    // A computed value has no address, so the result must be checked for null before use.
    EXPECT_EQ(Instance(holster, &empty).Address(*holster.FindField("weight")), nullptr);
}

TEST(ReflectionTest, AQuotedTextIsPlainAsciiAndABrokenSequenceBecomesTheReplacement) {
    // The last character lies above U+FFFF and so becomes two escapes, a surrogate pair. The tilde
    // is the last character that stays as it is.
    EXPECT_EQ(JsonQuoted("tab\t\\ \"\xc3\xa9\" \x1f\x7f~ \xf0\x9f\x94\xa5"),
              R"("tab\t\\ \"\u00e9\" \u001f\u007f~ \ud83d\udd25")");
    // Only the broken byte is replaced: the bracket after it is kept, as it may be a good
    // character of its own.
    EXPECT_EQ(JsonQuoted("cut \xc3( and \xff"), R"("cut \ufffd( and \ufffd")");
    EXPECT_EQ(Value::FromJson(JsonQuoted("\xc3\xa9\n")).AsString(), "\xc3\xa9\n");
}

TEST(ReflectionTest, AnErrorNamesItsPlace) {
    // Each text is paired with a part of the message it must cause. The place is a path through
    // fields and indices or, for broken JSON, a line and column counted from 1. The last case must
    // end in an error instead of exhausting the stack.
    const std::pair<std::string, const char*> cases[] = {
        {R"({"sights": [{}, {"zoom": "far"}]})", R"(sights[1].zoom: expected a number, found "far")"},
        {R"({"spare": {"zom": 1}})", R"(spare: Sight has no field "zom")"},
        {R"({"calibre": "Huge"})", "calibre: expected one of None, Small, Large"},
        {R"({"weight": 1.5})", "weight: expected a whole number"},
        {R"({"weight": 99999999999})", "weight: expected a smaller number"},
        {R"({"fired": 1})", "running state"},
        {R"({"spare": {"zoom": 1, "zoom": 2}})", "spare.zoom: written twice"},
        {"{\n\"weight\": }", "line 2, column 11"},
        {std::string(100000, '['), "nested deeper"},
    };
    for (const auto& each : cases) {
        // Parsing happens inside the callback too, since some of these errors arise there and
        // others only when the value is turned into a Gun.
        EXPECT_THAT(ErrorOf([&] { FromValue<Gun>(Value::FromJson(each.first)); }), HasSubstr(each.second));
    }
}

}  // namespace
}  // namespace tessera
