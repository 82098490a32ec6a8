// The signal handler may only use async-signal-safe calls, so the message is prepared
// before each event in a fixed buffer and the handler writes it and leaves with _exit.
#include "tests/soak/event_watchdog.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace wayscout {
namespace {

char gMessage[1024];
std::size_t gMessageLength = 0;

void onAlarm(int) {
    [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, gMessage, gMessageLength);
    _exit(EventWatchdog::kTimedOutStatus);
}

} // namespace

EventWatchdog::EventWatchdog(unsigned seconds) : seconds_(seconds) {
    struct sigaction action {};
    action.sa_handler = onAlarm;
    sigemptyset(&action.sa_mask);
    sigaction(SIGALRM, &action, nullptr);
}

EventWatchdog::~EventWatchdog() {
    alarm(0);
    signal(SIGALRM, SIG_DFL);
}

void EventWatchdog::arm(const std::string& description) {
    const int length =
        std::snprintf(gMessage, sizeof gMessage, "soak: %s did not return within %u s\n",
                      description.c_str(), seconds_);
    gMessageLength = length < 0 ? 0 : std::min<std::size_t>(length, sizeof gMessage - 1);
    alarm(seconds_);
}

void EventWatchdog::disarm() {
    alarm(0);
}

} // namespace wayscout
