// The names that stand for standard output or standard error: "-" for standard output, and
// every name of the file either stream is open on (/dev/stdout, /dev/stderr, /proc/self/fd/1,
// a redirect's own file name, a link to any of them). What is written to such a name goes to
// the stream, never replaces the file behind it: a redirect opened for appending keeps what
// it held, and a pipe or a terminal gets the bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace wayscout {

// STDOUT_FILENO or STDERR_FILENO when the name stands for that stream, standard output first
// where both are open on one file; none for every other name.
std::optional<int> standardStreamNamed(const std::string& path);

// Writes all of bytes to the stream after whatever the program's own buffered output holds:
// at the stream's offset, or at the end of a file it has open for appending. False, with
// errno set, when not all of them were written.
bool writeToStandardStream(int stream, std::span<const std::uint8_t> bytes);

} // namespace wayscout
