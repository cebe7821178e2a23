// The options panel: the outside game service switch, the sound switch, and the way to the
// language panel. The switches follow the player record whenever it is loaded.
#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Toggle.h"
#include "game/core/GameEventManager.h"
#include "game/ui/Panel.h"

namespace game {

class PanelOptions : public Panel {
public:
    engine::Handle<engine::ui::Toggle> _google;
    engine::Handle<engine::ui::Toggle> _audio;

    void onChangeGoogle();
    void onChangeAudio();
    void OnButtonLanguage();

protected:
    void Awake() override;
    void Start() override;

private:
    void onDataLoaded();
    GameEventManager::Subscription mOnDataLoaded;
};

}  // namespace game
