/*
 * Loads the game's data and returns a list of readable lines, one for each rule the data breaks;
 * an empty list means no rule was broken. CheckContent starts collecting engine messages, lets a
 * Checker run its checks, adds the loadable-content check and ends with the collected messages.
 * Inside the Checker, the records are first indexed by kind, and the later checks look kinds up in
 * that index and append to one shared list. A check goes on after a finding, so one run shows as
 * many problems as it can. Data that failed to load is reported once and then skipped by the
 * checks that need it.
 */
#include "game/core/ContentCheck.h"

#include <algorithm>
#include <map>
#include <set>
#include <string_view>

#include "engine/core/ContentProblems.h"
#include "engine/core/Engine.h"
#include "game/core/Content.h"
#include "game/core/ContentLoadCheck.h"
#include "game/core/DataAssets.h"
#include "game/core/EnumNames.h"
#include "game/core/HeroData.h"
#include "game/core/text/Language.h"
#include "game/core/SkillData.h"

namespace game {
namespace {

// What a new player starts with (the player record's starting values).
constexpr int kStartGold = 800;

// The languages each shown text must exist in. A language added here also needs a case in
// LanguageName, or the report calls it "?".
constexpr Language::Type kLanguages[] = {Language::Type::EN, Language::Type::PL, Language::Type::DE};

std::string_view LanguageName(Language::Type type) {
    switch (type) {
        case Language::Type::EN: return "English";
        case Language::Type::PL: return "Polish";
        case Language::Type::DE: return "German";
        default: return "?";
    }
}

// Text keys the goods panels show besides the records' own keys: the statistics and
// requirement lines of the preview, the equipment panel and the mission details.
constexpr TranslateState kPanelKeys[] = {
    TranslateState::AttackPower,      TranslateState::MagicPower,     TranslateState::Strength,
    TranslateState::Magic,            TranslateState::Vitality,       TranslateState::HitChance,
    TranslateState::CritChance,       TranslateState::PhysicProtection, TranslateState::FireProtection,
    TranslateState::IceProtection,    TranslateState::Bonus,          TranslateState::Require,
    TranslateState::Level,            TranslateState::Class,          TranslateState::Farming,
    TranslateState::Alchemy,          TranslateState::Crafting,       TranslateState::DropChance,
    TranslateState::Desert,           TranslateState::Forest,         TranslateState::IceMap,
    TranslateState::ClassWarrior,     TranslateState::ClassRogue,     TranslateState::ClassFrostMage,
    TranslateState::ClassFireMage,    TranslateState::ClassPaladin,   TranslateState::InfoHuntingLicense,
};

// Leans on the order of SlotType: the values from Head to Weapon must stay together, with no other
// kind of slot moved between them. Belt lies outside that run and is named on its own.
bool IsEquipmentSlot(SlotType slot) {
    return (slot >= SlotType::Head && slot <= SlotType::Weapon) || slot == SlotType::Belt;
}

bool IsBattleMap(MapType map) { return map == MapType::Desert || map == MapType::Forest || map == MapType::IceMap; }

// Count and None have names in the enum but stand for no goods, so a named value alone is not
// enough.
bool IsGoodsKind(ItemType type) { return IsNamedValue(type) && type != ItemType::Count && type != ItemType::None; }

std::string Name(ItemType type) { return EnumName(type); }

// Meant for a single run: the index and the counts are filled once and never emptied, and run()
// moves the list of problems out.
class Checker {
public:
    std::vector<std::string> run() {
        // The order of the first steps is fixed. Init fills the lists the checks read, and
        // indexItems must come before every check that uses item(), or each kind would seem to
        // have no record.
        Content::Init();
        checkAssetsRead();
        indexItems();
        checkItemTable();
        checkPanelTexts();
        checkSeeds();
        checkShops();
        checkRecipes("Alchemy", Content::CombinationsAlchemy, SlotType::AlchemyRecipe, SlotType::Alchemy,
                     &ItemData::VisibleInAlchemyShop);
        checkRecipes("Crafting", Content::CombinationsCrafting, SlotType::CraftRecipe, SlotType::Craft,
                     &ItemData::VisibleInCraftShop);
        checkRecipeItemsHaveOneCombination();
        checkLesson();
        checkPotionsAndEquipment();
        checkDrops();
        checkHunting();
        checkMissions();
        checkMissionRamp();
        checkIconsAndTemplates();
        return std::move(problems_);
    }

private:
    void problem(std::string line) { problems_.push_back(std::move(line)); }

