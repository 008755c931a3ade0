// Work handed back and forth between the main thread and other threads under
// load: several workers hand work to the main thread while the main thread
// itself waits, nested, for work of its own.
#include "QtPrinters.h"

#include <Cs/CommandInvoker.h>

#include <QEventLoop>
#include <QThread>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

using namespace KALDOR::VELT::Cs;

namespace {

// Aborts the program when the test has not finished in time: a deadlock then
// fails loudly instead of stalling the whole run.
class Watchdog
{
public:
    explicit Watchdog(std::chrono::seconds limit)
        : thread([this, limit] {
            std::unique_lock<std::mutex> lock(mutex);
            if (!condition.wait_for(lock, limit, [this] { return done; })) {
                std::fprintf(stderr, "deadlock: the hand-off did not finish in %lld s\n",
                             static_cast<long long>(limit.count()));
                std::abort();
            }
        })
    {
    }
    ~Watchdog()
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            done = true;
        }
        condition.notify_one();
        thread.join();
    }

private:
    std::mutex mutex;
    std::condition_variable condition;
    bool done = false;
    std::thread thread;
};

// Counts, per runnable, how often the work it carries was destroyed: the
// function's captured probe dies exactly when its runnable does.
class Census
{
public:
    struct Probe
    {
        explicit Probe(std::atomic<int>* count)
            : count(count)
        {
        }
        ~Probe() { count->fetch_add(1); }
        std::atomic<int>* count;
    };

    explicit Census(int capacity)
        : counts(capacity)
    {
    }

    // A runnable whose work is `work`, registered under a fresh number.
    template <typename Work>
    Runnable* make(Work work, bool autoDelete, int* id = nullptr)
    {
        const int n = next.fetch_add(1);
        if (n >= int(counts.size()))
            std::abort(); // the test sized its census wrongly
        if (id)
            *id = n;
        auto probe = std::make_shared<Probe>(&counts[n]);
        return new Runnable([probe, work] { return work(); }, autoDelete);
    }

    int destroyed(int id) const { return counts[id].load(); }
    int made() const { return next.load(); }

    // Numbers of runnables not destroyed exactly once.
    std::vector<int> faults() const
    {
        std::vector<int> wrong;
        for (int i = 0; i < made(); ++i) {
            if (counts[i].load() != 1)
                wrong.push_back(i);
        }
        return wrong;
    }

private:
    std::vector<std::atomic<int>> counts;
    std::atomic<int> next{0};
};

constexpr int Workers = 6;
constexpr int CallsPerWorker = 500;
// Every so many calls the main thread waits, nested, for more work.
constexpr int NestEvery = 5;

// The global thread pool as it comes (one thread per core), and as small as
// on a machine of two cores or one: every wait that holds a pool thread must
// leave room for the work it waits for.
class ThreadHandOff : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        if (GetParam() > 0)
            QThreadPool::globalInstance()->setMaxThreadCount(GetParam());
    }
    void TearDown() override { QThreadPool::globalInstance()->setMaxThreadCount(defaultThreads); }

    const int defaultThreads = QThreadPool::globalInstance()->maxThreadCount();
};

