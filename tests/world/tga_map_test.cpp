#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "tests/reliability/file_size_limit.h"
#include "world/tga_map.h"

namespace wayscout {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

struct HeaderFields {
    std::uint8_t idLength = 0;
    std::uint8_t colourMapType = 0;
    std::uint8_t imageType = 1;
    std::uint16_t firstEntry = 0;
    std::uint16_t colourMapLength = 0;
    std::uint8_t entrySize = 0;
    std::uint16_t width = 256;
    std::uint16_t height = 256;
    std::uint8_t depth = 8;
    std::uint8_t descriptor = 0x20;
};

void putWord(Bytes& out, std::uint16_t value) {
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

Bytes headerBytes(const HeaderFields& h) {
    Bytes out{h.idLength, h.colourMapType, h.imageType};
    putWord(out, h.firstEntry);
    putWord(out, h.colourMapLength);
    out.push_back(h.entrySize);
    putWord(out, 0);
    putWord(out, 0);
    putWord(out, h.width);
    putWord(out, h.height);
    out.push_back(h.depth);
    out.push_back(h.descriptor);
    return out;
}

// Every test image uses this pattern: terrain 0..3 by file row and column, never the
// untouched terrain of the fixture; the low nibble of each pixel is noise the loader drops.
int patternTerrain(int fileRow, int column) {
    return (fileRow + column) % 4;
}
std::uint8_t patternPixel(int fileRow, int column) {
    return static_cast<std::uint8_t>(((15 - patternTerrain(fileRow, column)) << 4) | (column & 15));
}

Bytes patternRows(int width, int height) {
    Bytes out;
    for (int r = 0; r < height; ++r) {
        for (int k = 0; k < width; ++k) {
            out.push_back(patternPixel(r, k));
        }
    }
    return out;
}

Bytes concat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& part : parts) {
        out.insert(out.end(), part.begin(), part.end());
    }
    return out;
}

Bytes truncated(Bytes bytes, std::size_t size) {
    bytes.resize(size);
    return bytes;
}

// The pattern in run-length form: literal packets of up to 128 pixels, rows of 256.
Bytes patternPackets(int rows) {
    Bytes out;
    const Bytes pixels = patternRows(256, rows);
    for (std::size_t i = 0; i < pixels.size(); i += 128) {
        out.push_back(127);
        out.insert(out.end(), pixels.begin() + static_cast<std::ptrdiff_t>(i),
                   pixels.begin() + static_cast<std::ptrdiff_t>(i + 128));
    }
    return out;
}

constexpr std::uint8_t kUntouched = 5;

class TgaFiles : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = fs::path(::testing::TempDir()) /
               ("wayscout-tga-" + std::to_string(::getpid()) + "-" + info->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        world_->fillTerrain(kUntouched);
        world_->groupCount = -1;
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string write(const std::string& name, const Bytes& bytes) {
        const fs::path path = dir_ / name;
        std::ofstream file(path, std::ios::binary);
        file.write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        return path.string();
    }

    static Bytes readBack(const fs::path& path) {
        std::ifstream file(path, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(file), {});
    }

    // finishMap ran: fresh border, labels and mean.
    void expectFinished() const {
        EXPECT_NE(world_->groupCount, -1);
        long sum = 0;
        for (const Cell& cell : world_->cells) {
            sum += cell.terrain;
        }
        EXPECT_EQ(world_->meanTerrainCost, static_cast<float>(sum / 65536.0));
        for (int i = 0; i < kGridSize; ++i) {
            ASSERT_EQ(world_->terrainAt(i, 0), kWall);
            ASSERT_EQ(world_->terrainAt(i, 255), kWall);
            ASSERT_EQ(world_->terrainAt(0, i), kWall);
            ASSERT_EQ(world_->terrainAt(255, i), kWall);
        }
    }

    fs::path dir_;
    std::unique_ptr<World> world_ = std::make_unique<World>();
};

struct LoadCase {
    const char* name;
    Bytes file;
    bool headerRead;
    // Terrain expected at an inner cell (x, y) after the load.
    std::function<int(int, int)> expected;
};

