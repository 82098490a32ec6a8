#include "output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

namespace wayscout::cli {
namespace {

std::string systemError() {
    return std::strerror(errno);
}

bool writeAll(int fd, std::string_view contents) {
    while (!contents.empty()) {
        const ssize_t written = ::write(fd, contents.data(), contents.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        contents.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// The mode a file created in the ordinary way would get.
mode_t freshFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

} // namespace

std::string writeOutputFile(const std::string& path, std::string_view contents) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path target = fs::weakly_canonical(fs::path(path), error);
    if (error) {
        return error.message();
    }
    struct stat existing {};
    const bool exists = ::stat(target.c_str(), &existing) == 0;
    if (exists && !S_ISREG(existing.st_mode)) {
        return "not a regular file";
    }
    // Renaming over a file one may not write would slip past its protection.
    if (exists && ::access(target.c_str(), W_OK) != 0) {
        return systemError();
    }
    std::string hidden(".");
    hidden += target.filename().string();
    hidden += ".XXXXXX";
    const std::string pattern = (target.parent_path() / hidden).string();
    std::vector<char> temporary(pattern.begin(), pattern.end());
    temporary.push_back('\0');
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        return systemError();
    }
    const mode_t mode = exists ? (existing.st_mode & 07777) : freshFileMode();
    bool done = writeAll(fd, contents) && ::fchmod(fd, mode) == 0 && ::fsync(fd) == 0;
    std::string failure = done ? std::string() : systemError();
    if (::close(fd) != 0 && done) {
        done = false;
        failure = systemError();
    }
    if (done && ::rename(temporary.data(), target.c_str()) != 0) {
        done = false;
        failure = systemError();
    }
    if (!done) {
        ::unlink(temporary.data());
    }
    return failure;
}

} // namespace wayscout::cli