    // Null means that the kind has no record. checkItemTable already reports that for goods kinds,
    // so several callers pass over a null in silence.
    const ItemData* item(ItemType type) const {
        auto it = items_.find(type);
        return it == items_.end() ? nullptr : it->second;
    }

    // A text key shown to the player must name a key with a text in every language.
    void checkText(const std::string& where, TranslateState key) {
        // The three tests run from coarse to fine and the first two return, so one key gives at
        // most one line, and the languages are only asked about a real key.
        if (key == TranslateState::None) {
            problem("Texts: " + where + " has no text key");
            return;
        }
        if (!IsNamedValue(key)) {
            problem("Texts: " + where + " uses " + EnumName(key) + ", which is not a text key");
            return;
        }
        // Gathers all the languages without a text into one line. With Polish and German lacking,
        // it ends in "Polish, German"; a text that exists but is empty counts as lacking.
        std::string missing;
        for (Language::Type language : kLanguages) {
            auto text = Language::BuiltInText(language, key);
            if (!text || text->empty()) missing += (missing.empty() ? "" : ", ") + std::string(LanguageName(language));
        }
        if (!missing.empty()) problem("Texts: " + where + " (" + EnumName(key) + ") has no text in " + missing);
    }

    // Every file under a data folder must be readable: a broken one is skipped by the registry.
    template <class T>
    void checkFolderRead(std::string_view folder) {
        // The folder is listed afresh instead of reading the registry's lists, since a file the
        // registry skipped leaves no trace there. An empty folder is a problem of its own.
        const auto paths = engine::Engine::get().resources().list(folder, {".json"});
        if (paths.empty()) problem("Assets: no data files under " + std::string(folder));
        for (const std::string& path : paths)
            if (DataAssets<T>::Load(path) == nullptr) problem("Assets: " + path + " cannot be read (see the log)");
    }

    void checkAssetsRead() {
        checkFolderRead<ItemDataList>("Data/Items");
        checkFolderRead<SingleMissionData>("Data/Missions");
        // A null pointer alone does not say why the data is absent. Asking for the path tells a
        // file that exists but would not load from one that is not there.
        auto single = [this](const void* loaded, std::string_view path) {
            if (loaded != nullptr) return;
            const bool exists = engine::Engine::get().resources().exists(path);
            problem("Assets: " + std::string(path) + (exists ? " cannot be read (see the log)" : " is missing"));
        };
        single(Content::DropData, "Data/DropData");
        single(Content::HuntingData, "Data/HuntingData");
        single(Content::CombinationsAlchemy, "Data/CombinationAlchemy");
        single(Content::CombinationsCrafting, "Data/CombinationCrafting");
    }

    void indexItems() {
        for (const ItemData* record : Content::ItemData) {
            // Counts each record, while emplace below leaves an existing entry alone. Two records
            // of one kind thus give a count of 2 and an index entry for the first, and
            // checkItemTable reports the second.
            ++recordCount_[record->Type];
            items_.emplace(record->Type, record);  // the first record of a kind is the one the game finds
        }
    }

    void checkItemTable() {
        // Goes from the records to the enum and finds stray kinds; the loop after it goes from the
        // enum to the records and finds missing and doubled ones. Neither direction would find
        // both.
        for (const auto& [type, count] : recordCount_)
            if (!IsGoodsKind(type)) problem("Items: a record has the kind " + EnumName(type) + ", which is no goods kind");
        for (const auto& entry : EnumEntries(ItemType{})) {
            if (!IsGoodsKind(entry.value)) continue;
            const int count = recordCount_.count(entry.value) ? recordCount_.at(entry.value) : 0;
            if (count == 0) problem("Items: no record for " + std::string(entry.name));
            if (count > 1)
                problem("Items: " + std::string(entry.name) + " has " + std::to_string(count) +
                        " records (only the first one is used)");
        }
        // Works on the index, so of a doubled kind only the first record has its texts and prices
        // checked. Stray kinds were reported above and are left out.
        for (const auto& [type, record] : items_) {
            if (!IsGoodsKind(type)) continue;
            checkText(Name(type) + " Name", record->Name);
            checkText(Name(type) + " TypeName", record->TypeName);
            checkText(Name(type) + " Use", record->Use);
            if (record->PriceGold < 0 || record->PriceDiamonds < 0) problem("Items: " + Name(type) + " has a negative price");
        }
    }