int untouched(int, int) {
    return kUntouched;
}

std::vector<LoadCase> loadCases() {
    const Bytes topLeft = headerBytes({});
    const Bytes packetsRow0 = {0xFF, 0xF0, 0xFF, 0xF0}; // two runs of 128 free pixels
    std::vector<LoadCase> cases = {
        {"Empty", {}, false, untouched},
        {"Short", Bytes(10, 0x01), false, untouched},
        {"NineteenBytes", truncated(concat({topLeft, {0x00}}), 19), false, untouched},
        {"TopLeft256x256", concat({topLeft, patternRows(256, 256)}), true, patternTerrain},
        {"BottomLeft256x256", concat({headerBytes({.descriptor = 0}), patternRows(256, 256)}), true,
         [](int x, int y) { return patternTerrain(255 - y, x); }},
        {"Rows256x200", concat({headerBytes({.height = 200}), patternRows(256, 200)}), true,
         [](int x, int y) { return y < 200 ? patternTerrain(y, x) : kUntouched; }},
        {"Columns200x256", concat({headerBytes({.width = 200}), patternRows(200, 256)}), true,
         [](int x, int y) { return x < 200 ? patternTerrain(y, x) : kUntouched; }},
        {"NeitherSide256",
         concat({headerBytes({.width = 200, .height = 200}), patternRows(200, 200)}), true,
         untouched},
        {"WiderRowsAreCut", concat({headerBytes({.width = 300}), patternRows(300, 256)}), true,
         patternTerrain},
        {"TallerBottomLeftDropsRowsOutside",
         concat({headerBytes({.height = 300, .descriptor = 0}), patternRows(256, 300)}), true,
         [](int x, int y) { return patternTerrain(299 - y, x); }},
        {"WidestRowsStopAtTheData",
         truncated(concat({headerBytes({.width = 65535}), patternRows(65535, 2)}),
                   18 + 65535 + 1000),
         true, [](int x, int y) { return y < 2 ? patternTerrain(y, x) : kUntouched; }},
        {"TruncatedRowKeepsWhatIsThere",
         truncated(concat({topLeft, patternRows(256, 256)}), 18 + 3 * 256 + 232), true,
         [](int x, int y) {
             return y < 3 || (y == 3 && x < 232) ? patternTerrain(y, x) : kUntouched;
         }},
        {"DepthOtherThan8", concat({headerBytes({.depth = 16}), patternRows(256, 256)}), true,
         untouched},
        {"HugeIdLength", concat({headerBytes({.idLength = 255}), Bytes(40, 'a')}), true, untouched},
        {"IdBeforeTheImage",
         concat({headerBytes({.idLength = 3}), {'a', 'b', 'c'}, patternRows(256, 256)}), true,
         patternTerrain},
        {"ColourMapPastTheEnd",
         concat({headerBytes({.colourMapType = 1, .colourMapLength = 256, .entrySize = 24}),
                 Bytes(30, 0x40)}),
         true, untouched},
        {"UnknownEntrySizeLeavesTheColourMapInPlace",
         concat({headerBytes({.colourMapType = 1, .colourMapLength = 256, .entrySize = 15}),
                 patternRows(256, 256)}),
         true, patternTerrain},
        {"ColourMapIsSkipped",
         concat({headerBytes({.colourMapType = 1, .colourMapLength = 300, .entrySize = 16}),
                 Bytes(600, 0x00), patternRows(256, 256)}),
         true, patternTerrain},
        {"RunLengthTopLeft", concat({headerBytes({.imageType = 9}), patternPackets(256)}), true,
         patternTerrain},
        {"RunLengthBottomLeft",
         concat({headerBytes({.imageType = 9, .descriptor = 0}), patternPackets(256)}), true,
         [](int x, int y) { return patternTerrain(255 - y, x); }},
        // Depth is not checked for run-length images; runs repeat, literals copy.
        {"RunLengthRunsAndLiterals",
         concat({headerBytes({.imageType = 9, .depth = 0}),
                 packetsRow0,
                 {0x83, 0x00, 0x01, 0xF0, 0xFF}}),
         true,
         [](int x, int y) {
             if (y == 1 && x < 4) {
                 return 15;
             }
             return y == 1 && x < 6 ? 0 : kUntouched;
         }},
        // The last packet is decoded whole: its overshoot lands on row 200.
        {"RunLengthOvershootIsDecodedWhole",
         concat({headerBytes({.imageType = 9, .height = 200}), patternPackets(199),
                 Bytes{0xFF, 0xF0, 0x7E}, Bytes(127, 0xF0), Bytes{0xFF, 0xE0}}),
         true,
         [](int x, int y) {
             if (y < 199) {
                 return patternTerrain(y, x);
             }
             if (y == 199) {
                 return 0;
             }
             return y == 200 && x < 127 ? 1 : kUntouched;
         }},
        {"RunLengthPacketsPastTheFile",
         concat({headerBytes({.imageType = 9}), packetsRow0, {0x7F, 0xF0, 0xF0, 0xF0}}), true,
         [](int x, int y) { return y == 1 && x < 3 ? 0 : kUntouched; }},
        {"RunLengthRunWithoutItsValue",
         concat({headerBytes({.imageType = 9}), packetsRow0, {0x81, 0xF0, 0x85}}), true,
         [](int x, int y) { return y == 1 && x < 2 ? 0 : kUntouched; }},
        {"RunLengthHugeHeightStopsAtTheData",
         concat({headerBytes({.imageType = 9, .height = 65535}), patternPackets(2)}), true,
         [](int x, int y) { return y < 2 ? patternTerrain(y, x) : kUntouched; }},
        {"RunLengthHugeHeightBottomLeftStoresNothing",
         concat(
             {headerBytes({.imageType = 9, .height = 65535, .descriptor = 0}), patternPackets(2)}),
         true, untouched},
    };
    for (std::uint8_t type : {0, 2, 3, 10, 11}) {
        cases.push_back({"UnsupportedType",
                         concat({headerBytes({.imageType = type}), patternRows(256, 256)}), true,
                         untouched});
    }
    return cases;
}

