/*
 * Checks the JSON writer and reader of level data against exact texts and exact error messages.
 * Small structs describe their fields to the type system, the writer walks those descriptions, and
 * the reader fills the same fields by name. The lamp object adds a polymorphic slot, where type
 * hints decide whether the proxy's class survives the trip. The later tests cover what is refused:
 * nesting that is too deep, malformed text, bad hints and numbers that do not fit.
 */
#include "game/leveldata/level_data_json.h"

#include "engine/host/local_time.h"
#include "game/core/ranges.h"
#include "game/leveldata/game_object_proxy.h"
#include "tests/game/leveldata/test_proxies.h"
#include "tests/support/scene_test.h"

namespace tessera {
namespace {

using testing::HasSubstr;

constexpr LevelDataOptions kHints = LevelDataOptions::TypeHinting;

/// A record as a newer or older writer might have left it: optional parts, a date, a range.
struct Logbook {
    // An absent value is written as null and not left out of the text.
    std::optional<std::string> title;
    // The earliest date serves as the default and is written as 01/01/0001 00:00:00, month first.
    LocalTime stamp{1, 1, 1, 0, 0, 0};
    FloatRange spread{0.5f, 2};
    std::optional<std::vector<GameObjectProxy>> objects;
    int entries = 0;

    // The order of the Field calls is the order of members in the written text, so moving one
    // changes the expected strings below. The names are also what the reader looks for, with case
    // counting.
    static void Describe(Type<Logbook>& type) {
        type.Field("title", &Logbook::title)
            .Field("stamp", &Logbook::stamp)
            .Field("spread", &Logbook::spread)
            .Field("objects", &Logbook::objects)
            .Field("entries", &Logbook::entries);
    }
};

/// Numbers of every width and kind that level data holds.
struct Survey {
    // The defaults count up from 1, so a field that keeps its default is easily told from its
    // neighbours in a failure.
    float height = 1;
    double seconds = 2;
    int count = 3;
    Vec3 spot{4, 5, 6};
    // A cell is not filled on top of this default when it is read: text that gives only x leaves y
    // at 0, not at 8.
    Int2 cell{7, 8};
    Int3 block{9, 10, 11};

    static void Describe(Type<Survey>& type) {
        type.Field("height", &Survey::height)
            .Field("seconds", &Survey::seconds)
            .Field("count", &Survey::count)
            .Field("spot", &Survey::spot)
            .Field("cell", &Survey::cell)
            .Field("block", &Survey::block);
    }
};

/// Nests as deep as it is made.
struct Chain {
    // Each link owns the next and a null ends the chain. One link is one object in the text, so
    // the number of links is the nesting depth.
    Shared<Chain> next;
    static void Describe(Type<Chain>& type) { type.Field("next", &Chain::next); }
};

// Gives an object with two components: MeshFilter at index 0 with no proxy, and Lantern at index 1
// with one. Tests below reach for index 1, so the order must hold.
GameObjectProxy LampObject() {
    auto lantern = std::make_shared<LanternProxy>();
    // 0.1 has no exact binary form, so this value shows whether the digits of a float survive
    // writing and reading.
    lantern->range = 0.1f;
    lantern->glow = Lantern::Glow::Pulse;
    GameObjectProxy lamp({lantern});
    lamp.name = "Lamp";
    // The constructor takes proxies only, so a component without one has to be put in by hand.
    // Default details are written as ignored with a null proxy.
    lamp.components->insert(lamp.components->begin(), ComponentDetails());
    lamp.components->front().name = "MeshFilter";
    return lamp;
}

// A float is widened to double before it is written. That is why 0.1f becomes 0.10000000149011612,
// with seventeen digits, while the double 0.1 stays 0.1. Whole numbers get a trailing .0 so that
// they remain floating point in the text, and large or very small magnitudes turn to an exponent:
// 123456789012345.0 is still written out, 1e15 is not.
TEST(LevelDataJsonTest, FloatsAreWrittenExactlyWithFifteenOrSeventeenDigits) {
    EXPECT_EQ(WriteLevelData(std::vector<float>{1, 0.1f, -0.9f, 37.5f, 100, 0, 1e-6f, 3e15f, 123456.789f}),
              "[1.0,0.10000000149011612,-0.89999997615814209,37.5,100.0,0.0,9.9999999747524271E-07,"
              "3.000000028082176E+15,123456.7890625]");
    EXPECT_EQ(WriteLevelData(std::vector<double>{0.1, 1e-5, 1e15, 123456789012345.0, 2.5e-300}),
              "[0.1,0.00001,1E+15,123456789012345.0,2.5E-300]");
}

TEST(LevelDataJsonTest, ValueTypesAreObjectsWithNamedMembers) {
    MarkerProxy marker;
    marker.position = {1, 2, 3};
    // The label mixes what needs escaping: quotes, a two-byte character, a line break, the delete
    // character and a four-byte character. The output is pure ASCII, so the last one, U+1F525, has
    // to be split into the surrogate pair d83d and dd25.
    marker.label = "gate \"\xc3\xa9\"\n\x7f\xf0\x9f\x94\xa5";
    EXPECT_EQ(WriteLevelData(marker),
              R"({"position":{"x":1.0,"y":2.0,"z":3.0},"rotation":{"x":0.0,"y":0.0,"z":0.0,"w":1.0},)"
              R"("label":"gate \"\u00e9\"\n\u007f\ud83d\udd25","weights":[],"model":{"guid":null}})");