    void checkPanelTexts() {
        for (TranslateState key : kPanelKeys) checkText("the panel line " + EnumName(key), key);
    }

    void checkSeeds() {
        constexpr std::string_view kSuffix = "Seeds";
        for (const auto& [type, record] : items_) {
            const std::string name = Name(type);
            // The name must be longer than the suffix, so that something is left to name the crop:
            // PumpkinSeeds has 12 letters, 5 go, and Pumpkin remains.
            if (name.size() <= kSuffix.size() || !name.ends_with(kSuffix)) continue;
            const std::string where = "Seeds: " + name;
            if (record->TypeName != TranslateState::TypeSeeds) problem(where + " must have the category TypeSeeds");
            if (record->Use != TranslateState::FarmingUse) problem(where + " must have the usage text FarmingUse");
            if (!record->Usable || !record->Stackable) problem(where + " must be usable and stackable");
            if (!record->VisibleInFarmShop) problem(where + " must be sold by the seed trader");
            const std::string cropName = name.substr(0, name.size() - kSuffix.size());
            // The crop is tied to its seeds by name alone. A name that is no item kind and a kind
            // without a record both end in a null cropRecord and the same message.
            const auto crop = EnumFromName<ItemType>(cropName);
            const ItemData* cropRecord = crop ? item(*crop) : nullptr;
            if (cropRecord == nullptr) {
                problem(where + " grows " + cropName + ", which has no record");
                // The price tests below read the crop's record, so a seed without one must stop
                // here.
                continue;
            }
            if (!cropRecord->Stackable || cropRecord->PriceGold <= 0)
                problem("Seeds: the crop " + cropName + " must be stackable and sell for gold");
            // Equal prices are a problem too, since growing must bring a gain: with seeds at 10
            // gold, a crop at 10 is reported and one at 11 passes.
            if (cropRecord->PriceGold <= record->PriceGold)
                problem("Seeds: " + cropName + " sells for " + std::to_string(cropRecord->PriceGold) +
                        ", no more than its seeds cost (" + std::to_string(record->PriceGold) + ")");
        }
    }

    // Requirements rise along a shop's list; the goods card offers Buy only for usable goods.
    void checkShops() {
        // Compares each row with the one before it, so equal requirements are fine and a list of
        // one row has nothing to compare. Rows are counted from 1 in the message: for 0, 10, 5 the
        // fall is reported at row 3.
        auto rising = [this](const std::vector<const ItemData*>& shop, int ItemData::*field, std::string_view what) {
            for (std::size_t i = 1; i < shop.size(); ++i)
                if (shop[i]->*field < shop[i - 1]->*field)
                    problem("Shops: " + std::string(what) + " requirement falls along the list at row " +
                            std::to_string(i + 1) + " (" + Name(shop[i]->Type) + ")");
        };
        rising(Content::ShopFarming, &ItemData::ReqFarming, "the seed trader's farming");
        rising(Content::ShopAlchemy, &ItemData::ReqAlchemy, "the alchemist's alchemy");
        rising(Content::ShopCrafting, &ItemData::ReqCrafting, "the crafting trader's crafting");
        if (!Content::ShopFarming.empty() && Content::ShopFarming.back()->ReqFarming < 80)
            problem("Shops: the seed trader's last seeds should need farming of 80 or more");

        // Recipes are exempt from the usable rule, and whether a good is a recipe is decided by
        // the combination lists, not by its slot.
        for (const auto* shop : {&Content::ShopItems, &Content::ShopFarming, &Content::ShopAlchemy, &Content::ShopCrafting})
            for (const ItemData* record : *shop)
                if (!isRecipe(record->Type) && !record->Usable)
                    problem("Shops: " + Name(record->Type) + " is offered but not usable, so its card has no Buy button");

        // A missing diamond record is not repeated here, because checkItemTable has already named
        // it.
        const ItemData* diamond = item(ItemType::DiamondPlayer);
        if (diamond != nullptr && (!diamond->VisibleInItemShop || !diamond->Stackable))
            problem("Shops: DiamondPlayer must be sold by the item trader and stackable (bought through the count dialog)");
    }

