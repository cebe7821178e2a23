#include "game/village/shell/PanelMain.h"

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "game/core/GameEventManager.h"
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

void PanelMain::onWorld() {
    GameEventManager::Dispatch(GameEventManager::Event::RequestSaveData);
    if (Team::Instance().ActiveHero == HeroType::None) {
        if (PanelQuestion* q = ManagerUI::GetPanel<PanelQuestion>()) {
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
