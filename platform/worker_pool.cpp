#include "platform/worker_pool.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace wayscout {

int hardwareWorkerCount() {
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

void runOnWorkers(int workers, std::size_t unitCount, const UnitWork& work, const UnitsDone& done) {
    const auto threads = static_cast<int>(std::min<std::size_t>(
        static_cast<std::size_t>(std::max(1, workers)), std::max<std::size_t>(1, unitCount)));
    std::atomic<std::size_t> next{0};
    std::atomic<bool> failed{false};
    std::mutex reporting;
    std::size_t finished = 0;
    std::exception_ptr failure;
    const auto fail = [&](std::exception_ptr thrown) {
        const std::lock_guard lock(reporting);
        if (!failure) {
            failure = std::move(thrown);
        }
        failed.store(true);
    };

    const auto runWorker = [&](int worker) {
        for (;;) {
            const std::size_t unit = next.fetch_add(1);
            if (unit >= unitCount || failed.load()) {
                return;
            }
            try {
                work(worker, unit);
                if (done) {
                    const std::lock_guard lock(reporting);
                    done(++finished);
                }
            } catch (...) {
                fail(std::current_exception());
                return;
            }
        }
    };

    if (threads == 1) {
        runWorker(0);
    } else {
        std::vector<std::jthread> pool;
        // A thread that cannot start stops the batch as a failed unit would: the workers
        // already running finish their unit and are joined before the failure is thrown.
        try {
            pool.reserve(static_cast<std::size_t>(threads));
            for (int worker = 0; worker < threads; ++worker) {
                pool.emplace_back(runWorker, worker);
            }
        } catch (const std::system_error& error) {
            fail(std::make_exception_ptr(
                std::system_error(error.code(), "cannot start a worker thread")));
        } catch (...) {
            fail(std::current_exception());
        }
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
}

} // namespace wayscout
