// Loads arbitrary bytes as a map file and reports the first rule the load broke. The fuzzer
// runs it on every input and the corpus replay on every committed seed, so both hold the
// loader to the same rules:
//   - the map invariants hold afterwards (findMapFault);
//   - a file the loader must refuse whole (shorter than 20 bytes, no side of 256, an image
//     type other than 1 and 9, an uncompressed image of a depth other than 8) changed no cell;
//   - for a file of 20 bytes or more, the load read back its header fields, and its image ID
//     as far as the file holds it, NUL-terminated.
//
// The bytes go through a memory file (memfd) opened by its /proc path, so the loader reads a
// real file without touching the disk. The World starts as all walls before every load: only
// the cells a file sets become passable, the presearch then floods no more than the image
// decoded, and a refused file is still seen to change nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "tests/reliability/memory_file.h"
#include "world/world.h"

namespace wayscout {

class MapFileCheck {
public:
    MapFileCheck();

    MapFileCheck(const MapFileCheck&) = delete;
    MapFileCheck& operator=(const MapFileCheck&) = delete;

    // An empty string when every rule held.
    std::string check(std::span<const std::uint8_t> file);

private:
    MemoryFile file_;
    // One World for every load, reset before each: a fresh one per input would spend more
    // of a fuzzing run in the allocator than in the loader.
    std::unique_ptr<World> world_;
};

} // namespace wayscout
