/*
 * Fills the recruitment offer for one hero and carries out the purchase after a question. Set
 * stores the hero and the list entry, then draws texts, prices and skill slots; onRecruit asks,
 * and onYes pays, marks the hero as bought and refreshes the entry. CanRecruit is the common test:
 * it enables the button, guards the question and is checked again on the answer, because the
 * player's means may have changed in between. Hide hands the dimming back to the heroes list,
 * whichever way the panel closes.
 */
#include "game/village/recruitment/PanelRecruit.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/core/EnumNames.h"
#include "game/core/text/Language.h"
#include "game/heroes/Hero.h"
#include "game/player/Player.h"
#include "game/services/Audio.h"
#include "game/ui/ManagerUI.h"
#include "game/ui/PanelQuestion.h"
#include "game/ui/UiHelpers.h"
#include "game/village/recruitment/CharacterItem.h"
#include "game/village/recruitment/PanelCharacterBuy.h"

namespace game {

namespace {
engine::Color enoughColor(bool enough) { return enough ? engine::Color::white() : engine::Color::red(); }

// An empty handle is skipped, so a layout without that text still shows the rest.
void setText(engine::Handle<engine::ui::Text>& h, const std::string& text, engine::Color color) {
    if (auto* t = h.get()) {
        t->setText(text);
        t->color = color;
    }
}
}  // namespace

void PanelRecruit::Awake() {
    Panel::Awake();
    engine::GameObject& self = gameObject();
    mName = engine::Handle(FindPart<engine::ui::Text>(self, "Name"));
    mDescription = engine::Handle(FindPart<engine::ui::Text>(self, "Description"));
    mCost = engine::Handle(FindPart<engine::ui::Text>(self, "Cost"));
    mMission = engine::Handle(FindPart<engine::ui::Text>(self, "Cost/Mission/Text"));
    mGold = engine::Handle(FindPart<engine::ui::Text>(self, "Cost/Gold/Count"));
    mDiamonds = engine::Handle(FindPart<engine::ui::Text>(self, "Cost/Token/Count"));
    mIcon = engine::Handle(FindPart<engine::ui::Image>(self, "Icon"));
    mRecruit = engine::Handle(FindPart<engine::ui::Button>(self, "Recruit"));
    mRecruitText = engine::Handle(FindPart<engine::ui::Text>(self, "Recruit/Text"));
    std::vector<SkillRecruitItem*> skills;
    self.getComponentsInChildren(skills, true);
    mSkills.clear();
    // The order found here is the slot order: slot i later shows the hero's skill i.
    for (SkillRecruitItem* s : skills) mSkills.emplace_back(s);
    if (auto* b = mRecruit.get())
        b->onClick.add([h = engine::Handle<PanelRecruit>(this)] {
            if (PanelRecruit* p = h.get()) p->onRecruit();
        });
}

// All three conditions must hold, and the mission bound is inclusive: with 5 required, 5 passes
// and 4 fails. It reads the hero's data without a check, so mData must be set.
bool PanelRecruit::CanRecruit(const Hero& hero) {
    const HeroData& d = *hero.mData;
    return Player::IsEnoughtGold(d.mPriceGold) && Player::IsEnoughtDiamond(d.mPriceDiamonds) &&
           Player::Instance().Mission >= d.BuyReqMissionComplete;
}

void PanelRecruit::Set(Hero* hero, CharacterItem* entry) {
    mHero = hero;
    mSelected = engine::Handle<CharacterItem>(entry);
    // With no hero the old texts stay, but mHero is already null, so onRecruit and onYes do
    // nothing to any hero.
    if (!hero) return;
    const HeroData& d = *hero->mData;
    const std::string name = EnumName(d.mType);
    if (auto* t = mName.get()) t->setText(name + " (" + Language::GetString(d.mClassName) + ")");
    if (auto* t = mDescription.get()) t->setText(Language::GetString(d.mDescription));
    if (auto* t = mCost.get()) t->setText(Language::GetString(TranslateState::RecruitCost));
    // Each price is coloured by its own test, so the player sees which one is missing; the button
    // below needs all of them.
    setText(mGold, std::to_string(d.mPriceGold), enoughColor(Player::IsEnoughtGold(d.mPriceGold)));
    setText(mDiamonds, std::to_string(d.mPriceDiamonds), enoughColor(Player::IsEnoughtDiamond(d.mPriceDiamonds)));
    setText(mMission, Language::GetString(TranslateState::MissionRequire) + std::to_string(d.BuyReqMissionComplete),
            enoughColor(Player::Instance().Mission >= d.BuyReqMissionComplete));
    if (auto* icon = mIcon.get()) ShowIcon(*icon, "Icon" + name);
    for (std::size_t i = 0; i < mSkills.size(); ++i) {
        SkillRecruitItem* item = mSkills[i].get();
        if (!item) continue;
        // Slots beyond the hero's skills, or with a null skill, are switched off: with four slots
        // and three skills, slot 3 fails the size test and is hidden. Switching them each time
        // also brings back slots that an earlier hero left unused.
        const bool used = i < hero->Skill.size() && hero->Skill[i];
        item->gameObject().setActive(used);
        if (used) item->Set(hero->Skill[i]);
    }
    const bool can = CanRecruit(*hero);
    if (auto* b = mRecruit.get()) b->setInteractable(can);
    if (auto* t = mRecruitText.get()) t->color = can ? ManagerUI::mNormalTextColor : ManagerUI::mDisableTextColor;
}

void PanelRecruit::onRecruit() {
    PanelQuestion* q = ManagerUI::GetPanel<PanelQuestion>();
    if (!q || !mHero || !CanRecruit(*mHero)) return;
    q->Set(Language::GetString(TranslateState::RecruitQuestion),
           [h = engine::Handle<PanelRecruit>(this)] {
               if (PanelRecruit* p = h.get()) p->onYes();
           },
           nullptr, mRect.get());
    q->Show();
}

void PanelRecruit::onYes() {
    PanelQuestion* q = ManagerUI::GetPanel<PanelQuestion>();
    Hero* hero = mHero;
    // Pays first: a price that can no longer be met recruits no one.
    if (!hero || hero->Bought || !CanRecruit(*hero) ||
        !Player::Pay(hero->mData->mPriceGold, hero->mData->mPriceDiamonds)) {
        if (q) q->Hide();
        return;
    }
    hero->Bought = true;
    Audio::PlayOneTime(SoundType::coins);
    // Bought is set before this, so the entry redraws from the new state.
    if (CharacterItem* entry = mSelected.get()) entry->Set(hero);
    if (q) q->Hide();
    Hide();
}

void PanelRecruit::Hide() {
    Panel::Hide();
    PanelCharacterBuy::ReturnDimming();
}

}  // namespace game
