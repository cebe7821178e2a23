/*
 * Mends a player or team record in place after it has been read, noting a repair in the
 * RecordCheck for each value it changes. A value that fits passes without a note, so an empty
 * repair list means the record stands as it was read. Two local helpers bound the plain numbers,
 * while the language, the licences and the active hero have tests of their own. Limits that depend
 * on other game data, the mission count and who is recruited, apply only when the check carries
 * them.
 */
#include "game/player/LiveRecordChecks.h"

#include <algorithm>
#include <string>

#include "game/core/EnumNames.h"

namespace game {

namespace {

void KeepInRange(int& value, int low, int high, const char* field, RecordCheck& check) {
    if (value >= low && value <= high) return;
    const int fixed = std::clamp(value, low, high);
    // The note is written before the assignment so that it shows the value as read: a Farming of
    // 130 gives "130 is outside 0..100; set to 100".
    check.Repair(field, std::to_string(value) + " is outside " + std::to_string(low) + ".." + std::to_string(high) +
                            "; set to " + std::to_string(fixed));
    value = fixed;
}

void NotNegative(int& value, const char* field, RecordCheck& check) {
    if (value < 0) {
        check.Repair(field, std::to_string(value) + " is below 0; set to 0");
        value = 0;
    } else if (value > MostCount) {
        check.Repair(field, std::to_string(value) + " is above " + std::to_string(MostCount) + "; set to " + std::to_string(MostCount));
        value = MostCount;
    }
}

}  // namespace

void SanitizePlayer(Player& player, RecordCheck& check) {
    const int language = static_cast<int>(player.LanguageType);
    if (language < 0 || language >= static_cast<int>(Language::Type::Count)) {
        check.Repair("LanguageType", std::to_string(language) + " is no language; set to 0 (English)");
        player.LanguageType = Language::Type::EN;
    }
    std::vector<LicenseType> licences;
    for (std::size_t i = 0; i < player.License.size(); ++i) {
        const LicenseType licence = player.License[i];
        const int number = static_cast<int>(licence);
        // Every number between these two passes, so they must stay the lowest and highest licences
        // of the enum.
        if (number < static_cast<int>(LicenseType::PlagueHunter) || number > static_cast<int>(LicenseType::SkeletonHunter)) {
            check.Repair(FieldAt("License", i), std::to_string(number) + " is no licence; dropped");
        } else if (std::find(licences.begin(), licences.end(), licence) != licences.end()) {
            // The first mention stays and the order is kept; i counts positions in the list as
            // passed in, not in the shortened one.
            check.Repair(FieldAt("License", i), std::to_string(number) + " is listed twice; dropped");
        } else {
            licences.push_back(licence);
        }
    }
    player.License = std::move(licences);
    NotNegative(player.Gold, "Gold", check);
    NotNegative(player.Diamonds, "Diamonds", check);
    KeepInRange(player.Farming, 0, 100, "Farming", check);
    KeepInRange(player.Alchemy, 0, 100, "Alchemy", check);
    KeepInRange(player.Crafting, 0, 100, "Crafting", check);
    NotNegative(player.FarmingProcess, "FarmingProcess", check);
    NotNegative(player.AlchemyProcess, "AlchemyProcess", check);
    NotNegative(player.CraftingProcess, "CraftingProcess", check);
    // The count itself is allowed: with 20 missions, 20 means all are won.
    if (check.MissionCount) KeepInRange(player.Mission, 0, *check.MissionCount, "Mission", check);
    else NotNegative(player.Mission, "Mission", check);
    NotNegative(player.GoblinKills, "GoblinKills", check);
    NotNegative(player.OrcKills, "OrcKills", check);
    NotNegative(player.DeathKills, "DeathKills", check);
    NotNegative(player.DragonKills, "DragonKills", check);
}

void SanitizeTeam(Team& team, RecordCheck& check) {
    const HeroType hero = team.ActiveHero;
    // None is a valid choice, so it leaves before the range test and is not noted.
    if (hero == HeroType::None) return;
    if (hero < HeroType::Falgrim || hero >= HeroType::Count) {
        check.Repair("ActiveHero", EnumName(hero) + " is no hero; set to 6 (None)");
        team.ActiveHero = HeroType::None;
    } else if (check.HeroRecruited && !check.HeroRecruited(hero)) {
        check.Repair("ActiveHero", EnumName(hero) + " has not been recruited; set to 6 (None)");
        team.ActiveHero = HeroType::None;
    }
}

}  // namespace game
