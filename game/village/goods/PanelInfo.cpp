/*
 * Fills and shows a message box whose Ok runs queued actions. Set only prepares the content and
 * the queue, and Show then brings the box to the front; Hide on its own neither runs nor drops
 * what is queued.
 */
#include "game/village/goods/PanelInfo.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/core/text/Language.h"
#include "game/ui/ManagerUI.h"
#include "game/ui/UiHelpers.h"
#include "game/village/goods/Item.h"

namespace game {

void PanelInfo::Awake() {
    Panel::Awake();
    mOk = engine::Handle(FindPart<engine::ui::Button>(gameObject(), "Ok"));
    mInfo = engine::Handle(FindPart<engine::ui::Text>(gameObject(), "Info"));
    mLayout = engine::Handle(getComponent<engine::ui::VerticalLayoutGroup>());
    // The slot and the diamond icon are optional parts.
    if (auto* o = gameObject().find("Item")) {
        mItem = engine::Handle(o->getComponent<Item>());
        // The box only shows goods; they can never be taken out of it.
        if (Item* item = mItem.get()) item->IsDraggable = false;
    }
    if (auto* o = gameObject().find("Icon")) mIcon = engine::Handle(o->getComponent<engine::ui::Image>());
    if (auto* ok = mOk.get())
        ok->onClick.add([h = engine::Handle<PanelInfo>(this)] {
            if (PanelInfo* p = h.get()) p->onOk();
        });
}

void PanelInfo::Set(const std::string& info, OkAction ok, bool iconDiamond, const ItemData* itemData,
                    std::optional<engine::ui::Padding> offset, float spacing) {
    if (auto* t = mInfo.get()) t->setText(info);
    if (ok.run) {
        // A caller that sets its message twice before Ok gets one run, of the newer action.
        // Actions with a null owner are never replaced and add up, and a message without an action
        // leaves the queue as it was.
        if (ok.owner)
            std::erase_if(OkEvent, [&](const OkAction& a) { return a.owner == ok.owner; });
        OkEvent.push_back(std::move(ok));
    }
    if (auto* icon = mIcon.get()) icon->gameObject().setActive(iconDiamond);
    if (Item* item = mItem.get()) {
        item->gameObject().setActive(itemData != nullptr);
        if (itemData) item->Set(itemData, 1);
    }
    if (auto* layout = mLayout.get()) {
        // Margins and spacing are written on every call, so a layout requested for one message
        // does not carry over to the next.
        layout->padding = offset.value_or(DefaultPadding);
        layout->spacing = spacing;
    }
}

void PanelInfo::onOk() {
    // The queue is emptied before the first action runs, so an action may call Set and queue
    // another one without disturbing this loop; the new one waits for the next Ok.
    std::vector<OkAction> waiting = std::move(OkEvent);
    OkEvent.clear();
    for (auto& a : waiting)
        if (a.run) a.run();
    Hide();
}

void PanelInfo::Show() {
    gameObject().setAsLastSibling();
    ShowSilent();
}

void PanelInfo::Hide() { HideSilent(); }

void PanelInfo::ShowMessage(TranslateState key) {
    PanelInfo* info = ManagerUI::GetPanel<PanelInfo>();
    if (!info) return;
    info->Set(Language::GetString(key));
    info->Show();
}

}  // namespace game
