// Runs part of a test in a forked child: for what must not reach the test process itself
// (a private mount namespace, dropped privileges, a process killed in the middle of a save).
// The child's body returns a report, an empty string when all went well; the parent gets it
// back with how the child ended.
#pragma once

#include <functional>
#include <string>

namespace wayscout {

struct ChildOutcome {
    bool exited = false; // ended by _exit; otherwise killed by signal
    int signal = 0;
    std::string report;
};

ChildOutcome runInChild(const std::function<std::string()>& body);

// What a child body returns when the system does not allow the test (no mount rights, no
// seccomp); the test then skips with the reason that follows.
inline constexpr const char* kSkipPrefix = "skip: ";

} // namespace wayscout