    // Searches both stations' lists from the start at each call. A list that did not load counts
    // as empty, so its recipes are then taken for ordinary goods.
    bool isRecipe(ItemType type) const {
        for (const ItemCombinationDataList* list : {Content::CombinationsAlchemy, Content::CombinationsCrafting})
            if (list != nullptr)
                for (const ItemCombinationData& c : list->List)
                    if (c.Recipe == type) return true;
        return false;
    }

    // One set of rules for both stations; the caller passes the slots and, as a member pointer,
    // the shop flag that differ between them. A list that did not load was reported by
    // checkAssetsRead.
    void checkRecipes(std::string_view station, const ItemCombinationDataList* list, SlotType recipeSlot,
                      SlotType ingredientSlot, bool ItemData::*shopFlag) {
        if (list == nullptr) return;
        const std::string where = std::string(station) + ": ";
        for (const ItemCombinationData& c : list->List) {
            const std::string recipe = Name(c.Recipe);
            const ItemData* record = item(c.Recipe);
            if (record == nullptr) {
                problem(where + "the recipe " + recipe + " has no item record");
            } else {
                if (record->Slot != recipeSlot)
                    problem(where + "the recipe " + recipe + " must have the slot type " + EnumName(recipeSlot));
                if (!(record->*shopFlag)) problem(where + "the recipe " + recipe + " is not sold at its station's trader");
                if (record->Stackable) problem(where + "the recipe " + recipe + " must not be stackable");
            }
            // A wrong number of ingredients does not end the check: the ones that are listed are
            // still examined, and so is the result.
            if (c.CombinationItem.size() != 4)
                problem(where + recipe + " lists " + std::to_string(c.CombinationItem.size()) +
                        " ingredients; a combination needs exactly 4");
            // A missing record is tested before the slot, as the slot is read from that record. An
            // ingredient named twice is checked, and reported, twice.
            for (const CombinationItem& ingredient : c.CombinationItem) {
                const ItemData* part = item(ingredient.Type);
                if (part == nullptr) {
                    problem(where + recipe + " needs " + Name(ingredient.Type) + ", which has no item record");
                } else if (part->Slot != ingredientSlot) {
                    problem(where + recipe + " needs " + Name(ingredient.Type) + ", which does not fit the " +
                            EnumName(ingredientSlot) + " slots");
                }
            }
            if (item(c.ResultItem) == nullptr)
                problem(where + recipe + " makes " + Name(c.ResultItem) + ", which has no item record");
        }
    }

    void checkRecipeItemsHaveOneCombination() {
        // Counts over both lists together, so a recipe with one combination at each station comes
        // to 2 and is reported. GetCombinationItem would find only the alchemy one.
        std::map<ItemType, int> combinations;
        for (const ItemCombinationDataList* list : {Content::CombinationsAlchemy, Content::CombinationsCrafting})
            if (list != nullptr)
                for (const ItemCombinationData& c : list->List) ++combinations[c.Recipe];
        for (const auto& [type, record] : items_) {
            // The name is a second sign beside the slot, so a book that was given the wrong slot
            // is still held to having a combination.
            const bool recipeItem = record->Slot == SlotType::AlchemyRecipe || record->Slot == SlotType::CraftRecipe ||
                                    Name(type).ends_with("Book");
            if (!recipeItem) continue;
            const int count = combinations.count(type) ? combinations.at(type) : 0;
            if (count != 1)
                problem("Recipes: " + Name(type) + " has " + std::to_string(count) + " combinations; it needs exactly one");
        }
    }

