// The fight screen's panel: the change-character button on the left ("Left/ChangeCharacter",
// shown only when more than one hero fights), the inventory button beside it, and the three
// skill buttons on the right ("Right/Skill_1".."Right/Skill_3") filled from the selected hero.
// It stays on screen for the whole fight; every frame it passes each button its skill's
// remaining cooldown, and while the hero casts no skill button can be used.
#pragma once

#include <array>

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "game/combat/hud/SkillItem.h"
#include "game/ui/Panel.h"

namespace game {

class HeroFight;
class ISkill;

class PanelFight : public Panel {
public:
    std::array<engine::Handle<SkillItem>, 3> mSkillItems;
    engine::Handle<engine::ui::Button> _changeCharacterBtn;

    // The fight panel of the running scene, or nullptr.
    static PanelFight* Find();

    // Fills the buttons from the hero's skills: a button shows exactly when its skill is learnt.
    void Set(HeroFight* hero);
    // Passes the button that shows `skill` its remaining share of the full cooldown.
    void UpdateCooldown(ISkill& skill, float cooldown);
    // The hero started (true) or ended (false) a cast.
    void SetButtons(bool state);
    // Dispatches ClickChangeCharacterButton on the game's event bus.
    void OnClickChangeCharacter();

protected:
    void Awake() override;
    void Start() override;
    void update() override;

private:
    static float RemainingShare(ISkill& skill, float cooldown);
};

}  // namespace game
