// The game's texts: the three built-in tables (complete, consistent, the quoted English texts
// exact), switching languages, placeholder filling and the warnings of failed lookups.
#include "game/core/text/Language.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/EnumNames.h"
#include "game/player/Player.h"
#include "GameTestSupport.h"

namespace {

using game::Language;
using game::LanguageEntry;
using game::TranslateState;
using K = TranslateState;
using Type = Language::Type;

// The per-language checks loop over this list, so a language added to the enumeration is checked
// only once it is added here too. Count is left out because it is the number of languages and has
// no table.
constexpr Type kLanguages[] = {Type::EN, Type::PL, Type::DE};

// Gives short labels for failure messages and for the records the listener test compares. A value
// outside the three languages becomes "?" so that a failing check can still print something.
std::string languageName(Type type) {
    switch (type) {
        case Type::EN: return "EN";
        case Type::PL: return "PL";
        case Type::DE: return "DE";
        default: return "?";
    }
}

// Counts matches that do not overlap, because the search goes on behind the end of the last match.
// The part must not be empty: an empty part matches where it stands and moves the position by
// zero, so the loop would not end.
int occurrences(std::string_view text, std::string_view part) {
    int n = 0;
    for (auto pos = text.find(part); pos != std::string_view::npos; pos = text.find(part, pos + part.size())) ++n;
    return n;
}

// Walks the text one character at a time: the lead byte gives the length, and the bytes after it
// must be continuation bytes. It checks this byte structure only, not which code points the bytes
// spell. An empty text passes.
bool isValidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        // Plain char may be signed, and a byte of 0x80 or more would then be negative and spoil
        // the comparison and shifts below.
        const auto c = static_cast<unsigned char>(text[i]);
        // The high bits of the lead byte give the length. For 0xC5 0x82, 0xC5 >> 5 is 0x6, so the
        // length is 2, and 0x82 >> 6 is 0x2, a proper continuation. A continuation byte in lead
        // position, such as 0x82, fits none of the patterns and gives 0.
        const std::size_t length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        // Length 0 has to be refused here, or i would stop advancing. The second test catches a
        // character cut off at the end of the text and keeps text[i + k] below within bounds.
        if (length == 0 || i + length > text.size()) return false;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) >> 6) != 0x2) return false;
        i += length;
    }
    return true;
}

// Returns the run of spaces at the end as a view into the argument, which has to outlive it.
// "Recruitment required: " gives one space and "Shop" gives an empty view. A text that is empty or
// made of spaces only comes back whole.
std::string_view trailingSpace(std::string_view text) {
    const auto end = text.find_last_not_of(' ');
    return end == std::string_view::npos ? text : text.substr(end + 1);
}

// Every named text key, in numeric order.
std::vector<TranslateState> allKeys() {
    std::vector<TranslateState> keys;
    for (const auto& entry : EnumEntries(TranslateState{})) keys.push_back(entry.value);
    return keys;
}