TEST_F(TgaFiles, LoadsWhatTheDataHoldsAndNothingElse) {
    for (const LoadCase& c : loadCases()) {
        SCOPED_TRACE(c.name);
        world_->fillTerrain(kUntouched);
        world_->groupCount = -1;
        const TgaMapRead read = readTgaMap(*world_, write("case.tga", c.file));
        EXPECT_NE(read.verdict, TgaVerdict::Unreadable);
        expectFinished();
        for (int y = 1; y < 255; ++y) {
            for (int x = 1; x < 255; ++x) {
                ASSERT_EQ(world_->terrainAt(x, y), c.expected(x, y)) << x << "," << y;
            }
        }
        if (c.headerRead) {
            EXPECT_EQ(read.header.width, c.file[12] | (c.file[13] << 8));
            EXPECT_EQ(read.header.imageType, c.file[2]);
        } else {
            EXPECT_EQ(read.header.width, 0);
            EXPECT_EQ(read.header.imageType, 0);
        }
    }
}

// The farthest any image reaches: the longest ID, 65535 colour-map entries of 4 bytes, and a
// bottom-left run-length image of 65535 rows in packets of one pixel, whose last 256 rows are
// the grid's. The loader reads all of it, yet stops on a device that never ends.
TEST_F(TgaFiles, ReadsAsFarAsTheFarthestImageReachesAndNoFurther) {
    constexpr int kRows = 65535;
    Bytes file = headerBytes({.idLength = 255,
                              .colourMapType = 1,
                              .imageType = 9,
                              .colourMapLength = 65535,
                              .entrySize = 32,
                              .height = kRows,
                              .descriptor = 0});
    file.reserve(file.size() + 255 + 65535 * 4 + 2 * 256 * kRows);
    file.insert(file.end(), 255 + 65535 * 4, 0x11);
    for (int fileRow = 0; fileRow < kRows; ++fileRow) {
        const int row = kRows - 1 - fileRow;
        for (int column = 0; column < 256; ++column) {
            file.push_back(0x80); // a run of one pixel
            file.push_back(row < 256 ? patternPixel(row, column) : 0x00);
        }
    }
    EXPECT_TRUE(loadTgaMap(*world_, write("farthest.tga", file)));
    expectFinished();
    for (int y = 1; y < 255; ++y) {
        for (int x = 1; x < 255; ++x) {
            ASSERT_EQ(world_->terrainAt(x, y), patternTerrain(y, x)) << x << "," << y;
        }
    }

    // A device that never ends is not a map file: unreadable, the map left as it was.
    if (!fs::exists("/dev/zero")) {
        GTEST_SKIP() << "no /dev/zero";
    }
    world_->fillTerrain(kUntouched);
    EXPECT_FALSE(loadTgaMap(*world_, "/dev/zero"));
    expectFinished();
    EXPECT_EQ(world_->terrainAt(100, 100), kUntouched);
}

