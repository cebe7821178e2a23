/*
 * Fills and runs one floating card that describes either goods or a hero skill. Each Set overload
 * stores what is shown in a static selection and clears the other one, places the card beside the
 * touched element, writes the texts and then lays the card out. The button handlers read those
 * selections: Use acts at once, while Buy and Upgrade hide the card and leave the rest to a
 * callback that runs once the question is answered. Each frame, update keeps the card inside and
 * decides whether a tap closes it. Awake has to run before Set, which writes through the handles
 * Awake collects.
 */
#include "game/village/goods/PanelPreview.h"

#include <string>

#include "engine/core/ComponentTypes.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiSystem.h"
#include "game/core/ItemAction.h"
#include "game/core/TutorialFlags.h"
#include "game/core/text/Language.h"
#include "game/heroes/Hero.h"
#include "game/heroes/Team.h"
#include "game/player/Player.h"
#include "game/services/GameInput.h"
#include "game/ui/ManagerUI.h"
#include "game/ui/PanelQuestion.h"
#include "game/ui/UiHelpers.h"
#include "game/village/goods/CardActions.h"
#include "game/village/goods/CardPlacement.h"
#include "game/village/goods/Item.h"
#include "game/village/goods/PanelInfo.h"
#include "game/village/goods/PanelInventory.h"
#include "game/village/goods/Purchase.h"
#include "game/village/recruitment/SkillUpgrade.h"