    // The rows and the recipe the first-play lesson points at.
    void checkLesson() {
        const auto& farm = Content::ShopFarming;
        // The empty test comes first because the other conditions read row 0. The else branch is
        // reached only when that row really holds the seeds.
        if (farm.empty() || farm[0]->Type != ItemType::PumpkinSeeds) {
            problem("Lesson: the seed trader's first row must be PumpkinSeeds");
        } else if (!farm[0]->Stackable || farm[0]->ReqFarming != 0 || farm[0]->PriceDiamonds != 0) {
            problem("Lesson: PumpkinSeeds must be stackable, with no requirement and no diamond price");
        }

        const auto& alchemy = Content::ShopAlchemy;
        // Index 6 is the seventh row, so the list needs at least 7 entries before it may be read.
        // Adding or moving an alchemy good ahead of the book breaks the lesson.
        if (alchemy.size() < 7 || alchemy[6]->Type != ItemType::SmallHealthPotionBook) {
            problem("Lesson: the alchemist's seventh row must be SmallHealthPotionBook");
        }
        const ItemData* book = item(ItemType::SmallHealthPotionBook);
        const ItemData* seeds = item(ItemType::PumpkinSeeds);
        const ItemData* pumpkin = item(ItemType::Pumpkin);
        if (book != nullptr) {
            // The price sum follows the lesson's steps: buy one packet of seeds, sell one pumpkin,
            // then buy the book. With seeds at 50 and a pumpkin at 80, the book may cost up to 800
            // - 50 + 80 = 830.
            if (book->Stackable || book->ReqAlchemy != 0 || book->PriceDiamonds != 0)
                problem("Lesson: SmallHealthPotionBook must not be stackable and needs no alchemy and no diamonds");
            if (seeds != nullptr && pumpkin != nullptr &&
                book->PriceGold > kStartGold - seeds->PriceGold + pumpkin->PriceGold)
                problem("Lesson: a new player cannot afford SmallHealthPotionBook after selling the first pumpkin");
        }

        // Keeps the first combination of the book, as a later match leaves the pointer alone. The
        // pointer leads into the registry's list and is used only within this check.
        const ItemCombinationData* lesson = nullptr;
        if (Content::CombinationsAlchemy != nullptr)
            for (const ItemCombinationData& c : Content::CombinationsAlchemy->List)
                if (c.Recipe == ItemType::SmallHealthPotionBook) lesson = lesson ? lesson : &c;
        if (lesson == nullptr) {
            problem("Lesson: SmallHealthPotionBook has no alchemy combination");
        } else {
            // A multiset ignores the order of the ingredients but not their number: Heart may
            // stand in any place, while two HealPlant instead of three is a mismatch.
            std::multiset<ItemType> needed;
            for (const CombinationItem& i : lesson->CombinationItem) needed.insert(i.Type);
            const std::multiset<ItemType> expected = {ItemType::HealPlant, ItemType::HealPlant, ItemType::HealPlant,
                                                      ItemType::Heart};
            if (needed != expected || lesson->ResultItem != ItemType::SmallHealthPotion)
                problem("Lesson: SmallHealthPotionBook must combine HealPlant, HealPlant, HealPlant, Heart into "
                        "SmallHealthPotion");
        }
        const ItemData* healPlant = item(ItemType::HealPlant);
        if (healPlant != nullptr && (!healPlant->Stackable || healPlant->Slot != SlotType::Alchemy))
            problem("Lesson: HealPlant must be stackable and fit the Alchemy slots");
        const ItemData* heart = item(ItemType::Heart);
        if (heart != nullptr && heart->Slot != SlotType::Alchemy) problem("Lesson: Heart must fit the Alchemy slots");
    }

