// Saving never loses a map: whatever stops a save (a place that cannot be written, a full
// file system, the process dying between writing and renaming), the file that was there
// before keeps every byte. The cases that need privileges or a private mount namespace run
// in a child process and skip, with the reason, where the system does not allow them.
#include <gtest/gtest.h>

#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <linux/filter.h>
#include <linux/seccomp.h>

#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "tests/reliability/child_process.h"
#include "world/map_generators.h"
#include "world/tga_map.h"

namespace wayscout {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<char>;

Bytes readBytes(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(file), {});
}

std::string systemError(const char* what) {
    return std::string(what) + ": " + std::strerror(errno);
}

// What a failed save must leave: the old bytes at the target and nothing else in its folder.
std::string leftIntact(const fs::path& target, const Bytes& before) {
    if (readBytes(target) != before) {
        return "the old map changed";
    }
    const auto entries = std::distance(fs::directory_iterator(target.parent_path()), {});
    return entries == 1 ? "" : "the save left " + std::to_string(entries - 1) + " file(s) behind";
}

class MapSaving : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = fs::path(::testing::TempDir()) /
               ("wayscout-save-" + std::to_string(getpid()) + "-" + info->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        makeGates(*oldMap_);
        makePipeMaze(*newMap_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // The old map saved at target, its bytes returned.
    Bytes saveOldMap(const fs::path& target) {
        EXPECT_TRUE(saveTgaMap(*oldMap_, target.string()));
        return readBytes(target);
    }

    fs::path dir_;
    std::unique_ptr<World> oldMap_ = std::make_unique<World>();
    std::unique_ptr<World> newMap_ = std::make_unique<World>();
};

TEST_F(MapSaving, UnwritablePlacesKeepWhatIsThere) {
    const fs::path old = dir_ / "old.tga";
    struct Case {
        const char* name;
        fs::path target;
        fs::path kept;  // a file that must not change
        bool ourFolder; // nothing may be left beside kept
    };
    const Case cases[] = {
        {"PathUnderARegularFile", old / "map.tga", old, true},
        {"ProcFileSystem", "/proc/version", "/proc/version", false},
    };
    const Bytes original = saveOldMap(old);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Bytes before = readBytes(c.kept);
        ASSERT_FALSE(before.empty());
        EXPECT_FALSE(saveTgaMap(*newMap_, c.target.string()));
        if (c.ourFolder) {
            EXPECT_EQ(leftIntact(c.kept, before), "");
        } else {
            EXPECT_EQ(readBytes(c.kept), before);
        }
    }
    EXPECT_EQ(readBytes(old), original);
}

// The save replaces only a regular file that could have been written in place: renaming
// over anything else would slip past a read-only file's protection or put a map where a
// device or a pipe was.
TEST_F(MapSaving, ReplacesOnlyAMapFileItMayWrite) {
    const fs::path target = dir_ / "target";
    struct Case {
        const char* name;
        std::function<std::string()> make; // creates target; a skip report when it cannot
        fs::file_type type;
    };
    const Case cases[] = {
        {"NamedPipe",
         [&]() -> std::string {
             return mkfifo(target.c_str(), 0644) == 0 ? "" : kSkipPrefix + systemError("mkfifo");
         },
         fs::file_type::fifo},
        {"NullDevice",
         [&]() -> std::string {
             return mknod(target.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0
                        ? ""
                        : kSkipPrefix + systemError("mknod");
         },
         fs::file_type::character},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(target);
        if (const std::string failure = c.make(); !failure.empty()) {
            std::cout << c.name << " not tried, " << failure << "\n";
            continue;
        }
        EXPECT_FALSE(saveTgaMap(*newMap_, target.string()));
        EXPECT_EQ(fs::symlink_status(target).type(), c.type);
        EXPECT_EQ(std::distance(fs::directory_iterator(dir_), {}), 1);
    }
}

// A link planted where a save might put its temporary file cannot redirect the save: the
// file it points to keeps its bytes, and the map stays a file.
TEST_F(MapSaving, LinksPlantedBesideTheMapAreNotFollowed) {
    const fs::path target = dir_ / "map.tga";
    const fs::path victim = dir_ / "victim";
    saveOldMap(target);
    std::ofstream(victim) << "someone else's file";
    const Bytes victimBytes = readBytes(victim);
    for (const char* name : {".map.tga.saving", ".map.tga.tmp", "map.tga~", ".map.tga.swp"}) {
        fs::create_symlink(victim, dir_ / name);
    }
    ASSERT_TRUE(saveTgaMap(*newMap_, target.string()));
    EXPECT_EQ(readBytes(victim), victimBytes);
    EXPECT_FALSE(fs::is_symlink(target));
    auto loaded = std::make_unique<World>();
    ASSERT_TRUE(loadTgaMap(*loaded, target.string()));
    EXPECT_EQ(loaded->terrainAt(3, 100), newMap_->terrainAt(3, 100));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), {}), 6);
}

