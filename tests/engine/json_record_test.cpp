// Save-text rules: field order, compact form, enums as integers, float forms that read back
// exactly, overwrite reading, the errors that must leave a record untouched, and the reading
// that mends one bad value instead of refusing the whole text.
#include "engine/storage/JsonRecord.h"

#include <bit>
#include <functional>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <random>

namespace {

using engine::fromJsonOverwrite;
using engine::JsonError;
using engine::toJson;

// The save text holds these numbers, not the names, so renumbering an enumerator changes what an
// existing text means: "License":[2,0,1] reads as DeathHunter, PlagueHunter, DemonHunter.
enum class LicenseType : std::int32_t { PlagueHunter = 0, DemonHunter = 1, DeathHunter = 2 };
// The one-byte underlying type sets the accepted range, -128 to 127, whichever values are named.
// So 200 is refused by the strict read, and -200 is mended to -128 although no enumerator has that
// value.
enum class Small : std::int8_t { Low = -3, High = 7 };

// The shape of the player record of a new game.
struct PlayerRecord {
    // The initial values in this record are the expected text of the new player test, so changing
    // one here has to be matched there.
    int Gold = 800;
    int Diamonds = 10;
    int FarmingProcess = 0;
    int Farming = 0;
    int AlchemyProcess = 0;
    int Alchemy = 0;
    int CraftingProcess = 0;
    int Crafting = 0;
    int Mission = 0;
    std::vector<LicenseType> License{LicenseType::PlagueHunter};
    bool AudioEnabled = true;
    bool GoogleServicesEnabled = true;
    int LanguageType = 0;
    int GoblinKills = 0;
    int OrcKills = 0;
    int DeathKills = 0;
    int DragonKills = 0;
    int notSaved = 42;  // not listed below, so never written or read

