/*
 * Keeps one scene's interface root in static state that the other functions read through handles,
 * so each of them must cope with an object that is gone. awake fills that state: the two layers,
 * the portrait renderer and the panels among the root's direct children. The dimming code relies
 * on sibling order, where a later sibling is drawn over an earlier one: SetBlackScreen places the
 * layer just before a panel, and DimmedPanel reads the panel back from that position.
 */
#include "game/ui/ManagerUI.h"

#include <string>

#include "engine/core/ComponentTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/ui/Translation.h"

namespace game {

bool ManagerUI::IsBlackScreenActive() {
    engine::GameObject* b = mBlackScreen.get();
    return b && b->activeSelf();
}

Panel* ManagerUI::GetPanelByName(std::string_view className) {
    for (auto& h : mPanels)
        if (Panel* p = h.get(); p && engine::ComponentTypes::nameOf(*p) == className) return p;
    return nullptr;
}

void ManagerUI::SetBlackScreen(bool state, engine::ui::RectTransform* rect) {
    engine::GameObject* black = mBlackScreen.get();
    if (!black) return;
    engine::ui::rectOf(*black).anchoredPosition = {};
    if (!state) {
        black->setAsFirstSibling();
        black->setActive(false);
        return;
    }
    // Right behind the panel: just before the panel's branch among the root's children.
    engine::GameObject* panel = rect ? &rect->gameObject() : nullptr;
    while (panel && panel->parent() != black->parent()) panel = panel->parent();
    // The climb ends at the ancestor of `rect` that shares the layer's parent, or at null when
    // there is none; in that case the layer is shown where it already stands.
    if (panel && panel != black) {
        int at = panel->siblingIndex();
        // With the layer at 1 and the panel at 4, removal moves the panel to 3; the layer goes in
        // at 3 and pushes it back to 4. With the layer at 5 and the panel at 2, the layer takes 2
        // and the panel becomes 3.
        if (black->siblingIndex() < at) --at;  // taking the layer out moves the panel up one
        black->setSiblingIndex(at);
    }
    black->setActive(true);
}

void ManagerUI::BlockScreen(bool state) {
    engine::GameObject* block = mBlockScreen.get();
    if (!block) return;
    engine::ui::rectOf(*block).anchoredPosition = {};
    if (state) block->setAsLastSibling();
    block->setActive(state);
}

bool ManagerUI::IsScreenBlocked() {
    engine::GameObject* b = mBlockScreen.get();
    return b && b->activeSelf();
}

Panel* ManagerUI::DimmedPanel() {
    engine::GameObject* black = mBlackScreen.get();
    if (!black || !black->activeSelf()) return nullptr;
    for (auto& h : mPanels)
        if (Panel* p = h.get(); p && p->gameObject().activeInHierarchy() && p->gameObject().parent() == black->parent() &&
                                p->gameObject().siblingIndex() == black->siblingIndex() + 1)
            return p;
    return nullptr;
}

namespace {

// The open panel with the highest place among its siblings (drawn last) that `counts`.
template <class Counts>
Panel* topmost(const std::vector<engine::Handle<Panel>>& panels, Counts counts) {
    Panel* top = nullptr;
    for (auto& h : panels) {
        Panel* p = h.get();
        if (!p || !p->gameObject().activeInHierarchy() || !counts(*p)) continue;
        // Sibling indices are comparable because awake registers only direct children of one root.
        if (!top || p->gameObject().siblingIndex() > top->gameObject().siblingIndex()) top = p;
    }
    return top;
}

}  // namespace

Panel* ManagerUI::TopmostClosablePanel() {
    return topmost(mPanels, [](Panel& p) { return p.CloseControl() != nullptr; });
}

Panel* ManagerUI::TopmostPanel() {
    return topmost(mPanels, [](Panel&) { return true; });
}

void ManagerUI::Set3DRenderer(bool active) {
    if (engine::GameObject* r = m3DRender.get()) r->setActive(active);
}

void ManagerUI::UpdateTranslations(Language::Type type) {
    ManagerUI* root = instance.get();
    if (!root) return;
    std::vector<Translation*> labels;
    root->gameObject().getComponentsInChildren(labels, true);
    for (Translation* t : labels) t->UpdateText(type);
}

void ManagerUI::awake() {
    instance = engine::Handle(this);
    Canvas = engine::Handle(getComponent<engine::ui::Canvas>());
    mBlackScreen = engine::Handle(gameObject().find("BlackScreen"));
    if (engine::GameObject* b = mBlackScreen.get()) b->setActive(false);
    else engine::Log::warning("Object: BlackScreen not founded");
    mBlockScreen = engine::Handle(gameObject().find("BlockScreen"));
    // The list is static, so handles left by an earlier root must go before this root's children
    // are added.
    mPanels.clear();
    m3DRender = engine::Handle(engine::Engine::get().scenes().find("3DRenderer"));
    for (std::size_t i = 0; i < gameObject().childCount(); ++i) {
        engine::GameObject& child = *gameObject().child(i);
        if (Panel* p = child.getComponent<Panel>()) mPanels.emplace_back(p);
    }
    Set3DRenderer(false);
    // The listener captures no root: UpdateTranslations looks up `instance` at each call. The id
    // is kept so that onDestroy can remove it, with 0 standing for none.
    languageListener_ = Language::AddChangedListener([](Language::Type type) { UpdateTranslations(type); });
}

void ManagerUI::onDestroy() {
    if (languageListener_) Language::RemoveChangedListener(languageListener_);
    languageListener_ = 0;
}

}  // namespace game
