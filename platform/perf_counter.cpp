#include "platform/perf_counter.h"

#include <chrono>

namespace wayscout {
namespace {

std::int64_t steadyClockNanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

PerfCounterSource currentSource = &steadyClockNanoseconds;

} // namespace

std::int64_t queryPerformanceCounter() {
    return currentSource();
}

std::int64_t queryPerformanceFrequency() {
    return 1'000'000'000;
}

void setPerfCounterSource(PerfCounterSource source) {
    currentSource = source != nullptr ? source : &steadyClockNanoseconds;
}

} // namespace wayscout
