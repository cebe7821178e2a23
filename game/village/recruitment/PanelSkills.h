// Skill training: one row per skill of the hero's class, made from "UI/SkillBuyItem"; a row
// opens the upgrade offer for its skill.
#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/PanelDynamicContent.h"
#include "game/village/recruitment/SkillBuyItem.h"

namespace game {

class Hero;

class PanelSkills : public PanelDynamicContent<SkillBuyItem> {
public:
    static constexpr const char* RowTemplate = "UI/SkillBuyItem";

    Hero* mHero = nullptr;
    engine::Handle<engine::ui::RectTransform> mContent;  // "ScrollView/Viewport/Content"

    // One row for each of the hero's three skills.
    void Set(Hero* hero);
    // Rebuilds the rows (after an upgrade).
    void Refresh();
    // While the tutorial runs: closes silently and keeps the rows. Otherwise closes normally
    // and gives the rows back.
    void Hide() override;

protected:
    void Awake() override;
};

}  // namespace game
