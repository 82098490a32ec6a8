// Parses arbitrary bytes as a scenario file and reports the first rule the reader broke; the
// fuzzer runs it on every input and the corpus replay on every committed seed:
//   - a refusal names a line of the file (or the line after its last) and says why, on one
//     printable line;
//   - accepted problems carry increasing line numbers, a map of at least 1 x 1 cells, and a
//     finite optimal length from 0;
//   - the problems written out read back as the same problems, and writing those again
//     gives the same text.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace wayscout {

// An empty string when every rule held.
std::string checkScenario(std::span<const std::uint8_t> bytes);

} // namespace wayscout
