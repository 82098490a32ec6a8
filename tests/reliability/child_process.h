// Runs part of a test in a forked child: for what must not reach the test process itself
// (a private mount namespace, dropped privileges, a process killed in the middle of a save).
// The child's body returns a report, an empty string when all went well; the parent gets it
// back with how the child ended.
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>

namespace wayscout {

struct ChildOutcome {
    bool exited = false; // ended by _exit; otherwise killed by signal
    int signal = 0;
    std::string report;
};

// A child started on its body and left to run, so the parent can act on it meanwhile (stop
// it, signal it) before it waits for the outcome.
class RunningChild {
public:
    explicit RunningChild(const std::function<std::string()>& body);
    ~RunningChild();
    RunningChild(const RunningChild&) = delete;
    RunningChild& operator=(const RunningChild&) = delete;

    pid_t pid() const { return pid_; }
    // Waits for the child to end; once only. A child not waited for is killed.
    ChildOutcome wait();

private:
    pid_t pid_ = -1;
    int channel_ = -1;    // the report's reading end
    std::string failure_; // why no child could be started
};

ChildOutcome runInChild(const std::function<std::string()>& body);

// What a child body returns when the system does not allow the test (no mount rights, no
// seccomp); the test then skips with the reason that follows.
inline constexpr const char* kSkipPrefix = "skip: ";

// The unprivileged user and group, for what root may do but nobody else may.
inline constexpr uid_t kNobody = 65534;
inline constexpr gid_t kNoGroup = 65534;

// For a child body: drops to nobody; a skip report when that is not allowed (not root).
std::string becomeNobody();

// What the test expects of the child: a clean exit with an empty report. A skip report
// skips the test, with its reason.
void expectCleanReport(const ChildOutcome& outcome);

} // namespace wayscout
