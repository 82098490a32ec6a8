#include "tests/reliability/memory_file.h"

#include <sys/mman.h>
#include <unistd.h>

#include <stdexcept>

namespace wayscout {

MemoryFile::MemoryFile() : fd_(memfd_create("wayscout-memory-file", 0)) {
    if (fd_ < 0) {
        throw std::runtime_error("memfd_create failed");
    }
    path_ = "/proc/self/fd/" + std::to_string(fd_);
}

MemoryFile::~MemoryFile() {
    close(fd_);
}

bool MemoryFile::write(std::span<const std::uint8_t> bytes) {
    return ftruncate(fd_, 0) == 0 && (bytes.empty() || pwrite(fd_, bytes.data(), bytes.size(), 0) ==
                                                           static_cast<ssize_t>(bytes.size()));
}

} // namespace wayscout
