#include "game/startup/City.h"

#include "game/startup/DirectFight.h"

#include "game/core/WorldReturn.h"
#include "game/services/Audio.h"
#include "game/services/GameTables.h"

#include "engine/core/Engine.h"
#include "engine/core/ContentProblems.h"
#include "engine/core/Templates.h"
#include "game/core/GameEventManager.h"
#include "game/core/text/Language.h"
#include "game/player/Player.h"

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

void City::CreateRunObjects() {
    if (SpecialTemplatesActive) return;
    CreatePersistent("@GameData");
    CreatePersistent("@Tutorial");
    CreatePersistent("@Notices");
    SpecialTemplatesActive = true;
    engine::Engine& eng = engine::Engine::get();
    eng.setTargetFrameRate(60);
    eng.setScreenNeverSleeps(true);
}

void City::awake() {
    CreateRunObjects();
    InitGameTables();
}

void City::start() {
    // The labels show the player's language from the first frame, whether or not the load
    // below finds a save (a load applies its own language again). Every label of the scene
    // exists by now, the hidden ones too.
    Language::Set(Player::Instance().LanguageType);
    WorldReturn::FromFight = false;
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
