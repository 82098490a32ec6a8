// Writing a whole buffer to a descriptor, however many calls the kernel takes for it.
#pragma once

#include <cstdint>
#include <span>

namespace wayscout {

// Where the bytes go: at the descriptor's own offset (a stream, a file open for appending),
// or from the start of the file whatever its offset.
enum class WritePlace { AtOffset, FromStart };

// Writes all of bytes, retrying interrupted and partial writes. False, with errno set, when
// not all of them were written.
bool writeWhole(int fd, std::span<const std::uint8_t> bytes, WritePlace place);

} // namespace wayscout
