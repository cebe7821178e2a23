// The content registry: icons, the UI materials and the authored data assets, loaded on every
// village entry by Init, and by-name and by-kind lookups over them. Everything is static and
// process-wide (reached as Content::ItemData, Content::GetItemData(...)). The records belong
// to the data assets (see DataAssets.h); the lists here only point at them, and the shop lists
// share the item table's records.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Json.h"
#include "game/core/DropData.h"
#include "game/core/HuntingData.h"
#include "game/core/ItemCombinationData.h"
#include "game/core/ItemData.h"
#include "game/core/SingleMissionData.h"
#include "engine/audio/SoundClip.h"
#include "engine/render/Material.h"
#include "engine/ui/Sprite.h"

namespace game {

// The icon set's pictures are interface sprites ("Pumpkin" at "Icons/Pumpkin").
using Icon = engine::ui::Sprite;

class Content {
public:
    // Rebuilds every field below from the resources, in the order they are declared.
    static void Init();

    static std::shared_ptr<engine::Material> MaterialGrayscale;  // "Materials/UIGrayscale", or null
    static std::shared_ptr<engine::Material> DefaultMaterialUI;  // "Materials/DefaultUI", or null
    static std::vector<const game::ItemData*> ItemData;  // every item list under "Data/Items", concatenated
    static std::vector<const game::ItemData*> ShopItems;
    static std::vector<const game::ItemData*> ShopAlchemy;
    static std::vector<const game::ItemData*> ShopFarming;
    static std::vector<const game::ItemData*> ShopCrafting;
    static const HuntingDataList* HuntingData;  // "Data/HuntingData", or nullptr
    static const DropDataList* DropData;        // "Data/DropData", or nullptr
    static std::vector<const SingleMissionData*> MissionData;  // "Data/Missions/*", in path order
    static const ItemCombinationDataList* CombinationsAlchemy;   // "Data/CombinationAlchemy"
    static const ItemCombinationDataList* CombinationsCrafting;  // "Data/CombinationCrafting"

    // The resource at `path` as a T, or nullptr.
    template <class T>
    static std::shared_ptr<T> Get(std::string_view path) {
        return engine::Engine::get().resources().load<T>(path);
    }

    // The icon named exactly `name`; warns "Icon: <name> not founded" when there is none.
    static const Icon* GetIcon(std::string_view name);
    // The object template "Objects/<name>"; warns "Object: <name> not founded" when missing.
    static const engine::Json* GetObject(std::string_view name);
    // The material "Materials/<name>"; warns "Material: <name> not founded" when there is none.
    static std::shared_ptr<engine::Material> GetMaterial(std::string_view name);
    // The sound clip "Audio/<name>", or null without a message.
    static std::shared_ptr<engine::SoundClip> GetAudio(std::string_view name);

    // The first item record of `type`; logs "Can't find item type: <name> in item data".
    static const game::ItemData* GetItemData(ItemType type);
    // The combination selected by the recipe item `type`, alchemy list first; logs
    // "Can't find item type: <name> in combination item data".
    static const ItemCombinationData* GetCombinationItem(ItemType type);

    static const std::vector<std::shared_ptr<Icon>>& Icons() { return mIcons; }
    // Empties every field (tests; a new run of the program starts empty).
    static void Clear();

private:
    static std::vector<std::shared_ptr<Icon>> mIcons;
};

}  // namespace game
