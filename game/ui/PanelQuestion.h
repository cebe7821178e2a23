// The yes/no question. The caller writes the question and the two answers with Set and
// shows it with Show; the Yes action closes the question as part of its own work. When
// closed the dimming layer goes back behind the panel that asked (if one was given and is
// still open), so that panel stays modal.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/Panel.h"

namespace game {

class PanelQuestion : public Panel {
public:
    using EventYes = std::function<void()>;
    using EventNo = std::function<void()>;

    engine::Handle<engine::ui::Button> mYes;
    engine::Handle<engine::ui::Button> mNo;
    engine::Handle<engine::ui::Text> mQuestion;
    engine::Handle<engine::ui::RectTransform> mUnder;

    // Writes the question; Yes runs only `yes`; No runs `no` when given and otherwise
    // closes the question; remembers `under` (may be null).
    void Set(const std::string& question, EventYes yes, EventNo no, engine::ui::RectTransform* under);
    void Hide() override;
    // No closes the question; Yes confirms it.
    engine::ui::Button* CloseControl() override;
    engine::ui::Button* ConfirmControl() override { return Usable(mYes.get()); }

protected:
    void Awake() override;
};

}  // namespace game
