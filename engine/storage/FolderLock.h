// One running game per data folder: an exclusive lock on the file "emberdeep.lock" in the
// folder, held while the FolderLock lives. Two copies on one folder would write the same saves
// and the last to save would win; the second copy is refused instead.
//
// The lock is the system's (flock), not the file: the system lets go of it when the process
// ends, however it ends, so a lock file left behind by a killed game holds nothing and the
// next game simply takes it. The file holds the holder's process id, for the refusal's message.
//
//   engine::FolderLock lock(engine::DataFolder::data());
//   if (lock.refused()) { std::cerr << lock.problem() << '\n'; return 1; }
#pragma once

#include <filesystem>
#include <string>

namespace engine {

class FolderLock {
public:
    static constexpr const char* kFileName = "emberdeep.lock";

    // Takes the folder's lock (making the folder when it is missing). When the folder cannot
    // hold a lock (a read-only or lockless file system) the game goes on unlocked, with a
    // warning logged: refusing would keep the player out of his own game.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Another live process holds the folder.
    bool refused() const { return refused_; }
    // The holder's process id as its lock file says (0 when it does not say).
    long holder() const { return holder_; }
    // One line for the player: which process holds which folder and what to do.
    std::string problem() const;

private:
    std::filesystem::path file_;
    int fd_ = -1;
    bool refused_ = false;
    long holder_ = 0;
};

}  // namespace engine
