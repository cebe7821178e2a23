#include "game/ui/PanelQuestion.h"

#include "game/ui/ManagerUI.h"
#include "game/ui/UiHelpers.h"

namespace game {

void PanelQuestion::Awake() {
    Panel::Awake();
    SetPosition({0, 0});
    mYes = engine::Handle(FindPart<engine::ui::Button>(gameObject(), "Yes"));
    mNo = engine::Handle(FindPart<engine::ui::Button>(gameObject(), "No"));
    mQuestion = engine::Handle(FindPart<engine::ui::Text>(gameObject(), "Question"));
}

void PanelQuestion::Set(const std::string& question, EventYes yes, EventNo no, engine::ui::RectTransform* under) {
    if (auto* q = mQuestion.get()) q->setText(question);
    if (auto* b = mYes.get()) b->onClick.replace([yes = std::move(yes)] {
        if (yes) yes();
    });
    if (auto* b = mNo.get()) {
        b->onClick.removeAll();
        // Without an answer of its own, No just closes the question.
        if (no) b->onClick.add(std::move(no));
        else b->onClick.add([h = engine::Handle<PanelQuestion>(this)] {
            if (PanelQuestion* p = h.get()) p->Hide();
        });
    }
    mUnder = engine::Handle(under);
}

void PanelQuestion::Hide() {
    HideSilent();
    // A yes-action may already have closed the panel that asked: then nothing stays dimmed.
    engine::ui::RectTransform* under = mUnder.get();
    if (under && under->gameObject().activeInHierarchy()) ManagerUI::SetBlackScreen(true, under);
    else ManagerUI::SetBlackScreen(false, mRect.get());
}

engine::ui::Button* PanelQuestion::CloseControl() { return Usable(mNo.get()); }

}  // namespace game
