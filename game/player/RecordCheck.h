// Checks a save record read from a file before it touches the live game: every value that
// would index an array, name a hero or an item, or pick a language is tested, and a value that
// does not fit is dropped or brought into range. Each such repair is noted with the file and
// the field, so the save component can log it and keep the original file aside.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/core/HeroType.h"
#include "game/core/ItemType.h"

namespace game {

struct ItemData;

class RecordCheck {
public:
    explicit RecordCheck(std::string file);

    // The item-table record of a kind, or nothing. The game asks the item table; a checker
    // without the game's content leaves it unset, and then every named kind but None counts
    // as known (stack limits are not checked).
    std::function<const ItemData*(ItemType)> ItemRecord;
    // Whether a recipe kind has a combination at its station. Unset: every known kind.
    std::function<bool(ItemType)> RecipeKnown;
    // Whether a hero has been recruited, for the team record; unset: not checked.
    std::function<bool(HeroType)> HeroRecruited;
    // The number of slots of the panel a slot record is loaded into, or of the farm's plots;
    // unset when the live owner is not at hand (then positions are checked only for sign).
    std::optional<std::size_t> SlotCount;
    std::optional<std::size_t> PlotCount;
    // The number of missions, the most the player's mission counter can reach; unset: the
    // counter is checked only for sign.
    std::optional<int> MissionCount;

    bool IsKnownItem(ItemType kind) const;
    bool IsKnownRecipe(ItemType kind) const;
    const ItemData* FindItem(ItemType kind) const;

    // Notes one repair: "<file>: <field> <what>".
    void Repair(const std::string& field, const std::string& what);

    const std::string& File() const { return mFile; }
    const std::vector<std::string>& Repairs() const { return mRepairs; }

private:
    std::string mFile;
    std::vector<std::string> mRepairs;
};

// A float as the save file writes it (0.35, 1e+30), for the repair notes.
std::string FloatText(float value);

// "List[3].ItemType" style names for the repair notes.
std::string FieldAt(const std::string& list, std::size_t index, const char* field = nullptr);

}  // namespace game
