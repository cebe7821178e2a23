// The heroes panel: the five heroes in the order of the hero list, each an entry that
// recruits, activates or dismisses him. While it is open the portrait cameras draw.
#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/Panel.h"
#include "game/village/recruitment/CharacterItem.h"

namespace game {

class PanelCharacterBuy : public Panel {
public:
    engine::Handle<engine::ui::RectTransform> mContent;  // "ScrollView/Viewport/Content"
    std::vector<engine::Handle<CharacterItem>> mItem;     // the entries under the content, in order

    // Opens normally; entry i shows hero i; the portraits are drawn while it is open.
    void Show() override;
    // Closes normally and stops the portraits.
    void Hide() override;
    // A panel opened over the heroes list has closed: the list, when open, is dimmed behind
    // again so it stays modal.
    static void ReturnDimming();

protected:
    void Awake() override;
};

}  // namespace game
