/*
 * Keeps the active hero in the team record and his figure in the village in step. On waking, the
 * component publishes its first child as HeroPlace and hands Team a function that places a hero.
 * CreateHero and RemoveHero are static and work through that shared handle, so callers need no
 * instance, and with no place set they change only the record.
 */
#include "game/village/inhabitants/TeamHandler.h"

#include "engine/core/Log.h"
#include "game/core/Content.h"
#include "game/core/EnumNames.h"
#include "game/creatures/PoolManager.h"
#include "game/heroes/Hero.h"
#include "game/heroes/Team.h"
#include "game/village/inhabitants/HeroCity.h"

namespace game {

void TeamHandler::awake() {
    if (gameObject().childCount() == 0) {
        engine::Log::warning("TeamHandler: " + gameObject().path() + " has no hero place");
        HeroPlace.reset();
        return;
    }
    HeroPlace = engine::Handle<engine::GameObject>(gameObject().child(0));
    Team::PlaceActiveHero = [](HeroType hero) { CreateHero(hero); };
}

void TeamHandler::onDestroy() {
    // Only the keeper whose own child is still the published place clears it. If another keeper
    // has woken in the meantime, its place and its function in Team stay.
    if (HeroPlace.get() && HeroPlace.get()->isChildOf(gameObject())) {
        HeroPlace.reset();
        Team::PlaceActiveHero = nullptr;
    }
}

engine::GameObject* TeamHandler::Figure() {
    engine::GameObject* place = HeroPlace.get();
    if (!place) return nullptr;
    for (std::size_t i = 0; i < place->childCount(); ++i) {
        engine::GameObject* c = place->child(i);
        // A child that is switched off or already being destroyed does not count, so a departing
        // figure is not taken for the standing one.
        if (c->activeSelf() && !c->isDestroying()) return c;
    }
    return nullptr;
}

void TeamHandler::CreateHero(HeroType hero) {
    if (hero == HeroType::None) return;
    Hero* data = Hero::Get(hero);
    if (!data) return;
    Team::Instance().ActiveHero = hero;
    engine::GameObject* place = HeroPlace.get();
    if (!place) return;  // outside the village the record is all there is
    // A load after the figure was placed (or a second call) keeps the one figure, unless it
    // shows another hero, who then steps down.
    if (engine::GameObject* standing = Figure()) {
        HeroCity* city = HeroCity::On(*standing);
        if (city && city->mHero == data) return;
        // The behaviour is removed before the figure returns to the pool, so that the next user of
        // the figure does not inherit this hero.
        if (city) engine::GameObject::destroy(city);
        PoolManager::Destroy(standing);
    }
    const std::string name = EnumName(hero);
    const engine::Json* figureTemplate = Content::GetObject("Hero/" + name);
    engine::GameObject* figure = PoolManager::Create(figureTemplate, engine::Vec3::zero(), place);
    if (!figure) return;
    HeroCity& city = figure->addComponent<HeroCity>();
    city.Set(data);
}

void TeamHandler::RemoveHero(HeroType hero) {
    Team& team = Team::Instance();
    // The test for None keeps RemoveHero(None) from matching an empty record and clearing away a
    // figure.
    if (team.ActiveHero == HeroType::None || team.ActiveHero != hero) return;
    team.ActiveHero = HeroType::None;
    engine::GameObject* figure = Figure();
    if (!figure) return;
    if (HeroCity* city = HeroCity::On(*figure)) engine::GameObject::destroy(city);
    PoolManager::Destroy(figure);
}

}  // namespace game
