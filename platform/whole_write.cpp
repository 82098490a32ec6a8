#include "platform/whole_write.h"

#include <unistd.h>

#include <cerrno>
#include <cstddef>

namespace wayscout {

bool writeWhole(int fd, std::span<const std::uint8_t> bytes, WritePlace place) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const std::uint8_t* from = bytes.data() + done;
        const std::size_t left = bytes.size() - done;
        const ssize_t n = place == WritePlace::FromStart
                              ? ::pwrite(fd, from, left, static_cast<off_t>(done))
                              : ::write(fd, from, left);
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
