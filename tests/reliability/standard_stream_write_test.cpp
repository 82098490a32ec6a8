// Every name of standard output or error is written to that stream, never replaced: a shell
// redirect's file keeps what was in it when it was opened for appending, and a pipe gets the
// bytes. Each case runs in a child whose standard streams are set up for it.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <string>

#include "platform/safe_file_writer.h"
#include "tests/reliability/child_process.h"
#include "tests/reliability/writer_test_support.h"

namespace wayscout {
namespace {

using StandardStreams = SafeFileWriter;

Bytes textBytes(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

// For a child body: the write of text to name; empty when it went to a stream.
std::string writeToName(const std::string& name, const std::string& text) {
    const FileWriteResult result = writeFileSafely(name, textBytes(text));
    if (!result.written) {
        return "failed: " + result.failure;
    }
    return result.toStream ? "" : "written as a file";
}

TEST_F(StandardStreams, AFileOpenedForAppendingKeepsItsEarlierLines) {
    const fs::path log = dir_ / "log.txt";
    const struct {
        const char* name;
        int stream;
    } cases[] = {
        {"-", STDOUT_FILENO},
        {"/dev/stdout", STDOUT_FILENO},
        {"/proc/self/fd/1", STDOUT_FILENO},
        {"log.txt", STDOUT_FILENO},
        {"/dev/stderr", STDERR_FILENO},
        {"/proc/self/fd/2", STDERR_FILENO},
        {"log.txt", STDERR_FILENO},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " on " + std::to_string(c.stream));
        place(log, textBytes("earlier line\n"));
        expectCleanReport(runInChild([&]() -> std::string {
            const int file = open(log.c_str(), O_WRONLY | O_APPEND);
            if (file < 0 || dup2(file, c.stream) < 0 || chdir(dir_.c_str()) != 0) {
                return "cannot set up the stream";
            }
            return writeToName(c.name, "new line\n");
        }));
        EXPECT_EQ(readBytes(log), textBytes("earlier line\nnew line\n"));
        EXPECT_EQ(entries(), 1u);
    }
}

TEST_F(StandardStreams, APipeGetsTheBytes) {
    for (const char* name : {"-", "/dev/stdout", "/proc/self/fd/1"}) {
        SCOPED_TRACE(name);
        expectCleanReport(runInChild([&]() -> std::string {
            alarm(kHangSeconds);
            int channel[2];
            if (pipe(channel) != 0 || dup2(channel[1], STDOUT_FILENO) < 0 ||
                chdir(dir_.c_str()) != 0) {
                return "cannot set up the pipe";
            }
            if (std::string failure = writeToName(name, "through the pipe"); !failure.empty()) {
                return failure;
            }
            char received[64] = {};
            const ssize_t n = read(channel[0], received, sizeof received - 1);
            return std::string(received, n > 0 ? static_cast<std::size_t>(n) : 0) ==
                           "through the pipe"
                       ? ""
                       : "the pipe got '" + std::string(received) + "'";
        }));
        EXPECT_EQ(entries(), 0u);
    }
}

} // namespace
} // namespace wayscout
