/*
 * Turns a press of the button on the same object into one of four calls on a panel found by name.
 * The panel and call names come from the content properties, awake hooks the press, and Run looks
 * the panel up afresh at each press, so no pointer to it is kept.
 */
#include "game/ui/PanelButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "game/ui/ManagerUI.h"

namespace game {

void PanelButton::load(const engine::Json& props) {
    engine::readField(props, "panel", panel);
    engine::readField(props, "call", call);
}

void PanelButton::awake() {
    auto* button = getComponent<engine::ui::Button>();
    if (!button) {
        engine::Log::warning("PanelButton without a button on " + gameObject().path());
        return;
    }
    button->onClick.add([h = engine::Handle<PanelButton>(this)] {
        if (PanelButton* b = h.get()) b->Run();
    });
}

void PanelButton::Run() const {
    Panel* p = ManagerUI::GetPanelByName(panel);
    if (!p) {
        engine::Log::warning("Panel: " + panel + " not founded");
        return;
    }
    // Names match exactly, case included; other text only logs a warning.
    if (call == "Show") p->Show();
    else if (call == "Hide") p->Hide();
    else if (call == "ShowSilent") p->ShowSilent();
    else if (call == "HideSilent") p->HideSilent();
    else engine::Log::warning("Unknown panel call " + call + " on " + gameObject().path());
}

}  // namespace game
