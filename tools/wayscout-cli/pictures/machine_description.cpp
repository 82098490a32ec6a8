#include "tools/wayscout-cli/pictures/machine_description.h"

#include <unistd.h>

#include <fstream>
#include <vector>

#include "compare/machine_load.h"

namespace wayscout::cli {
namespace {

// The value of the first "key<separator>value" line of the file, trimmed and unquoted.
std::string firstValue(const char* path, const std::string& key, char separator) {
    std::ifstream file(path);
    std::string line;
    while (std::getline(file, line)) {
        const std::size_t at = line.find(separator);
        if (at == std::string::npos || line.compare(0, key.size(), key) != 0 ||
            line.find_first_not_of(" \t", key.size()) != at) {
            continue;
        }
        std::string value = line.substr(at + 1);
        const std::size_t first = value.find_first_not_of(" \t\"");
        const std::size_t last = value.find_last_not_of(" \t\"");
        return first == std::string::npos ? std::string() : value.substr(first, last - first + 1);
    }
    return {};
}

} // namespace

std::string machineDescription() {
    std::vector<std::string> parts;
    if (std::string model = compare::readMachineLoad().cpuModel; !model.empty()) {
        parts.push_back(std::move(model));
    }
    if (const long processors = sysconf(_SC_NPROCESSORS_ONLN); processors > 0) {
        parts.push_back(std::to_string(processors) + " processors");
    }
    if (std::string system = firstValue("/etc/os-release", "PRETTY_NAME", '='); !system.empty()) {
        parts.push_back(std::move(system));
    }
    std::string line;
    for (const std::string& part : parts) {
        line += (line.empty() ? "" : ", ") + part;
    }
    return line.empty() ? "an unknown machine" : line;
}

} // namespace wayscout::cli
