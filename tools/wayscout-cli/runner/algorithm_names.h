// The runner's names for the algorithm ids, all from the catalogue: the name it reports (the
// menu label without its mnemonic and key) and the short keys it accepts for --algorithm.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "host/search_host.h"

namespace wayscout::cli {

std::string_view algorithmName(AlgorithmId id);
// The short key, such as "v4": one word, safe in CSV without quoting.
std::string_view algorithmKey(AlgorithmId id);
// The catalogue's first and last ids, as "1..11".
std::string algorithmIdRange();
// A catalogue id as a number, a key or a class name (case-insensitive), or nothing.
std::optional<AlgorithmId> findAlgorithm(std::string_view text);

} // namespace wayscout::cli
