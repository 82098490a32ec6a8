// The handler may only make async-signal-safe calls, so what it cleans up is kept in a fixed
// table of slots that writers claim and fill before they mark them ready; it unlinks and
// writes with plain system calls.
#include "platform/write_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cstddef>
#include <mutex>

namespace wayscout {
namespace {

constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP};

// More than the writes that are ever under way at once; a write that finds none free is
// still written, only not cleaned up after a signal.
constexpr int kSlots = 64;

enum SlotState : int { kFree, kFilling, kReady };

struct CleanupSlot {
    std::atomic<int> state{kFree};
    const char* path = nullptr; // a temporary file to remove
    int fd = -1;                // or a file to put the old bytes back into
    const std::uint8_t* old = nullptr;
    std::size_t oldSize = 0;
};

CleanupSlot gSlots[kSlots];

std::mutex gInstallMutex;
int gWritesUnderWay = 0;
struct sigaction gSavedSizeLimit {};
struct sigaction gSavedEnding[std::size(kEndingSignals)]{};
bool gHandled[std::size(kEndingSignals)] = {};

void writeBackFromStart(int fd, const std::uint8_t* bytes, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::pwrite(fd, bytes + done, size - done, static_cast<off_t>(done));
        if (n <= 0) {
            return;
        }
        done += static_cast<std::size_t>(n);
    }
    ::ftruncate(fd, static_cast<off_t>(size));
    ::fsync(fd);
}

void cleanUpAndEnd(int signal) {
    for (CleanupSlot& slot : gSlots) {
        if (slot.state.load(std::memory_order_acquire) != kReady) {
            continue;
        }
        if (slot.path != nullptr) {
            ::unlink(slot.path);
        } else {
            writeBackFromStart(slot.fd, slot.old, slot.oldSize);
        }
    }
    // Ends the process as the signal would have: it is raised again, under the disposition
    // from before the write, once this handler returns.
    for (std::size_t i = 0; i < std::size(kEndingSignals); ++i) {
        if (kEndingSignals[i] == signal) {
            ::sigaction(signal, &gSavedEnding[i], nullptr);
        }
    }
    ::raise(signal);
}

int claimSlot() {
    for (int i = 0; i < kSlots; ++i) {
        int expected = kFree;
        if (gSlots[i].state.compare_exchange_strong(expected, kFilling)) {
            return i;
        }
    }
    return -1;
}

void fillAndMarkReady(std::span<int> slots, const char* path, int fd,
                      std::span<const std::uint8_t> old) {
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (slots[i] >= 0) {
            continue;
        }
        slots[i] = claimSlot();
        if (slots[i] < 0) {
            return;
        }
        CleanupSlot& slot = gSlots[slots[i]];
        slot.path = path;
        slot.fd = fd;
        slot.old = old.data();
        slot.oldSize = old.size();
        slot.state.store(kReady, std::memory_order_release);
        return;
    }
}

} // namespace

WriteSignalScope::WriteSignalScope() {
    const std::lock_guard lock(gInstallMutex);
    if (gWritesUnderWay++ > 0) {
        return;
    }
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGXFSZ, &ignore, &gSavedSizeLimit);
    struct sigaction cleanUp {};
    cleanUp.sa_handler = cleanUpAndEnd;
    sigemptyset(&cleanUp.sa_mask);
    for (const int signal : kEndingSignals) {
        sigaddset(&cleanUp.sa_mask, signal);
    }
    for (std::size_t i = 0; i < std::size(kEndingSignals); ++i) {
        ::sigaction(kEndingSignals[i], nullptr, &gSavedEnding[i]);
        gHandled[i] = gSavedEnding[i].sa_handler != SIG_IGN;
        if (gHandled[i]) {
            ::sigaction(kEndingSignals[i], &cleanUp, nullptr);
        }
    }
}

WriteSignalScope::~WriteSignalScope() {
    forget();
    const std::lock_guard lock(gInstallMutex);
    if (--gWritesUnderWay > 0) {
        return;
    }
    ::sigaction(SIGXFSZ, &gSavedSizeLimit, nullptr);
    for (std::size_t i = 0; i < std::size(kEndingSignals); ++i) {
        if (gHandled[i]) {
            ::sigaction(kEndingSignals[i], &gSavedEnding[i], nullptr);
        }
    }
}

void WriteSignalScope::removeOnSignal(const char* path) {
    fillAndMarkReady(slots_, path, -1, {});
}

void WriteSignalScope::restoreOnSignal(int fd, std::span<const std::uint8_t> oldBytes) {
    fillAndMarkReady(slots_, nullptr, fd, oldBytes);
}

void WriteSignalScope::forget() {
    for (int& slot : slots_) {
        if (slot >= 0) {
            gSlots[slot].state.store(kFree, std::memory_order_release);
            slot = -1;
        }
    }
}

EndingSignalsHeld::EndingSignalsHeld() {
    sigset_t ending;
    sigemptyset(&ending);
    for (const int signal : kEndingSignals) {
        sigaddset(&ending, signal);
    }
    pthread_sigmask(SIG_BLOCK, &ending, &saved_);
}

EndingSignalsHeld::~EndingSignalsHeld() {
    pthread_sigmask(SIG_SETMASK, &saved_, nullptr);
}

} // namespace wayscout
