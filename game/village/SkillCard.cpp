/*
 * Opens and closes the shared preview card for skills and shows messages in the information box,
 * looking the panels up through ManagerUI on each call and keeping no state of its own.
 */
#include "game/village/SkillCard.h"

#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/ManagerUI.h"
#include "game/village/PanelInfo.h"
#include "game/village/PanelPreview.h"

namespace game {

void SkillCard::Open(engine::GameObject& element, ISkill& skill, bool buy, bool nameAndUseOnly) {
    PanelPreview* card = ManagerUI::GetPanel<PanelPreview>();
    if (!card) {
        engine::Log::warning("Panel: PanelPreview not founded");
        return;
    }
    // The card is shown first and filled afterwards, the reverse of the order Info uses for its
    // box.
    card->Show();
    card->Set(engine::ui::rectOf(element), skill, buy, nameAndUseOnly);
}

void SkillCard::Close() {
    // With no such panel there is nothing to close, so unlike Open this logs no warning.
    if (Panel* p = ManagerUI::GetPanelByName("PanelPreview")) p->HideSilent();
}

void SkillCard::Info(const std::string& text) {
    PanelInfo* box = ManagerUI::GetPanel<PanelInfo>();
    if (!box) {
        // The text goes into the log as well, so the message can still be read when the box is
        // missing.
        engine::Log::warning("Panel: PanelInfo not founded: " + text);
        return;
    }
    box->Set(text);
    box->Show();
}

}  // namespace game
