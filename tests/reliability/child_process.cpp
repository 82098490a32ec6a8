#include "tests/reliability/child_process.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace wayscout {

RunningChild::RunningChild(const std::function<std::string()>& body) {
    int channel[2];
    if (pipe(channel) != 0) {
        failure_ = "pipe failed";
        return;
    }
    pid_ = fork();
    if (pid_ < 0) {
        close(channel[0]);
        close(channel[1]);
        failure_ = "fork failed";
        return;
    }
    if (pid_ == 0) {
        close(channel[0]);
        const std::string report = body();
        std::size_t sent = 0;
        while (sent < report.size()) {
            const ssize_t n = write(channel[1], report.data() + sent, report.size() - sent);
            if (n <= 0) {
                break;
            }
            sent += static_cast<std::size_t>(n);
        }
        // No exit handlers: the child must not run the test framework's or the sanitizers'.
        _exit(0);
    }
    close(channel[1]);
    channel_ = channel[0];
}

RunningChild::~RunningChild() {
    // A child the test left without waiting for (a failed assertion) may be stopped: it is
    // ended rather than waited for.
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        wait();
    }
}

ChildOutcome RunningChild::wait() {
    if (pid_ <= 0) {
        return {true, 0, failure_};
    }
    ChildOutcome outcome;
    char buffer[512];
    ssize_t n = 0;
    while ((n = read(channel_, buffer, sizeof buffer)) > 0) {
        outcome.report.append(buffer, static_cast<std::size_t>(n));
    }
    close(channel_);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    outcome.exited = WIFEXITED(status);
    outcome.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    return outcome;
}

ChildOutcome runInChild(const std::function<std::string()>& body) {
    return RunningChild(body).wait();
}

std::string becomeNobody() {
    if (setgid(kNoGroup) != 0 || setuid(kNobody) != 0) {
        return kSkipPrefix + std::string("cannot become nobody: ") + std::strerror(errno);
    }
    return {};
}

void expectCleanReport(const ChildOutcome& outcome) {
    if (outcome.report.starts_with(kSkipPrefix)) {
        GTEST_SKIP() << outcome.report.substr(std::strlen(kSkipPrefix));
    }
    EXPECT_TRUE(outcome.exited) << "signal " << outcome.signal;
    EXPECT_EQ(outcome.report, "");
}

} // namespace wayscout
