// libFuzzer target for the map loader: every input is loaded as a map file and held to the
// rules of MapFileCheck (map invariants, refused files change nothing, header kept). A
// broken rule aborts with its message, which libFuzzer reports as a crash with the input.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/reliability/map_file_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static wayscout::MapFileCheck check;
    if (const std::string fault = check.check({data, size}); !fault.empty()) {
        std::fprintf(stderr, "map fuzzer: %s\n", fault.c_str());
        std::fflush(stderr);
        std::abort();
    }
    return 0;
}