// Works in two passes: the first collects the tables and checks each entry by itself, the second
// walks the named keys and measures each language against the English text. Both passes are
// needed, since a missing entry shows up only from the side of the keys.
TEST(LanguageTables, EveryShownKeyHasATextInEachLanguageWithTheSamePlaceholdersAndEnding) {
    std::map<Type, std::map<TranslateState, std::string_view>> tables;
    for (Type language : kLanguages) {
        for (const LanguageEntry& entry : Language::BuiltInTable(language)) {
            const auto name = languageName(language) + " " + game::EnumName(entry.key);
            // The second pass visits named keys only, so an entry under an unnamed number would go
            // unnoticed without this check.
            EXPECT_TRUE(game::IsNamedValue(entry.key)) << name << ": not a text key";
            // emplace refuses a key that is already there and keeps the first text, so a repeated
            // key is reported here and the second pass compares the first of its texts.
            EXPECT_TRUE(tables[language].emplace(entry.key, entry.text).second) << name << ": listed twice";
            EXPECT_TRUE(isValidUtf8(entry.text)) << name;
        }
    }

    for (TranslateState key : allKeys()) {
        const auto keyName = game::EnumName(key);
        // A textless key must be missing from all three tables. An entry for it is a failure as
        // well, so IsTextless and the tables cannot drift apart in either direction.
        if (Language::IsTextless(key)) {
            for (Type language : kLanguages)
                EXPECT_FALSE(tables[language].contains(key)) << languageName(language) << " " << keyName;
            continue;
        }
        // This has to stop the test, because operator[] on the next line would insert an empty
        // text for a missing key and the comparisons after it would run against nothing.
        ASSERT_TRUE(tables[Type::EN].contains(key)) << "EN " << keyName << " has no text";
        const std::string_view english = tables[Type::EN][key];
        for (Type language : kLanguages) {
            const auto name = languageName(language) + " " + keyName;
            ASSERT_TRUE(tables[language].contains(key)) << name << " has no text";
            const std::string_view text = tables[language][key];
            EXPECT_FALSE(text.empty()) << name;
            // Only the number of placeholders has to agree, not their place, so a translation may
            // change the word order. For MissionEnemiesLevel that means one (X1) and one (X2) in
            // each language.
            EXPECT_EQ(occurrences(text, "(X1)"), occurrences(english, "(X1)")) << name << ": " << text;
            EXPECT_EQ(occurrences(text, "(X2)"), occurrences(english, "(X2)")) << name << ": " << text;
            // "Mission Completed: " ends in one space, so its translations must end in exactly one
            // space too. The quotes in the message make a difference in spaces visible.
            EXPECT_EQ(trailingSpace(text), trailingSpace(english)) << name << ": \"" << text << "\"";
            // Takes the last character that is not a space, so "Mission Completed: " yields the
            // colon. A blank English text yields '\0', as there is no character to take.
            const char last = english.find_last_not_of(' ') == std::string_view::npos
                                  ? '\0'
                                  : english[english.find_last_not_of(' ')];
            // The view holds just the four marks and not the literal's terminator, so '\0' is not
            // found and a blank text skips the check. The rule runs one way: a translation may end
            // in a mark that the English text lacks.
            if (std::string_view(".!?:").find(last) != std::string_view::npos) {
                EXPECT_EQ(text[text.find_last_not_of(' ')], last) << name << ": " << text;
            }
        }
    }
}

// Compares the written list with two sources: the answers of IsTextless for the named keys, and
// the list from TextlessKeys. A key that gains or loses its text therefore needs a change to the
// expected list as well.
TEST(LanguageTables, KeysWithoutTextAreOnlyThoseThatNothingShows) {
    // The record default and the keys no screen uses; everything a screen or record shows
    // (the protections, the plant category, every potion name) has a text.
    const std::vector<TranslateState> expected = {
        K::LearnPrice, K::TypePhysical, K::TypeMagical, K::TypeHeal, K::TypeDefensive, K::Reflect,
        K::ReflectInfo, K::MissionDifficulty, K::Easy, K::Medium, K::Hard, K::None};
    std::vector<TranslateState> actual;
    // The keys come in numeric order and vectors compare element by element, so the expected list
    // above has to be kept in numeric order too.
    for (TranslateState key : allKeys())
        if (Language::IsTextless(key)) actual.push_back(key);
    std::vector<TranslateState> listed(Language::TextlessKeys().begin(), Language::TextlessKeys().end());
    // The order in which TextlessKeys lists its entries does not matter, so it is sorted first.
    // Duplicates stay in and make the comparison fail by length.
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(actual, expected);
    EXPECT_EQ(listed, expected);
}

// The view points at a string literal, which lives for the whole program, so the table can be
// constexpr and own nothing.
struct QuotedText {
    TranslateState key;
    std::string_view english;
};

