#include "game/startup/City.h"

#include "game/startup/DirectFight.h"

#include "game/services/Audio.h"

#include "engine/core/Engine.h"
#include "engine/core/ContentProblems.h"
#include "engine/core/Templates.h"
#include "game/core/Content.h"
#include "game/core/GameEventManager.h"
#include "game/core/HeroData.h"
#include "game/core/text/Language.h"
#include "game/core/SkillData.h"
#include "game/core/Skills.h"
#include "game/heroes/Hero.h"
#include "game/player/Player.h"
#include "game/village/inhabitants/FriendlyData.h"
#include "game/world/Mission.h"
#include "game/world/WorldViewSettings.h"

namespace game {

bool City::SpecialTemplatesActive = false;

namespace {

// Creates a run-long object from its template and keeps it across scene changes.
void CreatePersistent(const char* templateName) {
    engine::GameObject* object = engine::Templates::instantiate(templateName);
    if (object == nullptr) {
        engine::ContentProblems::report(std::string("Object: ") + templateName + " not founded");
        return;
    }
    object->dontDestroyOnLoad();
}

}  // namespace

void City::InitTables() {
    Content::Init();
    FriendlyData::Init();
    SkillData::Init();
    HeroData::Init();
    Mission::Init();
    Skills::Init();
    Hero::Init();
    Audio::Create();
}

void City::CreateRunObjects() {
    if (SpecialTemplatesActive) return;
    CreatePersistent("@GameData");
    CreatePersistent("@Tutorial");
    SpecialTemplatesActive = true;
    engine::Engine& eng = engine::Engine::get();
    eng.setTargetFrameRate(60);
    eng.setScreenNeverSleeps(true);
}

void City::awake() {
    CreateRunObjects();
    InitTables();
}

void City::start() {
    // The labels show the player's language from the first frame, whether or not the load
    // below finds a save (a load applies its own language again). Every label of the scene
    // exists by now, the hidden ones too.
    Language::Set(Player::Instance().LanguageType);
    WorldViewSettings::ShowSaved = false;
    GameEventManager::Dispatch(GameEventManager::Event::RequestLoadData);
}

void Loading::start() {
    if (DirectFight::Scene.empty()) {
        engine::Engine::get().scenes().load("City");
        return;
    }
    City::CreateRunObjects();
    Audio::ChangeMusicFadeOut(SoundType::fightmusic);
    engine::Engine::get().scenes().load(DirectFight::Scene);
}

}  // namespace game