    const Logbook book;
    EXPECT_EQ(WriteLevelData(book), R"({"title":null,"stamp":"01/01/0001 00:00:00","spread":{"Min":0.5,"Max":2.0},)"
                                    R"("objects":null,"entries":0})");
    // The lower-case min is an unknown member and is skipped, so the lower end of the range keeps
    // 0.5 while Max becomes 4. Members missing from the text leave their fields as they were.
    Logbook read = ReadLevelData<Logbook>(R"({"stamp": "12/31/2026 23:59:58", "spread": {"Max": 4, "min": 9}})");
    EXPECT_EQ(read.stamp, (LocalTime{2026, 12, 31, 23, 59, 58}));
    EXPECT_EQ(read.spread.max, 4);
    EXPECT_EQ(read.spread.min, 0.5f) << "members are spelt as written";
}

// The slot is declared as the base ComponentProxy, so only there is the value wrapped with its
// class name. The object itself and its prefabDetails are exactly of their declared types and
// carry no wrapper, even with hints on. The enum is written as its number.
TEST(LevelDataJsonTest, AProxyInASlotCarriesItsClassAndAnIgnoredOneIsNull) {
    const std::string text = WriteLevelData(LampObject(), kHints);
    EXPECT_EQ(text,
              R"({"name":"Lamp","prefabDetails":{"hasPrefab":false,"guid":null,"assetPath":null},)"
              R"("components":[{"name":"MeshFilter","ignored":true,"proxy":null},{"name":"Lantern","ignored":false,)"
              R"("proxy":{"__type__":"LanternProxy","__value__":{"range":0.10000000149011612,)"
              R"("color":{"r":1.0,"g":1.0,"b":1.0,"a":1.0},"glow":2,"lit":false}}}]})");
}

// Two separate reads share no proxies, so their being equal shows that comparison goes by value.
// Comparing the text as well catches a difference that Equals would overlook.
TEST(LevelDataJsonTest, WritingReadingAndWritingAgainGivesTheSameText) {
    for (const LevelDataOptions options : {kHints, kHints | LevelDataOptions::PrettyPrinting}) {
        const std::string text = WriteLevelData(LampObject(), options);
        const auto first = ReadLevelData<GameObjectProxy>(text, options);
        const auto second = ReadLevelData<GameObjectProxy>(text, options);
        EXPECT_TRUE(first.Equals(&second));
        const GameObjectProxy original = LampObject();
        EXPECT_TRUE(first.Equals(&original));
        EXPECT_EQ(WriteLevelData(first, options), text);
    }
}

// Without hints the reader knows only the declared type of the slot. It makes a plain
// ComponentProxy and skips range, color and the rest as unknown members, so the settings are lost
// without an error.
TEST(LevelDataJsonTest, WithoutHintsAProxyComesBackEmpty) {
    const std::string text = WriteLevelData(LampObject());
    EXPECT_THAT(text, HasSubstr(R"("proxy":{"range":0.10000000149011612,)"));
    const auto read = ReadLevelData<GameObjectProxy>(text);
    const Shared<ComponentProxy>& proxy = read.components->at(1).proxy;
    // The class name is asked through this pointer next, so a null one must end the test here.
    ASSERT_TRUE(proxy);
    EXPECT_EQ(proxy->className(), "ComponentProxy");
    // Read with hints, a plain object is no hint either.
    EXPECT_EQ(ReadLevelData<GameObjectProxy>(text, kHints).components->at(1).proxy->className(), "ComponentProxy");
}

// A name is padded to the longest name written so far in the same object, not to the longest
// overall. After hasPrefab, with nine letters, guid gets five spaces. After prefabDetails, with
// thirteen, components gets three. The leading name gets none, since nothing longer came before
// it, and the members of the outer record never get shorter, so none of them is padded.
TEST(LevelDataJsonTest, PrettyTextIndentsAndLinesUpMemberNames) {
    const Logbook book{.title = "Ok", .objects = std::vector<GameObjectProxy>(1)};
    EXPECT_EQ(WriteLevelData(book, LevelDataOptions::PrettyPrinting), R"({
    "title": "Ok",
    "stamp": "01/01/0001 00:00:00",
    "spread": {
        "Min": 0.5,
        "Max": 2.0
    },
    "objects": [
        {
            "name": "uninitialized",
            "prefabDetails": {
                "hasPrefab": false,
                "guid"     : null,
                "assetPath": null
            },
            "components"   : null
        }
    ],
    "entries": 0
})");
}

