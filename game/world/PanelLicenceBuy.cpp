/*
 * Offers one marker's licence and carries the purchase through. Set remembers the marker and fills
 * in the texts, RefreshPrice matches the button and colours to the player's gold, and Buy leads
 * through onBuy and a yes/no question to onYes, where the payment happens. The marker is held as a
 * handle and looked up again at each step, since it may be gone by the time the player answers.
 * While Buy is disabled, update watches for taps on it instead.
 */
#include "game/world/PanelLicenceBuy.h"

#include <string>

#include "game/core/EnumNames.h"
#include "game/core/GameEventManager.h"
#include "game/core/text/Language.h"
#include "game/player/Player.h"
#include "game/services/Audio.h"
#include "game/services/GameInput.h"
#include "game/ui/ManagerUI.h"
#include "game/ui/PanelQuestion.h"
#include "game/ui/UiHelpers.h"
#include "game/village/goods/PanelInfo.h"
#include "game/world/HuntingItem.h"

namespace game {

namespace {

constexpr engine::Color kRed{0.95f, 0.25f, 0.2f, 1};

// Maps a licence to the text key of its name; a value outside the listed ones falls through to
// None, which LicenceName takes as the sign to use the raw enum name.
TranslateState NameKey(LicenseType type) {
    switch (type) {
        case LicenseType::PlagueHunter: return TranslateState::LicensePlagueHunter;
        case LicenseType::DemonHunter: return TranslateState::LicenseDemonHunter;
        case LicenseType::DeathHunter: return TranslateState::LicenseDeathHunter;
        case LicenseType::BlackGoblinHunter: return TranslateState::LicenseBlackGoblinHunter;
        case LicenseType::SkeletonHunter: return TranslateState::LicenseSkeletonHunter;
    }
    return TranslateState::None;
}

// The licence's name in the player's language (a value of no licence, from a bad record,
// shows as it is written).
std::string LicenceName(LicenseType type) {
    const TranslateState key = NameKey(type);
    return key == TranslateState::None ? EnumName(type) : Language::GetString(key);
}

}  // namespace

void PanelLicenceBuy::Awake() {
    Panel::Awake();
    engine::GameObject& self = gameObject();
    _buttonBuy = engine::Handle(FindPart<engine::ui::Button>(self, "Buy"));
    _buttonBuyText = engine::Handle(FindPart<engine::ui::Text>(self, "Buy/Text"));
    _icon = engine::Handle(FindPart<engine::ui::Image>(self, "Icon"));
    _info = engine::Handle(FindPart<engine::ui::Text>(self, "Info"));
    _gold = engine::Handle(FindPart<engine::ui::Text>(self, "Gold/Count"));
    if (auto* close = FindPart<engine::ui::Button>(self, "ButtonClose"))
        close->onClick.add([h = engine::Handle<PanelLicenceBuy>(this)] {
            if (PanelLicenceBuy* p = h.get()) p->Hide();
        });
}

void PanelLicenceBuy::Start() {
    if (engine::ui::Text* label = _buttonBuyText.get()) label->setText(Language::GetString(TranslateState::Buy));
    // Added beside the button's click sound.
    if (engine::ui::Button* buy = _buttonBuy.get())
        buy->onClick.add([h = engine::Handle<PanelLicenceBuy>(this)] {
            if (PanelLicenceBuy* p = h.get()) p->onBuy();
        });
}

// Call this before Show: the price test and the purchase both read the marker stored here. The
// price colours come last, once the new price is written.
void PanelLicenceBuy::Set(HuntingItem& item) {
    _huntingItem = engine::Handle(&item);
    const HuntingData* data = item.Data;
    if (!data) return;
    if (engine::ui::Image* icon = _icon.get()) ShowIcon(*icon, data->Icon);
    if (engine::ui::Text* info = _info.get())
        info->setText(Language::GetString(TranslateState::InfoHuntingLicense, LicenceName(data->LicenseType)));
    if (engine::ui::Text* gold = _gold.get()) gold->setText(std::to_string(data->LicensePrice));
    RefreshPrice();
}

void PanelLicenceBuy::RefreshPrice() {
    const HuntingItem* item = _huntingItem.get();
    // A missing marker or record counts as not affordable, so Buy is disabled when there is
    // nothing to sell.
    const bool affordable = item && item->Data && Player::IsEnoughtGold(item->Data->LicensePrice);
    if (engine::ui::Button* buy = _buttonBuy.get()) buy->setInteractable(affordable);
    if (engine::ui::Text* label = _buttonBuyText.get())
        label->setColor(affordable ? ManagerUI::mNormalTextColor : ManagerUI::mDisableTextColor);
    if (engine::ui::Text* gold = _gold.get()) gold->setColor(affordable ? ManagerUI::mNormalTextColor : kRed);
}

// A disabled button does not run its click handlers, so the tap is caught here by hand. Nothing
// happens unless a tap has just ended and Buy is both visible and disabled.
void PanelLicenceBuy::update() {
    // A tap on Buy when the licence is too dear says why (the offer stays open anyway).
    engine::ui::Button* buy = _buttonBuy.get();
    if (!GameInput::InputUp() || !buy || buy->interactable() || !buy->gameObject().activeInHierarchy()) return;
    // The ray may hit the label or another child of Buy, so each hit is followed up through its
    // parents until the button's own object is met. The return after the message keeps several
    // hits of one tap from repeating it.
    for (const auto& hit : GameInput::GetUIRaycastResult())
        for (const engine::GameObject* o = hit.object.get(); o; o = o->parent())
            if (o == &buy->gameObject()) {
                PanelInfo::ShowMessage(TranslateState::NotEnoughGold);
                return;
            }
}

void PanelLicenceBuy::onBuy() {
    PanelQuestion* question = ManagerUI::GetPanel<PanelQuestion>();
    if (!question) return;
    // The question can outlive this panel, so its yes handler holds a handle and does nothing once
    // the panel is gone. There is no handler for no.
    engine::Handle<PanelLicenceBuy> h(this);
    question->Set(Language::GetString(TranslateState::QuestionLicenceBuy),
                  [h] {
                      if (PanelLicenceBuy* p = h.get()) p->onYes();
                  },
                  nullptr, mRect.get());
    question->Show();
}

void PanelLicenceBuy::onYes() {
    PanelQuestion* question = ManagerUI::GetPanel<PanelQuestion>();
    const HuntingItem* item = _huntingItem.get();
    if (!item || !item->Data) {
        if (question) question->Hide();
        return;
    }
    // The record is read through the marker at the moment of the yes, so the price paid and the
    // licence added come from the same record.
    const HuntingData& data = *item->Data;
    // The gold is tested again as it is paid: without it nothing is paid or bought, and the
    // player is told why.
    if (!Player::Pay(data.LicensePrice, 0)) {
        if (question) question->Hide();
        // The gold no longer covers the price, so the button and colours are brought into line
        // with it.
        RefreshPrice();
        PanelInfo::ShowMessage(TranslateState::NotEnoughGold);
        return;
    }
    Audio::PlayOneTime(SoundType::coins);
    // The licence is added only after Pay succeeds and before RefreshAll, because the markers take
    // their frame colour from the licences the player owns.
    Player::SetLicenseBought(data.LicenseType);
    HuntingItem::RefreshAll();
    if (question) question->Hide();
    Hide();
    // The save is requested last, when both the payment and the new licence are in the player's
    // state.
    GameEventManager::Dispatch(GameEventManager::Event::RequestSaveData);
}

}  // namespace game
