/*
 * Keeps a count and steps it by one from two buttons. Both taps clamp the new value to 1..20 and
 * go through SetCount, which ends in RefreshInfo, so listeners run on each change and already read
 * the new count.
 */
#include "game/village/shop/CountSelector.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/ui/UiHelpers.h"

namespace game {

void CountSelector::Init() {
    // A second pass would add the button callbacks again, and one tap would then step by two.
    if (bound_) return;
    bound_ = true;
    _countInfo = engine::Handle(FindPart<engine::ui::Text>(gameObject(), "Count"));
    engine::Handle<CountSelector> h(this);
    if (auto* plus = FindPart<engine::ui::Button>(gameObject(), "Plus")) plus->onClick.add([h] {
        if (CountSelector* c = h.get()) c->OnPlus();
    });
    if (auto* minus = FindPart<engine::ui::Button>(gameObject(), "Minus")) minus->onClick.add([h] {
        if (CountSelector* c = h.get()) c->OnMinus();
    });
    RefreshInfo();
}

void CountSelector::SetCount(int value) {
    _count = value;
    RefreshInfo();
}

void CountSelector::OnPlus() { SetCount(std::clamp(_count + 1, kMin, kMax)); }
void CountSelector::OnMinus() { SetCount(std::clamp(_count - 1, kMin, kMax)); }

void CountSelector::RefreshInfo() {
    // A listener must not add to or remove from Refresh, as that would invalidate this loop.
    for (const auto& listener : Refresh)
        if (listener) listener();
    if (engine::ui::Text* t = _countInfo.get()) t->setText(std::to_string(_count));
}

}  // namespace game
