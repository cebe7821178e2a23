// One skill row of the skills panel: icon (grey while the skill is not learnt) and rank.
// Touching it opens the upgrade offer, or says that the skill is at its last rank.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

class ISkill;

class SkillBuyItem : public engine::Component {
public:
    ISkill* Skill = nullptr;  // a registry instance, alive for the whole program
    engine::Handle<engine::ui::RectTransform> mRect;
    engine::Handle<engine::ui::Image> mIcon;  // "Icon"
    engine::Handle<engine::ui::Text> mText;   // "Text": the rank
    engine::Handle<engine::ui::Text> mName;   // "Name": the skill's name (optional)

    // "Inactive" or "Rank: n", the icon greyed while the skill is not learnt.
    void Set(ISkill* skill);
    // Last rank: the information box says so and the card closes. Otherwise the card opens
    // with the upgrade offer.
    void onClick();

protected:
    void awake() override;

private:
    void findParts();
};

}  // namespace game
