/*
 * Finds out what stands at a save file's path, reads it when it is a regular file, and keeps
 * unusable ones under a fresh name. LookAtSaveFile sorts a path by its metadata alone, and
 * FindSaveFile opens only what that reports as File. KeepBrokenFile copies and leaves the original
 * in place, while MoveAside renames it; both take their target from BrokenCopyName.
 */
#include "game/player/SaveFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>

#include "engine/core/Log.h"

namespace game {

namespace {

// Fixed-width fields from year down to second make the stamps sort by time as plain text.
std::string UtcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &parts);
    return text;
}

// lstat does not follow links, so a link to nothing still counts as a taken name.
bool IsPresent(const std::filesystem::path& file) {
    struct stat info {};
    return ::lstat(file.c_str(), &info) == 0;
}

}  // namespace

FoundSaveFile LookAtSaveFile(const std::filesystem::path& file) {
    FoundSaveFile found;
    struct stat link {};
    if (::lstat(file.c_str(), &link) != 0) {
        // ENOTDIR means a parent in the path is not a folder, so nothing can stand here either;
        // found still has its default kind, Missing.
        if (errno == ENOENT || errno == ENOTDIR) return found;
        found.Kind = SaveFileKind::Unreadable;
        found.Reason = std::strerror(errno);
        return found;
    }
    // Something is there; stat now follows a link, so a link to a folder is reported as a folder.
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0) {
        // Only a link whose target is absent or loops is dangling. Other errors, such as a refused
        // permission, say nothing about the target and count as Unreadable.
        if (S_ISLNK(link.st_mode) && (errno == ENOENT || errno == ELOOP || errno == ENOTDIR)) {
            found.Kind = SaveFileKind::DanglingLink;
            std::error_code error;
            found.Reason = std::filesystem::read_symlink(file, error).string();
        } else {
            found.Kind = SaveFileKind::Unreadable;
            found.Reason = std::strerror(errno);
        }
        return found;
    }
    if (S_ISDIR(info.st_mode)) found.Kind = SaveFileKind::Folder;
    else if (S_ISFIFO(info.st_mode)) found.Kind = SaveFileKind::Pipe;
    else if (!S_ISREG(info.st_mode)) found.Kind = SaveFileKind::Other;
    else found.Kind = SaveFileKind::File;
    return found;
}

FoundSaveFile FindSaveFile(const std::filesystem::path& file) {
    FoundSaveFile found = LookAtSaveFile(file);
    if (found.Kind != SaveFileKind::File) return found;
    try {
        found.Text = engine::readTextFile(file);
    } catch (const engine::StorageError& e) {
        found.Kind = SaveFileKind::Unreadable;
        // "cannot open /x/Player.json: Permission denied": the reason is the last part.
        const std::string message = e.what();
        // Searching from the end keeps a ": " inside the path from cutting the message too early;
        // the 2 skips the colon and the space.
        const std::size_t colon = message.rfind(": ");
        found.Reason = colon == std::string::npos ? message : message.substr(colon + 2);
    }
    return found;
}

std::string DescribeFound(const FoundSaveFile& found) {
    switch (found.Kind) {
        case SaveFileKind::Missing: return "missing";
        case SaveFileKind::File: return "a file";
        case SaveFileKind::Unreadable: return "a file that cannot be read (" + found.Reason + ")";
        case SaveFileKind::Folder: return "a folder";
        case SaveFileKind::Pipe: return "a named pipe (FIFO)";
        case SaveFileKind::DanglingLink: return "a symbolic link to nothing (" + found.Reason + ")";
        case SaveFileKind::Other: return "a device or socket";
    }
    return "something else";
}

std::filesystem::path BrokenCopyName(const std::filesystem::path& file) {
    const std::string base = file.string() + ".broken-" + UtcStamp();
    std::filesystem::path copy = base;
    // The plain name counts as the first copy, so numbering starts at 2; the limit keeps the
    // search finite.
    for (int n = 2; IsPresent(copy) && n < 1000; ++n) copy = base + "-" + std::to_string(n);
    return copy;
}

std::filesystem::path KeepBrokenFile(const std::filesystem::path& file) {
    const std::filesystem::path copy = BrokenCopyName(file);
    std::error_code error;
    // copy_file refuses to replace an existing file, so two saves in one second keep both copies.
    if (!std::filesystem::copy_file(file, copy, std::filesystem::copy_options::none, error)) {
        engine::Log::error("Cannot keep the broken save file " + file.string() + " aside as " + copy.string() + ": " +
                           error.message());
        return {};
    }
    engine::Log::warning("Kept the broken save file aside as " + copy.string());
    return copy;
}

std::filesystem::path MoveAside(const std::filesystem::path& file) {
    const std::filesystem::path aside = BrokenCopyName(file);
    // Never onto a copy that appeared since the name was chosen (where the file system can
    // refuse that).
    int moved = ::renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE);
    // EINVAL means the file system does not support the flag, and only then is a plain rename
    // tried. Other errors, such as EEXIST for a name just taken, stand as failures.
    if (moved != 0 && errno == EINVAL) moved = std::rename(file.c_str(), aside.c_str());
    if (moved != 0) {
        engine::Log::error("Cannot move " + file.string() + " aside as " + aside.string() + ": " + std::strerror(errno));
        return {};
    }
    engine::Log::warning("Moved " + file.string() + " aside as " + aside.string());
    return aside;
}

std::vector<std::string> BrokenCopiesIn(const std::filesystem::path& folder) {
    std::vector<std::string> copies;
    std::error_code error;
    // With an error code passed in, a folder that cannot be opened gives an empty list instead of
    // an exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.path().filename().string().find(".json.broken-") != std::string::npos)
            copies.push_back(entry.path().filename().string());
    // Folder order is unspecified; sorted, one save's copies from different seconds run from the
    // earliest stamp to the latest.
    std::sort(copies.begin(), copies.end());
    return copies;
}

}  // namespace game
