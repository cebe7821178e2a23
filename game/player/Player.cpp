/*
 * Holds the one player record and the operations that change its money, licences and craft levels.
 * A finished action goes through CountAction, which calls the craft's count-taking overload when
 * enough have gathered; that one goes through RaiseLevel. Money changes go through AddGold and
 * AddDiamond, which then call RefreshTopBar if it is installed.
 */
#include "game/player/Player.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace game {

std::function<void(bool, bool)> Player::RefreshTopBar;

namespace {

constexpr int kMaxCraftLevel = 100;

// One finished action: count it, and raise the level on the N-th since the last level.
void CountAction(int& process, int next, void (*raise)(int)) {
    ++process;
    // With a next of 4, the first three actions only count; the fourth calls raise(1), which puts
    // the counter back to 0.
    if (process >= next) raise(1);
}

void RaiseLevel(int& level, int& process, int count) {
    level += count;
    process = 0;
    // At level 100 actions still count and reset the counter, but the level stays at 100.
    level = std::clamp(level, 0, kMaxCraftLevel);
}

}  // namespace

Player& Player::Instance() {
    static Player player;
    return player;
}

namespace {
// The language chosen in the options (or taken from the save) is kept in the player record,
// from the program's start on.
[[maybe_unused]] const bool kKeepsLanguage = [] {
    Language::SetChoiceKeeper([](Language::Type type) { Player::Instance().LanguageType = type; });
    return true;
}();
}  // namespace

int Player::mNextFarmingStep() const {
    if (Farming < 10) return 4;
    // Integer division gives the step: level 10 yields 1, raised to 4; level 50 yields 5; levels
    // from 70 on need 7 actions.
    return std::clamp(Farming / 10, 4, 7);
}

int Player::mNextAlchemyStep() const {
    if (Alchemy < 10) return 1;
    // Levels up to 19 need one brew each, and from 20 on two.
    return std::clamp(Alchemy / 10, 1, 2);
}

std::string Player::CurrentScene() {
    // Without an engine, as in a tool or test, the name is empty.
    if (!engine::Engine::exists()) return {};
    return engine::Engine::get().scenes().active().name();
}

void Player::AddGold(int count) {
    Instance().Gold += count;
    if (RefreshTopBar) RefreshTopBar(true, false);
}

void Player::AddDiamond(int count) {
    Instance().Diamonds += count;
    if (RefreshTopBar) RefreshTopBar(false, true);
}

bool Player::IsEnoughtGold(int cost) { return Instance().Gold >= cost; }
bool Player::IsEnoughtDiamond(int cost) { return Instance().Diamonds >= cost; }

bool Player::Pay(int gold, int diamonds) {
    // Both balances are tested before either is touched: a price of 100 gold and 5 diamonds takes
    // no gold from a player with 3 diamonds.
    if (gold < 0 || diamonds < 0 || !IsEnoughtGold(gold) || !IsEnoughtDiamond(diamonds)) return false;
    // Unchanged counters keep their animations still.
    if (gold > 0) AddGold(-gold);
    if (diamonds > 0) AddDiamond(-diamonds);
    return true;
}

void Player::SetLicenseBought(LicenseType type) {
    if (!HasLicense(type)) Instance().License.push_back(type);
}

bool Player::HasLicense(LicenseType type) {
    const auto& owned = Instance().License;
    return std::find(owned.begin(), owned.end(), type) != owned.end();
}

void Player::AddFarming() {
    Player& p = Instance();
    // The parameter type void (*)(int) picks the overload with a count, so this does not call
    // itself.
    CountAction(p.FarmingProcess, p.mNextFarmingStep(), &Player::AddFarming);
}

void Player::AddAlchemy() {
    Player& p = Instance();
    CountAction(p.AlchemyProcess, p.mNextAlchemyStep(), &Player::AddAlchemy);
}

void Player::AddCrafting() {
    Player& p = Instance();
    CountAction(p.CraftingProcess, p.mNextCraftingStep(), &Player::AddCrafting);
}

void Player::AddFarming(int count) {
    Player& p = Instance();
    RaiseLevel(p.Farming, p.FarmingProcess, count);
}

void Player::AddAlchemy(int count) {
    Player& p = Instance();
    RaiseLevel(p.Alchemy, p.AlchemyProcess, count);
}

void Player::AddCrafting(int count) {
    Player& p = Instance();
    RaiseLevel(p.Crafting, p.CraftingProcess, count);
}

}  // namespace game
