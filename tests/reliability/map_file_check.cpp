#include "tests/reliability/map_file_check.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "tests/reliability/map_invariants.h"
#include "world/tga_map.h"

namespace wayscout {
namespace {

constexpr std::size_t kHeaderSize = 18;
constexpr std::size_t kShortestRead = 20;

int word(std::span<const std::uint8_t> file, std::size_t offset) {
    return file[offset] | (file[offset + 1] << 8);
}

bool refusedWhole(std::span<const std::uint8_t> file) {
    if (file.size() < kShortestRead) {
        return true;
    }
    const int imageType = file[2];
    const int width = word(file, 12);
    const int height = word(file, 14);
    const int depth = file[16];
    return (width != kGridSize && height != kGridSize) || (imageType != 1 && imageType != 9) ||
           (imageType == 1 && depth != 8);
}

std::string headerFault(const TgaMapRead& read, std::span<const std::uint8_t> file) {
    const TgaHeader& h = read.header;
    const int stored[] = {h.idLength,        h.colourMapType,
                          h.imageType,       h.colourMapFirstEntry,
                          h.colourMapLength, h.colourMapEntrySize,
                          h.xOrigin,         h.yOrigin,
                          h.width,           h.height,
                          h.pixelDepth,      h.imageDescriptor};
    const int inFile[] = {file[0],        file[1],        file[2],       word(file, 3),
                          word(file, 5),  file[7],        word(file, 8), word(file, 10),
                          word(file, 12), word(file, 14), file[16],      file[17]};
    if (!std::equal(std::begin(stored), std::end(stored), std::begin(inFile))) {
        return "the header fields stored differ from the file's";
    }
    if (h.idLength == 0) {
        return {};
    }
    const std::size_t present = std::min<std::size_t>(h.idLength, file.size() - kHeaderSize);
    if (std::memcmp(read.imageId.data(), file.data() + kHeaderSize, present) != 0 ||
        read.imageId[present] != '\0') {
        return "the image ID stored differs from the file's";
    }
    return {};
}

} // namespace

MapFileCheck::MapFileCheck() : world_(std::make_unique<World>()) {}

std::string MapFileCheck::check(std::span<const std::uint8_t> file) {
    if (!file_.write(file)) {
        return "cannot write the map file";
    }
    World& world = *world_;
    world.fillTerrain(kWall);
    const TgaMapRead read = readTgaMap(world, file_.path());
    if (read.verdict == TgaVerdict::Unreadable) {
        return "a readable file was reported unreadable";
    }
    if (std::string fault = findMapFault(world); !fault.empty()) {
        return fault;
    }
    // The mean was checked against the cells, and it is 15 only when every cell is a wall.
    if (refusedWhole(file) && world.meanTerrainCost != static_cast<float>(kWall)) {
        return "a refused file changed cells";
    }
    return file.size() >= kShortestRead ? headerFault(read, file) : std::string();
}

} // namespace wayscout
