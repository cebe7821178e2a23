/*
 * Runs one conversation from Set, which stores the speaker and the action for Yes, through Show to
 * an answer. Show starts StartDialogue, which turns the scene to the speaker, types his question
 * and then lets touches through. Both answers go through finish, which undoes the scene changes
 * and closes the box with Hide. Between these steps mFriendly holds the speaker and typing_ the
 * running routine.
 */
#include "game/village/inhabitants/PanelDialogue.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/core/text/Language.h"
#include "game/creatures/CharacterBar.h"
#include "game/services/CameraController.h"
#include "game/ui/ManagerUI.h"
#include "game/ui/UiHelpers.h"
#include "game/village/inhabitants/FriendlyNPC.h"
#include "game/village/shell/PanelMain.h"

namespace game {

namespace {
constexpr float kLetterInterval = 0.01f;
constexpr float kAfterLastLetter = 0.2f;

// Bytes up to the end of the next whole letter (UTF-8) from `at`.
std::size_t nextLetter(const std::string& s, std::size_t at) {
    // Needs `at` below the size. It moves at least one byte, so the typing loop ends, and then
    // passes the continuation bytes (10xxxxxx): for a two-byte letter at 0 the result is 2, and a
    // cut there never splits the letter.
    ++at;
    while (at < s.size() && (static_cast<unsigned char>(s[at]) & 0xC0) == 0x80) ++at;
    return at;
}
}  // namespace

void PanelDialogue::Awake() {
    Panel::Awake();
    mInfo = engine::Handle(FindPart<engine::ui::Text>(gameObject(), "Info"));
    mYes = engine::Handle(FindPart<engine::ui::Button>(gameObject(), "Yes"));
    mNo = engine::Handle(FindPart<engine::ui::Button>(gameObject(), "No"));
    mYesText = engine::Handle(FindPart<engine::ui::Text>(gameObject(), "Yes/Text"));
    mNoText = engine::Handle(FindPart<engine::ui::Text>(gameObject(), "No/Text"));
    if (engine::ui::Button* no = mNo.get())
        no->onClick.add([h = engine::Handle<PanelDialogue>(this)] {
            if (PanelDialogue* p = h.get()) p->onNo();
        });
}

void PanelDialogue::Set(FriendlyNPC* friendly, EventYes yes) {
    if (engine::ui::Text* info = mInfo.get()) info->setText("");
    mFriendly = engine::Handle<FriendlyNPC>(friendly);
    // Replaced, not added, or the service of an inhabitant spoken to earlier would run as well.
    // The box closes first, so the main menu is back before the service opens.
    if (engine::ui::Button* b = mYes.get())
        b->onClick.replace([h = engine::Handle<PanelDialogue>(this), yes = std::move(yes)] {
            if (PanelDialogue* p = h.get()) p->onYes();
            if (yes) yes();
        });
}

void PanelDialogue::Show() {
    ShowSilent();
    // Showing the box again while it types must end the old routine, or two of them would write to
    // the same text.
    stopRoutine(typing_);
    typing_ = startRoutine(StartDialogue());
    ManagerUI::BlockScreen(true);
}

engine::Routine PanelDialogue::StartDialogue() {
    FriendlyNPC* friendly = mFriendly.get();
    if (friendly) CameraController::SetTarget(&friendly->gameObject());
    if (PanelMain* main = ManagerUI::GetPanel<PanelMain>()) main->HideSilent();
    if (friendly) {
        if (CharacterBar* bar = friendly->mCharacterBar.get()) bar->SetCanvasVisible(false);
        friendly->SetSelected(true);
    }
    const std::string text =
        friendly && friendly->mData ? Language::GetString(friendly->mData->Question) : std::string();
    // One letter every interval, never more than one a frame.
    float owed = 0;
    for (std::size_t shown = 0; shown < text.size();) {
        co_await engine::NextFrame();
        owed += engine::Time::deltaTime();
        // With frames of 0.004 s the third brings `owed` to 0.012, one letter appears and 0.002 is
        // carried over. The small tolerance lets a sum that rounding left just under the interval
        // count as full.
        if (owed + 1e-6f < kLetterInterval) continue;
        owed = std::max(0.0f, owed - kLetterInterval);
        shown = nextLetter(text, shown);
        if (engine::ui::Text* info = mInfo.get()) info->setText(text.substr(0, shown));
    }
    // Even an empty question, which skips the loop, waits here before the blocker is lifted.
    co_await engine::Wait(kAfterLastLetter);
    // The answer buttons take touches once the question stands.
    ManagerUI::BlockScreen(false);
    typing_ = {};
}

void PanelDialogue::finish() {
    if (PanelMain* main = ManagerUI::GetPanel<PanelMain>()) main->ShowSilent();
    CameraController::SetNoTarget();
    if (FriendlyNPC* friendly = mFriendly.get()) {
        if (CharacterBar* bar = friendly->mCharacterBar.get()) bar->SetCanvasVisible(true);
        friendly->SetSelected(false);
    }
    // Comes last because Hide empties mFriendly, which the steps above still need.
    Hide();
}

void PanelDialogue::onYes() { finish(); }
void PanelDialogue::onNo() { finish(); }

void PanelDialogue::Hide() {
    // A routine left running would go on typing into a closed box. Once stopped it no longer
    // reaches its own unblocking, so Hide lowers the blocker itself.
    stopRoutine(typing_);
    HideSilent();
    ManagerUI::BlockScreen(false);
    mFriendly = {};
}

}  // namespace game
