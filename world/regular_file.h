// Reading an outside file into memory in one pass. Only a regular file is read: opening a
// named pipe would wait for a writer and a device may never end, and a file of the kernel's
// own file systems (/proc, /sys) that gives its size as 0 is refused, as it may block or never
// end. Nothing waits: the window reads the file its Open dialog was given. Never more than the
// caller's limit is read, so a huge file cannot exhaust the memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace wayscout {

struct FileContents {
    std::vector<std::uint8_t> bytes;
    // Why the file could not be read ("no such file", "a symbolic link loop", "not a regular
    // file", ...); empty when it was read.
    std::string problem;
    // The file is longer than the limit; bytes holds its first limit bytes.
    bool longer = false;

    bool read() const { return problem.empty(); }
};

// A file that shrinks while it is read yields what was there.
FileContents readRegularFile(const std::string& path, std::size_t limit);

} // namespace wayscout
