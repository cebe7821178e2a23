/*
 * Reads whole files and replaces them through a temporary file, using POSIX calls. writeTextFile
 * runs the steps in order: the StagedFile constructor writes and syncs a temporary file in the
 * target's folder, place renames it over the target, and syncFolder flushes the folder entry. A
 * reader therefore finds either the old content or the new, not a half-written file. The owned_
 * flag tells whether a StagedFile still has a temporary file to delete; removeStaleTemporaryFiles
 * clears those left by a process that ended midway.
 */
#include "engine/storage/TextFile.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

constexpr std::string_view kTemporaryMark = ".tmp.";
constexpr std::size_t kTemporarySuffixLength = 6;  // mkostemp's XXXXXX

// ".Player.json.tmp.XXXXXX" beside "Player.json".
std::string temporaryPattern(const std::filesystem::path& target) {
    std::string name = ".";
    name += target.filename().string();
    name += kTemporaryMark;
    name.append(kTemporarySuffixLength, 'X');
    return (target.parent_path() / name).string();
}

// Recognises what temporaryPattern produces once the X's are filled in, such as ".a.tmp.Ab12Cd".
// The last mark counts, since the target's own name may contain ".tmp."; a mark before position 2
// would leave that name empty.
bool isTemporaryName(std::string_view name) {
    const std::size_t mark = name.rfind(kTemporaryMark);
    if (name.size() < 2 || name.front() != '.' || mark == std::string_view::npos || mark < 2) return false;
    const std::string_view suffix = name.substr(mark + kTemporaryMark.size());
    if (suffix.size() != kTemporarySuffixLength) return false;
    for (const char c : suffix)
        if (!std::isalnum(static_cast<unsigned char>(c))) return false;
    return true;
}

// POSIX umask returns the mask only while setting a new one, so it is set to 0 and put back at
// once. Keep the two calls together: the mask belongs to the whole process.
mode_t currentUmask() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

// Takes the error number as an argument so that a caller can also report one that no system call
// set, as readTextFile does with EISDIR.
[[noreturn]] void fail(const std::string& what, const std::filesystem::path& file, int error) {
    throw StorageError(what + " " + file.string() + ": " + std::strerror(error));
}

// write may take only part of the text: if 4096 of 10000 bytes go out, the loop continues with the
// other 5904. A call interrupted by a signal is repeated.
void writeAll(int fd, std::string_view text, const std::filesystem::path& file) {
    const char* data = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            fail("cannot write", file, errno);
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
}

// Closes the descriptor when it ends.
struct Descriptor {
    int fd = -1;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

}  // namespace

// With the error_code overload a missing or unreachable path gives false instead of an exception.
// A folder gives false as well; a link to a regular file gives true.
bool fileExists(const std::filesystem::path& file) {
    std::error_code ec;
    return std::filesystem::is_regular_file(file, ec);
}

std::string readTextFile(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) fail("cannot open", file, errno);
    // fail throws, so the descriptor needs an owner that closes it on every way out.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat info {};
    if (::fstat(fd, &info) != 0) fail("cannot read", file, errno);
    // Opening a folder for reading succeeds on POSIX, so it has to be turned away here.
    if (S_ISDIR(info.st_mode)) fail("cannot read", file, EISDIR);
    if (!S_ISREG(info.st_mode)) throw StorageError("cannot read " + file.string() + ": not a regular file");
    return readAll(fd, file.string());
}

// Reads from the descriptor's current position to the end and leaves it open for the caller to
// close.
std::string readAll(int fd, const std::string& name) {
    std::string content;
    struct stat info {};
    // The size only saves reallocations; the loop runs until read returns 0, so a file that grows
    // meanwhile is still read to its end.
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) content.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[16384];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            fail("cannot read", name, errno);
        }
        if (got == 0) break;
        content.append(buffer, static_cast<std::size_t>(got));
    }
    return content;
}

