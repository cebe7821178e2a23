// One offer in a trader's list: the goods' icon, greyed while the player's craft levels are
// below what the goods require, with its gold price (red when the player cannot pay it). Touching it opens the goods' preview card with its Buy button.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ItemData.h"

namespace game {

class BuyItem : public engine::Component {
public:
    const ItemData* Data = nullptr;

    // Shows the record's icon, greyed when a craft requirement is not met.
    void Set(const ItemData* record);
    // Whether the icon is greyed (the player lacks a craft level).
    bool IsGreyed() const { return greyed_; }
    void onClick();

protected:
    void awake() override;

private:
    void findParts();
    bool partsFound_ = false;
    engine::Handle<engine::ui::Image> icon_;
    engine::Handle<engine::ui::Text> price_;  // the unit's gold price, red when out of reach
    bool greyed_ = false;
};

}  // namespace game
