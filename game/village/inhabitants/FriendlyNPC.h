// A village inhabitant: a dwarf at his stall whose floating button opens a short dialogue
// with the service he offers (a shop or the warehouse), or the walker who goes round his
// waypoints. Inhabitants never fight; the creature base gives them their animator, bar and
// selection marker. The record is looked up by the scene object's name.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "game/core/FriendlyData.h"
#include "game/creatures/Character.h"

namespace game {

class FriendlyNPC : public Character {
public:
    const FriendlyData* mData = nullptr;
    std::vector<engine::Vec3> mWaypoints;  // not yet visited in the current round
    bool Canvas = true;                    // the floating bar with its button is set up

    // Properties: "Canvas" (plus the creature's).
    void load(const engine::Json& props) override;

    engine::Routine NormalMeleeAttack() override;
    engine::Routine NormalCasterAttack() override;
    void SetTarget(Character*) override {}
    // The floating button: greets and opens the dialogue (nothing for the walker).
    void onCanvas() override;

    // What Yes in the dialogue opens, per service.
    static void onYesShop();
    static void onYesFarm();
    static void onYesAlchemist();
    static void onYesCrafting();
    static void onYesWarehouse();

protected:
    void awake() override;
    void start() override;

private:
    engine::Routine Waypoints();
};

}  // namespace game