StagedFile::StagedFile(const std::filesystem::path& target, std::string_view text, std::filesystem::perms newFileMode)
    : target_(target) {
    if (target.filename().empty()) throw StorageError("cannot write " + target.string() + ": not a file name");
    // A bare name such as "a.json" has an empty parent path, which stands for the current folder.
    const std::filesystem::path folder = target.parent_path().empty() ? std::filesystem::path(".") : target.parent_path();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) throw StorageError("cannot create folder " + folder.string() + ": " + ec.message());

    // A file being replaced keeps its permission bits; a new one gets the mode asked for
    // rather than mkstemp's rw-------.
    struct stat old {};
    const bool replacing = ::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode);
    // fchmod ignores the umask, so it is applied by hand: 0666 under umask 022 gives 0644. A
    // replaced file with 0600 stays 0600.
    const mode_t mode = replacing ? (old.st_mode & 07777) : (static_cast<mode_t>(newFileMode) & 0777 & ~currentUmask());

    // The temporary file shares the target's folder because rename cannot cross file systems.
    // mkostemp writes the chosen name into this string.
    std::string path = temporaryPattern(folder / target.filename());
    Descriptor file{::mkostemp(path.data(), O_CLOEXEC)};
    if (file.fd < 0) fail("cannot create a temporary file for", target, errno);
    temporary_ = path;
    owned_ = true;
    try {
        writeAll(file.fd, text, target);
        if (::fchmod(file.fd, mode) != 0) fail("cannot set the permissions of", target, errno);
        // The content must reach the disk before place gives it the target's name; otherwise a
        // crash could leave that name on an incomplete file.
        if (::fsync(file.fd) != 0) fail("cannot flush", target, errno);
        const int closed = ::close(file.fd);  // reports delayed write errors
        // Cleared before the check, so that the Descriptor does not close the same number again
        // when fail throws.
        file.fd = -1;
        if (closed != 0) fail("cannot close", target, errno);
    } catch (...) {
        ::unlink(temporary_.c_str());
        // The destructor does not run for an object whose constructor throws, so the temporary
        // file is removed in this handler.
        owned_ = false;
        throw;
    }
}

StagedFile::StagedFile(StagedFile&& other) noexcept
    : target_(std::move(other.target_)), temporary_(std::move(other.temporary_)), owned_(other.owned_) {
    // Otherwise both destructors would try to delete the one temporary file.
    other.owned_ = false;
}

StagedFile& StagedFile::operator=(StagedFile&& other) noexcept {
    if (this != &other) {
        // A file staged here but not yet placed is dropped before the other one is taken over.
        if (owned_) ::unlink(temporary_.c_str());
        target_ = std::move(other.target_);
        temporary_ = std::move(other.temporary_);
        owned_ = other.owned_;
        other.owned_ = false;
    }
    return *this;
}

StagedFile::~StagedFile() {
    if (owned_) ::unlink(temporary_.c_str());
}

// Works once per staged file, as the rename uses up the temporary name. On failure owned_ stays
// true and the destructor cleans up.
void StagedFile::place() {
    if (std::rename(temporary_.c_str(), target_.c_str()) != 0) fail("cannot replace", target_, errno);
    owned_ = false;
}

// Makes the rename itself durable. Errors are ignored, since the new file is already in place by
// then.
void syncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// For "a.json" the name ".a.json.tmp.Ab12Cd" fits with 1 + 6 + 5 + 6 = 18 characters. The length
// test keeps ".a.tmp.b.tmp.Ab12Cd" from counting as a file of "a".
bool isTemporaryFileOf(std::string_view name, std::string_view target) {
    return isTemporaryName(name) && name.substr(1, target.size()) == target &&
           name.substr(1 + target.size(), kTemporaryMark.size()) == kTemporaryMark &&
           name.size() == 1 + target.size() + kTemporaryMark.size() + kTemporarySuffixLength;
}

void writeTextFile(const std::filesystem::path& file, std::string_view text, std::filesystem::perms newFileMode) {
    StagedFile staged(file, text, newFileMode);
    staged.place();
    syncFolder(staged.target().parent_path().empty() ? std::filesystem::path(".") : staged.target().parent_path());
}

// Call it only while nobody is staging a file in this folder: a temporary file in use looks the
// same, and its place would then fail. A folder that cannot be opened gives 0.
std::size_t removeStaleTemporaryFiles(const std::filesystem::path& folder) {
    std::size_t removed = 0;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!isTemporaryName(it->path().filename().string())) continue;
        std::error_code typeError;
        // is_regular_file follows links, so links are excluded separately.
        if (!it->is_regular_file(typeError) || it->is_symlink(typeError)) continue;
        if (::unlink(it->path().c_str()) == 0) ++removed;
    }
    return removed;
}

}  // namespace engine
