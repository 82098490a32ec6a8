#include "tools/wayscout-cli/runner/search_options.h"

namespace wayscout::cli {

std::string_view distanceMethodName(std::uint16_t method) {
    return method < kDistanceNames.size() ? kDistanceNames[method] : std::string_view("unknown");
}

} // namespace wayscout::cli
