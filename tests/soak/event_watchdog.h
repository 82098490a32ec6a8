// Every soak event must return: a step or a paint that ran without end would otherwise hang
// the test until its outer timeout, with no word on which event it was. The watchdog arms
// an alarm before each event and, when it fires, names the event and ends the process.
#pragma once

#include <string>

namespace wayscout {

class EventWatchdog {
public:
    explicit EventWatchdog(unsigned seconds);
    ~EventWatchdog();

    EventWatchdog(const EventWatchdog&) = delete;
    EventWatchdog& operator=(const EventWatchdog&) = delete;

    // Starts the event's time; what the watchdog prints if the event does not return.
    void arm(const std::string& description);
    void disarm();

    // The exit status of a process the watchdog ended.
    static constexpr int kTimedOutStatus = 124;

private:
    unsigned seconds_;
};

} // namespace wayscout
