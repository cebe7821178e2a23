// Several files of one folder replaced together: after a crash, a kill or a failed write the
// folder holds either all the old files or all the new ones, never a mix.
//
// A set is written in three steps. First every file goes to a temporary file beside it
// (".NAME.tmp.XXXXXX", as writeTextFile names them) and is flushed; nothing is replaced yet,
// and a failure here throws and removes them again. Then the commit mark, a small text file
// in the same folder that lists the temporary files and their targets, is written whole and
// the folder flushed: from this moment the new set counts. Last the temporary files are
// renamed over their targets, the folder is flushed, and the mark is removed.
//
// A start that finds a mark finishes its set (finishCommittedSet): each listed temporary file
// still there is renamed over its target (one already gone was renamed before the stop). A
// start that finds temporary files and no mark removes them (removeStaleTemporaryFiles), so a
// set stopped before its mark is discarded and the old files stay.
//
// The mark's text, one line each:
//
//     emberdeep file set
//     .Player.json.tmp.Ab12Cd Player.json
//     .Heroes.json.tmp.x9Y8z7 Heroes.json
//     end
//
// A target is a plain file name in the folder, and its temporary file must be named after it,
// so a mark can only ever put the writer's own files in place.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/TextFile.h"

namespace engine {

// One line of a commit mark: a temporary file and the file it becomes.
struct CommittedFile {
    std::string temporary;  // ".Player.json.tmp.Ab12Cd"
    std::string target;     // "Player.json"
};

class FileSet {
public:
    // A set of files in `folder` committed through the mark `markName` ("Saves.commit").
    FileSet(std::filesystem::path folder, std::string markName);

    // Writes `text` to a temporary file beside `name` (a plain file name in the folder) and
    // flushes it; nothing is replaced yet. Throws StorageError.
    void add(const std::string& name, std::string_view text, std::filesystem::perms newFileMode);

    // Puts every added file in place together (see the top of the file). A mark left by an
    // earlier set is finished first. Throws StorageError: before the mark is written the old
    // files all stay; after it, a file that could not be put in place is tried again by the
    // next commit or start, as the mark stays.
    void commit();

    // The targets added so far, in order.
    std::vector<std::string> names() const;

private:
    std::filesystem::path folder_;
    std::string markName_;
    std::vector<StagedFile> staged_;
};

// What a start found of an earlier set.
struct FileSetRecovery {
    bool markFound = false;
    std::vector<std::string> placed;  // targets put in place now
    std::string discarded;            // why a mark that was not whole was set aside
    std::string error;                // empty when the set is finished (or there was none)
};

// Finishes the set whose mark is in `folder`, if any, and removes the mark. A mark that cannot
// be understood is renamed to "<mark>.bad" (its temporary files are then stale). Never throws;
// a file that cannot be put in place is named in `error` and the mark stays.
FileSetRecovery finishCommittedSet(const std::filesystem::path& folder, std::string_view markName);

// The files a mark lists. Throws StorageError when the mark cannot be read or is not a whole
// mark by the rules above.
std::vector<CommittedFile> readCommitMark(const std::filesystem::path& markFile);

}  // namespace engine
