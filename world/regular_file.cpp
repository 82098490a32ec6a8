/*
 * Settles what kind of file a path names before opening it, then fills a buffer sized from the
 * file's length and the caller's limit with a single read. Each early return leaves a reason in
 * the result, which is how callers tell a refusal from an empty file.
 */
#include "world/regular_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace wayscout {

FileContents readRegularFile(const std::string& path, std::size_t limit) {
    namespace fs = std::filesystem;
    FileContents contents;
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (!fs::exists(status)) {
        contents.problem = "no such file";
        return contents;
    }
    if (fs::is_directory(status)) {
        contents.problem = "it is a directory";
        return contents;
    }
    if (!fs::is_regular_file(status)) {
        contents.problem = "not a regular file";
        return contents;
    }
    const std::uintmax_t length = fs::file_size(path, error);
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        contents.problem = std::strerror(errno);
        return contents;
    }
    if (error) {
        contents.problem = error.message();
        return contents;
    }
    contents.longer = length > limit;
    // With a length of 300 and a limit of 200, 200 bytes are wanted and longer is set. The minimum
    // is taken in the wider type, so the cast cannot lose bits.
    const auto wanted = static_cast<std::size_t>(std::min<std::uintmax_t>(length, limit));
    contents.bytes.resize(wanted);
    file.read(reinterpret_cast<char*>(contents.bytes.data()), static_cast<std::streamsize>(wanted));
    // Reaching the end early sets the stream's eof and fail bits but not bad, so a short read only
    // trims the buffer.
    contents.bytes.resize(static_cast<std::size_t>(file.gcount()));
    if (file.bad()) {
        contents.problem = "read failed";
    }
    return contents;
}

} // namespace wayscout
