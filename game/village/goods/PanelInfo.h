// The one-button message box: a text, optionally one goods slot shown for display and a
// diamond icon. Ok runs the actions waiting for it (each at most once), then closes the box.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "game/core/ItemData.h"
#include "game/core/text/TranslateState.h"
#include "game/ui/Panel.h"

namespace game {

class Item;

// An action waiting for the message box's Ok; an action with the same non-null owner
// replaces it.
struct InfoOkAction {
    const void* owner = nullptr;
    std::function<void()> run;
};

class PanelInfo : public Panel {
public:
    using OkAction = InfoOkAction;
    std::vector<OkAction> OkEvent;

    engine::Handle<engine::ui::Button> mOk;
    engine::Handle<engine::ui::Text> mInfo;
    engine::Handle<Item> mItem;
    engine::Handle<engine::ui::Image> mIcon;
    engine::Handle<engine::ui::VerticalLayoutGroup> mLayout;

    // Inner margins (left, right, top, bottom) used when none are given.
    static constexpr engine::ui::Padding DefaultPadding{0, 0, 46, 115};

    // Shows `info`; queues `ok`; shows the diamond icon when asked and the slot with
    // `itemData` when given; lays the box out with `offset` (or the default) and `spacing`.
    void Set(const std::string& info, OkAction ok = {}, bool iconDiamond = false, const ItemData* itemData = nullptr,
             std::optional<engine::ui::Padding> offset = std::nullopt, float spacing = 0);
    // Runs the waiting actions, forgets them and closes the box.
    void onOk();

    void Show() override;
    void Hide() override;
    // The back key answers Ok, and so do Enter and Space.
    engine::ui::Button* CloseControl() override { return Usable(mOk.get()); }
    engine::ui::Button* ConfirmControl() override { return Usable(mOk.get()); }

    // The scene's box showing the text of `key`, the common case.
    static void ShowMessage(TranslateState key);

protected:
    void Awake() override;
};

}  // namespace game