// The English texts the game quotes, exactly as they stand.
constexpr QuotedText kQuotedEnglish[] = {
        {K::Level, "Level"},
        {K::Options, "Options"},
        {K::Inventory, "Inventory"},
        {K::Alchemy, "Alchemy"},
        {K::Price, "Value: (X1)"},
        {K::Rank, "Rank: (X1)"},
        {K::ClassWarrior, "Warrior"},
        {K::ClassRogue, "Rogue"},
        {K::ClassFrostMage, "Ice mage"},
        {K::ClassFireMage, "Fire mage"},
        {K::ClassPaladin, "Paladin"},
        {K::RecruitCost, "Recruitment required: "},
        {K::RecruitText, "Recruit"},
        {K::Shop, "Shop"},
        {K::Hero, "Hero"},
        {K::Heroes, "Heroes"},
        {K::Require, "Requirments:"},
        {K::Experience, "Experience"},
        {K::Statistics, "Statistics"},
        {K::Warehouse, "Deposit"},
        {K::Inactive, "Inactive"},
        {K::QuestionBuy, "Do you really want to buy: (X1)?"},
        {K::InfoMaxUpgrade, "The level of this skill is already at maximum."},
        {K::InfoHuntingLicense, "You need a licence: (X1) which allow you to hunt here."},
        {K::WarningDistance, "You are too close to the enemy to use this ability."},
        {K::MissionLocation, "Location: (X1)"},
        {K::MissionNumber, "Mission (X1)"},
        {K::MissionWaves, "Waves: (X1)"},
        {K::MissionEnemiesCount, "Enemies: (X1)"},
        {K::MissionEnemiesLevel, "Level of enemies: (X1)-(X2)"},
        {K::Forest, "Forest"},
        {K::Desert, "Desert"},
        {K::Buy, "Buy"},
        {K::QuestionLicenceBuy, "Do you really want this licence?"},
        {K::Crafting, "Craft"},
        {K::Kills, "Kills"},
        {K::Damage, "Damage"},
        {K::EndMissionTitle, "Summary"},
        {K::Win, "Victory"},
        {K::AdReward, "Receiving reward! (X1)x"},
        {K::DropChance, "Drop chance"},
        {K::CharacterNeed, "You have to own at least one active hero! Do you want to choose one?"},
        {K::T1, "Welcome in the Dwarven Village my Friend!"},
        {K::T2, "The Orcs has taken everything! You must destroy them and the the fortress on the north!"},
        {K::T3, "Firstly you need to make your equipment and straighten out units."},
        {K::T4, "There is a lots to do. Let's begin!"},
        {K::T5, "Farm is a place where you can plant a seeds and harvest them after."},
        {K::T6, "Plants that have been harvested can be sold or used in alchemy."},
        {K::T7, "Select tradesman to buy some seeds from him."},
        {K::T8, "Great! Now we need to wait when ripen the plant."},
        {K::T9, "Our pumpkin is ready to harvest! You can easy harvest it."},
        {K::T10, "Cool! We can sell our plant. Select the same dwarf from whom you bought the seeds earlier."},
        {K::T11, "Now, drag the pumpkin in the shell window."},
        {K::T12, "Now you know how to earn money in the Dwarven Village. Remember if you want to earn some gold you have to work really hard."},
        {K::T13, "There are some kinds of potions that can be useful on the battle field, although you can sell them easly as well."},
        {K::T14, "To make a potion you have to know the recipe. Talk to tradesmen who is selling the magic books."},
        {K::T15, "Now select Cauldron where you can mix potion up."},
        {K::T16, "By selecting recipe you can peek which ingredients are needed to make a potion. Drag the recipe in appropriate place."},
        {K::T17, "This time you get a free ingredients but later you have to get them on your own."},
        {K::T18U, "An anvil can help you with manufacture an equipment for your characters."},
        {K::T18, "Double tap on the item or drag the given ingredients in 4 empty boxes."},
        {K::T19, "It is about time to recruit your first dwarf! You can control him during the fight with enemy."},
        {K::T20, "Congratulations! You have recruited your first hero. Set him as active. Thanks to this you can change the character who with you want to use."},
        {K::T21, "Your warrior is ready to fight! Character who is selected is shown near by statute."},
        {K::T22, "Now select your warrior."},
        {K::T23, "This place allow you to train your dwarf. You can buy him training to improve his fight abilities."},
        {K::T24, "Here is a place where you can check equipment and  statistics of your hero."},
        {K::T25, "You almost fully trained! You only lack fighting skills. Let's go to world map then."},
        {K::T26, "This is the map of the land which you are fighting for. Orcs have taken almost the whole continent, all the way to the fortress in the north. It's time to take back our lands."},
        {K::T27, "You can switch between map modes. Missions are the main thread. In the hunt mode, you can acquire various valuable resources."},
        {K::T28, "Now you can switch the mode. You will learn how to fight in the hunting mode."},
        {K::T29, "Let's hunt for an available enemy. If you want to fight in the other ones you will have to buy a license."},
        {K::T30, "Here you can see what items you can get from this enemy and what is their chance to drop."},
        {K::T31, "You can also choose the number of enemies for a single hunt. Up to 20."},
        {K::T32, "Watch out! Your enemy is coming!"},
        {K::T33, "These are character skills that you can use. You can click on the enemy that you want to attack or use the attacking skill of the nearest target right away."},
        {K::T34, "You are wounded! Remember about the potions that you can use during the fight. Use the previously prepared mixture to heal yourself."},
        {K::T35, "That's all you should know about! Take the looted items with you and get back our winter dwarven fortress! Good luck warrior!"},
        {K::MagicImmune, "Magic resistance"},
        {K::PhysicImmune, "Physical resistance"},
        {K::MissionRequire, "Mission Completed: "},
        {K::SkillW1, "Deals additional + (X1) to total physical damage."},
        {K::SkillW2, "Adds the hero (X1)% chance to dodge next hit."},
        {K::SkillW3, "Charges the opponent with (X1)% of the total physical damage."},
        {K::SkillR1, "Moves a hero and deals blows of strenght (X1)% of total physical damage."},
        {K::SkillFR1, "Deals additional + (X1) to total magic damage."},
        {K::SkillFR2, "Turns the hero into an ice cube and absorbing damage from the enemy and regenerating mana by (X1)%."},
        {K::SkillFR3, "A wave that freezes enemes in range. Inflicts (X1)% of total magic damage."},
        {K::SkillFI1, "Inflicts fiery damage with a power(X1) % of total magic damage."},
        {K::SkillFI3, "Summons a powerful meteorite dealing + (X1) damage of total magic damage."},
        {K::SkillP1, "Strong attack dealing (X1)% of total physical damage."},
        {K::SkillP3, "Regenerates the hero's total life by (X1)%."},
        {K::Immune, "Resistance"},
        {K::TooLowLevel, "Level of hero is too low to use this item."},
        {K::InvalidItemClassGroup, "The item is unsuitable for this class."},
        {K::ExitGameQuestion, "Are you sure you want to leave?"},
        {K::AdQuestion, "Do you want to see the advertisement and get +4 additional diamonds?"},
        {K::SellAllQuestion, "Do you want to sell all items?"},
        {K::RecruitQuestion, "Do you want to recruit this dwarf?"},
        {K::InventoryIsFull, "Inventory is full."},
        {K::Cook, "Cook"},
        {K::Craft, "Create"},
        {K::SellItemInfo, "Drag here the items that you want to sell."},
        {K::MissionFailedInfo, "You lost!"},
        {K::CreateCongrats, "Congratulations! You created an item!"},
        {K::IceMap, "Ice map"},
        {K::RogueSleep, "Chop"},
};

