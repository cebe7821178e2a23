#include "game/player/SaveSet.h"

#include <string>

#include "engine/core/Log.h"
#include "game/player/SaveGuard.h"

namespace game {

namespace {

std::string Bare(std::string_view name) { return std::string(name.substr(name.starts_with('/') ? 1 : 0)); }

// A folder or anything else that is not a file at `name`'s place cannot be renamed over: it is
// moved aside first. Throws when it cannot be.
void ClearPlaceOf(const std::string& name) {
    const std::filesystem::path file = SaveFilePath(name);
    const FoundSaveFile found = LookAtSaveFile(file);
    if (!IsNotAFile(found.Kind)) return;
    engine::Log::error(name + " is " + DescribeFound(found) + ", not a save file; it is moved aside");
    const std::filesystem::path aside = MoveAside(file);
    if (aside.empty()) throw engine::StorageError("cannot move " + file.string() + " aside to save in its place");
    SaveGuard::KeptAside(name, aside);
}

}  // namespace

SaveSet::SaveSet() : set_(engine::DataFolder::data(), std::string(kSaveSetMark)) {}

void SaveSet::Add(std::string_view name, std::string_view fileText) {
    set_.add(Bare(name), fileText, engine::kPrivateFileMode);
}

void SaveSet::Commit() {
    for (const std::string& name : set_.names()) ClearPlaceOf(name);
    set_.commit();
}

bool FinishInterruptedSave() {
    const std::filesystem::path folder = engine::DataFolder::data();
    const std::filesystem::path mark = folder / kSaveSetMark;
    if (LookAtSaveFile(mark).Kind == SaveFileKind::Missing) return true;
    try {
        for (const engine::CommittedFile& file : engine::readCommitMark(mark)) ClearPlaceOf(file.target);
    } catch (const engine::StorageError&) {
        // A mark that is not whole is set aside below; one whose place cannot be cleared fails there.
    }
    const engine::FileSetRecovery done = engine::finishCommittedSet(folder, kSaveSetMark);
    if (!done.discarded.empty()) engine::Log::warning("An unfinished save was discarded: " + done.discarded);
    if (!done.placed.empty()) {
        std::string names;
        for (const std::string& name : done.placed) names += (names.empty() ? "" : ", ") + name;
        engine::Log::info("Finished the save that was stopped after its commit: " + names);
    }
    if (!done.error.empty()) {
        engine::Log::error("Cannot finish the save that was stopped after its commit: " + done.error);
        return false;
    }
    return true;
}

}  // namespace game
