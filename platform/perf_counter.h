// The performance counter every timed search operation brackets its work with.
//
// Ticks are nanoseconds of the steady clock, so the frequency is 1e9. Tests replace the
// source with a scripted counter to make tick totals exact; nullptr restores the clock.
#pragma once

#include <cstdint>

namespace wayscout {

using PerfCounterSource = std::int64_t (*)();

std::int64_t queryPerformanceCounter();
std::int64_t queryPerformanceFrequency();
void setPerfCounterSource(PerfCounterSource source);

} // namespace wayscout