    void checkPotionsAndEquipment() {
        // Holds, for each equipment slot met, the piece with the highest level requirement; it is
        // filled along the way and judged after the loop.
        std::map<SlotType, const ItemData*> strongest;
        for (const auto& [type, record] : items_) {
            if (record->TypeName == TranslateState::TypeElixir && (!record->Stackable || !record->Usable))
                problem("Potions: " + Name(type) + " must be stackable and usable");
            if (IsEquipmentSlot(record->Slot)) {
                const std::string where = "Equipment: " + Name(type);
                if (record->Stackable) problem(where + " must not be stackable");
                if (!record->CharacterParameters) problem(where + " must show its statistics (CharacterParameters)");
                if (record->ReqLevel < 1) problem(where + " needs a hero level requirement");
                bool anyStatistic = false;
                // Walks the parameters by number from 0 to IceProtection, so a statistic added
                // after IceProtection would not count until this bound is moved.
                for (int p = 0; p <= static_cast<int>(ParameterType::IceProtection); ++p)
                    anyStatistic = anyStatistic || record->GetParameter(static_cast<ParameterType>(p)) > 0;
                if (!anyStatistic) problem(where + " improves no statistic");
                if (!IsNamedValue(record->HeroUseClassType)) problem(where + " has an unknown class group");
                // The reference points at the slot's own entry, which the map creates as null on
                // first use. At equal levels the piece met first stays, which is the one with the
                // lower item kind.
                const ItemData*& best = strongest[record->Slot];
                if (best == nullptr || record->ReqLevel > best->ReqLevel) best = record;
            }
        }
        for (ItemType potion : {ItemType::SmallHealthPotion, ItemType::LargeHealthPotion}) {
            const ItemData* record = item(potion);
            if (record != nullptr &&
                (record->TypeName != TranslateState::TypeElixir || !record->UsableInFightMode))
                problem("Potions: " + Name(potion) + " must be an elixir usable in a fight");
        }
        // Can only run once all the pieces have been compared, because a later one may still
        // replace the strongest.
        for (const auto& [slot, best] : strongest)
            if (best->VisibleInItemShop)
                problem("Equipment: the strongest " + EnumName(slot) + " piece (" + Name(best->Type) +
                        ") is sold; it should only be forged or found");
    }

    void checkDrops() {
        const DropDataList* drops = Content::DropData;
        if (drops == nullptr) return;
        std::map<EnemyType, int> entries;
        for (const DropData& entry : drops->Data) {
            // Each entry is counted, even one with an invalid kind; such a kind is reported below
            // and is not asked for again by the loop over the enum.
            ++entries[entry.EnemyType];
            const std::string enemy = EnumName(entry.EnemyType);
            if (!IsNamedValue(entry.EnemyType) || entry.EnemyType == EnemyType::None)
                problem("Drops: an entry has the enemy kind " + enemy + ", which is no enemy kind");
            for (const ItemDrop& drop : entry.Items) {
                if (item(drop.ItemType) == nullptr)
                    problem("Drops: " + enemy + " drops " + Name(drop.ItemType) + ", which has no item record");
                // Both ends are allowed: a chance of 0 or of 100 passes, while -1 and 101 are
                // reported.
                if (drop.DropChance < 0 || drop.DropChance > 100)
                    problem("Drops: " + enemy + " drops " + Name(drop.ItemType) + " with a chance of " +
                            std::to_string(drop.DropChance) + "%, outside 0 to 100");
            }
        }
        // The other direction: each real enemy kind needs exactly one entry, so a kind without
        // drops still has to be listed.
        for (const auto& e : EnumEntries(EnemyType{})) {
            if (e.value == EnemyType::None) continue;
            const int count = entries.count(e.value) ? entries.at(e.value) : 0;
            if (count == 0) problem("Drops: no entry for " + std::string(e.name));
            if (count > 1) problem("Drops: " + std::string(e.name) + " has " + std::to_string(count) + " entries");
        }
    }

