// The speech box of a village inhabitant: the camera turns to him, the main menu steps
// aside, his question is typed in letter by letter, and Yes (which then runs his service,
// such as opening his shop) or No puts everything back.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/Panel.h"

namespace game {

class FriendlyNPC;

class PanelDialogue : public Panel {
public:
    using EventYes = std::function<void()>;

    engine::Handle<FriendlyNPC> mFriendly;
    engine::Handle<engine::ui::Text> mInfo;
    engine::Handle<engine::ui::Button> mYes;
    engine::Handle<engine::ui::Button> mNo;
    engine::Handle<engine::ui::Text> mYesText;
    engine::Handle<engine::ui::Text> mNoText;

    // Empties the text, remembers who speaks; Yes will close the box, then run `yes`.
    void Set(FriendlyNPC* friendly, EventYes yes);
    // Shows the box without the dimming layer, starts the dialogue and blocks the screen
    // while the question is being typed.
    void Show() override;
    // Hides the box, lowers the blocker and forgets the inhabitant.
    void Hide() override;
    // The back key answers No.
    engine::ui::Button* CloseControl() override { return Usable(mNo.get()); }
    void onYes();
    void onNo();

    // True while the question is still being typed.
    bool IsTyping() const { return static_cast<bool>(typing_); }

protected:
    void Awake() override;

private:
    engine::Routine StartDialogue();
    // Puts the main menu, the camera and the inhabitant back, and closes the box.
    void finish();
    engine::RoutineHandle typing_;
};

}  // namespace game