// Reads the built-in English table directly, so the result does not depend on the language set at
// the moment and the test needs no fixture.
TEST(LanguageTables, QuotedEnglishTextsStandAsTheyAre) {
    for (const QuotedText& quoted : kQuotedEnglish) {
        const auto text = Language::BuiltInText(Type::EN, quoted.key);
        // Stops before the dereference below, because reading an empty optional is undefined.
        ASSERT_TRUE(text.has_value()) << game::EnumName(quoted.key);
        // The comparison is exact to the byte: the double space in T24 and the space at the end of
        // RecruitCost count. Changing one of these English texts means changing the quoted table
        // with it.
        EXPECT_EQ(*text, quoted.english) << game::EnumName(quoted.key);
    }
}

// The current language and the player's choice are shared by the whole process. The fixture starts
// its tests in English with an empty log and puts the player's choice back at the end, so the
// tests do not depend on their order.
class LanguageTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Must come before Set, which overwrites the player's choice with its argument.
        savedChoice = game::Player::Instance().LanguageType;
        Language::Set(Type::EN);
        // Set writes a log line of its own. Clearing after it lets the tests count from zero, such
        // as the three "Language changed." lines of the listener test.
        log.clear();
    }
    void TearDown() override {
        // Count is none of the three languages, so English or German does not stay selected for
        // the next test by accident. The saved choice is written back after this call because Set
        // also stores a choice.
        Language::Set(Type::Count);
        game::Player::Instance().LanguageType = savedChoice;
    }

    // Counts the Warning level only, so the Info line that a language switch writes does not
    // disturb a check for zero warnings.
    int warnings() const { return log.count(engine::LogLevel::Warning); }

    gametest::LogCapture log;
    // EN is only a starting value; SetUp replaces it with the player's real choice before a test
    // body runs.
    Type savedChoice = Type::EN;
};

