// One monkey run against the real workbench window: the workbench is started, each event is
// logged and then sent, every dialog that opens is answered or closed, and after each event
// the window must answer a ping within the time allowed. At the end the window is closed as
// its close button would, and the workbench must end cleanly with no sanitizer report in its
// log. A fault names the seed, the event and the events before it.
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/monkey/event_generator.h"
#include "tests/monkey/monkey_event.h"
#include "tests/monkey/workbench_process.h"
#include "tests/monkey/x_display.h"

namespace wayscout::monkey {

struct MonkeyOptions {
    std::string workbench;
    long long events = 1000;
    std::uint64_t seed = 1;
    std::string eventLog = "monkey-events.log";
    std::string workbenchLog = "monkey-workbench.log";
    std::string replay;                   // an event log to send instead of generated events
    std::vector<std::string> answerPaths; // file names typed into file dialogs
    double maxSeconds = 0;     // ends the run early, with what was done so far; 0 for no limit
    double answerSeconds = 30; // how long the window may take to answer one event
    long long progressEvery = 0;
};

struct MonkeyCounts {
    long long events = 0;
    long long keys = 0;
    long long presses = 0;
    long long releases = 0;
    long long moves = 0;
    long long resizes = 0;
    long long waits = 0;
    long long focusChanges = 0;
    long long dialogs = 0;
    double seconds = 0;
};

class MonkeyRun {
public:
    explicit MonkeyRun(MonkeyOptions options);

    // Empty when the window answered after every event and the workbench ended cleanly;
    // otherwise what went wrong.
    std::string run();
    const MonkeyCounts& counts() const { return counts_; }

private:
    using Clock = std::chrono::steady_clock;

    std::string start();
    std::string sendEvents(Clock::time_point began);
    std::string finish();
    std::optional<MonkeyEvent> nextEvent();
    void perform(const MonkeyEvent& event, Window target);
    void log(const MonkeyEvent& event);
    // Answers every dialog that is open, the topmost first; a fault when one will not close.
    std::string answerDialogs();
    MonkeyEvent answerFor(const std::string& title);
    // Waits until the dialog has gone or another window has opened above it.
    bool dialogMovedOn(Window dialog, const std::vector<Window>& before);
    std::vector<Window> otherWindows();
    std::string checkAnswers(const std::string& after);
    void updateWindowState(bool resized);
    int findCanvasTop();
    std::string fault(const std::string& what) const;

    MonkeyOptions options_;
    XDisplay display_;
    std::unique_ptr<WorkbenchProcess> workbench_;
    std::unique_ptr<EventGenerator> generator_;
    std::deque<MonkeyEvent> replay_;
    std::ofstream log_;
    std::deque<std::string> recent_; // the last events, for a fault's message
    Window window_ = 0;
    WindowState state_;
    MonkeyCounts counts_;
};

} // namespace wayscout::monkey
