// The transient warning line of a scene (for example "You are too close to the enemy to
// use this ability."): it appears, stays for a moment and fades away. A new warning
// restarts the showing from the beginning.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"

namespace game {

class WarningText : public engine::Component {
public:
    static inline engine::Handle<WarningText> instance;
    // The showing: fade in, stay, fade out (seconds).
    static constexpr float kFadeIn = 0.2f, kStay = 2.0f, kFadeOut = 0.5f;

    engine::Handle<engine::ui::Text> _warning;

    // Properties: "text" (child path of the label, default "Warning").
    void load(const engine::Json& props) override;

    static void ShowWarning(const std::string& warning);
    void Hide();
    bool IsShown() const;

protected:
    void awake() override;

private:
    engine::Routine play();
    std::string textPath_ = "Warning";
    engine::RoutineHandle playing_;
};

}  // namespace game
