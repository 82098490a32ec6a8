// The safe writer against what can cut a write short from outside: a file size limit, the
// signals that end a process, and a second writer of the same file. Each case keeps the old
// file whole and leaves no temporary file. The writes in place run as nobody in a folder
// only root may add to, and skip where the test does not run as root.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <string>

#include "platform/safe_file_writer.h"
#include "tests/reliability/child_process.h"
#include "tests/reliability/writer_test_support.h"

namespace wayscout {
namespace {

// Both ways of writing a file: a new file renamed over the old one, or the old one written
// over where its folder takes no new file.
struct WritePath {
    const char* name;
    bool inPlace;
};
constexpr WritePath kWritePaths[] = {{"ByRename", false}, {"InPlace", true}};

// For a child body: the writer's user for this path; a skip or failure report, or empty.
std::string becomeWriterFor(const WritePath& path) {
    return path.inPlace ? becomeNobody() : std::string();
}

// A size limit makes the write fail like a full disk: the process lives to say so.
TEST_F(SafeFileWriter, FileSizeLimitIsAWriteError) {
    const fs::path target = dir_ / "map.tga";
    const Bytes old = pattern(3000, 1);
    for (const WritePath& path : kWritePaths) {
        SCOPED_TRACE(path.name);
        place(target, old);
        ASSERT_EQ(chmod(target.c_str(), 0666), 0);
        if (path.inPlace) {
            closeFolder();
        }
        expectCleanReport(runInChild([&]() -> std::string {
            if (std::string failure = becomeWriterFor(path); !failure.empty()) {
                return failure;
            }
            const rlimit limit{8192, 8192};
            setrlimit(RLIMIT_FSIZE, &limit);
            const FileWriteResult result = writeFileSafely(target.string(), pattern(20000, 2));
            if (result.written || result.failure != "File too large") {
                return "the write: " + (result.written ? "written" : result.failure);
            }
            return {};
        }));
        fs::permissions(dir_, fs::perms::all);
        EXPECT_EQ(readBytes(target), old);
        EXPECT_EQ(entries(), 1u);
    }
}

// A signal that ends the process mid-write ends it all the same, but first the temporary
// file goes, or the old bytes of a file written in place are put back.
TEST_F(SafeFileWriter, EndingSignalsLeaveTheOldFile) {
    const fs::path target = dir_ / "map.tga";
    constexpr std::size_t kOldSize = 3000;
    const Bytes old = pattern(kOldSize, 1);
    for (const WritePath& path : kWritePaths) {
        if (path.inPlace && geteuid() != 0) {
            continue; // needs root to write as nobody
        }
        for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
            SCOPED_TRACE(std::string(path.name) + " " + strsignal(signal));
            place(target, old);
            ASSERT_EQ(chmod(target.c_str(), 0666), 0);
            if (path.inPlace) {
                closeFolder();
            }
            RunningChild writer([&]() -> std::string {
                if (std::string failure = becomeWriterFor(path); !failure.empty()) {
                    return failure;
                }
                const FileWriteResult result =
                    writeFileSafely(target.string(), pattern(kLongWrite, 2));
                return result.written ? "written" : result.failure;
            });
            // Under way once its new bytes have begun to reach the disk.
            ASSERT_TRUE(path.inPlace ? pollUntil([&] {
                struct stat status {};
                return ::stat(target.c_str(), &status) == 0 &&
                       static_cast<std::size_t>(status.st_size) > kOldSize;
            })
                                     : waitForTemporary(dir_).has_value());
            ASSERT_EQ(kill(writer.pid(), signal), 0);
            const ChildOutcome outcome = writer.wait();
            fs::permissions(dir_, fs::perms::all);
            EXPECT_FALSE(outcome.exited) << outcome.report;
            EXPECT_EQ(outcome.signal, signal);
            EXPECT_TRUE(readBytes(target) == old) << "the old file was not kept";
            EXPECT_EQ(entries(), 1u);
        }
    }
}

// Two writers of one file in place take turns: the second waits for the first, held
// mid-write here, and the file is the second's whole output, not one written over the other.
TEST_F(SafeFileWriter, WritersInPlaceTakeTurns) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "needs root to write as nobody";
    }
    const fs::path target = dir_ / "map.tga";
    constexpr std::size_t kOldSize = 3000;
    place(target, pattern(kOldSize, 1));
    ASSERT_EQ(chmod(target.c_str(), 0666), 0);
    closeFolder();
    const auto writeAsNobody = [&](std::size_t size, std::uint8_t seed) {
        return [&target, size, seed]() -> std::string {
            if (std::string failure = becomeNobody(); !failure.empty()) {
                return failure;
            }
            const FileWriteResult result = writeFileSafely(target.string(), pattern(size, seed));
            return result.written ? "" : result.failure;
        };
    };
    RunningChild first(writeAsNobody(kLongWrite, 2));
    // Held once its new bytes have begun to reach the file.
    const bool underWay = pollUntil([&] {
        struct stat status {};
        return ::stat(target.c_str(), &status) == 0 &&
               static_cast<std::size_t>(status.st_size) > kOldSize;
    });
    kill(first.pid(), SIGSTOP);
    RunningChild second(writeAsNobody(kLongWrite / 2, 3));
    // Long enough for the second to finish were it not made to wait.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    kill(first.pid(), SIGCONT);
    const ChildOutcome firstOutcome = first.wait();
    const ChildOutcome secondOutcome = second.wait();
    ASSERT_TRUE(underWay);
    expectCleanReport(firstOutcome);
    expectCleanReport(secondOutcome);
    EXPECT_TRUE(readBytes(target) == pattern(kLongWrite / 2, 3))
        << "the file is not the second writer's whole output";
    EXPECT_EQ(entries(), 1u);
}

} // namespace
} // namespace wayscout