// Skipping has to swallow a whole nested value, such as the object with an array under added, and
// carry on with the next member. It works inside value types too, where v is dropped and y is
// still read.
TEST(LevelDataJsonTest, UnknownMembersAndTheReferencePathAreSkipped) {
    const auto marker = ReadLevelData<MarkerProxy>(
        R"({"added": {"deep": [1]}, "model": {"guid": "", "path": "Assets/x"}, "position": {"y": 2, "v": 1}})");
    EXPECT_EQ(marker.model.guid, "");
    EXPECT_EQ(marker.position, Vec3(0, 2, 0));
}

// The limit counts objects from the outermost one. A chain of 100 is written and read back, a
// chain of 101 is refused by the writer, and the reader refuses the 100-level text once it is
// wrapped in one more object.
TEST(LevelDataJsonTest, AHundredLevelsAreWrittenAndReadAndNoMore) {
    const auto chain = [](int links) {
        Chain top;
        Chain* link = &top;
        // Starts at 1 because the top is already the first link: for 100 links the loop adds 99.
        // The inner assignment gives the new link to its owner before the raw pointer moves on to
        // it.
        for (int i = 1; i < links; ++i) link = (link->next = std::make_shared<Chain>()).get();
        return top;
    };
    const std::string text = WriteLevelData(chain(100));
    EXPECT_EQ(WriteLevelData(ReadLevelData<Chain>(text)), text);
    EXPECT_EQ(ErrorOf([&] { WriteLevelData(chain(101)); }),
              "Max allowed object depth reached while trying to export from type Chain");
    EXPECT_THAT(ErrorOf([&] { ReadLevelData<Chain>(R"({"next":)" + text + "}"); }), HasSubstr("deeper than 100"));
}

