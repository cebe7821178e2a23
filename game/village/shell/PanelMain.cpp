/*
 * Turns the World button and three keys into menu actions. A key does no work itself: update finds
 * the child button of that name and clicks it, so M reaches onWorld through the same binding that
 * Awake adds for a tap. From there the way leads to the world scene or, without an active hero, to
 * a question that opens the hero panel.
 */
#include "game/village/shell/PanelMain.h"

#include "engine/core/Handle.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "game/core/GameEventManager.h"
#include "game/core/TutorialFlags.h"
#include "game/core/text/Language.h"
#include "game/heroes/Team.h"
#include "game/services/Audio.h"
#include "game/ui/FadeInOutScreen.h"
#include "game/ui/ManagerUI.h"
#include "game/ui/PanelQuestion.h"
#include "game/ui/UiHelpers.h"

namespace game {

void PanelMain::Awake() {
    TakeRect();
    if (auto* world = FindPart<engine::ui::Button>(gameObject(), "World"))
        world->onClick.add([h = engine::Handle<PanelMain>(this)] {
            if (PanelMain* p = h.get()) p->onWorld();
        });
}

void PanelMain::update() {
    const engine::PointerState& input = engine::InputSystem::get().pointer();
    const char* button = input.keyPressed('i') ? "Inventory" : input.keyPressed('h') ? "Character" : input.keyPressed('m') ? "World" : nullptr;
    if (!button) return;
    // A key stands for a tap on the menu: not over an open panel, a scene change or a long
    // action, and not while the lesson leads the player by the hand.
    const FadeInOutScreen* fade = FadeInOutScreen::Instance.get();
    if (TutorialFlags::Instance().IsActive || ManagerUI::IsBlackScreenActive() || ManagerUI::IsScreenBlocked() ||
        (fade && fade->gameObject().activeSelf()))
        return;
    // When Usable gives back null, the key press is dropped.
    if (engine::ui::Button* b = Usable(FindPart<engine::ui::Button>(gameObject(), button))) b->click();
}

void PanelMain::onWorld() {
    // Sent ahead of the hero check, so a save is requested even when the player stays in the
    // village.
    GameEventManager::Dispatch(GameEventManager::Event::RequestSaveData);
    if (Team::Instance().ActiveHero == HeroType::None) {
        if (PanelQuestion* q = ManagerUI::GetPanel<PanelQuestion>()) {
            // The answer comes later, when the question panel may be gone, so the callback holds a
            // handle.
            engine::Handle<PanelQuestion> hq(q);
            q->Set(Language::GetString(TranslateState::CharacterNeed),
                   [hq] {
                       if (PanelQuestion* p = hq.get()) p->Hide();
                       if (Panel* heroes = ManagerUI::GetPanelByName("PanelCharacterBuy")) heroes->Show();
                   },
                   nullptr, nullptr);
            q->Show();
        }
    } else {
        FadeInOutScreen::LoadScene("World");
    }
    Audio::ChangeMusicFadeOut(SoundType::world_sea);
}

}  // namespace game
