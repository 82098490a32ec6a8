#include "world/regular_file.h"

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace wayscout {
namespace {

// Closes the file however the read ends.
class OpenFile {
public:
    explicit OpenFile(int descriptor) : descriptor_(descriptor) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (descriptor_ >= 0) {
            ::close(descriptor_);
        }
    }
    int descriptor() const { return descriptor_; }

private:
    int descriptor_;
};

std::string describeFailure(int error) {
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return "no such file";
    case ELOOP:
        return "a symbolic link loop";
    default:
        return std::strerror(error);
    }
}

// Empty for a regular file.
std::string describeKind(const struct stat& status) {
    if (S_ISREG(status.st_mode)) {
        return {};
    }
    return S_ISDIR(status.st_mode) ? "it is a directory" : "not a regular file";
}

// Up to wanted bytes, fewer where the file ends first; false on a read error.
bool readUpTo(int descriptor, std::size_t wanted, std::vector<std::uint8_t>& bytes) {
    bytes.resize(wanted);
    std::size_t got = 0;
    while (got < wanted) {
        const ssize_t count = ::read(descriptor, bytes.data() + got, wanted - got);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            bytes.resize(got);
            return count == 0;
        }
        got += static_cast<std::size_t>(count);
    }
    return true;
}

// The kernel's own file systems make a file up as it is read and give its size as 0; such a
// file may never end or wait for news (/proc/kmsg), and reading it may take its news from
// whoever else reads it, so it is told by where it lies, unread.
bool isMadeUpAsRead(int descriptor) {
    struct statfs system {};
    if (::fstatfs(descriptor, &system) != 0) {
        return false;
    }
    switch (system.f_type) {
    case PROC_SUPER_MAGIC:
    case SYSFS_MAGIC:
    case DEBUGFS_MAGIC:
    case TRACEFS_MAGIC:
        return true;
    default:
        return false;
    }
}

} // namespace

FileContents readRegularFile(const std::string& path, std::size_t limit) {
    FileContents contents;
    // The kind is checked before the file is opened, so a device is never opened, and again
    // on what was opened, in case the name was meanwhile given to a pipe. Without blocking,
    // a pipe opens at once and a file that never answers is not waited for.
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        contents.problem = describeFailure(errno);
        return contents;
    }
    if (contents.problem = describeKind(status); !contents.read()) {
        return contents;
    }
    const OpenFile file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.descriptor() < 0) {
        contents.problem = describeFailure(errno);
        return contents;
    }
    if (::fstat(file.descriptor(), &status) != 0) {
        contents.problem = std::strerror(errno);
        return contents;
    }
    if (contents.problem = describeKind(status); !contents.read()) {
        return contents;
    }
    const auto length = static_cast<std::uintmax_t>(status.st_size);
    if (length == 0 && isMadeUpAsRead(file.descriptor())) {
        contents.problem = "a special file that gives no size, as /proc files do";
        return contents;
    }
    contents.longer = length > limit;
    const auto wanted = static_cast<std::size_t>(std::min<std::uintmax_t>(length, limit));
    if (!readUpTo(file.descriptor(), wanted, contents.bytes)) {
        contents.problem = "read failed";
    }
    return contents;
}

} // namespace wayscout
