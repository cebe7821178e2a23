/*
 * Draws one hero's card and turns a touch on it into recruiting, dismissing or activating him. The
 * parts are looked up once on waking; Set then repaints the card from the hero's Bought flag and
 * the team's active hero. A change of the active hero alters the switches on the other cards too,
 * so onClick changes the team through TeamHandler first and then has the whole row repainted.
 */
#include "game/village/recruitment/CharacterItem.h"

#include "engine/core/GameObject.h"
#include "game/core/EnumNames.h"
#include "game/core/text/Language.h"
#include "game/heroes/Hero.h"
#include "game/heroes/Team.h"
#include "game/ui/ManagerUI.h"
#include "game/ui/UiHelpers.h"
#include "game/village/inhabitants/TeamHandler.h"
#include "game/village/recruitment/PanelRecruit.h"

namespace game {

namespace {
template <class T>
engine::Handle<T> partOf(engine::GameObject& root, const char* path) {
    return engine::Handle<T>(FindPart<T>(root, path));
}
}  // namespace

std::string CharacterItem::NameLine(const Hero& hero) {
    // Needs mData to be set. The hero's own name is the enum name as it stands; only the class
    // name is translated.
    return EnumName(hero.mData->mType) + "\n(" + Language::GetString(hero.mData->mClassName) + ")";
}

void CharacterItem::awake() {
    engine::GameObject& self = gameObject();
    mName = partOf<engine::ui::Text>(self, "Name");
    mLock = engine::Handle<engine::GameObject>(FindChild(self, "Lock"));
    mSelectedFrame = engine::Handle<engine::GameObject>(FindChild(self, "Selected"));
    mSelected = engine::Handle<engine::GameObject>(FindChild(self, "Selected/Icon"));
    mSelectedLabel = partOf<engine::ui::Text>(self, "Selected/Label");
    mSelectedBox = partOf<engine::ui::Image>(self, "Selected/Box");
    mCard = engine::Handle<engine::ui::Image>(getComponent<engine::ui::Image>());
    mCharacterIcon = partOf<engine::ui::Image>(self, "CharacterIcon");
    // Hidden until Set has run, so Active() is false for a card that has not shown a hero yet.
    if (engine::GameObject* mark = mSelected.get()) mark->setActive(false);
    mButton = engine::Handle<engine::ui::Button>(getComponent<engine::ui::Button>());
    if (engine::ui::Button* b = mButton.get())
        b->onClick.add([h = engine::Handle<CharacterItem>(this)] {
            if (CharacterItem* item = h.get()) item->onClick();
        });
}

// Answers from the mark as last painted, not from the team record, so it is only as fresh as the
// latest Set.
bool CharacterItem::Active() const {
    const engine::GameObject* mark = mSelected.get();
    return mark && mark->activeSelf();
}

void CharacterItem::Set(Hero* hero) {
    mHero = hero;
    // With no hero the card keeps its previous look, and onClick ignores touches.
    if (!hero) return;
    const bool bought = hero->Bought;
    if (auto* t = mName.get()) t->setText(NameLine(*hero));
    if (auto* icon = mCharacterIcon.get()) {
        icon->setSprite("RenderTextures/" + EnumName(hero->mData->mType));
        icon->setNativeSize();
        icon->setColor(bought ? engine::Color::white() : engine::Color{1, 1, 1, 0.5f});
    }
    if (auto* lock = mLock.get()) lock->setActive(!bought);
    if (auto* frame = mSelectedFrame.get()) frame->setActive(bought);
    const HeroType active = Team::Instance().ActiveHero;
    const bool isActive = bought && active == hero->mData->mType;
    if (auto* mark = mSelected.get()) mark->setActive(isActive);
    // While another hero is active this one cannot be made active: his switch looks it.
    const bool switchable = isActive || active == HeroType::None;
    if (auto* label = mSelectedLabel.get()) {
        label->setText(Language::GetString(isActive ? TranslateState::HeroActive : TranslateState::MakeActive));
        // With one hero active, his label is gold and the others have the disabled colour; with
        // none active, all have the normal colour. That includes heroes not yet recruited, but
        // their switch is hidden with the frame above.
        label->setColor(isActive ? ActiveGold : switchable ? ManagerUI::mNormalTextColor : ManagerUI::mDisableTextColor);
    }
    if (auto* box = mSelectedBox.get()) box->setColor(switchable ? engine::Color::white() : engine::Color{1, 1, 1, 0.35f});
    if (auto* card = mCard.get()) card->setColor(isActive ? ActiveGold : engine::Color::white());
}

void CharacterItem::RefreshAll() {
    const engine::GameObject* row = gameObject().parent();
    if (!row) return;
    // This card is a child of the row as well, so it is repainted along with its neighbours.
    for (std::size_t i = 0; i < row->childCount(); ++i)
        if (auto* entry = row->child(i)->getComponent<CharacterItem>()) entry->Set(entry->mHero);
}

void CharacterItem::onClick() {
    if (!mHero) return;
    const HeroType type = mHero->mData->mType;
    const HeroType active = Team::Instance().ActiveHero;
    // Tested first, so a hero who is not recruited opens the recruitment panel even while another
    // is active.
    if (!mHero->Bought) {
        if (PanelRecruit* recruit = ManagerUI::GetPanel<PanelRecruit>()) {
            recruit->Set(mHero, this);
            recruit->Show();
        }
    } else if (active == type) {
        // The record must change before the repaint, because Set reads the active hero from it.
        TeamHandler::RemoveHero(type);
        RefreshAll();
    } else if (active == HeroType::None) {
        // Reached only when nobody is active, so swapping heroes takes two touches: one to dismiss
        // the old hero, one to activate the new.
        TeamHandler::CreateHero(type);
        RefreshAll();
    }
}

}  // namespace game