// Takes the English texts first, then compares them with the lookups after switching to German and
// again after switching back.
TEST_F(LanguageTest, SwitchingToGermanAndBackChangesEveryLookedUpText) {
    // Holds copies as std::string, so the English texts remain available for comparison after the
    // switch to German.
    std::map<TranslateState, std::string> english;
    // Textless keys are skipped because looking one up logs a warning, which would break the zero
    // check at the end.
    for (TranslateState key : allKeys())
        if (!Language::IsTextless(key)) english[key] = Language::GetString(key);

    Language::Set(Type::DE);
    EXPECT_EQ(Language::Current(), Type::DE);
    // A fixed German text ties the test to real content. The loop below only compares the lookup
    // with the built-in table and would not notice if both were wrong in the same way.
    EXPECT_EQ(Language::GetString(K::Level), "Charakterstufe");
    for (const auto& [key, text] : english) {
        const std::string german = Language::GetString(key);
        EXPECT_EQ(Language::BuiltInText(Type::DE, key), std::optional<std::string_view>(german))
            << game::EnumName(key);
        // This demands that German differs from English for every key with a text. A new key whose
        // word is the same in both languages fails here even though its table entry is correct.
        EXPECT_NE(german, text) << game::EnumName(key) << " reads the same in German";
    }

    Language::Set(Type::EN);
    EXPECT_EQ(Language::GetString(K::Level), "Level");
    for (const auto& [key, text] : english) EXPECT_EQ(Language::GetString(key), text) << game::EnumName(key);
    EXPECT_EQ(warnings(), 0);
}

// Fixes the order of steps inside Set by what the listeners see: the new table is in place when
// they run, and the log line is written only after them.
TEST_F(LanguageTest, SetFillsTheTableRunsListenersKeepsTheChoiceAndLogs) {
    std::vector<std::string> seen;
    // Looking up a text inside the listener shows that the table is already filled: after Set(PL)
    // it reads the Polish "Tak".
    const int first = Language::AddChangedListener([&](Type type) {
        seen.push_back("first " + languageName(type) + " " + Language::GetString(K::Yes));
    });
    // Records how many log lines exist while the listener runs. It sees 0 during the first switch
    // and 1 during the second, so the line for the current switch is not written yet.
    const int second = Language::AddChangedListener([&](Type type) {
        seen.push_back("second " + languageName(type) + " " + std::to_string(log.count("Language changed.")));
    });

    Language::Set(Type::PL);
    EXPECT_EQ(game::Player::Instance().LanguageType, Type::PL);
    Language::RemoveChangedListener(first);
    Language::Set(Type::DE);
    // Both listeners hold references to locals of this test, and TearDown calls Set after those
    // are gone, so both must be removed before the test ends.
    Language::RemoveChangedListener(second);
    Language::Set(Type::EN);

    // The two PL records also show that listeners run in the order they were added. "first" is
    // missing for DE because it was removed before, and EN leaves no record because no listener of
    // this test is left.
    EXPECT_EQ(seen, (std::vector<std::string>{"first PL Tak", "second PL 0", "second DE 1"}));
    EXPECT_EQ(game::Player::Instance().LanguageType, Type::EN);
    // One line for each of the three Set calls here, including the last one without these
    // listeners. The line from SetUp was cleared.
    EXPECT_EQ(log.count("Language changed."), 3);
    EXPECT_TRUE(log.has(engine::LogLevel::Info, "Language changed."));
}

