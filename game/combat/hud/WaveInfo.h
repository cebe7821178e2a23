// The wave counter at the top of the fight screen: "2/3" while the second of three waves runs.
#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "game/ui/Panel.h"

namespace game {

class WaveInfo : public Panel {
public:
    engine::Handle<engine::ui::Text> _text;  // the counter: the panel's own text or its child "Count"

    // The wave counter of the running scene, or nullptr.
    static WaveInfo* Find();

    // `count`: the waves not yet started, the one starting now included; `totalCount`: all.
    void SetWaveInfo(int count, int totalCount);

protected:
    void Awake() override;
};

}  // namespace game
