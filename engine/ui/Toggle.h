// An on/off switch. Its check graphic (a child object) is shown while it is on. Changing
// the state (by a click, or from code with notify) runs its change actions with the new
// state; setting the state it already has runs nothing. Toggles of one ToggleGroup are
// exclusive (tabs).
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

class ToggleGroup;

class Toggle : public Selectable, public PointerClickHandler {
public:
    UiEvent<bool> onValueChanged;

    // Properties: "isOn", "graphic" (child path of the check graphic, default "Checkmark"),
    // "group" (the name of an ancestor with the ToggleGroup, or a path to it from an
    // ancestor), plus Selectable's.
    void load(const Json& props) override;

    bool isOn() const { return isOn_; }
    void setIsOn(bool on, bool notify = true);
    void setIsOnWithoutNotify(bool on) { setIsOn(on, false); }

    ToggleGroup* group() const;
    void setGroup(ToggleGroup* group);

    void onPointerClick(PointerEventData& e) override;

protected:
    void awake() override;

private:
    void showGraphic();
    bool isOn_ = true;
    std::string graphicPath_ = "Checkmark";
    std::string groupPath_;
    CachedRef<ToggleGroup> group_;
};

class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;
    void load(const Json& props) override;
    // Called by a member that was switched on: the others go off.
    void notifyOn(Toggle& on);
    // Whether a member may go off (false for the last one on, unless switching off is allowed).
    bool mayTurnOff(const Toggle& toggle) const;
};

}  // namespace engine::ui
