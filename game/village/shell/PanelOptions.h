// The options panel: the outside game service switch (hidden: it means nothing on the
// desktop, and the record keeps its field), the sound switch with the music and effects
// volumes beside it, and the way to the language panel. The switches follow the player record
// whenever it is loaded; the volumes are the settings' (PlayerSettings), heard while they are
// dragged and written to the settings file when the panel closes.
#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/core/GameEventManager.h"
#include "game/ui/Panel.h"

namespace game {

class PanelOptions : public Panel {
public:
    engine::Handle<engine::ui::Toggle> _google;
    engine::Handle<engine::ui::Toggle> _audio;
    engine::Handle<engine::ui::Slider> mMusicVolume;
    engine::Handle<engine::ui::Slider> mEffectsVolume;

    void onChangeGoogle();
    void onChangeAudio();
    void OnButtonLanguage();
    void Hide() override;

protected:
    void Awake() override;
    void Start() override;

private:
    void onDataLoaded();
    GameEventManager::Subscription mOnDataLoaded;
};

}  // namespace game