TEST_F(TgaFiles, ReadsTheImageIdAsFarAsTheFileGoes) {
    const Bytes id = {'m', 'a', 'p'};
    const TgaMapRead whole =
        readTgaMap(*world_, write("id.tga", concat({headerBytes({.idLength = 3}), id})));
    EXPECT_STREQ(whole.imageId.data(), "map");

    const TgaMapRead cut =
        readTgaMap(*world_, write("long.tga", concat({headerBytes({.idLength = 255}), id, id})));
    EXPECT_STREQ(cut.imageId.data(), "mapmap");
    EXPECT_EQ(cut.header.idLength, 255);
}

struct PaletteCase {
    const char* name;
    std::uint8_t entrySize;
    Bytes entries;
    std::uint16_t length;
    std::vector<std::array<std::uint8_t, 4>> expected; // entries 0, 1, ...; the rest cleared
};

TEST_F(TgaFiles, ReadsTheColourMapAsRedGreenBlue) {
    const PaletteCase cases[] = {
        {"Sixteen", 16, {0x1F, 0x7C, 0xE0, 0x03}, 2, {{248, 0, 248, 0}, {0, 248, 0, 0}}},
        {"TwentyFour", 24, {1, 2, 3, 4, 5, 6}, 2, {{3, 2, 1, 0}, {6, 5, 4, 0}}},
        {"ThirtyTwo", 32, {1, 2, 3, 99, 4, 5, 6, 99}, 2, {{3, 2, 1, 0}, {6, 5, 4, 0}}},
        {"PartialEntryIsDropped", 24, {1, 2, 3, 4, 5}, 2, {{3, 2, 1, 0}}},
        {"UnknownSizeReadsNoEntry", 8, {1, 2, 3}, 3, {}},
        {"EntriesPastThe256thArePassedOver", 24, concat({Bytes(256 * 3, 0), {7, 7, 7}}), 257, {}},
    };
    for (const PaletteCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Bytes header = headerBytes({.colourMapType = 1,
                                          .firstEntry = 7,
                                          .colourMapLength = c.length,
                                          .entrySize = c.entrySize});
        const Bytes padding(c.entries.size() < 2 ? 2 : 0, 0); // keep the file at 20 bytes
        const TgaMapRead read =
            readTgaMap(*world_, write("palette.tga", concat({header, c.entries, padding})));
        for (std::size_t i = 0; i < 256; ++i) {
            const std::array<std::uint8_t, 4> want =
                i < c.expected.size() ? c.expected[i] : std::array<std::uint8_t, 4>{};
            ASSERT_EQ(read.palette[i], want) << i;
        }
    }
}

TEST_F(TgaFiles, UnreadableFilesReportFalseAndStillFinishTheMap) {
    for (const fs::path& path : {dir_ / "missing.tga", dir_}) {
        SCOPED_TRACE(path.string());
        world_->groupCount = -1;
        EXPECT_FALSE(loadTgaMap(*world_, path.string()));
        expectFinished();
        EXPECT_EQ(world_->terrainAt(100, 100), kUntouched);
    }
}

