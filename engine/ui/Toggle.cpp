/*
 * Switches a boolean on click, shows or hides a child graphic to match, and lets a group keep one
 * member on at a time. Turning a toggle on tells its group, which turns the others off through the
 * same setIsOn(); those calls do not notify the group again, so the exchange ends there.
 */
#include "engine/ui/Toggle.h"

namespace engine::ui {

void Toggle::load(const Json& props) {
    Selectable::load(props);
    readField(props, "isOn", isOn_);
    readField(props, "graphic", graphicPath_);
    readField(props, "group", groupPath_);
}

void Toggle::awake() {
    Selectable::awake();
    // The group's object is an ancestor of that name, or found by the path from an ancestor.
    for (GameObject* a = gameObject().parent(); a && !groupPath_.empty() && !group_.get(); a = a->parent()) {
        // The nearest ancestor that leads to a ToggleGroup wins; a match without that component
        // leaves the reference empty and the climb goes on.
        GameObject* g = a->name() == groupPath_ ? a : a->find(groupPath_);
        if (g) group_.set(g->getComponent<ToggleGroup>());
    }
    showGraphic();
}

void Toggle::showGraphic() {
    if (GameObject* g = gameObject().find(graphicPath_)) g->setActive(isOn_);
}

ToggleGroup* Toggle::group() const { return group_.get(); }

void Toggle::setGroup(ToggleGroup* group) {
    group_.set(group);
    if (group && isOn_) group->notifyOn(*this);
}

void Toggle::setIsOn(bool on, bool notify) {
    if (on == isOn_) return;
    isOn_ = on;
    showGraphic();
    // The group is told before this toggle's own event fires, so listeners find the other members
    // already off.
    if (on)
        if (ToggleGroup* g = group_.get()) g->notifyOn(*this);
    if (notify) onValueChanged.invoke(on);
}

void Toggle::onPointerClick(PointerEventData&) {
    if (!isActiveAndEnabled() || !isInteractable()) return;
    // Only clicks are refused here; setIsOn(false) from code can still leave the group with
    // nothing on.
    if (isOn_)
        if (ToggleGroup* g = group_.get(); g && !g->mayTurnOff(*this)) return;
    setIsOn(!isOn_);
}

void ToggleGroup::load(const Json& props) { readField(props, "allowSwitchOff", allowSwitchOff); }

namespace {
template <class F>
void forEachMember(GameObject& root, ToggleGroup& group, F&& f) {
    // Members are collected first, so the tree walk is over before any toggle's change event runs.
    std::vector<Toggle*> toggles;
    root.getComponentsInChildren(toggles, true);
    for (Toggle* t : toggles)
        if (t->group() == &group) f(*t);
}
}  // namespace

void ToggleGroup::notifyOn(Toggle& on) {
    // Starting at the parent also reaches toggles that are siblings of the group's object; a
    // member outside that subtree is not switched off.
    GameObject* root = gameObject().parent() ? gameObject().parent() : &gameObject();
    forEachMember(*root, *this, [&](Toggle& t) {
        if (&t != &on) t.setIsOn(false);
    });
}

bool ToggleGroup::mayTurnOff(const Toggle& toggle) const {
    (void)toggle;
    return allowSwitchOff;
}

}  // namespace engine::ui
