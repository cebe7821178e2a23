/*
 * Ties the option switches and sliders to the player record and the stored settings. Toggles work
 * in both directions: a change by the player is written into Player, and a DataLoaded event sets
 * the toggles from Player. Sliders pass their value straight to Audio as they move, and Hide has
 * the settings kept. Each control is held by a handle and tested before use, so a scene lacking
 * one still gets the others.
 */
#include "game/village/shell/PanelOptions.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GameEventManager.h"
#include "game/core/text/Language.h"
#include "game/player/Player.h"
#include "game/services/Audio.h"
#include "game/services/PlayerSettings.h"
#include "game/ui/ManagerUI.h"
#include "game/ui/UiHelpers.h"
#include "game/village/shell/PanelSelectLanguage.h"

namespace game {

void PanelOptions::Awake() {
    Panel::Awake();
    SetPosition({0, 0});
    _google = engine::Handle(FindPart<engine::ui::Toggle>(gameObject(), "Google"));
    _audio = engine::Handle(FindPart<engine::ui::Toggle>(gameObject(), "Audio"));
    engine::Handle<PanelOptions> self(this);
    // The new value passed in is ignored, because the handler reads the toggle's own state.
    if (auto* t = _google.get()) t->onValueChanged.add([self](bool) {
        if (PanelOptions* p = self.get()) p->onChangeGoogle();
    });
    if (auto* t = _audio.get()) t->onValueChanged.add([self](bool) {
        if (PanelOptions* p = self.get()) p->onChangeAudio();
    });
    mMusicVolume = engine::Handle(FindPart<engine::ui::Slider>(gameObject(), "MusicVolume/Slider"));
    mEffectsVolume = engine::Handle(FindPart<engine::ui::Slider>(gameObject(), "EffectsVolume/Slider"));
    if (auto* slider = mMusicVolume.get()) {
        // The stored volume goes in before the listener is added, so this first setting is not
        // sent back to Audio as if the player had moved the slider.
        slider->setValue(PlayerSettings::MusicVolume(), false);
        slider->onValueChanged.add([](float v) { Audio::SetMusicVolume(v); });
    }
    if (auto* slider = mEffectsVolume.get()) {
        slider->setValue(PlayerSettings::EffectsVolume(), false);
        slider->onValueChanged.add([](float v) { Audio::SetEffectsVolume(v); });
    }
    if (engine::GameObject* b = gameObject().find("Language"))
        if (auto* button = b->getComponent<engine::ui::Button>())
            button->onClick.add([self] {
                if (PanelOptions* p = self.get()) p->OnButtonLanguage();
            });
    // The subscription leaves the bus with this panel.
    mOnDataLoaded = GameEventManager::Subscribe(GameEventManager::Event::DataLoaded, [self] {
        if (PanelOptions* p = self.get()) p->onDataLoaded();
    });
}

void PanelOptions::Start() {
    if (auto* title = FindPart<engine::ui::Text>(gameObject(), "Title/Text"))
        title->setText(Language::GetString(TranslateState::Options));
}

void PanelOptions::onDataLoaded() {
    const Player& player = Player::Instance();
    // Setting a toggle runs its change action when its state changes.
    if (auto* t = _google.get()) t->setIsOn(player.GoogleServicesEnabled);
    if (auto* t = _audio.get()) t->setIsOn(player.AudioEnabled);
}

void PanelOptions::onChangeGoogle() {
    const engine::ui::Toggle* t = _google.get();
    if (!t) return;
    Player::Instance().GoogleServicesEnabled = t->isOn();
    engine::Log::info(std::string("Google services: ") + (t->isOn() ? "true" : "false"));
}

void PanelOptions::onChangeAudio() {
    const engine::ui::Toggle* t = _audio.get();
    if (!t) return;
    Player::Instance().AudioEnabled = t->isOn();
    Audio::SetEnabled(t->isOn());
    engine::Log::info(std::string("Audio enabled: ") + (t->isOn() ? "true" : "false"));
}

void PanelOptions::Hide() {
    // The volumes chosen are kept when the player is done with them, not at every step of a drag.
    if (IsShown()) PlayerSettings::Keep();
    Panel::Hide();
}

void PanelOptions::OnButtonLanguage() {
    // This is the override above, so leaving for the language panel keeps the chosen volumes too.
    Hide();
    if (PanelSelectLanguage* languages = ManagerUI::GetPanel<PanelSelectLanguage>()) languages->Show();
}

}  // namespace game
