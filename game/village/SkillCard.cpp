#include "game/village/SkillCard.h"

#include "engine/core/Log.h"
#include "game/ui/ManagerUI.h"

namespace game {

// The cards themselves belong to the goods panels; until they are in the scene a touch is
// logged like any other missing panel.
void SkillCard::Open(engine::GameObject&, ISkill&, bool, bool) {
    if (!ManagerUI::GetPanelByName("PanelPreview")) engine::Log::warning("Panel: PanelPreview not founded");
}

void SkillCard::Close() {
    if (Panel* p = ManagerUI::GetPanelByName("PanelPreview")) p->HideSilent();
}

void SkillCard::Info(const std::string& text) {
    if (!ManagerUI::GetPanelByName("PanelInfo")) engine::Log::warning("Panel: PanelInfo not founded: " + text);
}

}  // namespace game
