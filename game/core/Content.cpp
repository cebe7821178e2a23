/*
 * Fills the static content tables from the resources and answers lookups over them. Init builds
 * the item table first, because the four shop lists are filtered from it, and then loads the
 * hunting, drop, mission and combination data. Icon, item and combination lookups scan those
 * tables and return the first match, so they find nothing before Init has run. Object, material
 * and sound lookups go straight to the resources by path and need no Init. A failed lookup gives
 * null, which callers have to test.
 */
#include "game/core/Content.h"

#include <algorithm>
#include <array>
#include <filesystem>

#include "engine/core/Log.h"
#include "game/core/DataAssets.h"
#include "game/core/EnumNames.h"

namespace game {

std::vector<std::shared_ptr<Icon>> Content::mIcons;
std::shared_ptr<engine::Material> Content::MaterialGrayscale;
std::shared_ptr<engine::Material> Content::DefaultMaterialUI;
std::vector<const ItemData*> Content::ItemData;
std::vector<const ItemData*> Content::ShopItems;
std::vector<const ItemData*> Content::ShopAlchemy;
std::vector<const ItemData*> Content::ShopFarming;
std::vector<const ItemData*> Content::ShopCrafting;
const HuntingDataList* Content::HuntingData = nullptr;
const DropDataList* Content::DropData = nullptr;
std::vector<const SingleMissionData*> Content::MissionData;
const ItemCombinationDataList* Content::CombinationsAlchemy = nullptr;
const ItemCombinationDataList* Content::CombinationsCrafting = nullptr;

namespace {

// One filter serves the four shops: `visible` names the flag to test. Rows keep the order of the
// item table, and an item with several flags appears in several shops.
void FilterShop(std::vector<const game::ItemData*>& shop, bool game::ItemData::*visible) {
    shop.clear();
    for (const game::ItemData* item : Content::ItemData)
        if (item->*visible) shop.push_back(item);
}

}  // namespace

void Content::Init() {
    auto& resources = engine::Engine::get().resources();

    // Init runs more than once in a process, so the lists that are appended to are emptied first;
    // otherwise each run would double them.
    mIcons.clear();
    // A picture that fails to load is left out, so the list holds no null entries.
    for (const std::string& path : resources.list("Icons", {".png"}))
        if (auto sprite = engine::ui::Sprite::load(path)) mIcons.push_back(std::move(sprite));

    MaterialGrayscale = engine::Material::load("Materials/UIGrayscale");
    DefaultMaterialUI = engine::Material::load("Materials/DefaultUI");

    ItemData.clear();
    // The stored addresses point into each list's Data, so they hold only as long as that list is
    // neither changed nor released.
    for (const ItemDataList* list : DataAssets<ItemDataList>::LoadAll("Data/Items"))
        for (const game::ItemData& item : list->Data) ItemData.push_back(&item);

    FilterShop(ShopItems, &game::ItemData::VisibleInItemShop);
    FilterShop(ShopAlchemy, &game::ItemData::VisibleInAlchemyShop);
    FilterShop(ShopFarming, &game::ItemData::VisibleInFarmShop);
    FilterShop(ShopCrafting, &game::ItemData::VisibleInCraftShop);

    HuntingData = DataAssets<HuntingDataList>::Load("Data/HuntingData");
    DropData = DataAssets<DropDataList>::Load("Data/DropData");
    MissionData = DataAssets<SingleMissionData>::LoadAll("Data/Missions");
    CombinationsAlchemy = DataAssets<ItemCombinationDataList>::Load("Data/CombinationAlchemy");
    CombinationsCrafting = DataAssets<ItemCombinationDataList>::Load("Data/CombinationCrafting");
}

void Content::Clear() {
    mIcons.clear();
    MaterialGrayscale.reset();
    DefaultMaterialUI.reset();
    ItemData.clear();
    ShopItems.clear();
    ShopAlchemy.clear();
    ShopFarming.clear();
    ShopCrafting.clear();
    HuntingData = nullptr;
    DropData = nullptr;
    MissionData.clear();
    CombinationsAlchemy = nullptr;
    CombinationsCrafting = nullptr;
}

// The match is exact, including upper and lower case. The sprite is owned by mIcons, so don't keep
// the plain pointer across another Init or Clear.
const Icon* Content::GetIcon(std::string_view name) {
    for (const auto& icon : mIcons)
        if (icon->name == name) return icon.get();
    engine::Log::warning("Icon: " + std::string(name) + " not founded");
    return nullptr;
}

const engine::Json* Content::GetObject(std::string_view name) {
    // Looked up on every hit (numbers, effects, missiles): the path is put together on the
    // stack, so the lookup allocates nothing.
    constexpr std::string_view kFolder = "Objects/";
    // The 128 characters include the 8 of "Objects/", so names of up to 120 characters fit; longer
    // ones take the string branch. No terminator is written, and `path` carries the length
    // instead.
    std::array<char, 128> buffer;
    // Declared outside the branch because `path` may point into it and is still read after the
    // branch has closed.
    std::string longPath;
    std::string_view path;
    if (kFolder.size() + name.size() <= buffer.size()) {
        std::copy(kFolder.begin(), kFolder.end(), buffer.begin());
        std::copy(name.begin(), name.end(), buffer.begin() + kFolder.size());
        path = std::string_view(buffer.data(), kFolder.size() + name.size());
    } else {
        longPath = std::string(kFolder) + std::string(name);
        path = longPath;
    }
    const engine::Json* object = engine::Engine::get().resources().json(path);
    // JSON that is not an object, such as an array or a number, is treated like a missing
    // template, so callers can rely on getting an object.
    if (object == nullptr || !object->is_object()) {
        engine::Log::warning("Object: " + std::string(name) + " not founded");
        return nullptr;
    }
    return object;
}

std::shared_ptr<engine::Material> Content::GetMaterial(std::string_view name) {
    auto material = engine::Material::load("Materials/" + std::string(name));
    if (!material) engine::Log::warning("Material: " + std::string(name) + " not founded");
    return material;
}

std::shared_ptr<engine::SoundClip> Content::GetAudio(std::string_view name) {
    return engine::SoundClip::load("Audio/" + std::string(name));
}

const ItemData* Content::GetItemData(ItemType type) {
    for (const game::ItemData* item : ItemData)
        if (item->Type == type) return item;
    engine::Log::info("Can't find item type: " + EnumName(type) + " in item data");
    return nullptr;
}

const ItemCombinationData* Content::GetCombinationItem(ItemType type) {
    // Either list is null when its file did not load; the other one is still searched.
    for (const ItemCombinationDataList* list : {CombinationsAlchemy, CombinationsCrafting}) {
        if (list == nullptr) continue;
        for (const ItemCombinationData& c : list->List)
            if (c.Recipe == type) return &c;
    }
    engine::Log::info("Can't find item type: " + EnumName(type) + " in combination item data");
    return nullptr;
}

}  // namespace game
