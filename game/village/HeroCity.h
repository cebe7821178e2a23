// The active hero standing in the village: his figure at the hero place never walks; the
// talk button of his floating bar points the camera at him and opens the choice between his
// equipment and his skills.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace game {

class Hero;

class HeroCity : public engine::Component {
public:
    Hero* mHero = nullptr;  // one of Hero::HeroesList, which lives as long as the program

    // The hero this figure shows; binds the talk button of the figure's bar to onCanvas.
    void Set(Hero* hero);
    // The bar's button: camera on the figure, then the choice panel for the hero.
    void onCanvas();

    // The village behaviour on `figure` that is not being removed, or nullptr.
    static HeroCity* On(const engine::GameObject& figure);

protected:
    void onDestroy() override;

private:
    int clickId_ = 0;
};

}  // namespace game
