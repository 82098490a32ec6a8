// libFuzzer target for the benchmark map reader: every input is opened as a map file through
// the loader that picks the reader by content and held to the rules of BenchmarkMapCheck
// (map invariants, refused files change nothing, the map where its size puts it). A broken
// rule aborts with its message, which libFuzzer reports as a crash with the input.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/reliability/benchmark_map_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static wayscout::BenchmarkMapCheck check;
    if (const std::string fault = check.check({data, size}); !fault.empty()) {
        std::fprintf(stderr, "benchmark map fuzzer: %s\n", fault.c_str());
        std::fflush(stderr);
        std::abort();
    }
    return 0;
}