// Uses 7, a value outside the enumeration's languages. Set accepts it, and lookups then give empty
// texts and a warning rather than keeping the English ones.
TEST_F(LanguageTest, UnknownLanguageLeavesTheTableEmpty) {
    Language::Set(static_cast<Type>(7));
    // Drops what Set itself logged, so the warning checked below must come from the lookup that
    // follows.
    log.clear();
    EXPECT_EQ(Language::GetString(K::Level), "");
    EXPECT_FALSE(Language::Has(K::Yes));
    EXPECT_TRUE(log.has(engine::LogLevel::Warning, "Can't find language state: Level"));
    EXPECT_TRUE(Language::BuiltInTable(static_cast<Type>(7)).empty());
}

TEST_F(LanguageTest, FailedLookupsWarnNamingTheKeysAndYieldNothing) {
    struct Case {
        std::string_view what;
        std::string result;
        std::string_view warning;
    };
    // Elements in a braced list are evaluated from left to right, so the lookups run in the order
    // written and line i of the log belongs to case i. A lookup with two keys gives one warning
    // naming both, even if only one lacks a text: "Price or None". A key without a name is shown
    // by its number, such as 296.
    const Case cases[] = {
        {"no key", Language::GetString(K::None), "Can't find language state: None"},
        {"no text on purpose", Language::GetString(K::TypeMagical), "Can't find language state: TypeMagical"},
        {"key then missing value key", Language::GetString(K::Price, K::None),
         "Can't find language state: Price or None"},
        {"missing key then value key", Language::GetString(K::Easy, K::Gold),
         "Can't find language state: Easy or Gold"},
        {"with text", Language::GetString(K::None, "Pumpkin"), "Can't find language state: None"},
        {"with number", Language::GetString(K::Hard, 3), "Can't find language state: Hard"},
        {"with two values", Language::GetString(K::Medium, 3, "x"), "Can't find language state: Medium"},
        {"not a named key", Language::GetString(static_cast<TranslateState>(296)),
         "Can't find language state: 296"},
        {"beyond every key", Language::GetString(static_cast<TranslateState>(5000)),
         "Can't find language state: 5000"},
    };
    // Proves one log line per lookup, no more and no fewer. It has to stop the test on a mismatch
    // because the loop indexes both lists with the same i.
    ASSERT_EQ(log.lines.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(cases[i].result, "") << cases[i].what;
        EXPECT_EQ(log.lines[i].first, engine::LogLevel::Warning) << cases[i].what;
        EXPECT_EQ(log.lines[i].second, cases[i].warning) << cases[i].what;
    }
}