// The verdict tells a file that left the cells alone from one that was decoded, and why, so
// the runner can refuse what is no map at all.
TEST_F(TgaFiles, TellsWhyAFileLeftTheCellsAlone) {
    struct Case {
        const char* name;
        Bytes file;
        TgaVerdict verdict;
        const char* text;
    };
    const Case cases[] = {
        {"Decoded", concat({headerBytes({}), patternRows(256, 2)}), TgaVerdict::Decoded, nullptr},
        {"HeaderAlone", headerBytes({.imageType = 9}), TgaVerdict::TooShort,
         "too short for a TGA image"},
        {"Empty", {}, TgaVerdict::TooShort, "fewer than 20 bytes"},
        {"Text", Bytes(200, 'x'), TgaVerdict::NoSideOf256,
         "a TGA image of 30840 x 30840 pixels; one side must be 256"},
        {"UnsupportedType", concat({headerBytes({.imageType = 2}), patternRows(256, 1)}),
         TgaVerdict::UnsupportedType, "TGA image type 2, which is not colour-mapped"},
        {"UnsupportedDepth", concat({headerBytes({.depth = 16}), patternRows(256, 1)}),
         TgaVerdict::UnsupportedDepth, "of 16 bits per pixel; it must be 8"},
        {"IdPastTheEnd", concat({headerBytes({.idLength = 40}), Bytes(4, 'i')}),
         TgaVerdict::EndsBeforePixels, "ends before its pixels"},
        {"ColourMapPastTheEnd",
         concat({headerBytes({.colourMapType = 1, .colourMapLength = 9, .entrySize = 24}),
                 Bytes(6, 1)}),
         TgaVerdict::EndsBeforePixels, "ends before its pixels"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world_->fillTerrain(kUntouched);
        const TgaMapRead read = readTgaMap(*world_, write("verdict.tga", c.file));
        EXPECT_EQ(read.verdict, c.verdict);
        expectFinished();
        const std::string text = describeTgaRefusal(c.verdict, read.header);
        EXPECT_EQ(text.empty(), c.text == nullptr) << text;
        EXPECT_NE(text.find(c.text == nullptr ? "" : c.text), std::string::npos) << text;
        // Row 1 is the second row of a decoded pattern.
        EXPECT_EQ(world_->terrainAt(100, 1) == kUntouched, c.verdict != TgaVerdict::Decoded);
    }
    EXPECT_EQ(readTgaMap(*world_, (dir_ / "missing.tga").string()).verdict, TgaVerdict::Unreadable);
}

TEST_F(TgaFiles, SavedMapLoadsBackExactly) {
    for (int y = 0; y < kGridSize; ++y) {
        for (int x = 0; x < kGridSize; ++x) {
            world_->cells[cellIndex(x, y)].terrain =
                static_cast<std::uint8_t>((7 * x + 3 * y) % 16);
        }
    }
    world_->finishMap();
    const fs::path path = dir_ / "saved.tga";
    ASSERT_TRUE(saveTgaMap(*world_, path.string()));

    const Bytes bytes = readBack(path);
    ASSERT_EQ(bytes.size(), 66322u);
    const Bytes header = {0, 1, 1, 1, 0, 0, 1, 24, 0, 0, 0, 0, 0, 1, 0, 1, 8, 0x20};
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 18), header);
    EXPECT_EQ(bytes[18 + 3 * 200], 200);
    EXPECT_EQ(bytes[18 + 3 * 200 + 2], 200);
    EXPECT_EQ(bytes[18 + 768 + 0], 0);                       // the border wall
    EXPECT_EQ(bytes[18 + 768 + 257], 16 * (15 - 10));        // (1, 1)
    EXPECT_EQ(bytes[18 + 768 + 256 * 2 + 5], 16 * (15 - 9)); // (5, 2)

    auto loaded = std::make_unique<World>();
    const TgaMapRead read = readTgaMap(*loaded, path.string());
    ASSERT_EQ(read.verdict, TgaVerdict::Decoded);
    for (int i = 0; i < kCellCount; ++i) {
        ASSERT_EQ(loaded->cells[i].terrain, world_->cells[i].terrain) << i;
    }
    const TgaHeader& h = read.header;
    EXPECT_EQ(h.idLength, 0);
    EXPECT_EQ(h.colourMapType, 1);
    EXPECT_EQ(h.imageType, 1);
    EXPECT_EQ(h.colourMapFirstEntry, 1);
    EXPECT_EQ(h.colourMapLength, 256);
    EXPECT_EQ(h.colourMapEntrySize, 24);
    EXPECT_EQ(h.xOrigin, 0);
    EXPECT_EQ(h.yOrigin, 0);
    EXPECT_EQ(h.width, 256);
    EXPECT_EQ(h.height, 256);
    EXPECT_EQ(h.pixelDepth, 8);
    EXPECT_EQ(h.imageDescriptor, 0x20);
    EXPECT_EQ(read.palette[77], (std::array<std::uint8_t, 4>{77, 77, 77, 0}));
}

