// What the signals that can cut a write short do while a safe write is under way. SIGXFSZ is
// ignored, so a file size limit fails the write (with "File too large") as a full disk would,
// instead of ending the process with the file half written. SIGINT, SIGTERM and SIGHUP first
// remove the temporary files of the writes under way and put back the old bytes of a file
// being written in place, then end the process as they would have. A signal the process
// ignores stays ignored.
#pragma once

#include <signal.h>

#include <cstdint>
#include <span>

namespace wayscout {

// One write under way: for its life the signals behave as above (the first of several at a
// time sets them up, the last puts back what was there), and what it registers is cleaned up
// should one of them end the process.
class WriteSignalScope {
public:
    WriteSignalScope();
    ~WriteSignalScope();
    WriteSignalScope(const WriteSignalScope&) = delete;
    WriteSignalScope& operator=(const WriteSignalScope&) = delete;

    // A temporary file to remove; path must outlive the registration.
    void removeOnSignal(const char* path);
    // A file being written in place, and the old bytes to write back over it.
    void restoreOnSignal(int fd, std::span<const std::uint8_t> oldBytes);
    // The write has ended (renamed, restored or removed): nothing to clean up any more.
    void forget();

private:
    static constexpr int kMostCleanups = 2;
    int slots_[kMostCleanups] = {-1, -1};
};

// Holds back SIGINT, SIGTERM and SIGHUP in this thread for its life, so that a step which
// must not be cut in two (creating and registering a temporary file, renaming a pair) is
// done before the signal's handler runs.
class EndingSignalsHeld {
public:
    EndingSignalsHeld();
    ~EndingSignalsHeld();
    EndingSignalsHeld(const EndingSignalsHeld&) = delete;
    EndingSignalsHeld& operator=(const EndingSignalsHeld&) = delete;

private:
    sigset_t saved_{}; // the thread's signal mask before
};

} // namespace wayscout
