// libFuzzer target for the scenario reader: every input is parsed as a scenario file and
// held to the rules of checkScenario (refusals that name a line, problems in range, a
// written set that reads back the same). A broken rule aborts with its message, which
// libFuzzer reports as a crash with the input.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/reliability/scenario_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (const std::string fault = wayscout::checkScenario({data, size}); !fault.empty()) {
        std::fprintf(stderr, "scenario fuzzer: %s\n", fault.c_str());
        std::fflush(stderr);
        std::abort();
    }
    return 0;
}