TEST_F(TgaFiles, ReplacingAMapKeepsItsPermissions) {
    const fs::path path = dir_ / "map.tga";
    write("map.tga", Bytes(10, 1));
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_TRUE(saveTgaMap(*world_, path.string()));
    EXPECT_EQ(fs::file_size(path), 66322u);
    EXPECT_EQ(fs::status(path).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(TgaFiles, SavingThroughALinkWritesTheFileItPointsTo) {
    fs::create_directories(dir_ / "shared");
    write("shared/old.tga", Bytes(10, 1));
    const struct {
        const char* name;
        fs::path link;
        fs::path pointsTo; // as stored in the link
        fs::path written;
    } cases[] = {
        {"ToAMap", dir_ / "map.tga", "shared/old.tga", dir_ / "shared" / "old.tga"},
        {"ToANewFile", dir_ / "new.tga", dir_ / "shared" / "new.tga", dir_ / "shared" / "new.tga"},
        {"ThroughTwoLinks", dir_ / "twice.tga", "map.tga", dir_ / "shared" / "old.tga"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::create_symlink(c.pointsTo, c.link);
        ASSERT_TRUE(saveTgaMap(*world_, c.link.string()));
        EXPECT_TRUE(fs::is_symlink(c.link));
        EXPECT_EQ(fs::read_symlink(c.link), c.pointsTo);
        EXPECT_EQ(readBack(c.written).size(), 66322u);
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_ / "shared"), fs::directory_iterator()), 2);

    fs::create_symlink("loop.tga", dir_ / "loop.tga");
    EXPECT_FALSE(saveTgaMap(*world_, (dir_ / "loop.tga").string()));
    EXPECT_TRUE(fs::is_symlink(dir_ / "loop.tga"));
}

TEST_F(TgaFiles, FailedSaveLeavesTheExistingMapIntact) {
    const Bytes original = concat({headerBytes({}), patternRows(256, 256)});
    const fs::path existing = dir_ / "existing.tga";
    write("existing.tga", original);
    fs::create_directories(dir_ / "taken.tga");

    struct SaveFailure {
        const char* name;
        fs::path target;
        rlim_t sizeLimit;
    };
    const SaveFailure failures[] = {
        {"MissingDirectory", dir_ / "nowhere" / "map.tga", RLIM_INFINITY},
        {"TargetIsADirectory", dir_ / "taken.tga", RLIM_INFINITY},
        {"ShortWrite", existing, 4096},
    };
    for (const SaveFailure& f : failures) {
        SCOPED_TRACE(f.name);
        bool saved = true;
        {
            const FileSizeLimit limit(f.sizeLimit);
            saved = saveTgaMap(*world_, f.target.string());
        }
        EXPECT_FALSE(saved);
        EXPECT_EQ(readBack(existing), original);
        EXPECT_TRUE(fs::is_directory(dir_ / "taken.tga"));
        // Nothing is left behind: only the two entries made above.
        EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 2);
    }
}

} // namespace
} // namespace wayscout
