// What the safe writer's suites share: a fresh folder per test, files placed in it and read
// back, and waiting for a write in another process to reach a given point.
#pragma once

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace wayscout {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// Seconds after which a write that has not returned, or not reached a point, counts as hanging.
constexpr unsigned kHangSeconds = 20;

// Large enough that writing and syncing it takes a while, so another process can act on
// the writer while it is under way.
constexpr std::size_t kLongWrite = 64 << 20;

inline Bytes readBytes(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(file), {});
}

inline Bytes pattern(std::size_t size, std::uint8_t seed) {
    Bytes bytes(size);
    for (std::size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<std::uint8_t>(seed + i * 7);
    }
    return bytes;
}

inline struct stat statusOf(const fs::path& path) {
    struct stat status {};
    EXPECT_EQ(::lstat(path.c_str(), &status), 0) << path;
    return status;
}

// Polls until ready says yes; false when kHangSeconds passed first.
inline bool pollUntil(const std::function<bool()>& ready) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(kHangSeconds);
    while (!ready()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::yield();
    }
    return true;
}

// The writer's temporary file in folder once it holds some bytes: the write is under way.
inline std::optional<fs::path> waitForTemporary(const fs::path& folder) {
    std::optional<fs::path> found;
    pollUntil([&] {
        std::error_code error;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
            const std::string name = entry.path().filename().string();
            if (name.starts_with(".") && fs::file_size(entry.path(), error) > 0 && !error) {
                found = entry.path();
                return true;
            }
        }
        return false;
    });
    return found;
}

class SafeFileWriter : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = fs::path(::testing::TempDir()) /
               ("wayscout-writer-" + std::to_string(getpid()) + "-" + info->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        fs::permissions(dir_, fs::perms::all);
        fs::remove_all(dir_);
    }

    void place(const fs::path& path, const Bytes& bytes) {
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }
    std::size_t entries() const {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir_), {}));
    }
    // The folder takes no new file from anyone but root, while its files stay writable.
    void closeFolder() {
        fs::permissions(dir_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec);
    }
    fs::path dir_;
};

} // namespace wayscout
