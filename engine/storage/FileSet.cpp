/*
 * Replaces several files as one step, with a mark file as the point of no return. FileSet stages
 * texts, writes the mark and renames; finishCommittedSet does the same renames from the mark
 * alone, so a later process can complete them. markText and readCommitMark are the two ends of one
 * text format and must change together.
 */
#include "engine/storage/FileSet.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace engine {
namespace {

constexpr std::string_view kFirstLine = "emberdeep file set";
constexpr std::string_view kLastLine = "end";

// A plain file name: no folder part, not "." or "..", no space or line break.
bool isPlainName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    // In a mark line the space parts the two names and the line break ends it, so a name holding
    // either could not be read back.
    for (const char c : name)
        if (c == '/' || c == ' ' || c == '\n' || c == '\r' || c == '\0') return false;
    return true;
}

std::string markText(const std::vector<StagedFile>& staged) {
    std::string text(kFirstLine);
    text += '\n';
    for (const StagedFile& file : staged) {
        text += file.temporary().filename().string();
        text += ' ';
        text += file.target().filename().string();
        text += '\n';
    }
    text += kLastLine;
    text += '\n';
    return text;
}

// lstat looks at the entry itself, so a symbolic link counts as present even when its target is
// missing.
bool isPresent(const std::filesystem::path& file) {
    struct stat info {};
    return ::lstat(file.c_str(), &info) == 0;
}

}  // namespace

FileSet::FileSet(std::filesystem::path folder, std::string markName)
    : folder_(std::move(folder)), markName_(std::move(markName)) {}

void FileSet::add(const std::string& name, std::string_view text, std::filesystem::perms newFileMode) {
    // Checked before a temporary file is made, so a refused name leaves the set as it was.
    if (!isPlainName(name)) throw StorageError("cannot write " + name + " as part of a set: not a plain file name");
    staged_.emplace_back(folder_ / name, text, newFileMode);
}

std::vector<std::string> FileSet::names() const {
    std::vector<std::string> names;
    for (const StagedFile& file : staged_) names.push_back(file.target().filename().string());
    return names;
}

void FileSet::commit() {
    if (staged_.empty()) return;
    try {
        // An unfinished mark has to be dealt with first: writing ours under the same name would
        // lose the list of the earlier set's temporary files. Its failure comes back as text, and
        // is thrown here so that the new set is dropped instead.
        const FileSetRecovery earlier = finishCommittedSet(folder_, markName_);
        if (!earlier.error.empty()) throw StorageError(earlier.error);
        writeTextFile(folder_ / markName_, markText(staged_), kPrivateFileMode);  // flushes the folder too
    } catch (...) {
        staged_.clear();  // not committed: the temporary files go, the old files stay
        throw;
    }
    // The set counts from here: its temporary files belong to the mark.
    for (StagedFile& file : staged_) file.letGo();

    std::string failed;
    for (StagedFile& file : staged_) {
        try {
            file.place();
        } catch (const StorageError& e) {
            // Only the first message is kept, but the loop goes on so that as many files as
            // possible reach their places.
            if (failed.empty()) failed = e.what();
        }
    }
    staged_.clear();
    // Throwing here skips the unlink below; the mark that remains is what lets a later call finish
    // the set.
    if (!failed.empty())
        throw StorageError(failed + " (the rest of the set is in place; it is finished at the next save or start)");
    // The renames must be on disk before the mark goes. Were its removal to arrive first, a crash
    // could leave a mix of old and new files with nothing to tell which are missing.
    syncFolder(folder_);
    if (::unlink((folder_ / markName_).c_str()) == 0) syncFolder(folder_);
}

std::vector<CommittedFile> readCommitMark(const std::filesystem::path& markFile) {
    const std::string text = readTextFile(markFile);
    const auto broken = [&](const std::string& why) {
        return StorageError("the commit mark " + markFile.string() + " is not whole: " + why);
    };
    // These are views into `text`, so the names are copied into strings before they are returned.
    std::vector<std::string_view> lines;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find('\n', start);
        if (end == std::string::npos) throw broken("its last line has no line end");
        lines.emplace_back(std::string_view(text).substr(start, end - start));
        start = end + 1;
    }
    // The size is tested first because front() and back() need a line to exist; an empty file
    // stops there.
    if (lines.size() < 2 || lines.front() != kFirstLine || lines.back() != kLastLine)
        throw broken("it does not begin with \"" + std::string(kFirstLine) + "\" and end with \"" + std::string(kLastLine) + "\"");
    std::vector<CommittedFile> files;
    for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
        const std::string_view line = lines[i];
        // Splits at the first space; a second one ends up in the target, which isPlainName then
        // refuses.
        const std::size_t space = line.find(' ');
        if (space == std::string_view::npos) throw broken("line " + std::to_string(i + 1) + " names no target");
        CommittedFile file{std::string(line.substr(0, space)), std::string(line.substr(space + 1))};
        if (!isPlainName(file.target) || !isTemporaryFileOf(file.temporary, file.target))
            throw broken("line " + std::to_string(i + 1) + " is not a temporary file and its target");
        files.push_back(std::move(file));
    }
    return files;
}

FileSetRecovery finishCommittedSet(const std::filesystem::path& folder, std::string_view markName) {
    FileSetRecovery result;
    const std::filesystem::path mark = folder / markName;
    if (!isPresent(mark)) return result;
    result.markFound = true;
    std::vector<CommittedFile> files;
    try {
        files = readCommitMark(mark);
    } catch (const StorageError& e) {
        // Nothing of its set has been put in place, or the mark would be whole: the old files stand.
        const std::filesystem::path bad = mark.string() + ".bad";
        // Renaming clears the mark's name, so `error` stays empty and a commit that called this
        // can go on.
        if (std::rename(mark.c_str(), bad.c_str()) == 0) result.discarded = std::string(e.what()) + "; renamed to " + bad.filename().string();
        else result.error = std::string(e.what()) + "; cannot rename it: " + std::strerror(errno);
        return result;
    }
    for (const CommittedFile& file : files) {
        const std::filesystem::path temporary = folder / file.temporary;
        // This makes the function repeatable: if Player.json was renamed before the stop and
        // Heroes.json was not, only Heroes.json is moved and listed in `placed`.
        if (!isPresent(temporary)) continue;  // put in place before the stop
        if (std::rename(temporary.c_str(), (folder / file.target).c_str()) != 0) {
            if (result.error.empty())
                result.error = "cannot put " + (folder / file.target).string() + " in place from the committed save set: " +
                               std::strerror(errno);
            continue;
        }
        result.placed.push_back(file.target);
    }
    if (!result.error.empty()) return result;
    syncFolder(folder);
    // A mark that is already gone counts as removed.
    if (::unlink(mark.c_str()) != 0 && errno != ENOENT)
        result.error = "cannot remove the commit mark " + mark.string() + ": " + std::strerror(errno);
    else
        syncFolder(folder);
    return result;
}

}  // namespace engine
