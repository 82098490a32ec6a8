// The write goes through open descriptors from the first check on: the target is examined by
// name once, then opened without following a link and examined again, so a file swapped in
// between is caught before anything is written. Every system call's result is checked; a
// failure's own error is the one reported, not that of the clean-up after it.
#include "platform/safe_file_writer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <random>
#include <system_error>
#include <utility>
#include <vector>

namespace wayscout {
namespace {

namespace fs = std::filesystem;

// Owns one open file descriptor.
class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(fd_, other.fd_);
        return *this;
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // Closes now. False, with errno set, when the close reports that data was not written.
    bool close() { return ::close(std::exchange(fd_, -1)) == 0; }

private:
    int fd_ = -1;
};

FileWriteResult failedWith(int error) {
    return FileWriteResult{false, std::generic_category().message(error)};
}

FileWriteResult notARegularFile() {
    return FileWriteResult{false, "not a regular file"};
}

// The file a path names once its symbolic links are followed, existing or not: a write
// through a link writes the file it points to and leaves the link, as writing in place would.
// None when the links never end (a loop).
std::optional<fs::path> followLinks(const fs::path& path) {
    constexpr int kMostLinks = 40; // the system's own limit
    fs::path resolved = path;
    std::error_code error;
    for (int i = 0; i < kMostLinks; ++i) {
        if (!fs::is_symlink(fs::symlink_status(resolved, error))) {
            return resolved;
        }
        const fs::path link = fs::read_symlink(resolved, error);
        if (error) {
            return std::nullopt;
        }
        resolved = link.is_absolute() ? link : resolved.parent_path() / link;
    }
    return std::nullopt;
}

// Writes all of bytes from the start of the file, however many calls it takes.
bool writeFromStart(int fd, std::span<const std::uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n =
            ::pwrite(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            if (n == 0) {
                errno = EIO;
            }
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// The file's bytes, read up to its length when it was opened; a file that shrank meanwhile
// gives what is there.
bool readFromStart(int fd, std::size_t length, std::vector<std::uint8_t>& bytes) {
    bytes.resize(length);
    std::size_t done = 0;
    while (done < length) {
        const ssize_t n = ::pread(fd, bytes.data() + done, length - done, static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return false;
        }
        if (n == 0) {
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    bytes.resize(done);
    return true;
}

struct ExistingTarget {
    bool exists = false;
    struct stat status {};
    Descriptor file;
    // Opened for reading too, so its old bytes can be kept for a write in place.
    bool readable = false;
};

// Whether the target exists and may be replaced: only a regular file the caller could write
// in place, since renaming over a read-only file would slip past its protection, and over a
// device or a pipe would put a file where the device was. The name is examined before it is
// opened, so a pipe or a device is never opened (opening a pipe for writing waits for a
// reader). None when the target may be written.
std::optional<FileWriteResult> examineTarget(const fs::path& target, ExistingTarget& existing) {
    struct stat named {};
    if (::lstat(target.c_str(), &named) != 0) {
        return errno == ENOENT ? std::nullopt : std::optional(failedWith(errno));
    }
    if (!S_ISREG(named.st_mode)) {
        return notARegularFile();
    }
    constexpr int kFlags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    existing.file = Descriptor(::open(target.c_str(), O_RDWR | kFlags));
    existing.readable = existing.file.valid();
    if (!existing.file.valid() && errno == EACCES) {
        existing.file = Descriptor(::open(target.c_str(), O_WRONLY | kFlags));
    }
    if (!existing.file.valid()) {
        return failedWith(errno);
    }
    if (::fstat(existing.file.get(), &existing.status) != 0) {
        return failedWith(errno);
    }
    if (!S_ISREG(existing.status.st_mode)) {
        return notARegularFile();
    }
    existing.exists = true;
    return std::nullopt;
}

struct TemporaryFile {
    Descriptor file;
    fs::path path;
    int error = 0; // why it could not be created
};

// A new file beside the target under a name nobody can guess, created exclusively: an
// existing name, a planted link included, is never opened but passed over for another.
TemporaryFile createTemporaryBeside(const fs::path& target) {
    constexpr int kAttempts = 100;
    constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    constexpr int kRandomLetters = 12;
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::random_device random;
    std::uniform_int_distribution<std::size_t> letter(0, sizeof kLetters - 2);
    TemporaryFile temporary;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        std::string name(".");
        name += target.filename().string();
        name += '.';
        for (int i = 0; i < kRandomLetters; ++i) {
            name += kLetters[letter(random)];
        }
        temporary.path = folder / name;
        temporary.file = Descriptor(
            ::open(temporary.path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                   S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH));
        if (temporary.file.valid()) {
            return temporary;
        }
        temporary.error = errno;
        if (temporary.error != EEXIST) {
            break;
        }
    }
    return temporary;
}

// The replaced file's owner, group and mode on the new one; the owner first, since changing
// it clears the set-user-ID bits. False when the system does not allow them.
bool takeOverOwnerAndMode(int fd, const struct stat& old) {
    struct stat fresh {};
    if (::fstat(fd, &fresh) != 0) {
        return false;
    }
    if ((fresh.st_uid != old.st_uid || fresh.st_gid != old.st_gid) &&
        ::fchown(fd, old.st_uid, old.st_gid) != 0) {
        return false;
    }
    return ::fchmod(fd, old.st_mode & 07777) == 0;
}

// Writes over the file's own bytes. The old ones are read first and written back if the new
// ones do not all reach the disk, so a failure still leaves the old file.
FileWriteResult writeInPlace(ExistingTarget& existing, std::span<const std::uint8_t> bytes) {
    const int fd = existing.file.get();
    std::vector<std::uint8_t> old;
    if (!readFromStart(fd, static_cast<std::size_t>(existing.status.st_size), old)) {
        return failedWith(errno);
    }
    if (writeFromStart(fd, bytes) && ::ftruncate(fd, static_cast<off_t>(bytes.size())) == 0 &&
        ::fsync(fd) == 0) {
        return FileWriteResult{true, {}};
    }
    const int error = errno;
    // The old bytes fit where they were: their blocks are still the file's.
    writeFromStart(fd, old);
    ::ftruncate(fd, static_cast<off_t>(old.size()));
    ::fsync(fd);
    return failedWith(error);
}

// The rename reaches the disk with its folder; a folder that cannot be synced still holds
// the complete file under one name or the other.
void syncFolder(const fs::path& target) {
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    const Descriptor file(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (file.valid()) {
        ::fsync(file.get());
    }
}

FileWriteResult replaceByRename(TemporaryFile& temporary, const fs::path& target,
                                std::span<const std::uint8_t> bytes) {
    if (!writeFromStart(temporary.file.get(), bytes) || ::fsync(temporary.file.get()) != 0 ||
        !temporary.file.close() || ::rename(temporary.path.c_str(), target.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.path.c_str());
        return failedWith(error);
    }
    syncFolder(target);
    return FileWriteResult{true, {}};
}

} // namespace

FileWriteResult writeFileSafely(const std::string& path, std::span<const std::uint8_t> bytes) {
    if (path.empty()) {
        return failedWith(ENOENT);
    }
    const std::optional<fs::path> target = followLinks(path);
    if (!target) {
        return failedWith(ELOOP);
    }
    ExistingTarget existing;
    if (std::optional<FileWriteResult> refused = examineTarget(*target, existing)) {
        return *refused;
    }
    TemporaryFile temporary = createTemporaryBeside(*target);
    if (!temporary.file.valid()) {
        // The folder takes no new file; the target itself may still be written.
        if (existing.exists && existing.readable) {
            return writeInPlace(existing, bytes);
        }
        return failedWith(temporary.error);
    }
    if (existing.exists && !takeOverOwnerAndMode(temporary.file.get(), existing.status)) {
        const int error = errno;
        temporary.file.close();
        ::unlink(temporary.path.c_str());
        // A rename would hand the file to whoever saves it; in place it stays its owner's.
        if (existing.readable) {
            return writeInPlace(existing, bytes);
        }
        return failedWith(error);
    }
    return replaceByRename(temporary, *target, bytes);
}

} // namespace wayscout
