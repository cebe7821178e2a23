/*
 * Carries the player out of the world map. StartFight turns the map type into a scene name, gives
 * the waves to Fight, saves the view and starts the fade; BackToVillage does the same without a
 * fight. Both refuse while a fade is running. The scene search at the top is a separate helper,
 * which WorldViewSettings uses to find its panel.
 */
#include "game/world/WorldRoad.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/combat/Fight.h"
#include "game/core/EnumNames.h"
#include "game/services/Audio.h"
#include "game/ui/FadeInOutScreen.h"
#include "game/world/WorldViewSettings.h"

namespace game {

std::string BattleSceneName(MapType map) {
    switch (map) {
        case MapType::Desert: return "FightMapDesert";
        case MapType::Forest: return "FightMapForest";
        case MapType::IceMap: return "FightMapIceMap";
        default: return {};
    }
}

namespace {
// Tests the object itself before its children, so a parent wins over a descendant of the same
// name.
engine::GameObject* findIn(engine::GameObject& o, std::string_view name) {
    if (o.name() == name) return &o;
    for (std::size_t i = 0; i < o.childCount(); ++i)
        if (engine::GameObject* hit = findIn(*o.child(i), name)) return hit;
    return nullptr;
}
}  // namespace

engine::GameObject* FindInActiveScene(std::string_view name) {
    engine::Scene& scene = engine::Engine::get().scenes().active();
    for (std::size_t i = 0; i < scene.rootCount(); ++i)
        if (engine::GameObject* hit = findIn(scene.root(i), name)) return hit;
    return nullptr;
}

bool WorldRoad::StartFight(const std::vector<Wave>& waves, int missionID, MapType map) {
    const std::string scene = BattleSceneName(map);
    if (scene.empty()) {
        engine::Log::error("No battle map for map " + EnumName(map) + " (mission " + std::to_string(missionID) + ")");
        return false;
    }
    // A second tap while the screen already fades starts nothing more.
    if (const FadeInOutScreen* fade = FadeInOutScreen::Instance.get(); fade && fade->IsFading()) return false;
    // Reached after both refusals, so a rejected tap leaves the prepared fight, the saved view and
    // the music untouched.
    Fight::Set(waves, missionID);
    // Saved before the load begins, while the panel and camera it reads still belong to the world
    // map.
    WorldViewSettings::SaveWorld();
    FadeInOutScreen::LoadScene(scene);
    Audio::ChangeMusicFadeOut(SoundType::fightmusic);
    return true;
}

void WorldRoad::BackToVillage() {
    if (const FadeInOutScreen* fade = FadeInOutScreen::Instance.get(); fade && fade->IsFading()) return;
    WorldViewSettings::SaveWorld();
    FadeInOutScreen::LoadScene("City");
    Audio::ChangeMusicFadeOut(SoundType::CityBackground);
}

}  // namespace game
