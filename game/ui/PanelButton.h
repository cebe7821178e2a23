// Binds the button on its object, in content, to an operation of a panel of the scene
// found by its class name: {"type": "PanelButton", "panel": "PanelInventory", "call": "Show"}.
// The calls are the panel operations "Show", "Hide", "ShowSilent" and "HideSilent".
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace game {

class PanelButton : public engine::Component {
public:
    std::string panel;
    std::string call = "Show";

    void load(const engine::Json& props) override;
    // Runs the call on the panel (logged when the scene has no such panel).
    void Run() const;

protected:
    void awake() override;
};

}  // namespace game
