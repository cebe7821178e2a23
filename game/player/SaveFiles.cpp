#include "game/player/SaveFiles.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "engine/storage/JsonRecord.h"
#include "game/core/TutorialFlags.h"
#include "game/heroes/Team.h"
#include "game/player/FarmRecord.h"
#include "game/player/HeroesSave.h"
#include "game/player/LiveRecordChecks.h"
#include "game/player/Player.h"
#include "game/player/SaveFile.h"
#include "game/player/SlotRecords.h"

namespace game {

namespace {

template <class T, class Sanitize>
void Check(std::string_view json, RecordCheck& check, Sanitize sanitize) {
    T record;
    engine::fromJsonOverwrite(json, record);
    sanitize(record, check);
}

}  // namespace

void CheckSaveRecord(SaveFileId id, std::string_view json, RecordCheck& check) {
    switch (id) {
        case SaveFileId::Player: return Check<Player>(json, check, SanitizePlayer);
        case SaveFileId::Tutorial: return Check<TutorialFlags>(json, check, [](TutorialFlags&, RecordCheck&) {});
        case SaveFileId::Heroes: return Check<HeroesSave>(json, check, [](HeroesSave& r, RecordCheck& c) { r.Sanitize(c); });
        case SaveFileId::Team: return Check<Team>(json, check, SanitizeTeam);
        case SaveFileId::Farm: return Check<FarmRecord>(json, check, [](FarmRecord& r, RecordCheck& c) { r.Sanitize(c); });
        case SaveFileId::Inventory:
        case SaveFileId::Warehouse:
            return Check<SlotRecord>(json, check, [](SlotRecord& r, RecordCheck& c) { r.Sanitize(c, false); });
        case SaveFileId::AlchemyPanel:
        case SaveFileId::CraftPanel:
            return Check<SlotRecord>(json, check, [](SlotRecord& r, RecordCheck& c) { r.Sanitize(c, true); });
    }
}

std::function<bool(HeroType)> RecruitedInHeroesFile(const std::filesystem::path& file) {
    std::vector<HeroType> recruited;
    try {
        if (engine::fileExists(file)) {
            HeroesSave record;
            DeserializeFromJsonOverwrite(record, file);
            RecordCheck quiet(file.filename().string());
            record.Sanitize(quiet);
            for (const HeroValues& hero : record.HeroesList)
                if (hero.Bought) recruited.push_back(hero.HeroType);
        }
    } catch (const std::exception&) {
        return {};  // not known
    }
    return [recruited](HeroType hero) { return std::find(recruited.begin(), recruited.end(), hero) != recruited.end(); };
}

}  // namespace game
