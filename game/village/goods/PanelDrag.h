// The picture of the goods being dragged: it follows the pointer over every panel and takes
// no touches itself, so the slot under it still receives the drop.
#pragma once

#include <memory>

#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/ui/Panel.h"

namespace game {

class PanelDrag : public Panel {
public:
    engine::Handle<engine::ui::Image> mIcon;
    static inline bool itemIsDrag = false;

    // With no picture hides the drag icon; with one shows it at native size at the pointer.
    static void SetDragItem(std::shared_ptr<engine::ui::Sprite> icon);

protected:
    void Awake() override;

private:
    static inline engine::Handle<PanelDrag> sShown;
};

}  // namespace game
