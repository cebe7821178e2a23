// The active hero standing in the village: his figure at the hero place breathes but never
// walks (his navigation agent, if the figure has one, is switched off); the talk button of
// his floating bar points the camera at him and opens the choice between his equipment and
// his skills. He never fights here: attacks end at once and targets are ignored.
#pragma once

#include "engine/core/GameObject.h"
#include "game/creatures/Character.h"

namespace game {

class Hero;

class HeroCity : public Character {
public:
    Hero* mHero = nullptr;  // one of Hero::HeroesList, which lives as long as the program

    // The hero this figure shows; binds the talk button of the figure's bar to onCanvas.
    void Set(Hero* hero);
    // The bar's button: camera on the figure, then the choice panel for the hero.
    void onCanvas() override;
    engine::Routine NormalMeleeAttack() override;
    engine::Routine NormalCasterAttack() override;
    void SetTarget(Character*) override {}

    // The village behaviour on `figure` that is not being removed, or nullptr.
    static HeroCity* On(const engine::GameObject& figure);

protected:
    void awake() override;
    // The figure's start-up is Set (the bar is bound there), not the first frame.
    void start() override {}
    void onDestroy() override;

private:
    int clickId_ = 0;
};

}  // namespace game
