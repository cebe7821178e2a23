/*
 * Ties the markers of the mission path to missions by child index and colours them from the
 * player's mission counter. awake binds the clicks and start calls SetActiveMissions, which also
 * has to run again if the counter changes while the map is open. A click loads the mission's
 * record into PanelMissionInfo and shows it.
 */
#include "game/world/WorldMissions.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Mission.h"
#include "game/core/text/Language.h"
#include "game/player/Player.h"
#include "game/services/Audio.h"
#include "game/ui/ManagerUI.h"
#include "game/ui/UiHelpers.h"
#include "game/world/PanelMissionInfo.h"

namespace game {

namespace {

engine::ui::Button* markerButton(engine::GameObject& marker) {
    engine::GameObject* b = marker.find("Button");
    return b ? b->getComponent<engine::ui::Button>() : nullptr;
}

}  // namespace

void WorldMissions::awake() {
    Language::Set(Player::Instance().LanguageType);
    engine::GameObject& holder = gameObject();
    engine::Handle<WorldMissions> h(this);
    for (std::size_t i = 0; i < holder.childCount(); ++i) {
        engine::ui::Button* button = markerButton(*holder.child(i));
        if (!button) continue;
        // The child index itself is the mission ID. A child without a button still uses up its
        // index: if child 2 has none, child 3 still opens mission 3. Reordering the children
        // therefore reassigns the missions.
        const int id = static_cast<int>(i);
        button->onClick.replace([h, id] {
            if (WorldMissions* w = h.get()) w->onClick(id);
        });
    }
}

void WorldMissions::SetActiveMissions() {
    const int counter = Player::Instance().Mission;
    engine::GameObject& holder = gameObject();
    for (std::size_t c = 0; c < holder.childCount(); ++c) {
        engine::GameObject& marker = *holder.child(c);
        engine::ui::Button* button = markerButton(marker);
        if (!button) continue;
        const int i = static_cast<int>(c);
        // With a counter of 4, markers 0 to 3 are won, 4 is next, and 5 onwards are locked.
        const char* icon = i == counter ? kNextIcon : i < counter ? kWonIcon : kLockedIcon;
        if (auto* image = button->getComponent<engine::ui::Image>()) ShowIcon(*image, icon);
        const bool usable = counter >= i;
        // This is what keeps a locked mission shut; onClick does not compare the ID with the
        // counter.
        button->setInteractable(usable);
        if (auto* anim = marker.getComponent<engine::Animator>()) {
            // Back to rest first, so a marker that stops pulsing does not keep a half pulse.
            if (i != counter) anim->rebind();
            // The animator runs on the next mission's marker alone, which makes it the one that
            // pulses.
            anim->setEnabled(i == counter);
        }
        if (engine::GameObject* level = marker.find("Level")) {
            level->setActive(usable);
            if (auto* text = level->getComponent<engine::ui::Text>()) text->setText(std::to_string(i + 1));
        }
        if (engine::GameObject* lock = marker.find("Lock")) lock->setActive(!usable);
    }
}

void WorldMissions::onClick(int id) {
    Mission* mission = Mission::GetMission(id);
    // Without a record the tap is silent and no panel opens.
    if (!mission) return;
    if (PanelMissionInfo* panel = ManagerUI::GetPanel<PanelMissionInfo>()) {
        // Filled before it is shown, so the panel does not appear with the previous mission's
        // details.
        panel->Set(*mission);
        panel->Show();
    }
    Audio::PlayOneTime(SoundType::UIClick_Loud);
}

}  // namespace game
