// Independent pieces of batch work spread over threads: the runner's Game Mode runs and the
// comparison's problems. Every unit gets a number; workers take the lowest number not yet
// taken, so each worker can keep state of its own (a World, a host, its solvers) and the
// caller files each unit's result under its number, which makes the outcome independent of
// how the units happened to be shared out.
#pragma once

#include <cstddef>
#include <functional>

namespace wayscout {

// The number of hardware threads, at least 1.
int hardwareWorkerCount();

// What a unit does: work(worker, unit) with worker in 0..workers-1.
using UnitWork = std::function<void(int worker, std::size_t unit)>;
// Hears of each finished unit with the number finished so far; calls never overlap.
using UnitsDone = std::function<void(std::size_t done)>;

// Runs units 0..unitCount-1 on min(workers, unitCount) workers, in the calling thread when
// that is one. The first exception a unit throws stops the handing out of further units
// and is thrown again here once every worker has stopped.
void runOnWorkers(int workers, std::size_t unitCount, const UnitWork& work,
                  const UnitsDone& done = {});

} // namespace wayscout
