// A file that lives in memory (memfd) and is opened by its /proc path, so a loader reads a
// real regular file without touching the disk: the fuzzers and the corpus replay put each
// input in it in turn.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace wayscout {

class MemoryFile {
public:
    MemoryFile();
    ~MemoryFile();

    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;

    // Replaces the file's bytes; false when that failed.
    bool write(std::span<const std::uint8_t> bytes);
    const std::string& path() const { return path_; }

private:
    int fd_;
    std::string path_;
};

} // namespace wayscout
