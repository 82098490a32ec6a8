// A stream is recognised by the file itself, its device and inode, not by spelling: a name
// is examined with stat, which follows links, and compared with what the stream's descriptor
// is open on.
#include "platform/standard_stream.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <iostream>

namespace wayscout {

std::optional<int> standardStreamNamed(const std::string& path) {
    if (path == "-") {
        return STDOUT_FILENO;
    }
    struct stat named {};
    if (::stat(path.c_str(), &named) != 0) {
        return std::nullopt;
    }
    for (const int stream : {STDOUT_FILENO, STDERR_FILENO}) {
        struct stat open {};
        if (::fstat(stream, &open) == 0 && open.st_dev == named.st_dev &&
            open.st_ino == named.st_ino) {
            return stream;
        }
    }
    return std::nullopt;
}

bool writeToStandardStream(int stream, std::span<const std::uint8_t> bytes) {
    if (stream == STDOUT_FILENO) {
        std::cout.flush();
        std::fflush(stdout);
    } else {
        std::cerr.flush();
        std::fflush(stderr);
    }
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(stream, bytes.data() + done, bytes.size() - done);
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

} // namespace wayscout