TEST(LevelDataJsonTest, ABadTextIsRefusedWithItsReason) {
    // Puts a proxy text into the slot of the only component, so a path in an error begins with
    // components[0].
    const auto slot = [](std::string_view proxy) {
        return fmt::format(R"({{"name": "Lamp", "components": [{{"name": "Lantern", "proxy": {}}}]}})", proxy);
    };
    // Each reason is a part of the message and not all of it. The path names the members as the
    // maintainer sees them, so components[0].proxy.range does not mention the hint wrapper in
    // between. A hint must name a known class that fits the slot, followed by __value__ and
    // nothing more, and the rows break these rules one at a time.
    const std::pair<std::string, std::string> cases[] = {
        {"{\"name\": \"Lamp\",", "unexpected end of input"},
        {"{\"name\": Lamp}", "syntax error"},
        {slot(R"({"__type__": "LanternProxy", "__value__": {"range": "far"}})"),
         "components[0].proxy.range: Can't assign value 'far' (type text) to type float"},
        {slot(R"({"__type__": "LanternProxy", "__value__": {"glow": 1.5e30}})"), "to type Lantern::Glow"},
        {slot(R"({"__type__": "LanternProxy", "__value__": {"color": [1, 0, 0]}})"),
         "Type Color can't act as an array"},
        {slot(R"({"__type__": "LanternProxy", "__value__": {"lit": null}})"),
         "Can't assign null to an instance of type bool"},
        {slot(R"({"__type__": "TorchProxy", "__value__": {}})"), "Type hinting names no known class: TorchProxy"},
        {slot(R"({"__type__": "PrefabDetails", "__value__": {}})"),
         "Type hinting names PrefabDetails, which cannot stand for ComponentProxy"},
        {slot(R"({"__type__": "LanternProxy", "__values__": {}})"),
         R"(Expected "__value__" property for type hinting but instead got "__values__")"},
        {slot(R"({"__type__": "LanternProxy"})"),
         R"(Expected "__value__" property for type hinting but instead got "")"},
        {slot(R"({"__type__": "LanternProxy", "__value__": {}, "more": 1})"),
         "Invalid type hinting object, has too many properties: more..."},
        {R"({"prefabDetails": {"__type__": "GameObjectProxy", "__value__": {}}})", "cannot stand for PrefabDetails"},
        {R"({"components": {"name": "Lamp"}})", "Can't assign value"},
        {R"([1, 2])", "Type GameObjectProxy can't act as an array"},
    };
    for (const auto& [text, reason] : cases) {
        EXPECT_THAT(ErrorOf([&] { ReadLevelData<GameObjectProxy>(text, kHints); }), HasSubstr(reason)) << text;
    }
    // A date has to exist and be in the written layout, so 30 February and a year-first date both
    // fail. The number 4294967296 is two to the power of 32, which would become 0 if it were cut
    // down to 32 bits.
    const std::pair<std::string, std::string> logbooks[] = {
        {R"({"stamp": "02/30/2026 10:00:00"})", "stamp: Can't assign value '02/30/2026 10:00:00' (type text)"},
        {R"({"stamp": "2026-02-03T10:00:00"})", "to type LocalTime"},
        {R"({"entries": 4294967296})", "Can't assign value '4294967296' (type integer) to type int"},
        {R"({"spread": {"Min": true}})", "spread.Min: Can't assign value 'true' (type boolean) to type float"},
    };
    for (const auto& [text, reason] : logbooks) {
        EXPECT_THAT(ErrorOf([&] { ReadLevelData<Logbook>(text); }), HasSubstr(reason)) << text;
    }
}

TEST(LevelDataJsonTest, ANumberIsConvertedToItsMembersTypeOrRefusedWhenItCannotBeHeld) {
    // A number is first held at full width and then checked against its member. A value of 1e300
    // is a valid double but too big for a float, and 3.5e38 lies just past the largest float,
    // about 3.4028e38. Only 1e400 fails earlier, in parsing, because no double holds it. Members
    // of vectors and cells follow the same checks and add their letter to the path.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"height": 1e300})", "height: Can't assign value '1e+300' (type number) to type float"},
        {R"({"height": -3.5e38})", "to type float"},
        {R"({"seconds": 1e400})", "number overflow"},
        {R"({"spot": {"y": 1e39}})", "spot.y: Can't assign value '1e+39' (type number) to type float"},
        {R"({"spot": {"z": "up"}})", "spot.z: Can't assign value 'up' (type text) to type float"},
        {R"({"block": {"z": 2.5e9}})", "block.z: Can't assign value '2500000000.0' (type number) to type int"},
        {R"({"block": {"y": 4294967296}})", "block.y: Can't assign value '4294967296' (type integer) to type int"},
        {R"({"cell": {"y": true}})", "cell.y: Can't assign value 'true' (type boolean) to type int"},
        {R"({"count": 1e300})", "count: Can't assign value '1e+300' (type number) to type int"},
    };
    for (const auto& [text, reason] : cases) {
        EXPECT_THAT(ErrorOf([&] { ReadLevelData<Survey>(text); }), HasSubstr(reason)) << text;
    }
    // What a float and a cell hold at their widest still reads.
    const Survey widest =
        ReadLevelData<Survey>(R"({"height": 3.4028234663852886e38, "seconds": 1e300, "cell": {"x": -2147483648.0}})");
    EXPECT_EQ(widest.height, std::numeric_limits<float>::max());
    EXPECT_EQ(widest.seconds, 1e300);
    EXPECT_EQ(widest.cell, Int2(std::numeric_limits<int>::min(), 0)) << "a member left out is nought";

    // A fraction goes to the nearest whole number, a half to the even one, in a member and in a cell alike.
    const Survey rounded = ReadLevelData<Survey>(
        R"({"count": 2.5, "cell": {"x": 1.5, "y": -2.5}, "block": {"x": 3.49, "y": 2147483647.4, "z": -0.5}})");
    EXPECT_EQ(rounded.count, 2);
    EXPECT_EQ(rounded.cell, Int2(2, -2));
    EXPECT_EQ(rounded.block, Int3(3, std::numeric_limits<int>::max(), 0));
}

}  // namespace
}  // namespace tessera
