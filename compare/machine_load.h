// What the comparison prints beside its timings about the machine it ran on: a shared
// machine's other work slows every solver, so a table is read with the load it met.
#pragma once

#include <array>
#include <optional>
#include <string>

namespace wayscout::compare {

struct MachineLoad {
    int hardwareThreads = 0;
    std::string cpuModel; // empty where the system does not say
    // The 1, 5 and 15 minute load averages; nothing where the system does not say.
    std::optional<std::array<double, 3>> loadAverage;
};

// Reads /proc/loadavg and /proc/cpuinfo where they exist.
MachineLoad readMachineLoad();

// "15 hardware threads (AMD EPYC 7B13), load average 3.10" and the like.
std::string machineLoadText(const MachineLoad& load);

} // namespace wayscout::compare
