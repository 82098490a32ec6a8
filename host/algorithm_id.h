// The ids the host selects its searches by, as the Algorithm menu's commands give them.
#pragma once

#include <cstdint>

namespace wayscout {

using AlgorithmId = std::int32_t;

constexpr AlgorithmId kFirstAlgorithmId = 1;
constexpr AlgorithmId kLastAlgorithmId = 11;
// Selected when the host is built: A* Heap, Integer, No closed.
constexpr AlgorithmId kStartUpAlgorithmId = 2;

} // namespace wayscout
