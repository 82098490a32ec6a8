#include "platform/worker_pool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

namespace wayscout {
namespace {

TEST(WorkerPool, RunsEveryUnitOnceOnAWorkerInRange) {
    struct Case {
        int workers;
        std::size_t units;
    };
    for (const Case c : {Case{1, 0}, Case{1, 7}, Case{0, 5}, Case{3, 1}, Case{3, 1000}, Case{16, 5},
                         Case{8, 300}}) {
        std::vector<std::atomic<int>> runs(c.units);
        std::mutex workersSeen;
        std::set<int> workers;
        std::vector<std::size_t> doneCounts;
        runOnWorkers(
            c.workers, c.units,
            [&](int worker, std::size_t unit) {
                runs[unit].fetch_add(1);
                const std::lock_guard lock(workersSeen);
                workers.insert(worker);
            },
            [&](std::size_t done) { doneCounts.push_back(done); });
        for (std::size_t unit = 0; unit < c.units; ++unit) {
            EXPECT_EQ(runs[unit].load(), 1) << c.workers << " workers, unit " << unit;
        }
        for (const int worker : workers) {
            EXPECT_GE(worker, 0);
            EXPECT_LT(worker, std::max(1, c.workers));
            EXPECT_LT(static_cast<std::size_t>(worker), std::max<std::size_t>(1, c.units));
        }
        ASSERT_EQ(doneCounts.size(), c.units);
        for (std::size_t i = 0; i < doneCounts.size(); ++i) {
            EXPECT_EQ(doneCounts[i], i + 1);
        }
    }
}

TEST(WorkerPool, OneWorkerRunsTheUnitsInOrderInTheCallingThread) {
    std::vector<std::size_t> order;
    const std::thread::id caller = std::this_thread::get_id();
    runOnWorkers(1, 6, [&](int worker, std::size_t unit) {
        EXPECT_EQ(worker, 0);
        EXPECT_EQ(std::this_thread::get_id(), caller);
        order.push_back(unit);
    });
    EXPECT_EQ(order, (std::vector<std::size_t>{0, 1, 2, 3, 4, 5}));
}

TEST(WorkerPool, AFailingUnitStopsTheRestAndIsThrownToTheCaller) {
    for (const int workers : {1, 4}) {
        std::atomic<std::size_t> ran{0};
        EXPECT_THROW(runOnWorkers(workers, 100000,
                                  [&](int, std::size_t unit) {
                                      ran.fetch_add(1);
                                      if (unit == 3) {
                                          throw std::runtime_error("unit 3");
                                      }
                                  }),
                     std::runtime_error);
        // The workers stop taking units, so far from all of them run.
        EXPECT_LT(ran.load(), 100000u) << workers;
        if (workers == 1) {
            EXPECT_EQ(ran.load(), 4u);
        }
    }
}

} // namespace
} // namespace wayscout
