// One hunting marker on the world map's hunting grounds: the enemy kind it hunts (set in the
// scene), its frame (green when the player owns the licence it needs, red when not; the
// dragons, which need none, keep their own frame) and its click, which opens the hunt's
// settings or, without the licence, the licence offer.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "game/core/EnemyType.h"
#include "game/core/HuntingData.h"

namespace game {

class HuntingItem : public engine::Component {
public:
    EnemyType Type = EnemyType::None;
    engine::Handle<engine::ui::Image> _circleIcon;  // the marker's own image
    const HuntingData* Data = nullptr;               // the hunting record of Type

    // Property: "Type" (the kind's name or number).
    void load(const engine::Json& props) override;

    // Whether the player may hunt here now (always for the dragons).
    bool IsHuntable() const;

    void Refresh();
    void onClick();
    // Every hunting marker of the active scene.
    static void RefreshAll();

protected:
    void awake() override;
    void start() override;
};

}  // namespace game