    void checkHunting() {
        const HuntingDataList* hunting = Content::HuntingData;
        // Leaves before the lesson's rule too, so a file that did not load is not also blamed for
        // a missing Plague hunt.
        if (hunting == nullptr) return;
        std::set<EnemyType> hunted;
        bool lessonHunt = false;
        for (const HuntingData& record : hunting->Data) {
            const std::string kind = EnumName(record.Type);
            if (!IsNamedValue(record.Type) || record.Type == EnemyType::None) {
                problem("Hunting: a record hunts " + kind + ", which is no enemy kind");
                // The kind is unusable, so the rest of its record is not judged and it never
                // enters the set of hunted kinds.
                continue;
            }
            // insert reports whether the kind was new, so a second record of a kind is found in
            // the same step that remembers it.
            if (!hunted.insert(record.Type).second) problem("Hunting: " + kind + " has more than one record");
            if (!IsBattleMap(record.MapType)) problem("Hunting: " + kind + " has no battle map");
            checkText("the hunt of " + kind, record.Description);
            // Dragons are exempt from the licence rules; every other hunted kind needs a known
            // licence with a price above 0.
            if (!IsDragon(record.Type)) {
                if (!IsNamedValue(record.LicenseType)) problem("Hunting: " + kind + " needs an unknown licence");
                if (record.LicensePrice <= 0) problem("Hunting: the licence for " + kind + " needs a price");
            }
            if (record.Type == EnemyType::Plague && record.LicenseType == LicenseType::PlagueHunter) lessonHunt = true;
        }
        // Only dragons must have a record. Another kind may be left out of hunting altogether,
        // apart from Plague, which the lesson needs.
        for (const auto& e : EnumEntries(EnemyType{}))
            if (IsDragon(e.value) && !hunted.count(e.value)) problem("Hunting: no record for " + std::string(e.name));
        if (!lessonHunt) problem("Lesson: Plague must be huntable with the PlagueHunter licence a new player owns");
    }

    void checkMissions() {
        const auto& missions = Content::MissionData;
        if (missions.empty()) problem("Missions: there are none");
        for (std::size_t i = 0; i < missions.size(); ++i) {
            const SingleMissionData& m = *missions[i];
            const std::string where = "Missions: mission " + std::to_string(i);
            // The ID must equal the place in load order. With the IDs 0, 1, 3 the third mission is
            // reported as mission 2 with the ID 3, and one gap makes each later mission that keeps
            // counting from there fail as well.
            if (m.ID != static_cast<int>(i))
                problem(where + " (in load order) has the ID " + std::to_string(m.ID) +
                        "; IDs must run 0, 1, 2, ... without gaps");
            if (!IsBattleMap(m.Map)) problem(where + " has no battle map");
            if (m.Waves.empty()) problem(where + " has no waves");
            // Messages count missions from 0, to match their IDs, but waves from 1.
            for (std::size_t w = 0; w < m.Waves.size(); ++w) {
                const auto& enemies = m.Waves[w].Enemies;
                if (enemies.empty()) problem(where + ", wave " + std::to_string(w + 1) + " has no enemies");
                for (const MissionEnemy& e : enemies) {
                    if (!IsNamedValue(e.Type) || e.Type == EnemyType::None)
                        problem(where + ", wave " + std::to_string(w + 1) + " fields " + EnumName(e.Type) +
                                ", which is no enemy kind");
                    if (e.Level < 1) problem(where + ", wave " + std::to_string(w + 1) + " has an enemy below level 1");
                }
            }
        }
    }

    // Goes by the enum name, so a new boss kind must end in "Boss" to count as one in the rules
    // below.
    static bool IsBoss(EnemyType e) { return EnumName(e).ends_with("Boss"); }

