#include "game/core/Content.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "game/core/DataAssets.h"
#include "game/core/EnumNames.h"

namespace game {

std::vector<Icon> Content::mIcons;
std::string Content::MaterialGrayscale;
std::string Content::DefaultMaterialUI;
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

std::string MaterialPath(std::string_view name) {
    const std::string path = "Materials/" + std::string(name);
    return engine::Engine::get().resources().exists(path) ? path : std::string();
}

void FilterShop(std::vector<const game::ItemData*>& shop, bool game::ItemData::*visible) {
    shop.clear();
    for (const game::ItemData* item : Content::ItemData)
        if (item->*visible) shop.push_back(item);
}

}  // namespace

void Content::Init() {
    auto& resources = engine::Engine::get().resources();

    mIcons.clear();
    for (const std::string& path : resources.list("Icons", {".png"}))
        mIcons.push_back(Icon{std::filesystem::path(path).filename().string(), path});

    MaterialGrayscale = MaterialPath("UIGrayscale");
    DefaultMaterialUI = MaterialPath("DefaultUI");

    ItemData.clear();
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
    MaterialGrayscale.clear();
    DefaultMaterialUI.clear();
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

const Icon* Content::GetIcon(std::string_view name) {
    for (const Icon& icon : mIcons)
        if (icon.name == name) return &icon;
    engine::Log::warning("Icon: " + std::string(name) + " not founded");
    return nullptr;
}

const engine::Json* Content::GetObject(std::string_view name) {
    const engine::Json* object = engine::Engine::get().resources().json("Objects/" + std::string(name));
    if (object == nullptr || !object->is_object()) {
        engine::Log::warning("Object: " + std::string(name) + " not founded");
        return nullptr;
    }
    return object;
}

std::optional<std::string> Content::GetMaterial(std::string_view name) {
    std::string path = MaterialPath(name);
    if (path.empty()) {
        engine::Log::warning("Material: " + std::string(name) + " not founded");
        return std::nullopt;
    }
    return path;
}

std::optional<std::string> Content::GetAudio(std::string_view name) {
    std::string path = "Audio/" + std::string(name);
    if (!engine::Engine::get().resources().exists(path)) return std::nullopt;
    return path;
}

const ItemData* Content::GetItemData(ItemType type) {
    for (const game::ItemData* item : ItemData)
        if (item->Type == type) return item;
    engine::Log::info("Can't find item type: " + EnumName(type) + " in item data");
    return nullptr;
}

const ItemCombinationData* Content::GetCombinationItem(ItemType type) {
    for (const ItemCombinationDataList* list : {CombinationsAlchemy, CombinationsCrafting}) {
        if (list == nullptr) continue;
        for (const ItemCombinationData& c : list->List)
            if (c.Recipe == type) return &c;
    }
    engine::Log::info("Can't find item type: " + EnumName(type) + " in combination item data");
    return nullptr;
}

}  // namespace game