    // One list of names and members serves both writing and reading. The order of the calls is the
    // order of the fields in the text, so moving a line changes the bytes written, and a member
    // without a line here stays out of the save.
    template <class V>
    void visitFields(V& v) {
        v("Gold", Gold);
        v("Diamonds", Diamonds);
        v("FarmingProcess", FarmingProcess);
        v("Farming", Farming);
        v("AlchemyProcess", AlchemyProcess);
        v("Alchemy", Alchemy);
        v("CraftingProcess", CraftingProcess);
        v("Crafting", Crafting);
        v("Mission", Mission);
        v("License", License);
        v("AudioEnabled", AudioEnabled);
        v("GoogleServicesEnabled", GoogleServicesEnabled);
        v("LanguageType", LanguageType);
        v("GoblinKills", GoblinKills);
        v("OrcKills", OrcKills);
        v("DeathKills", DeathKills);
        v("DragonKills", DragonKills);
    }
};

struct HeroValues {
    int HeroType = 0;
    std::vector<int> SkillLevels;
    bool Bought = false;
    int Level = 1;
    float Experience = 0.0f;
    std::vector<int> Equipment;
    template <class V>
    void visitFields(V& v) {
        v("HeroType", HeroType);
        v("SkillLevels", SkillLevels);
        v("Bought", Bought);
        v("Level", Level);
        v("Experience", Experience);
        v("Equipment", Equipment);
    }
};

struct HeroesSave {
    // Each element is a record with its own visitFields, so lists of records nest to any depth the
    // types describe. An empty list is still written, as [].
    std::vector<HeroValues> HeroesList;
    template <class V>
    void visitFields(V& v) {
        v("HeroesList", HeroesList);
    }
};

struct FarmGround {
    // A default other than 0 lets the reading tests tell an element that started from its defaults
    // from one that was merely zeroed.
    int Type = 1007;
    float Size = 0.0f;
    template <class V>
    void visitFields(V& v) {
        v("Type", Type);
        v("Size", Size);
    }
    // Mixed needs this for its own defaulted comparison, which compares Ground and the elements of
    // Grounds.
    bool operator==(const FarmGround&) const = default;
};

struct Farm {
    std::vector<FarmGround> SerializableFarmGround;
    template <class V>
    void visitFields(V& v) {
        v("SerializableFarmGround", SerializableFarmGround);
    }
};

// A record with one field of every supported kind, for reading tests.
struct Mixed {
    // The defaults are mostly neither zero nor empty, so a field that was wrongly reset shows up
    // as a difference. The repairing tests also quote them in their messages, as in "kept 1",
    // "kept 1.5" and "kept "old"".
    int Count = 1;
    float Size = 1.5f;
    double Precise = 2.25;
    bool Flag = false;
    Small Tiny = Small::Low;
    std::uint8_t Byte = 9;
    std::string Name = "old";
    std::vector<int> Numbers{1, 2, 3};
    FarmGround Ground{16, 0.5f};
    std::vector<FarmGround> Grounds{{16, 0.25f}};
    // This order also decides the order in which repairs are reported: Tiny is visited before
    // Byte, so its repair comes first even when the text has Byte first.
    template <class V>
    void visitFields(V& v) {
        v("Count", Count);
        v("Size", Size);
        v("Precise", Precise);
        v("Flag", Flag);
        v("Tiny", Tiny);
        v("Byte", Byte);
        v("Name", Name);
        v("Numbers", Numbers);
        v("Ground", Ground);
        v("Grounds", Grounds);
    }
    // Compares every member, so the tests that expect an untouched record notice a change in any
    // field.
    bool operator==(const Mixed&) const = default;
};

struct Floats {
    std::vector<float> Values;
    template <class V>
    void visitFields(V& v) {
        v("Values", Values);
    }
};

// Compares the whole text, so a blank, a reordered field or a changed default fails it. The enum
// list with PlagueHunter alone must come out as [0].
TEST(JsonWrite, NewPlayerRecordMatchesTheSaveFormatByteForByte) {
    EXPECT_EQ(toJson(PlayerRecord{}),
              R"({"Gold":800,"Diamonds":10,"FarmingProcess":0,"Farming":0,"AlchemyProcess":0,"Alchemy":0,)"
              R"("CraftingProcess":0,"Crafting":0,"Mission":0,"License":[0],"AudioEnabled":true,)"
              R"("GoogleServicesEnabled":true,"LanguageType":0,"GoblinKills":0,"OrcKills":0,"DeathKills":0,"DragonKills":0})");
}

TEST(JsonWrite, NestedRecordsListsAndFloatsLookLikeTheSaveFiles) {
    HeroesSave heroes;
    heroes.HeroesList.push_back({0, {1, 0, -1}, true, 3, 12.5f, {1007, 1007, 1007, 1007, 1007, 1007, 1007, 1007, 451, 1007}});
    EXPECT_EQ(toJson(heroes),
              R"({"HeroesList":[{"HeroType":0,"SkillLevels":[1,0,-1],"Bought":true,"Level":3,"Experience":12.5,)"
              R"("Equipment":[1007,1007,1007,1007,1007,1007,1007,1007,451,1007]}]})");

    Farm farm;
    farm.SerializableFarmGround = {{16, 0.35f}, {1007, 0.0f}};
    // 0.35f is not exactly 0.35; the text has the shortest digits that give the same float back,
    // not the longer digits of its value widened to double. A zero keeps its ".0".
    EXPECT_EQ(toJson(farm), R"({"SerializableFarmGround":[{"Type":16,"Size":0.35},{"Type":1007,"Size":0.0}]})");

    EXPECT_EQ(toJson(HeroesSave{}), R"({"HeroesList":[]})");
}

TEST(JsonWrite, EnumsAreWrittenAsTheirNumbersAndStringsAreEscaped) {
    Mixed m;
    m.Tiny = Small::Low;
    m.Name = "a\"b\\c\nd\x01 \xc3\xa9";
    const std::string text = toJson(m);
    EXPECT_NE(text.find(R"("Tiny":-3,)"), std::string::npos) << text;
    // The expected text is pasted from raw and ordinary literals because a raw literal would keep
    // \xc3\xa9 as eight plain characters instead of two bytes.
    EXPECT_NE(text.find(R"("Name":"a\"b\\c\nd\u0001 )" "\xc3\xa9" R"(")"), std::string::npos) << text;

    Mixed back;
    back.Name.clear();
    fromJsonOverwrite(text, back);
    EXPECT_EQ(back.Name, m.Name);
}

TEST(JsonWrite, FloatForms) {
    struct Case {
        float value;
        const char* text;
    };
    // Whole values get ".0" so that they still look like floats, and -0.0 keeps its sign. Very
    // small and very large values take an exponent of at least two digits: 1e-5 is still written
    // as 0.00001 but 1e-6 as 1e-06, and 16777216.0 is written out while 1e9 becomes 1e+09.
    const Case cases[] = {
        {12.5f, "12.5"},         {0.35f, "0.35"},           {0.0f, "0.0"},        {-0.0f, "-0.0"},
        {8.0f, "8.0"},           {-9.0f, "-9.0"},           {0.1f, "0.1"},        {1.0f / 3.0f, "0.33333334"},
        {123456.79f, "123456.79"}, {16777216.0f, "16777216.0"}, {1e-5f, "0.00001"}, {1e-6f, "1e-06"},
        {1e9f, "1e+09"},         {-2.5e10f, "-2.5e+10"},    {std::numeric_limits<float>::max(), "3.4028235e+38"},
        {std::numeric_limits<float>::denorm_min(), "1e-45"},
    };
    for (const Case& c : cases) {
        // The inner braces make a list with this one value in it.
        Floats f{{c.value}};
        EXPECT_EQ(toJson(f), std::string(R"({"Values":[)") + c.text + "]}") << c.text;
    }
}

// JSON has no notation for infinity or NaN, so the writer must throw rather than produce a text
// that no reader accepts.
TEST(JsonWrite, NonFiniteFloatsCannotBeWritten) {
    for (float bad : {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                      std::numeric_limits<float>::quiet_NaN()}) {
        EXPECT_THROW(toJson(Floats{{bad}}), JsonError);
    }
}

TEST(JsonRoundTrip, EveryFloatReadsBackToTheSameBits) {
    Floats written;
    // Edge values, then a spread of random finite bit patterns over all magnitudes.
    written.Values = {0.0f, -0.0f, 0.7f, 1.0f, 1e-5f, 9.9999e-6f, 1e9f, 999999936.0f,
                      std::numeric_limits<float>::min(), std::numeric_limits<float>::denorm_min(),
                      std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest()};
    // The fixed seed gives the same values on every run, so a failure can be repeated.
    std::mt19937 generator(7);
    while (written.Values.size() < 200000) {
        const float f = std::bit_cast<float>(static_cast<std::uint32_t>(generator()));
        // A random pattern whose exponent bits are all ones, about one in 256, is an infinity or a
        // NaN and cannot be written. It is skipped, and the loop goes on until the list has 200000
        // values, the edge values included.
        if (std::isfinite(f)) written.Values.push_back(f);
    }
    Floats read;
    fromJsonOverwrite(toJson(written), read);
    // Stops the test on a length mismatch, since the loop below indexes both lists.
    ASSERT_EQ(read.Values.size(), written.Values.size());
    for (std::size_t i = 0; i < written.Values.size(); ++i) {
        // Compares bits because 0.0f == -0.0f is true and would hide a lost sign. The assertion
        // ends the test at the first difference instead of reporting thousands.
        ASSERT_EQ(std::bit_cast<std::uint32_t>(read.Values[i]), std::bit_cast<std::uint32_t>(written.Values[i]))
            << "value " << written.Values[i];
    }
}

TEST(JsonRead, FieldsAbsentFromTheTextKeepTheirValues) {
    PlayerRecord player;
    // These values differ from the defaults of 800, 10 and 42, so a field that was kept can be
    // told from one that was reset.
    player.Gold = 5;
    player.Diamonds = 77;
    player.notSaved = 1;
    fromJsonOverwrite(R"({"Gold":900,"Mission":4,"notSaved":3})", player);
    EXPECT_EQ(player.Gold, 900);
    EXPECT_EQ(player.Mission, 4);
    EXPECT_EQ(player.Diamonds, 77);
    EXPECT_EQ(player.notSaved, 1);  // not a saved field, so the text's value is ignored
    EXPECT_TRUE(player.AudioEnabled);
}

TEST(JsonRead, UnknownNamesAreIgnoredAndTheLastOfARepeatedNameWins) {
    Mixed m;
    // The unknown value is a nested array with an object and a null in it, which has to be skipped
    // as a whole. Count appears as 4 and then 6, and ends as 6.
    fromJsonOverwrite(R"({"Unknown":[1,{"x":null}],"Count":4,"Ground":{"Type":5,"Extra":true},"Count":6})", m);
    EXPECT_EQ(m.Count, 6);
    EXPECT_EQ(m.Ground.Type, 5);
    EXPECT_EQ(m.Ground.Size, 0.5f);  // nested records are overwritten field by field too
}

TEST(JsonRead, ArraysReplaceTheWholeListAndNewElementsStartFromDefaults) {
    Mixed m;
    // Three elements against one in the text: the list must shrink to one, not have its first
    // element overwritten in place.
    m.Grounds = {{16, 0.25f}, {17, 0.75f}, {18, 1.0f}};
    fromJsonOverwrite(R"({"Numbers":[],"Grounds":[{"Size":0.5}]})", m);
    EXPECT_TRUE(m.Numbers.empty());
    ASSERT_EQ(m.Grounds.size(), 1u);
    EXPECT_EQ(m.Grounds[0].Type, 1007);  // the default, not the old first element's 16
    EXPECT_EQ(m.Grounds[0].Size, 0.5f);

    PlayerRecord player;
    fromJsonOverwrite(R"({"License":[2,0,1]})", player);
    EXPECT_EQ(player.License, (std::vector<LicenseType>{LicenseType::DeathHunter, LicenseType::PlagueHunter,
                                                        LicenseType::DemonHunter}));
}

TEST(JsonRead, EveryKindOfFieldRoundTrips) {
    Mixed written;
    // The lowest int is written as a subtraction because 2147483648 alone does not fit an int.
    written.Count = -2147483647 - 1;
    written.Size = 0.35f;
    written.Precise = 0.1;
    written.Flag = true;
    written.Tiny = Small::High;
    written.Byte = 255;
    written.Name = "Zażółć";
    written.Numbers = {7, -8};
    written.Ground = {3, 4.5f};
    written.Grounds = {{1, 0.0f}, {2, 2.0f}};
    Mixed read;
    fromJsonOverwrite(toJson(written), read);
    // Every field was given a value other than its default, so one that is missing from the text
    // or not read back makes this fail.
    EXPECT_EQ(read, written);
}

TEST(JsonRead, NumbersWrittenAsIntegersFillFloatFields) {
    Mixed m;
    fromJsonOverwrite(R"({"Size":8,"Precise":-9})", m);
    EXPECT_EQ(m.Size, 8.0f);
    EXPECT_EQ(m.Precise, -9.0);
}

TEST(JsonRead, BadTextOrWrongTypesThrowAndLeaveTheRecordUntouched) {
    // The first ten are malformed or are not exactly one object. The others parse but do not fit
    // their field, by type or by range: 2147483648 is one above the highest int,
    // 18446744073709551616 is 2 to the power 64 and too large for any 64-bit integer, and 1e39 is
    // beyond the largest float, about 3.4e38.
    const char* cases[] = {
        "",
        "   ",
        "{",
        R"({"Count":})",
        R"({"Count":1,})",
        R"({"Count":1} trailing)",
        "[1,2]",
        "null",
        "17",
        R"({"Count":1}{"Count":2})",
        R"({"Count":"5"})",
        R"({"Count":1.5})",
        R"({"Count":2147483648})",
        R"({"Count":null})",
        R"({"Count":18446744073709551616})",
        R"({"Byte":256})",
        R"({"Byte":-1})",
        R"({"Tiny":200})",
        R"({"Flag":1})",
        R"({"Size":"0.5"})",
        R"({"Size":1e39})",
        R"({"Name":5})",
        R"({"Numbers":{}})",
        R"({"Numbers":[1,"2"]})",
        R"({"Ground":[]})",
        R"({"Grounds":[{"Type":1},{"Type":true}]})",
        "{\"Name\":\"\xff\"}",  // not UTF-8
        // A valid field before a bad one must not be applied either.
        R"({"Count":99,"Numbers":[9],"Flag":"yes"})",
    };
    for (const char* text : cases) {
        Mixed m;
        EXPECT_THROW(fromJsonOverwrite(text, m), JsonError) << text;
        EXPECT_EQ(m, Mixed{}) << text;
    }
}

// The parser stops at a NUL as if the text ended there; a save with a second record hidden
// behind one must not load.
TEST(JsonRead, ANulAnywhereIsRefused) {
    using namespace std::string_literals;
    // The s suffix keeps the length of each literal; built from a plain pointer, a string would
    // end at its first NUL and the test would lose its point. The NUL stands between two records,
    // after one, inside a name and alone.
    for (const std::string& text : {R"({"Count":5})"s + '\0' + R"({"Count":999999})", R"({"Count":5})"s + '\0',
                                    R"({"Name":"a)"s + '\0' + R"(b"})", "\0"s}) {
        Mixed m;
        EXPECT_THROW(fromJsonOverwrite(text, m), JsonError) << text.size();
        EXPECT_EQ(m, Mixed{});
    }
}

TEST(JsonRead, ErrorsNameTheFieldThatIsWrong) {
    HeroesSave heroes;
    try {
        // The first element is good, so the path in the message must count from zero and point at
        // the second one.
        fromJsonOverwrite(R"({"HeroesList":[{"Level":2},{"Level":"x"}]})", heroes);
        // Reached only when nothing was thrown. FAIL records the failure and returns, so the
        // handler below does not take it for the expected error.
        FAIL() << "no error";
    } catch (const JsonError& e) {
        EXPECT_NE(std::string(e.what()).find("HeroesList[1].Level"), std::string::npos) << e.what();
    }
}

TEST(JsonRead, DeeplyNestedTextIsRefusedWithoutCrashing) {
    // The brackets balance, so the depth is not a syntax error. A reader that called itself once
    // per bracket without a limit could run out of stack here, which would end the whole test
    // program.
    const std::string text = "{\"Numbers\":" + std::string(100000, '[') + std::string(100000, ']') + "}";
    Mixed m;
    EXPECT_THROW(fromJsonOverwrite(text, m), JsonError);
    EXPECT_EQ(m, Mixed{});
}

// One bad value in a save mends that field alone: a whole number beyond the field's range
// takes the nearest bound, a value of the wrong type leaves the field as it was, an array
// element its default; each is named, and the rest of the text is read.
TEST(JsonRepairingRead, OneBadValueMendsItsFieldAndTheRestIsRead) {
    struct Case {
        const char* text;
        std::function<void(Mixed&)> expect;  // what the read makes of a default record
        // Each as "field: what was done", in the order the record visits its fields; empty when
        // the text needed no mending.
        std::vector<std::string> repairs;
    };
    constexpr float kFloatMax = std::numeric_limits<float>::max();
    // Several of these texts are refused outright by the strict read above. 779.0 counts as whole
    // and needs no repair, while 1.5 is not rounded. 1e-50 lies below the smallest float, so it
    // becomes 0 and is reported. For a list element, "kept" refers to the fresh element's default:
    // 0 in Numbers, and Type 1007 with Size 0 in Grounds.
    const std::vector<Case> cases = {
        {R"({"Count":"5","Name":"new"})", [](Mixed& m) { m.Name = "new"; }, {"Count: the text \"5\" is not a whole number; kept 1"}},
        {R"({"Count":1.5})", [](Mixed&) {}, {"Count: the number 1.5 is not a whole number; kept 1"}},
        {R"({"Count":null})", [](Mixed&) {}, {"Count: null is not a whole number; kept 1"}},
        {R"({"Count":779.0})", [](Mixed& m) { m.Count = 779; }, {}},
        {R"({"Count":2147483648})", [](Mixed& m) { m.Count = 2147483647; },
         {"Count: the integer 2147483648 is above what the field holds; set to 2147483647"}},
        {R"({"Count":-2147483649})", [](Mixed& m) { m.Count = -2147483647 - 1; },
         {"Count: the integer -2147483649 is below what the field holds; set to -2147483648"}},
        {R"({"Count":1e30})", [](Mixed& m) { m.Count = 2147483647; }, {"Count: the number 1e30 is above what the field holds; set to 2147483647"}},
        {R"({"Count":18446744073709551616})", [](Mixed& m) { m.Count = 2147483647; },
         {"Count: the number 18446744073709551616 is above what the field holds; set to 2147483647"}},
        {R"({"Byte":256,"Tiny":-200})", [](Mixed& m) { m.Byte = 255; m.Tiny = static_cast<Small>(-128); },
         {"Tiny: the integer -200 is below what the field holds; set to -128", "Byte: the integer 256 is above what the field holds; set to 255"}},
        {R"({"Flag":1})", [](Mixed&) {}, {"Flag: the integer 1 is not true or false; kept false"}},
        {R"({"Size":"0.5"})", [](Mixed&) {}, {"Size: the text \"0.5\" is not a number; kept 1.5"}},
        {R"({"Size":1e39})", [&](Mixed& m) { m.Size = kFloatMax; }, {"Size: the number 1e39 is beyond what the field holds; set to 3.4028235e+38"}},
        {R"({"Size":-1e39})", [&](Mixed& m) { m.Size = -kFloatMax; }, {"Size: the number -1e39 is beyond what the field holds; set to -3.4028235e+38"}},
        {R"({"Size":1e-50})", [](Mixed& m) { m.Size = 0; }, {"Size: the number 1e-50 is too small for what the field holds; set to 0.0"}},
        {R"({"Name":5})", [](Mixed&) {}, {"Name: the integer 5 is not a text; kept \"old\""}},
        {R"({"Numbers":{}})", [](Mixed&) {}, {"Numbers: an object is not an array; kept as it was"}},
        {R"({"Numbers":[1,"2",3]})", [](Mixed& m) { m.Numbers = {1, 0, 3}; }, {"Numbers[1]: the text \"2\" is not a whole number; kept 0"}},
        {R"({"Ground":[]})", [](Mixed&) {}, {"Ground: an array is not an object; kept as it was"}},
        {R"({"Grounds":[{"Type":1},{"Type":true}]})", [](Mixed& m) { m.Grounds = {{1, 0.0f}, {1007, 0.0f}}; },
         {"Grounds[1].Type: true is not a whole number; kept 1007"}},
        {R"({"Grounds":[5,{"Size":0.5}]})", [](Mixed& m) { m.Grounds = {{1007, 0.0f}, {1007, 0.5f}}; },
         {"Grounds[0]: the integer 5 is not an object; kept as it was"}},
        {R"({"Count":99,"Numbers":[9],"Flag":"yes"})", [](Mixed& m) { m.Count = 99; m.Numbers = {9}; },
         {"Flag: the text \"yes\" is not true or false; kept false"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Both start as default records, so applying the expected changes to one gives the whole
        // result, including the fields that must not change.
        Mixed read, expected;
        c.expect(expected);
        std::vector<std::string> repairs;
        // The read runs once, before the first pass of the loop, and fills the record even when
        // the list of repairs is empty.
        for (const engine::JsonRepair& repair : engine::fromJsonRepairing(c.text, read)) repairs.push_back(repair.field + ": " + repair.what);
        EXPECT_EQ(repairs, c.repairs);
        EXPECT_EQ(read, expected);
    }
}

// What is not JSON, not an object, or none of the record's fields is not the record at all.
TEST(JsonRepairingRead, TextThatIsNotTheRecordStillThrowsAndLeavesItUntouched) {
    // The last two are valid objects, but with no known field there is nothing to show that the
    // text is this record. Trailing text is refused although the Count before it could be read.
    for (const char* text : {"", "{", R"({"Count":1} trailing)", "[1,2]", "null", "17", "{}", R"({"IsActive":false})"}) {
        Mixed m;
        // 5 is neither the default nor the 1 in one of the texts, so both a reset and a partly
        // applied read would show.
        m.Count = 5;
        EXPECT_THROW(engine::fromJsonRepairing(text, m), JsonError) << text;
        EXPECT_EQ(m.Count, 5) << text;
    }
}

}  // namespace
