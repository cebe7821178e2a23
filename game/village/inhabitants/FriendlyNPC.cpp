/*
 * Drives a village inhabitant from its table record, which start looks up by object name. A record
 * with a task answers the floating button: onCanvas picks the matching Yes handler and hands it to
 * the dialogue, and that handler opens a shop or the warehouse. A record with waypoints starts the
 * endless Waypoints routine, which steers the navigation agent and the animator's "Path" flag
 * together. The table must be filled before start runs, otherwise mData stays null and neither
 * happens.
 */
#include "game/village/inhabitants/FriendlyNPC.h"

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/services/Audio.h"
#include "game/ui/ManagerUI.h"
#include "game/village/inhabitants/PanelDialogue.h"
#include "game/core/Content.h"
#include "game/village/shop/PanelBuy.h"

namespace game {

namespace {
constexpr float kArrived = 0.05f;      // close enough to count as standing on the point
constexpr float kGiveUpAfter = 3.0f;  // seconds without moving before the point is dropped
}  // namespace

void FriendlyNPC::load(const engine::Json& props) {
    Character::load(props);
    engine::readField(props, "Canvas", Canvas);
}

void FriendlyNPC::awake() {
    Character::awake();
    NavigationAgent = engine::Handle<engine::NavMeshAgent>(getComponent<engine::NavMeshAgent>());
}

void FriendlyNPC::start() {
    // Without a canvas the base start-up is skipped, but the record is still looked up and the
    // walk can still begin.
    if (Canvas) Character::start();
    mData = FriendlyData::Get(gameObject().name());
    if (mData && !mData->Waypoints.empty()) startRoutine(Waypoints());
}

engine::Routine FriendlyNPC::NormalMeleeAttack() { co_return; }
engine::Routine FriendlyNPC::NormalCasterAttack() { co_return; }

namespace {
// The four shops share one PanelBuy and differ only in their offers, which are set before the
// panel is shown.
void openShop(const std::vector<const ItemData*>& offers) {
    PanelBuy* shop = ManagerUI::GetPanel<PanelBuy>();
    if (!shop) return;
    shop->Set(offers);
    shop->Show();
}
}  // namespace

void FriendlyNPC::onYesShop() { openShop(Content::ShopItems); }
void FriendlyNPC::onYesFarm() { openShop(Content::ShopFarming); }
void FriendlyNPC::onYesAlchemist() { openShop(Content::ShopAlchemy); }
void FriendlyNPC::onYesCrafting() { openShop(Content::ShopCrafting); }
void FriendlyNPC::onYesWarehouse() {
    if (Panel* warehouse = ManagerUI::GetPanelByName("PanelWarehouse")) warehouse->Show();
}

void FriendlyNPC::onCanvas() {
    if (!mData || mData->Task == TaskType::None) return;
    PanelDialogue::EventYes yes;
    switch (mData->Task) {
        case TaskType::ItemShop: yes = &FriendlyNPC::onYesShop; break;
        case TaskType::FarmShop: yes = &FriendlyNPC::onYesFarm; break;
        case TaskType::Alchemist: yes = &FriendlyNPC::onYesAlchemist; break;
        case TaskType::Crafting: yes = &FriendlyNPC::onYesCrafting; break;
        case TaskType::Warehouse: yes = &FriendlyNPC::onYesWarehouse; break;
        // Already ruled out above; the case keeps the switch complete over TaskType.
        case TaskType::None: return;
    }
    Audio::PlayRandomRange(SoundType::dwarf_city_1, SoundType::dwarf_city_hey);
    PanelDialogue* dialogue = ManagerUI::GetPanel<PanelDialogue>();
    if (!dialogue) return;
    dialogue->Set(this, std::move(yes));
    dialogue->Show();
}

// Visits the points in random order, each once per round. With four points the list is refilled
// after the fourth walk, so a new round may begin with the point just left.
engine::Routine FriendlyNPC::Waypoints() {
    for (;;) {
        co_await engine::EndOfFrame();
        if (!mData) co_return;
        if (mWaypoints.empty()) mWaypoints = mData->Waypoints;
        const int index = engine::Random::range(0, static_cast<int>(mWaypoints.size()));
        if (engine::NavMeshAgent* agent = NavigationAgent.get()) agent->setDestination(mWaypoints[index]);
        // Removed when chosen, not on arrival, so a point given up as unreachable is not tried
        // again in this round.
        mWaypoints.erase(mWaypoints.begin() + index);
        if (engine::Animator* a = mAnimator.get()) {
            a->speed = 0.7f;
            a->setBool("Path", true);
        }
        // Gives the agent time to take up the destination, because the loop below ends as soon as
        // hasPath is false.
        co_await engine::Wait(0.2f);
        // The agent keeps its finished path, so arriving (or being stuck for a while,
        // hemmed in by someone standing on the point) ends the path here.
        engine::Vec3 last = transform().position();
        float still = 0;
        for (;;) {
            engine::NavMeshAgent* agent = NavigationAgent.get();
            if (!agent || !agent->hasPath()) break;
            const float left = agent->remainingDistance();
            // The walking animation stops at 0.2, a little before the path itself is ended at
            // kArrived.
            if (left < 0.2f)
                if (engine::Animator* a = mAnimator.get()) {
                    a->speed = 1.0f;
                    a->setBool("Path", false);
                }
            const engine::Vec3 now = transform().position();
            // Adds up frame time while the figure moves less than 0.001 per frame; one larger step
            // sets it back to zero. At 0.1 s per frame, about 30 motionless frames in a row reach
            // the limit.
            still = engine::distance(now, last) < 0.001f ? still + engine::Time::deltaTime() : 0.0f;
            last = now;
            if (left < kArrived || still > kGiveUpAfter) {
                agent->resetPath();
                if (engine::Animator* a = mAnimator.get()) {
                    a->speed = 1.0f;
                    a->setBool("Path", false);
                }
                break;
            }
            co_await engine::EndOfFrame();
        }
        // Rests two seconds before choosing the next point, whether the last one was reached or
        // dropped.
        co_await engine::Wait(2.0f);
    }
}

}  // namespace game