// A folder that takes no new file: the writable map in it is saved in place, and stays the
// file its hard links name.
TEST_F(MapSaving, WritableMapInAReadOnlyFolderIsSaved) {
    const fs::path target = dir_ / "map.tga";
    const fs::path link = dir_ / "same-map.tga";
    saveOldMap(target);
    fs::create_hard_link(target, link);
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                fs::perms::group_write | fs::perms::others_read |
                                fs::perms::others_write);
    fs::permissions(dir_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
    expectCleanReport(runInChild([&]() -> std::string {
        // Root may write in any folder; as nobody this one is read-only, the map writable.
        if (std::string failure = becomeNobody(); !failure.empty()) {
            return failure;
        }
        return saveTgaMap(*newMap_, target.string()) ? "" : "the save failed";
    }));
    fs::permissions(dir_, fs::perms::all);
    if (IsSkipped()) {
        return;
    }
    for (const fs::path& name : {target, link}) {
        auto loaded = std::make_unique<World>();
        ASSERT_TRUE(loadTgaMap(*loaded, name.string()));
        EXPECT_EQ(loaded->terrainAt(3, 100), newMap_->terrainAt(3, 100)) << name;
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), {}), 2);
}

TEST_F(MapSaving, ReadOnlyMapIsNotReplaced) {
    const fs::path target = dir_ / "map.tga";
    const Bytes before = saveOldMap(target);
    fs::permissions(target, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::permissions(dir_, fs::perms::all);
    expectCleanReport(runInChild([&]() -> std::string {
        // Root may write any file; as nobody the map is read-only, the folder still writable.
        if (std::string failure = becomeNobody(); !failure.empty()) {
            return failure;
        }
        if (saveTgaMap(*newMap_, target.string())) {
            return "the read-only map was replaced";
        }
        return leftIntact(target, before);
    }));
}

// Mounts over the test's folder in a mount namespace of the child's own, so nothing is left
// mounted whatever happens.
std::string enterPrivateMounts() {
    if (unshare(CLONE_NEWNS) != 0) {
        return kSkipPrefix + systemError("no private mount namespace");
    }
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        return kSkipPrefix + systemError("mounts cannot be made private");
    }
    return {};
}