TEST_P(ThreadHandOff, WorkersAndNestedWaitsUnderLoad)
{
    const Watchdog watchdog(std::chrono::seconds(240));
    CommandInvoker invoker;
    QList<QEventLoop*> loops;
    invoker.setEventLoops(&loops);
    QThread* const mainThread = QThread::currentThread();

    // Main-thread only, so no locking: calls are serialised by the hand-off.
    int deepestWait = 0;
    int offMain = 0;
    // Written by several threads.
    std::atomic<int> wrongResults{0};
    std::atomic<int> aliveAfterCall{0};
    std::atomic<int> resultsArrived{0};

    // Each worker call makes one runnable; a nesting one four more.
    constexpr int Calls = Workers * CallsPerWorker;
    constexpr int Runnables = 1 + Calls + 4 * (Calls / NestEvery);
    Census census(Runnables);

    // Runs on the main thread, inside one or more runOnWorkThread waits.
    const auto onMain = [&](int value) {
        if (QThread::currentThread() != mainThread)
            ++offMain;
        deepestWait = std::max(deepestWait, int(loops.size()));
        if (value % NestEvery != 0)
            return value * 2;
        // Main waits for `inner` on a pool thread, which hands `back` to main,
        // which waits for `leaf`, which hands `probe` to main: three waits
        // deep at least, while the workers go on.
        Runnable* probe = census.make(
            [&, value] {
                deepestWait = std::max(deepestWait, int(loops.size()));
                return value + 7;
            },
            true);
        int leafId = -1;
        Runnable* leaf = census.make([&invoker, probe] { return invoker.runOnMainThread(probe); }, false, &leafId);
        Runnable* back = census.make(
            [&, leaf, leafId] {
                const int r = invoker.runOnWorkThread(leaf);
                // autoDelete false: the wait leaves it alive, for its caller.
                if (census.destroyed(leafId) != 0)
                    aliveAfterCall.fetch_add(1);
                delete leaf;
                return r - 7;
            },
            true);
        Runnable* inner = census.make([&invoker, back] { return invoker.runOnMainThread(back); }, true);
        return invoker.runOnWorkThread(inner) * 2;
    };

    std::atomic<int> calls{0};
    static_assert(CallsPerWorker % NestEvery == 0, "the census counts whole rounds");
    const auto worker = [&](int w) {
        for (int i = 0; i < CallsPerWorker; ++i) {
            const int value = w * 100000 + i;
            int id = -1;
            // Half of them ask to be kept: a call from another thread deletes
            // them all the same.
            Runnable* r = census.make([&onMain, value] { return onMain(value); }, i % 2 == 0, &id);
            const int result = invoker.runOnMainThread(r);
            if (result != value * 2)
                wrongResults.fetch_add(1);
            if (census.destroyed(id) != 1)
                aliveAfterCall.fetch_add(1);
            resultsArrived.fetch_add(1);
            calls.fetch_add(1);
        }
    };

    Runnable* outer = census.make(
        [&] {
            std::vector<std::thread> threads;
            for (int w = 0; w < Workers; ++w)
                threads.emplace_back(worker, w);
            // This pool thread only waits now: let the pool use another.
            QThreadPool::globalInstance()->releaseThread();
            for (std::thread& t : threads)
                t.join();
            QThreadPool::globalInstance()->reserveThread();
            return calls.load();
        },
        true);
    const int total = invoker.runOnWorkThread(outer);

    EXPECT_EQ(total, Calls);
    EXPECT_EQ(resultsArrived.load(), Calls);
    EXPECT_EQ(wrongResults.load(), 0);
    EXPECT_EQ(aliveAfterCall.load(), 0) << "a runnable outlived its call, or died before its result was read";
    EXPECT_EQ(offMain, 0) << "work meant for the main thread ran elsewhere";
    EXPECT_GE(deepestWait, 3) << "the main thread never waited nested";
    EXPECT_TRUE(loops.isEmpty());
    EXPECT_EQ(census.made(), Runnables);
    EXPECT_TRUE(census.faults().empty()) << census.faults().size() << " runnables not destroyed exactly once";
}

// The smallest case of a waiting pool thread: work on the only pool thread
// hands a piece to the main thread, which waits for more pool work.
TEST_P(ThreadHandOff, HandedBackWorkMayWaitForThePool)
{
    const Watchdog watchdog(std::chrono::seconds(60));
    CommandInvoker invoker;
    const int result = invoker.runOnWorkThread(new Runnable([&invoker] {
        return invoker.runOnMainThread(new Runnable([&invoker] {
            return invoker.runOnWorkThread(new Runnable([] { return 42; }));
        }));
    }));
    EXPECT_EQ(result, 42);
}

INSTANTIATE_TEST_SUITE_P(PoolSizes, ThreadHandOff, ::testing::Values(0, 2, 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param == 0 ? std::string("AsItComes")
                                                    : "Threads" + std::to_string(info.param);
                         });

} // namespace
