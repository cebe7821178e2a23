// One skill icon of the recruitment panel; touching it shows the skill's name and description.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game {

class ISkill;

class SkillRecruitItem : public engine::Component {
public:
    ISkill* Skill = nullptr;  // a registry instance, alive for the whole program
    engine::Handle<engine::ui::RectTransform> mRect;
    engine::Handle<engine::ui::Image> mIcon;  // "Icon"

    // Finds its parts, remembers the skill and shows its icon at native size.
    void Set(ISkill* skill);
    // Opens the skill card with only the name and the description.
    void OnClick();

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void findParts();
};

}  // namespace game
