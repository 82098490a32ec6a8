// A stream is recognised by the file itself, its device and inode, not by spelling: a name
// is examined with stat, which follows links, and compared with what the stream's descriptor
// is open on.
#include "platform/standard_stream.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>

#include "platform/whole_write.h"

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
    return writeWhole(stream, bytes, WritePlace::AtOffset);
}

} // namespace wayscout