    // The first mission suits a new warrior, enemy levels never fall back, and the mission
    // before each recruitment threshold is a boss fight.
    void checkMissionRamp() {
        const auto& missions = Content::MissionData;
        if (missions.empty()) return;
        // Gives the lowest enemy level over all the waves, or -1 for a mission without enemies.
        // Levels 3, 2 and 5 give 2.
        auto lowest = [](const SingleMissionData& m) {
            int level = -1;
            for (const auto& wave : m.Waves)
                for (const MissionEnemy& e : wave.Enemies) level = level < 0 ? e.Level : std::min(level, e.Level);
            return level;
        };
        auto hasBoss = [](const SingleMissionData& m) {
            for (const auto& wave : m.Waves)
                for (const MissionEnemy& e : wave.Enemies)
                    if (IsBoss(e.Type)) return true;
            return false;
        };
        // Starts as true and can only fall, so a first mission without enemies passes here;
        // checkMissions reports the lack of them.
        bool gentle = true;
        for (const auto& wave : missions[0]->Waves)
            for (const MissionEnemy& e : wave.Enemies) gentle = gentle && e.Level <= 2 && !IsBoss(e.Type) && !IsDragon(e.Type);
        if (!gentle) problem("Missions: mission 0 must suit a new warrior (enemies of level 1 or 2, no boss)");
        // Only the weakest enemies of neighbouring missions are compared, and equal levels pass. A
        // mission may therefore hold a stronger enemy than the one after it.
        for (std::size_t i = 1; i < missions.size(); ++i)
            if (lowest(*missions[i]) < lowest(*missions[i - 1]))
                problem("Missions: mission " + std::to_string(i) + " has weaker enemies (level " +
                        std::to_string(lowest(*missions[i])) + ") than mission " + std::to_string(i - 1));

        // The heroes are not among the fields that Content::Init fills, so their data is set up
        // here, before the loop reads it.
        SkillData::Init();
        HeroData::Init();
        for (const HeroData& hero : HeroData::mData) {
            const int needed = hero.BuyReqMissionComplete;
            // A hero with no threshold has no mission before it. Leaving here also keeps needed -
            // 1 from being negative and the cast below from wrapping round.
            if (needed <= 0) continue;
            const std::string name = EnumName(hero.mType);
            // Guards the index in the branch after it: with 5 missions a threshold of 5 reads
            // missions[4], the last one, while 6 is reported instead of read.
            if (static_cast<std::size_t>(needed) > missions.size())
                problem("Missions: " + name + " needs " + std::to_string(needed) + " missions won, but there are only " +
                        std::to_string(missions.size()));
            else if (!hasBoss(*missions[needed - 1]))
                problem("Missions: mission " + std::to_string(needed - 1) + ", the last before " + name +
                        " can be recruited, has no boss");
        }
    }

    // Pictures and enemy templates come in whole sets: once a set has been started, every
    // kind it covers must be in it (an item kind's icon is named exactly like the kind).
    void checkIconsAndTemplates() {
        // The transparent comparison lets the set be searched with the enum's own names, without
        // building a string for each.
        std::set<std::string, std::less<>> icons;
        for (const auto& icon : Content::Icons()) icons.insert(icon->name);
        // With no icons at all the whole part is skipped; a single icon is enough to make one for
        // each goods kind, and for each hunt, required.
        if (!icons.empty()) {
            for (const auto& e : EnumEntries(ItemType{}))
                if (IsGoodsKind(e.value) && !icons.count(e.name)) problem("Icons: no icon for " + std::string(e.name));
            if (Content::HuntingData != nullptr)
                for (const HuntingData& record : Content::HuntingData->Data)
                    if (!icons.count(record.Icon))
                        problem("Icons: the hunt of " + EnumName(record.Type) + " shows the icon \"" + record.Icon +
                                "\", which does not exist");
        }
        auto& resources = engine::Engine::get().resources();
        // One template in the folder makes the templates of all enemy kinds required. The path
        // follows the same rule as the summon's lookup, so a kind that passes here can be found by
        // name there.
        if (!resources.list("Objects/Enemy", {".json"}).empty()) {
            for (const auto& e : EnumEntries(EnemyType{})) {
                const std::string path = "Objects/Enemy/" + std::string(e.name);
                if (e.value != EnemyType::None && !resources.exists(path)) problem("Enemies: no object template " + path);
            }
        }
    }

    std::vector<std::string> problems_;
    // The first record of each kind, borrowed from the data assets and never freed here. The map
    // is sorted by kind, so the checks that walk it report in the same order each time.
    std::map<ItemType, const ItemData*> items_;
    // How many records each kind has, the ones that items_ leaves out included.
    std::map<ItemType, int> recordCount_;
};

}  // namespace

std::vector<std::string> CheckContent() {
    // Must exist before the Checker runs, since the loading happens in there and its messages are
    // to be caught.
    engine::ContentProblems::Collector collector;
    std::vector<std::string> problems = Checker().run();
    CheckLoadableContent(problems);
    // What the engine reported while loading, once each (a file is read once, but a missing
    // template may be asked for twice from the same place).
    std::set<std::string> seen;
    // Only the collected lines are freed of repeats, in the order they first came; the checks' own
    // lines stand before them untouched.
    for (const std::string& line : collector.problems())
        if (seen.insert(line).second) problems.push_back("Content: " + line);
    return problems;
}

}  // namespace game
