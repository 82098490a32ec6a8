// Reading an outside file into memory in one pass. Only a regular file is read: opening a
// named pipe would wait for a writer and a device may never end. Never more than the
// caller's limit is read, so a huge file cannot exhaust the memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace wayscout {

struct FileContents {
    std::vector<std::uint8_t> bytes;
    // Why the file could not be read ("no such file", "not a regular file", ...); empty
    // when it was read.
    std::string problem;
    // The file is longer than the limit; bytes holds its first limit bytes.
    bool longer = false;

    bool read() const { return problem.empty(); }
};

// A file that shrinks while it is read yields what was there.
FileContents readRegularFile(const std::string& path, std::size_t limit);

} // namespace wayscout