namespace game {

namespace {

// Turns an empty handle into a null object instead of dereferencing it, so callers can pass the
// result straight to SetShown.
template <class T>
engine::GameObject* ObjectOf(const engine::Handle<T>& h) {
    T* t = h.get();
    return t ? &t->gameObject() : nullptr;
}

// Matches part of the scene name, so any scene whose name contains "FightMap" counts as a fight.
bool InFight() { return Player::CurrentScene().find("FightMap") != std::string::npos; }

}  // namespace

// Looks each part up once by its path under the card. The paths have to match the child names, so
// renaming a child means changing it here too; the text writers test their handle and skip a part
// that is gone.
void PanelPreview::Awake() {
    Panel::Awake();
    engine::GameObject& self = gameObject();
    mName = engine::Handle(FindPart<engine::ui::Text>(self, "Name"));
    mGold = engine::Handle(FindPart<engine::ui::Text>(self, "Price/GoldCount"));
    mDiamonds = engine::Handle(FindPart<engine::ui::Text>(self, "Price/DiamondCount"));
    mType = engine::Handle(FindPart<engine::ui::Text>(self, "Price/Type"));
    mUse = engine::Handle(FindPart<engine::ui::Text>(self, "Use"));
    mDropChance = engine::Handle(FindPart<engine::ui::Text>(self, "DropChance"));
    mRequire = engine::Handle(FindPart<engine::ui::Text>(self, "RequireRect/Require"));
    mClass = engine::Handle(FindPart<engine::ui::Text>(self, "RequireRect/Class"));
    mLevel = engine::Handle(FindPart<engine::ui::Text>(self, "RequireRect/Level"));
    mFarming = engine::Handle(FindPart<engine::ui::Text>(self, "RequireRect/Farming"));
    mAlchemy = engine::Handle(FindPart<engine::ui::Text>(self, "RequireRect/Alchemy"));
    mCrafting = engine::Handle(FindPart<engine::ui::Text>(self, "RequireRect/Crafting"));
    mStatistics = engine::Handle(FindPart<engine::ui::Text>(self, "RequireRect/Statistics"));
    mGoldIcon = engine::Handle(FindPart<engine::ui::Image>(self, "Price/GoldIcon"));
    mDiamondIcon = engine::Handle(FindPart<engine::ui::Image>(self, "Price/DiamondIcon"));
    mPrice = engine::Handle(FindChild(self, "Price"));
    mRequireRect = engine::Handle(FindChild(self, "RequireRect"));
    mButtons = engine::Handle(FindChild(self, "ButtonsHolder"));
    mBuy = engine::Handle(FindPart<engine::ui::Button>(self, "ButtonsHolder/Buy"));
    mUseButton = engine::Handle(FindPart<engine::ui::Button>(self, "ButtonsHolder/UseButton"));
    mUpgrade = engine::Handle(FindPart<engine::ui::Button>(self, "ButtonsHolder/Upgrade"));
    // The listeners hold a handle rather than a bare this and test it on each click, so a click
    // does nothing once the card no longer exists.
    const engine::Handle<PanelPreview> h(this);
    if (auto* b = mBuy.get()) b->onClick.add([h] { if (PanelPreview* p = h.get()) p->onBuy(); });
    if (auto* b = mUseButton.get()) b->onClick.add([h] { if (PanelPreview* p = h.get()) p->onUse(); });
    if (auto* b = mUpgrade.get()) b->onClick.add([h] { if (PanelPreview* p = h.get()) p->onUpgrade(); });
}

void PanelPreview::Show() {
    gameObject().setAsLastSibling();
    ShowSilent();
}

// Keeps the panel that OpenBeside returns, because onBuy and onUpgrade later hand it to the
// question.
void PanelPreview::Place(engine::ui::RectTransform& element) {
    mFrom = engine::Handle(CardActions::OpenBeside(mRect.get(), element, mAnchor));
}

void PanelPreview::Fit() {
    // The card's column and fitter give it the height of what is shown.
    if (auto* ui = engine::ui::UiSystem::find()) ui->layout();
}

// The record is kept by pointer, here and in the purchase callback, so it has to outlive both the
// card and a question opened from it.
void PanelPreview::Set(engine::ui::RectTransform& element, const ItemData& record, bool buy, bool cooldown, int count) {
    const Player& player = Player::Instance();
    mSelectedItem = &record;
    mSelectedSkill = nullptr;
    Place(element);

    // Buy.
    SetShown(ObjectOf(mBuy), buy);
    // Tests the price of one unit, whatever the count: with a price of 50, having 50 gold passes
    // and 49 does not. Level, class, alchemy and crafting are shown on the card but play no part
    // here.
    SetButtonUsable(mBuy.get(), player.Gold >= record.PriceGold && player.Diamonds >= record.PriceDiamonds &&
                                    player.Farming >= record.ReqFarming);
    SetShown(ObjectOf(mUpgrade), false);

    // Class line.
    const bool classLine = record.HeroUseClassType != HeroClassUseItemGroupType::None;
    SetShown(ObjectOf(mClass), classLine);
    if (classLine)
        if (auto* t = mClass.get())
            t->setText(Language::GetString(TranslateState::Class) + ": " + Language::GetClassGroupName(record.HeroUseClassType));

    // Use.
    bool useShown = false, useUsable = false;
    // In a fight the button is either shown and usable or hidden. FightFinished is a callback that
    // may not be installed, so it is tested before the call, and without it the fight counts as
    // still running.
    if (InFight()) {
        const bool finished = PanelInventory::FightFinished && PanelInventory::FightFinished();
        useShown = useUsable = record.UsableInFightMode && !cooldown && !finished;
    } else {
        // Outside a fight the two answers differ: goods meant for fights still show the button
        // inside the inventory, but disabled.
        useShown = buy && ExtensionMethods::GetParentPanelOf<PanelInventory>(element.gameObject()) != nullptr;
        useUsable = !record.UsableInFightMode;
    }
    SetShown(ObjectOf(mUseButton), useShown);
    SetButtonUsable(mUseButton.get(), useUsable);
    // Hiding the holder hides the buttons in it whatever their own state, so goods that are not
    // Usable offer no action even when buy is set.
    SetShown(mButtons.get(), record.Usable && (buy || useShown));

    // Texts.
    if (auto* t = mName.get()) t->setText(Language::GetString(record.Name));
    if (auto* t = mType.get()) t->setText(Language::GetString(record.TypeName));
    if (auto* t = mUse.get()) t->setText(Language::GetString(record.Use));
    if (auto* t = mRequire.get()) t->setText(Language::GetString(TranslateState::Require));

    // Price.
    if (auto* t = mGold.get()) {
        // With a price of 30 and a count of 4 the text reads 120, while the colour compares the
        // player's gold with the 30 of a single unit.
        t->setText(std::to_string(record.PriceGold * count));
        t->setColor(buy && player.Gold < record.PriceGold ? Red : White);
    }
    if (auto* t = mDiamonds.get()) {
        t->setText(std::to_string(record.PriceDiamonds));
        t->setColor(buy && player.Diamonds < record.PriceDiamonds ? Red : White);
    }
    SetGoldPriceActive(record.PriceGold > 0);
    // Diamonds appear only when buying; the gold price also stays for goods that are not on offer,
    // as their value.
    SetDiamondPriceActive(buy && record.PriceDiamonds > 0);

    // Level line.
    Hero* hero = Team::Instance().ActiveHero != HeroType::None ? Hero::Get(Team::Instance().ActiveHero) : nullptr;
    SetShown(ObjectOf(mLevel), record.ReqLevel > 0);
    if (auto* t = mLevel.get()) {
        t->setText(Language::GetString(TranslateState::Level) + ": " + std::to_string(record.ReqLevel));
        t->setColor(!hero || hero->Level < record.ReqLevel ? Red : White);
    }

    // Requirements and bonuses.
    SetShown(mRequireRect.get(),
             record.CharacterParameters || record.ReqFarming > 0 || record.ReqAlchemy > 0 || record.ReqCrafting > 0);
    SetFarmingTextActive(record);
    SetAlchemyTextActive(record);
    SetCraftingTextActive(record);
    SetItemStatistics(record);
    // A skill card opened with nameAndUseOnly may have hidden the price on this same object, so it
    // is shown again here.
    SetShown(mPrice.get(), true);
    // Comes last because the height depends on which lines are shown and what they say.
    Fit();
}

// Fills the card for a skill. The skill is kept by pointer and must outlive a question opened from
// the card, as the record does for goods.
void PanelPreview::Set(engine::ui::RectTransform& element, ISkill& skill, bool /*buy*/, bool nameAndUseOnly) {
    const Player& player = Player::Instance();
    const SkillData& data = skill.data();
    // A price of -1 means there is no further rank: the buttons are hidden below, and
    // UpgradeRefusal answers with the last-rank message.
    mUpgradePrice = SkillData::GetUpgradeGoldCost(data.mType, skill.Level());
    mUpgradeDiamonds = SkillData::GetUpgradeDiamondsCost(data.mType, skill.Level());
    mSelectedSkill = &skill;
    mSelectedItem = nullptr;
    Place(element);

    SetShown(mButtons.get(), mUpgradePrice != -1);
    SetShown(ObjectOf(mUpgrade), true);
    SetShown(ObjectOf(mBuy), false);
    SetShown(ObjectOf(mUseButton), false);
    // The test for -1 is needed because any amount of gold would pass a comparison with a negative
    // price.
    SetButtonUsable(mUpgrade.get(), mUpgradePrice != -1 && player.Gold >= mUpgradePrice && player.Diamonds >= mUpgradeDiamonds);

    if (auto* t = mName.get()) t->setText(Language::GetString(data.mName));
    if (auto* t = mGold.get()) {
        t->setText(std::to_string(mUpgradePrice));
        t->setColor(player.Gold < mUpgradePrice ? Red : White);
    }
    if (auto* t = mDiamonds.get()) {
        t->setText(std::to_string(mUpgradeDiamonds));
        t->setColor(player.Diamonds < mUpgradeDiamonds ? Red : White);
    }
    // The card names the rank that would be bought, and levels count from 0: level 0 shows rank 2,
    // level 3 shows rank 5.
    if (auto* t = mType.get()) t->setText(Language::GetString(TranslateState::Rank, std::to_string(skill.Level() + 2)));
    if (auto* t = mUse.get())
        t->setText(Language::GetString(data.mDesctiption, std::to_string(SkillData::GetBonusValue(data.mType, skill.Level()))));
    SetGoldPriceActive(mUpgradePrice > 0);
    SetDiamondPriceActive(mUpgradeDiamonds > 0);
    // An earlier goods card may have left these lines on. The goods overload sets each of them
    // again by its own condition.
    for (auto* h : {&mFarming, &mAlchemy, &mCrafting, &mLevel, &mClass}) SetShown(ObjectOf(*h), false);
    SetShown(mRequireRect.get(), false);
    SetShown(mPrice.get(), true);
    // Has to follow the calls above, which would otherwise show the buttons and the price again.
    if (nameAndUseOnly) {
        SetShown(mButtons.get(), false);
        SetShown(mPrice.get(), false);
    }
    Fit();
}

// Neither Set overload touches this line, so it keeps its last state until a caller changes it.
void PanelPreview::SetDropChanceTextActive(bool active) { SetShown(ObjectOf(mDropChance), active); }

void PanelPreview::SetDropChanceTextValue(const Item& slot) {
    if (auto* t = mDropChance.get())
        t->setText(Language::GetString(TranslateState::DropChance) + ": " + std::to_string(slot.DropChance) + "%");
}

void PanelPreview::SetGoldPriceActive(bool active) {
    SetShown(ObjectOf(mGoldIcon), active);
    SetShown(ObjectOf(mGold), active);
}

void PanelPreview::SetDiamondPriceActive(bool active) {
    SetShown(ObjectOf(mDiamondIcon), active);
    SetShown(ObjectOf(mDiamonds), active);
}

namespace {

// Writes one requirement line and hides it when nothing is required. A requirement of 40 reads
// "40%", red at level 35 and white from level 40 on.
void CraftLine(engine::ui::Text* line, TranslateState key, int required, int level) {
    if (!line) return;
    line->gameObject().setActive(required > 0);
    line->setText(Language::GetString(key) + ": " + std::to_string(required) + "%");
    line->setColor(level < required ? PanelPreview::Red : PanelPreview::White);
}

}  // namespace

void PanelPreview::SetFarmingTextActive(const ItemData& record) {
    CraftLine(mFarming.get(), TranslateState::Farming, record.ReqFarming, Player::Instance().Farming);
}
void PanelPreview::SetAlchemyTextActive(const ItemData& record) {
    CraftLine(mAlchemy.get(), TranslateState::Alchemy, record.ReqAlchemy, Player::Instance().Alchemy);
}
void PanelPreview::SetCraftingTextActive(const ItemData& record) {
    CraftLine(mCrafting.get(), TranslateState::Crafting, record.ReqCrafting, Player::Instance().Crafting);
}

// Builds one text with a line for each bonus above zero. An attack power of 5 and a hit chance of
// 10 give the heading, then "+5" and "+10%" on lines of their own. Without any bonus the heading
// would stand alone, so the text is hidden.
void PanelPreview::SetItemStatistics(const ItemData& record) {
    auto* t = mStatistics.get();
    if (!t) return;
    std::string text = Language::GetString(TranslateState::Bonus) + ":\n";
    int lines = 0;
    auto add = [&](TranslateState key, int value, const char* suffix) {
        if (value <= 0) return;
        // The break goes before every line except the first, as the heading already ends with one;
        // this leaves no empty line at the end.
        if (lines++ > 0) text += "\n";
        text += Language::GetString(key) + ": +" + std::to_string(value) + suffix;
    };
    add(TranslateState::AttackPower, record.AttackPower, "");
    add(TranslateState::MagicPower, record.MagicPower, "");
    add(TranslateState::Strength, record.Strength, "");
    add(TranslateState::Magic, record.Magic, "");
    add(TranslateState::Vitality, record.Vitality, "");
    add(TranslateState::HitChance, record.HitChance, "%");
    add(TranslateState::CritChance, record.CritChance, "%");
    add(TranslateState::PhysicProtection, record.PhysicProtection, "%");
    add(TranslateState::FireProtection, record.FireProtection, "%");
    add(TranslateState::IceProtection, record.IceProtection, "%");
    t->setText(text);
    t->gameObject().setActive(lines > 0);
}

// Works on a local copy of the pointer, since the static selection can change before the question
// is answered. Without room for one unit it returns early and the card stays open.
void PanelPreview::onBuy() {
    const ItemData* record = mSelectedItem;
    if (!record) return;
    if (!Purchase::HasRoom(*record, 1)) return;
    // The quantity dialog needs stackable goods, an installed callback and the panel in this
    // scene; if one is lacking, the purchase falls back to a question about one unit.
    if (record->Stackable && OpenBuyCount && ManagerUI::GetPanelByName("PanelBuyCount")) {
        OpenBuyCount(*record);
    } else {
        CardActions::AskToBuy(Language::GetString(record->Name), mFrom.get(),
                              [h = engine::Handle<PanelPreview>(this), record] {
                                  // Another card may have replaced the selection while the
                                  // question was open, so the item asked about is put back before
                                  // onYes reads it.
                                  mSelectedItem = record;
                                  if (PanelPreview* p = h.get()) p->onYes();
                              });
    }
    HideSilent();
}

void PanelPreview::onYes() {
    CardActions::BuyOneAndCloseQuestion(mSelectedItem);
}

void PanelPreview::onUse() {
    const ItemData* record = mSelectedItem;
    if (!record) return;
    ItemAction::Use(*record);
    // The cooldown applies to the kind of goods, not to the one slot, and starts only if the fight
    // has installed the callback.
    if (InFight() && StartUseCooldown) StartUseCooldown(record->Type, UseCooldownSeconds);
    if (PanelInventory* inventory = PanelInventory::Find()) inventory->Hide();
    // Clearing the selection makes a further click on Use or Buy return at once until Set picks
    // new goods.
    mSelectedItem = nullptr;
    HideSilent();
}

// Follows the same path as onBuy, with the skill captured and put back before onYesUpgrade. The
// name in the question carries the next rank, as on the card.
void PanelPreview::onUpgrade() {
    ISkill* skill = mSelectedSkill;
    if (!skill) return;
    const std::string what = Language::GetString(skill->data().mName) + " " +
                             Language::GetString(TranslateState::Rank, std::to_string(skill->Level() + 2));
    CardActions::AskToBuy(what, mFrom.get(), [h = engine::Handle<PanelPreview>(this), skill] {
        mSelectedSkill = skill;
        if (PanelPreview* p = h.get()) p->onYesUpgrade();
    });
    HideSilent();
}

void PanelPreview::onYesUpgrade() {
    // The price is tested again by the payment: the question may have waited while money
    // changed, and nothing is paid at the last rank.
    if (ISkill* skill = mSelectedSkill) SkillUpgrade::Upgrade(*skill);
    // The stored prices belong to the rank shown before the upgrade. Until the next Set, -1 makes
    // UpgradeRefusal give the last-rank message.
    mUpgradePrice = mUpgradeDiamonds = -1;
    if (PanelQuestion* q = ManagerUI::GetPanel<PanelQuestion>()) q->Hide();
}

// Meant to be asked only when Upgrade is refused, so diamonds are the cause left after the other
// two tests. If both gold and diamonds are short, gold is named.
TranslateState PanelPreview::UpgradeRefusal() const {
    const Player& player = Player::Instance();
    if (mUpgradePrice == -1) return TranslateState::InfoMaxUpgrade;
    if (player.Gold < mUpgradePrice) return TranslateState::NotEnoughGold;
    return TranslateState::NotEnoughDiamonds;
}

void PanelPreview::update() {
    if (engine::ui::RectTransform* rect = mRect.get()) CardPlacement::KeepInside(*rect);
    // Past this point the code runs only on the frame a touch is released, and only while the
    // tutorial lets the card close.
    if (!TutorialFlags::Instance().CanDeselectItemPreview || !GameInput::InputUp()) return;
    engine::ui::UiSystem* ui = engine::ui::UiSystem::find();
    engine::GameObject* selected = ui ? ui->currentSelected() : nullptr;
    const Item* selectedSlot = selected ? selected->getComponent<Item>() : nullptr;
    const bool selectedHoldsGoods = selectedSlot && !selectedSlot->IsEmpty();
    const engine::ui::Button* upgrade = mUpgrade.get();
    const engine::ui::Button* buy = mBuy.get();
    const bool upgradeRefused = Refused(upgrade);
    const bool buyRefused = Refused(buy);
    for (const auto& hit : GameInput::GetUIRaycastResult()) {
        // Climbs from the object hit to its parents, because a hit may land on a label or icon
        // inside the button or slot that matters.
        for (engine::GameObject* o = hit.object.get(); o; o = o->parent()) {
            // A tap on Upgrade or Buy when it cannot be used says why; the card stays.
            if (upgradeRefused && o == &upgrade->gameObject()) {
                PanelInfo::ShowMessage(UpgradeRefusal());
                return;
            }
            if (buyRefused && o == &buy->gameObject() && mSelectedItem) {
                PanelInfo::ShowMessage(Purchase::Refusal(*mSelectedItem));
                return;
            }
            // A tap on any slot keeps the card as long as the selected slot holds goods; with an
            // empty slot selected the search goes on.
            if (o->getComponent<Item>() && selectedHoldsGoods) return;
            // These components are recognised by name only, so renaming one of the classes means
            // changing its string here.
            for (std::size_t i = 0; i < o->componentCount(); ++i) {
                const std::string name = engine::ComponentTypes::nameOf(o->componentAt(i));
                if (name == "SkillRecruitItem" || name == "BuyItem" || name == "SkillBuyItem") return;
            }
        }
    }
    // Reached when nothing under the tap kept the card, which includes a tap that hit no element
    // at all.
    HideSilent();
}

}  // namespace game
