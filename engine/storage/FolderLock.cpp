#include "engine/storage/FolderLock.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

// The process id written in the lock file, 0 when there is none.
long readHolder(int fd) {
    char text[32] = {};
    const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
    long pid = 0;
    if (n > 0) std::from_chars(text, text + n, pid);
    return pid;
}

}  // namespace

FolderLock::FolderLock(const std::filesystem::path& folder) : file_(folder / kFileName) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    fd_ = ::open(file_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        Log::warning("Playing without the data folder's lock: cannot open " + file_.string() + ": " + std::strerror(errno));
        return;
    }
    while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        if (errno == EWOULDBLOCK) {
            refused_ = true;
            holder_ = readHolder(fd_);
        } else {
            Log::warning("Playing without the data folder's lock: " + file_.string() + ": " + std::strerror(errno));
        }
        ::close(fd_);
        fd_ = -1;
        return;
    }
    // Ours now, whatever an earlier (killed) holder left in the file.
    const std::string pid = std::to_string(::getpid()) + "\n";
    if (::ftruncate(fd_, 0) != 0 || ::pwrite(fd_, pid.data(), pid.size(), 0) != static_cast<ssize_t>(pid.size()))
        Log::warning("Cannot write the process id into " + file_.string() + ": " + std::strerror(errno));
}

FolderLock::~FolderLock() {
    // Closing lets go of the lock; the file stays, and holds nothing once closed.
    if (fd_ >= 0) ::close(fd_);
}

std::string FolderLock::problem() const {
    if (!refused_) return {};
    const std::string who = holder_ > 0 ? "another Emberdeep (process " + std::to_string(holder_) + ")" : "another Emberdeep";
    return who + " is already playing from " + file_.parent_path().string() +
           "; close it first, or give this one another --data-dir";
}

}  // namespace engine