TEST_F(MapSaving, FileSystemsThatRefuseTheWriteKeepTheOldMap) {
    const fs::path target = dir_ / "map.tga";
    struct Case {
        const char* name;
        // Prepares the folder and leaves the old map at target; a report on failure.
        std::function<std::string()> prepare;
    };
    const Case cases[] = {
        {"ReadOnlyBindMount",
         [&]() -> std::string {
             saveOldMap(target);
             if (mount(dir_.c_str(), dir_.c_str(), nullptr, MS_BIND, nullptr) != 0 ||
                 mount(nullptr, dir_.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) !=
                     0) {
                 return kSkipPrefix + systemError("no read-only bind mount");
             }
             return {};
         }},
        // Room for the old map but not for a second copy beside it.
        {"FullFileSystem",
         [&]() -> std::string {
             if (mount("tmpfs", dir_.c_str(), "tmpfs", 0, "size=100k") != 0) {
                 return kSkipPrefix + systemError("no tmpfs mount");
             }
             saveOldMap(target);
             return {};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectCleanReport(runInChild([&]() -> std::string {
            if (std::string failure = enterPrivateMounts(); !failure.empty()) {
                return failure;
            }
            if (std::string failure = c.prepare(); !failure.empty()) {
                return failure;
            }
            const Bytes before = readBytes(target);
            if (before.size() != kSavedTgaSize) {
                return "the old map was not written";
            }
            if (saveTgaMap(*newMap_, target.string())) {
                return "the save reported success";
            }
            return leftIntact(target, before);
        }));
        if (IsSkipped()) {
            return;
        }
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
}

#if defined(__x86_64__)
// Kills the process at its first call of any of the system calls: the save is interrupted
// exactly there, as by a crash or a power cut at that moment.
std::string dieAtSystemCalls(const std::vector<long>& numbers) {
    std::vector<sock_filter> program;
    program.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)));
    for (const long number : numbers) {
        program.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<__u32>(number), 0, 1));
        program.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_KILL_PROCESS));
    }
    program.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    const sock_fprog filter{static_cast<unsigned short>(program.size()), program.data()};
    if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 ||
        prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) != 0) {
        return kSkipPrefix + systemError("no seccomp filter");
    }
    return {};
}

TEST_F(MapSaving, InterruptedSaveKeepsTheOldMapAndTheNextSaveSucceeds) {
    const fs::path target = dir_ / "map.tga";
    struct Case {
        const char* name;
        std::vector<long> deadlyCalls;
        std::size_t temporaryBytes; // what the killed save left in its temporary file
    };
    const Case cases[] = {
        {"BeforeTheImageIsWritten", {SYS_write, SYS_writev, SYS_pwrite64}, 0},
        {"BetweenWriteAndRename", {SYS_rename, SYS_renameat, SYS_renameat2}, kSavedTgaSize},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Bytes before = saveOldMap(target);
        const ChildOutcome outcome = runInChild([&]() -> std::string {
            if (std::string failure = dieAtSystemCalls(c.deadlyCalls); !failure.empty()) {
                return failure;
            }
            saveTgaMap(*newMap_, target.string());
            return "the save ran to its end";
        });
        if (outcome.report.starts_with(kSkipPrefix)) {
            GTEST_SKIP() << outcome.report.substr(std::strlen(kSkipPrefix));
        }
        ASSERT_EQ(outcome.signal, SIGSYS) << outcome.report;
        EXPECT_EQ(readBytes(target), before);
        std::vector<fs::path> leftovers;
        for (const fs::directory_entry& entry : fs::directory_iterator(dir_)) {
            if (entry.path() != target) {
                leftovers.push_back(entry.path());
            }
        }
        ASSERT_EQ(leftovers.size(), 1u);
        EXPECT_EQ(fs::file_size(leftovers.front()), c.temporaryBytes);

        // The next save replaces the map all the same. The abandoned temporary file is left
        // alone: its name is one no later save will pick, and nothing tells whose it is.
        ASSERT_TRUE(saveTgaMap(*newMap_, target.string()));
        auto loaded = std::make_unique<World>();
        ASSERT_TRUE(loadTgaMap(*loaded, target.string()));
        EXPECT_EQ(loaded->terrainAt(3, 100), newMap_->terrainAt(3, 100));
        EXPECT_NE(readBytes(target), before);
        EXPECT_EQ(std::distance(fs::directory_iterator(dir_), {}), 2);
        EXPECT_EQ(fs::file_size(leftovers.front()), c.temporaryBytes);
        fs::remove(leftovers.front());
    }
}
#endif

} // namespace
} // namespace wayscout
