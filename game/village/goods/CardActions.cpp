/*
 * Holds the steps the cards share, from placing a card beside a slot to asking and then buying,
 * with the question panel looked up through ManagerUI whenever it is needed.
 */
#include "game/village/goods/CardActions.h"

#include <utility>

#include "engine/scene/Screen.h"
#include "game/core/text/Language.h"
#include "game/services/Audio.h"
#include "game/services/GameInput.h"
#include "game/ui/ManagerUI.h"
#include "game/ui/PanelQuestion.h"
#include "game/ui/UiHelpers.h"
#include "game/village/goods/CardPlacement.h"
#include "game/village/goods/Purchase.h"

namespace game::CardActions {

// The side follows the pointer, not the element's own position. Without a card nothing is placed,
// but the panel is still looked up.
Panel* OpenBeside(engine::ui::RectTransform* card, engine::ui::RectTransform& element, engine::Vec2& anchor) {
    if (card)
        CardPlacement::SetPosition(*card, element,
                                   CardPlacement::GetScreenPart(GameInput::InputPosition(), engine::Screen::width(),
                                                                engine::Screen::height()),
                                   anchor);
    return ExtensionMethods::GetParentPanel(element.gameObject());
}

void AskToBuy(const std::string& what, Panel* from, std::function<void()> yes) {
    // Without a question panel nothing is asked and the yes callback is not run.
    if (PanelQuestion* q = ManagerUI::GetPanel<PanelQuestion>()) {
        q->Set(Language::GetString(TranslateState::QuestionBuy, what), std::move(yes), nullptr,
               from ? from->mRect.get() : nullptr);
        q->Show();
    }
}

void BuyOneAndCloseQuestion(const ItemData* record) {
    // The coins sound only after a completed purchase; the question is closed either way, also for
    // a null record.
    if (record && Purchase::Complete(*record, 1)) Audio::PlayOneTime(SoundType::coins);
    if (PanelQuestion* q = ManagerUI::GetPanel<PanelQuestion>()) q->Hide();
}

}  // namespace game::CardActions
