// The summary of a won fight: one block per surviving hero (at most two) with its
// portrait, name and level, damage dealt, kills and the experience earned, whose bar
// fills over two seconds with every level-up shown. OK, usable once no bar still rises,
// saves and goes back to the world map (to the village while the game has no world map).
#pragma once

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ui/Panel.h"

namespace game {

class Hero;
class HeroFight;
struct Player;

class PanelEndMission : public Panel {
public:
    static constexpr int MaxHeroes = 2;
    static constexpr float OneHeroHeight = 360;
    static constexpr float TwoHeroesHeight = 510;

    std::array<engine::Handle<engine::ui::Image>, MaxHeroes> _rawImage;   // "Heroes/HeroN/Character"
    std::array<engine::Handle<engine::ui::Slider>, MaxHeroes> _sliderExp;  // ".../Details/SliderExp"
    std::array<engine::Handle<engine::GameObject>, MaxHeroes> _details;    // ".../Details"
    engine::Handle<engine::ui::Button> _btnOk;                             // "Ok"

    // Fills the summary from the fight and pays it: every surviving hero gets the fight's
    // experience, and a first win of a mission is counted. Runs once per fight.
    void Set();
    // Saves and leaves the battle map; once, and only when no bar still rises.
    void onOk();
    bool CanClose() const;
    void OnLevelUp();
    // The back key answers OK (when it can be pressed).
    engine::ui::Button* CloseControl() override { return Usable(_btnOk.get()); }

    // A won mission (-1: a hunt): on a first win (the mission's number at least the
    // player's counter) sends "LevelCompleted_<id>" and raises the counter to id + 1.
    // Answers whether it was a first win.
    static bool CountWin(int missionID, Player& player);
    // Where a finished fight leads: the world map, or the village while there is none.
    static std::string ReturnScene();
    // Leaves for ReturnScene through the fade, with its music.
    static void LeaveFight();

protected:
    void Awake() override;
    void Start() override;
    void update() override;
    void onDestroy() override;

private:
    void fillName(int block);
    void clearLevelUps();

    std::array<engine::Handle<HeroFight>, MaxHeroes> mShown;
    std::array<Hero*, MaxHeroes> mHeroes{};
    std::array<int, MaxHeroes> mLevelUpIds{};
    bool mSet = false;
    bool mClosing = false;
    std::string mLine;
};

}  // namespace game