TEST_F(LanguageTest, LookupsFillThePlaceholders) {
    struct Case {
        std::string_view what;
        std::string result;
        std::string_view expected;
    };
    // The values are formatted without padding: 12.5f gives "12.5" and 3.0 gives "3". In the last
    // case "(X1)-(X2)" first becomes "(X2)-(X2)", and the second value then fills both places,
    // giving "7-7". A value without a matching placeholder is dropped.
    const Case cases[] = {
        {"two numbers", Language::GetString(K::MissionEnemiesLevel, 3, 5), "Level of enemies: 3-5"},
        {"text value", Language::GetString(K::QuestionBuy, std::string("Pumpkin Seeds")),
         "Do you really want to buy: Pumpkin Seeds?"},
        {"text literal", Language::GetString(K::InfoHuntingLicense, "PlagueHunter"),
         "You need a licence: PlagueHunter which allow you to hunt here."},
        {"key value", Language::GetString(K::Price, K::Gold), "Value: Gold Bar"},
        {"integer", Language::GetString(K::MissionNumber, 12), "Mission 12"},
        {"negative integer", Language::GetString(K::Rank, -1), "Rank: -1"},
        {"unsigned integer", Language::GetString(K::AdReward, 4u), "Receiving reward! 4x"},
        {"fraction", Language::GetString(K::MissionWaves, 12.5f), "Waves: 12.5"},
        {"whole fraction", Language::GetString(K::MissionWaves, 3.0), "Waves: 3"},
        {"no placeholder", Language::GetString(K::InventoryIsFull, 5), "Inventory is full."},
        {"second value only where (X2) is", Language::GetString(K::MissionWaves, 1, 2), "Waves: 1"},
        {"first value carrying (X2)", Language::GetString(K::MissionEnemiesLevel, "(X2)", 7),
         "Level of enemies: 7-7"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.result, c.expected) << c.what;

    // The cases above already hold their finished English strings, so the switch affects only the
    // lookups that follow.
    Language::Set(Type::DE);
    EXPECT_EQ(Language::GetString(K::MissionEnemiesLevel, 3, 5), "Stufe der Gegner: 3-5");
    // A key passed as the value is looked up in the current language as well: the same call gave
    // "Value: Gold Bar" in English.
    EXPECT_EQ(Language::GetString(K::Price, K::Gold), "Wert: Goldbarren");
    // Also shows that a value left over, as with InventoryIsFull and 5, is not treated as a failed
    // lookup.
    EXPECT_EQ(warnings(), 0);
}

// Tests the filling by itself, without tables or a current language. (X1) is filled through the
// whole text before (X2), which is why a (X2) brought in by the first value is still replaced. The
// placeholders must match exactly: "(X 1)", "(x1)" and "X1" stay as they are.
TEST(TextPlaceholders, EveryOccurrenceIsReplacedOnceInOrder) {
    struct Case {
        std::string_view text, x1, x2, expected;
    };
    const Case cases[] = {
        {"(X1) and (X1)", "a", "b", "a and a"},
        {"(X2)/(X1)/(X2)", "a", "b", "b/a/b"},
        {"nothing to fill", "a", "b", "nothing to fill"},
        {"(X1)", "(X1)(X1)", "b", "(X1)(X1)"},  // inserted text is not filled again
        {"(X1)", "<(X2)>", "b", "<b>"},         // but (X2) coming in with the first value is
        {"(X1)(X1)", "", "b", ""},
        {"(X 1) (x1) X1", "a", "b", "(X 1) (x1) X1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(game::fillPlaceholders(std::string(c.text), c.x1, c.x2), c.expected) << c.text;
    // Without a second value, (X2) stays in the text instead of being removed.
    EXPECT_EQ(game::fillPlaceholders("(X1)+(X2)", "a"), "a+(X2)");
}

// A group of two classes gives both names joined by a comma and a space. None and a number outside
// the enumeration, here 42, both give the literal text "NULL" rather than an empty string.
TEST_F(LanguageTest, ClassGroupNames) {
    using G = game::HeroClassUseItemGroupType;
    const std::pair<G, std::string_view> cases[] = {
        {G::Warrior, "Warrior"},
        {G::Rogue, "Rogue"},
        {G::FrostMage, "Ice mage"},
        {G::FireMage, "Fire mage"},
        {G::Paladin, "Paladin"},
        {G::WarriorAndRogue, "Warrior, Rogue"},
        {G::FrostAndFireMage, "Ice mage, Fire mage"},
        {G::None, "NULL"},
        {static_cast<G>(42), "NULL"},
    };
    for (const auto& [group, expected] : cases) EXPECT_EQ(Language::GetClassGroupName(group), expected) << expected;

    // The names inside a group follow the current language, while the separator stays the same.
    Language::Set(Type::PL);
    EXPECT_EQ(Language::GetClassGroupName(G::FrostAndFireMage), "Mag lodu, Mag ognia");
}

}  // namespace
