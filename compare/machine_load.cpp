#include "compare/machine_load.h"

#include <cstdio>
#include <fstream>

#include "platform/worker_pool.h"

namespace wayscout::compare {

MachineLoad readMachineLoad() {
    MachineLoad load;
    load.hardwareThreads = hardwareWorkerCount();
    std::ifstream averages("/proc/loadavg");
    std::array<double, 3> values{};
    if (averages >> values[0] >> values[1] >> values[2]) {
        load.loadAverage = values;
    }
    std::ifstream cpus("/proc/cpuinfo");
    for (std::string line; std::getline(cpus, line);) {
        if (line.starts_with("model name")) {
            const std::size_t colon = line.find(':');
            if (colon != std::string::npos && colon + 2 <= line.size()) {
                load.cpuModel = line.substr(colon + 2);
            }
            break;
        }
    }
    return load;
}

std::string machineLoadText(const MachineLoad& load) {
    std::string text = std::to_string(load.hardwareThreads) + " hardware threads";
    if (!load.cpuModel.empty()) {
        text += " (" + load.cpuModel + ")";
    }
    if (load.loadAverage) {
        char average[64];
        std::snprintf(average, sizeof average, ", load average %.2f", (*load.loadAverage)[0]);
        text += average;
    }
    return text;
}

} // namespace wayscout::compare
