#include "game/combat/hud/WaveInfo.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/ui/ManagerUI.h"
#include "game/ui/UiHelpers.h"

namespace game {

WaveInfo* WaveInfo::Find() { return ManagerUI::GetPanel<WaveInfo>(); }

void WaveInfo::Awake() {
    TakeRect();  // on screen for the whole fight
    // The counter is the panel's own text, or its child "Count" when the panel draws a plaque.
    engine::ui::Text* text = getComponent<engine::ui::Text>();
    if (!text) text = FindPart<engine::ui::Text>(gameObject(), "Count");
    _text = engine::Handle(text);
}

void WaveInfo::SetWaveInfo(int count, int totalCount) {
    if (engine::ui::Text* t = _text.get()) t->setText(std::to_string(totalCount - count + 1) + "/" + std::to_string(totalCount));
}

}  // namespace game
