/*
 * Runs a CommandInvoker through its two jobs: taking commands from numbered pipes, and running a
 * Runnable on the main thread or on a work thread. In the pipe tests, commands and escapers write
 * into a shared log, so one comparison shows what was asked, run and deleted, and in which order.
 * The thread tests check the result, the thread used and whether the Runnable was deleted. A
 * thread waiting for work keeps serving events, so several tests post a zero timer beforehand to
 * act in the middle of the wait and release the blocked work through an atomic flag.
 */
#include "Recorders.h"
#include "Capture.h"
#include "QtPrinters.h"
#include "MetaTypes.h"

#include <Cs/CommandInvoker.h>
#include <Cs/CommandPipe.h>
#include <Cs/EscaperPipe.h>

#include <VELT/Base.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QtConcurrent>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <ctime>
#include <pthread.h>
#include <memory>
#include <thread>

using Cs::CommandInvoker;
using Cs::Runnable;

namespace {

// Owns the invoker and the commands posted through post(). Commands that the invoker deletes after
// running turn null in `made`, so none is deleted twice.
class CommandInvokerTest : public ::testing::Test
{
protected:
    // Runs before the members are destroyed. That matters because a LoggedCommand writes "delete
    // ..." into `log` from its own destructor.
    ~CommandInvokerTest() override
    {
        for (const QPointer<Cs::Command>& command : qAsConst(made))
            delete command.data();
    }

    // Recorded in `made` before the post is checked, so that a refused command is still freed.
    // With `deletable` false the command stays alive after its run, until the fixture goes.
    void post(int pipe, const char* name, bool deletable = false)
    {
        auto* command = new LoggedCommand(QString::fromUtf8(name), &log, deletable);
        made.append(command);
        ASSERT_TRUE(invoker.commandPipe(pipe)->postCommand(command));
    }

    // Declared before the invoker and so destroyed after it; a command deleted late still finds
    // its log.
    QStringList log;
    QList<QPointer<Cs::Command>> made;
    CommandInvoker invoker;
};

// A runnable whose work holds `alive`: once the runnable is deleted the weak
// pointer expires.
Runnable* tracked(std::weak_ptr<int>* alive, int result, bool autoDelete)
{
    // When this function returns, the copy inside the lambda is the last owner of the token, so
    // `alive` expires exactly when the stored function is destroyed.
    auto token = std::make_shared<int>(result);
    *alive = token;
    return new Runnable([token] { return *token; }, autoDelete);
}

// Keeps a work thread busy until the waiting thread has done its part.
void sleepUntil(const std::atomic<bool>& flag)
{
    // Polls once a millisecond instead of spinning. The flag has to be set by another thread, or
    // the work, and the test waiting for it, would not end.
    while (!flag)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// CPU time used so far by the thread whose CPU clock is `clock`.
double cpuSeconds(clockid_t clock)
{
    timespec ts{};
    clock_gettime(clock, &ts);
    // Seconds and nanoseconds are joined into one number: 2 s and 500000000 ns give 2.5.
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

} // namespace

TEST_F(CommandInvokerTest, StartsEnabledWithFivePipesOfEachKind)
{
    EXPECT_TRUE(invoker.isInvokeEnabled());
    EXPECT_TRUE(invoker.isEscapeEnabled());
    EXPECT_FALSE(invoker.isInvokeSucceed());
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(invoker.commandPipe(i), nullptr);
        ASSERT_NE(invoker.escaperPipe(i), nullptr);
        // Neighbours must differ, and the modulo closes the ring: pipe 4 is compared with pipe 0.
        EXPECT_NE(invoker.commandPipe(i), invoker.commandPipe((i + 1) % 5));
    }
    // One below the range, the first index past its end, and one far outside.
    for (int bad : {-1, 5, 100}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(invoker.commandPipe(bad), nullptr);
        EXPECT_EQ(invoker.escaperPipe(bad), nullptr);
    }
}

TEST_F(CommandInvokerTest, PipesAreOfferedInIndexOrderOneRunPerCall)
{
    // Posted in the reverse of index order, so that running "one" first can come only from the
    // pipe's index and not from the time of posting.
    post(3, "three");
    post(1, "one", true);
    EXPECT_TRUE(invoker.invoke());
    EXPECT_TRUE(invoker.isInvokeSucceed());
    // "one" is deletable and goes right after its run. "three" is not, so its run remains the last
    // entry in the log.
    EXPECT_EQ(log, (QStringList{QStringLiteral("run one"), QStringLiteral("delete one")}));
    EXPECT_TRUE(invoker.invoke());
    EXPECT_EQ(log.last(), QStringLiteral("run three"));
    EXPECT_FALSE(invoker.invoke());
    EXPECT_FALSE(invoker.isInvokeSucceed());
}

TEST_F(CommandInvokerTest, FailedRunDoesNotStopLaterPipes)
{
    post(0, "fails");
    // The cast holds because post() creates nothing but LoggedCommands. The error reported during
    // execute() makes the run count as failed, and the same invoke() goes on to pipe 2.
    static_cast<LoggedCommand*>(made.last().data())->onExecute = [] {
        VxEs::ErrorFlush::report("no licence");
    };
    post(2, "works");
    EXPECT_TRUE(invoker.invoke());
    EXPECT_EQ(log, (QStringList{QStringLiteral("run fails"), QStringLiteral("run works")}));
}

TEST_F(CommandInvokerTest, OnlyTheTopEscaperOfPipeZeroIsAsked)
{
    // This escaper and `below` answer Run, and all three share one log. If either were asked,
    // there would be a "run" line or more than one "ask" for a command.
    ScriptedEscaper elsewhere(Cs::Escaper::Run, &log);
    ScriptedEscaper below(Cs::Escaper::Run, &log);
    ScriptedEscaper top(Cs::Escaper::Drop, &log);
    invoker.escaperPipe(2)->postEscaper(&elsewhere);
    invoker.escaperPipe(0)->postEscaper(&below);
    invoker.escaperPipe(0)->postEscaper(&top);
    // Names each command after its pipe, so "ask 3 3" reads as pipe 3 asking about its own
    // command.
    for (int pipe = 0; pipe < 5; ++pipe)
        post(pipe, QByteArray::number(pipe).constData());

    // Every head is dropped in one call: each pipe asked the same escaper.
    EXPECT_FALSE(invoker.invoke());
    EXPECT_EQ(log, (QStringList{QStringLiteral("ask 0 0"), QStringLiteral("ask 1 1"), QStringLiteral("ask 2 2"),
                                QStringLiteral("ask 3 3"), QStringLiteral("ask 4 4")}));
}

TEST_F(CommandInvokerTest, EachPipeAsksTheEscaperOnTopAtItsTurn)
{
    // Drops what it is asked about and puts `successor` on top of pipe 0.
    class HandingOver : public ScriptedEscaper
    {
    public:
        HandingOver(QStringList* log, Cs::EscaperPipe* pipe, Cs::Escaper* successor)
            : ScriptedEscaper(Cs::Escaper::Drop, log), m_pipe(pipe), m_successor(successor)
        {
        }
        // The successor is on top before this call returns, yet the Drop given here still decides
        // the command in hand.
        int escape(int pipeId, Cs::Command* command) override
        {
            m_pipe->postEscaper(m_successor);
            return ScriptedEscaper::escape(pipeId, command);
        }

    private:
        Cs::EscaperPipe* m_pipe;
        Cs::Escaper* m_successor;
    };
    // A log of its own shows which escaper was asked. If the invoker picked the escaper once per
    // call, "kept" would be dropped too and this list would stay empty.
    QStringList successorAsks;
    ScriptedEscaper successor(Cs::Escaper::Run, &successorAsks);
    HandingOver first(&log, invoker.escaperPipe(0), &successor);
    invoker.escaperPipe(0)->postEscaper(&first);
    post(0, "dropped");
    post(1, "kept");

    EXPECT_TRUE(invoker.invoke());
    EXPECT_EQ(log, (QStringList{QStringLiteral("ask 0 dropped"), QStringLiteral("run kept")}));
    EXPECT_EQ(successorAsks, QStringList{QStringLiteral("ask 1 kept")});
}

TEST_F(CommandInvokerTest, EscapeDisabledRunsWithoutAsking)
{
    // Would drop the command if it were asked, so a run proves that it was passed over.
    ScriptedEscaper never(Cs::Escaper::Drop, &log);
    invoker.escaperPipe(0)->postEscaper(&never);
    invoker.setEscapeEnabled(false);
    EXPECT_FALSE(invoker.isEscapeEnabled());
    post(4, "free");
    EXPECT_TRUE(invoker.invoke());
    EXPECT_EQ(log, QStringList{QStringLiteral("run free")});
}

TEST_F(CommandInvokerTest, InvokeDisabledTouchesNothing)
{
    ScriptedEscaper escaper(Cs::Escaper::Run, &log);
    invoker.escaperPipe(0)->postEscaper(&escaper);
    post(0, "first");
    post(0, "second");
    // Sets the last result to true first; otherwise the check that a disabled call resets it would
    // prove nothing.
    ASSERT_TRUE(invoker.invoke());
    log.clear();

    invoker.setInvokeEnabled(false);
    EXPECT_FALSE(invoker.isInvokeEnabled());
    EXPECT_FALSE(invoker.invoke());
    EXPECT_FALSE(invoker.isInvokeSucceed()) << "the last result was not reset";
    EXPECT_TRUE(log.isEmpty());

    invoker.setInvokeEnabled(true);
    EXPECT_TRUE(invoker.invoke());
    // "second" is still at the head of its pipe: the disabled call neither asked about it nor took
    // it out.
    EXPECT_EQ(log, (QStringList{QStringLiteral("ask 0 second"), QStringLiteral("run second")}));
}

TEST_F(CommandInvokerTest, DestroyingTheInvokerDestroysItsPipesOnly)
{
    QStringList local;
    // Deletable, but on the stack: the pipe must not delete it when it goes. Its own destructor
    // writes into `local` only at the end of the test, after the log has been checked.
    LoggedCommand queued(QStringLiteral("queued"), &local, true);
    ScriptedEscaper escaper(Cs::Escaper::Run, &local);
    // QPointer turns null when its object is destroyed, which shows that the pipes go with the
    // invoker.
    QPointer<Cs::CommandPipe> pipe;
    QPointer<Cs::EscaperPipe> escapers;
    {
        CommandInvoker doomed;
        pipe = doomed.commandPipe(4);
        escapers = doomed.escaperPipe(0);
        pipe->postCommand(&queued);
        escapers->postEscaper(&escaper);
    }
    EXPECT_TRUE(pipe.isNull());
    EXPECT_TRUE(escapers.isNull());
    EXPECT_TRUE(local.isEmpty());
}

TEST_F(CommandInvokerTest, MainThreadRunOnItsOwnThreadFollowsAutoDelete)
{
    std::weak_ptr<int> alive;
    Runnable* kept = tracked(&alive, 42, false);
    EXPECT_EQ(invoker.runOnMainThread(kept), 42);
    ASSERT_FALSE(alive.expired());
    EXPECT_EQ(kept->result, 42);
    // A run on the main thread switches autoDelete on even though it was passed as false. The
    // runnable survives this first run, and the second one deletes it.
    EXPECT_TRUE(kept->autoDelete);
    EXPECT_EQ(invoker.runOnMainThread(kept), 42);
    EXPECT_TRUE(alive.expired());

    EXPECT_EQ(invoker.runOnMainThread(tracked(&alive, 7, true)), 7);
    EXPECT_TRUE(alive.expired());
}

TEST_F(CommandInvokerTest, MainThreadRunFromAnotherThreadAlwaysDeletes)
{
    for (const bool autoDelete : {false, true}) {
        SCOPED_TRACE(autoDelete);
        std::weak_ptr<int> alive;
        Runnable* runnable = tracked(&alive, 5, autoDelete);
        QThread* ranOn = nullptr;
        // The old function is copied into `work` before the new one is assigned. The token moves
        // along inside that copy, so `alive` still tells when the runnable is deleted.
        runnable->function = [&ranOn, work = runnable->function] {
            ranOn = QThread::currentThread();
            return work();
        };
        std::atomic<int> result{-1};
        std::thread caller([&] { result = invoker.runOnMainThread(runnable); });
        // The caller's request is served by this thread's event loop, so it has to process events
        // here. Joining at once would leave both threads waiting for each other. The value -1
        // means not finished yet.
        EXPECT_TRUE(QTest::qWaitFor([&] { return result != -1; }, 5000));
        caller.join();
        EXPECT_EQ(result, 5);
        EXPECT_EQ(ranOn, invoker.thread());
        EXPECT_TRUE(alive.expired());
    }
}

TEST_F(CommandInvokerTest, WorkThreadRunFollowsAutoDelete)
{
    std::weak_ptr<int> alive;
    Runnable* kept = tracked(&alive, 9, false);
    EXPECT_EQ(invoker.runOnWorkThread(kept), 9);
    ASSERT_FALSE(alive.expired());
    EXPECT_EQ(kept->result, 9);
    // A work thread run leaves the flag as it was, unlike a run on the main thread, so the test
    // switches it on by hand before the second run.
    EXPECT_FALSE(kept->autoDelete);
    kept->autoDelete = true;
    EXPECT_EQ(invoker.runOnWorkThread(kept), 9);
    EXPECT_TRUE(alive.expired());
}

TEST_F(CommandInvokerTest, WorkThreadRunKeepsEventsFlowingAndListsItsLoop)
{
    // Stands for a loop that was already listed; it is never started. It shows that the wait adds
    // its own loop at the end and later removes that one alone.
    QEventLoop outside;
    QList<QEventLoop*> loops{&outside};
    invoker.setEventLoops(&loops);

    std::atomic<bool> release{false};
    QThread* ranOn = nullptr;
    int loopsDuringWait = 0;
    QObject* loopParent = nullptr;
    // Served by the waiting thread while the work is still blocked.
    QTimer::singleShot(0, [&] {
        loopsDuringWait = loops.size();
        loopParent = loops.last()->parent();
        // The work ends only after this timer has fired. A wait that did not serve events would
        // therefore hang here instead of giving a wrong value.
        release = true;
    });
    const int result = invoker.runOnWorkThread(new Runnable([&] {
        ranOn = QThread::currentThread();
        sleepUntil(release);
        return 3;
    }));

    EXPECT_EQ(result, 3);
    EXPECT_NE(ranOn, QThread::currentThread());
    EXPECT_EQ(loopsDuringWait, 2);
    EXPECT_EQ(loopParent, &invoker);
    EXPECT_EQ(loops, QList<QEventLoop*>{&outside});
    // The list is local while the invoker belongs to the fixture, so the pointer is taken back
    // before the list goes out of scope.
    invoker.setEventLoops(nullptr);
}

TEST_F(CommandInvokerTest, WorkThreadRunFromAnotherThreadIsQuiet)
{
    int result = -1;
    QStringList texts;
    {
        MessageCapture messages;
        // The main thread sits in join() and serves no events meanwhile, so this run has to finish
        // without its help.
        std::thread caller([&] { result = invoker.runOnWorkThread(new Runnable([] { return 4; })); });
        caller.join();
        for (const CapturedMessage& message : messages.all())
            texts << message.text;
    }
    // Checked after the capture has ended, so that it covers the messages of the run and not those
    // of the checks.
    EXPECT_EQ(result, 4);
    EXPECT_EQ(texts, QStringList());
}

TEST_F(CommandInvokerTest, WaitLeavesTheListItJoinedWhenTheListIsSwapped)
{
    for (const bool toNull : {true, false}) {
        SCOPED_TRACE(toNull ? "swapped for none" : "swapped for another list");
        QEventLoop outside;
        QList<QEventLoop*> joined{&outside};
        QList<QEventLoop*> other;
        invoker.setEventLoops(&joined);
        std::atomic<bool> release{false};
        // Served during the wait, after the wait has joined `joined`.
        QTimer::singleShot(0, [&] {
            // Swaps the list while the wait's loop is still in `joined`. On leaving, the wait has
            // to remove the loop from that list, not from the one set now.
            invoker.setEventLoops(toNull ? nullptr : &other);
            release = true;
        });
        const int result = invoker.runOnWorkThread(new Runnable([&] {
            sleepUntil(release);
            return 6;
        }));
        EXPECT_EQ(result, 6);
        EXPECT_EQ(joined, QList<QEventLoop*>{&outside});
        EXPECT_TRUE(other.isEmpty());
    }
    invoker.setEventLoops(nullptr);
}

TEST_F(CommandInvokerTest, WorkMayHandPiecesBackToTheWaitingThread)
{
    QThread* pieceRanOn = nullptr;
    const int result = invoker.runOnWorkThread(new Runnable([&] {
        // The work thread asks the main thread for a piece while that thread is waiting for the
        // work. The waiting loop serves the request, giving 1 + 10 = 11; a wait that blocked
        // without events would lock both.
        return 1 + invoker.runOnMainThread(new Runnable([&] {
                   pieceRanOn = QThread::currentThread();
                   return 10;
               }));
    }));
    EXPECT_EQ(result, 11);
    EXPECT_EQ(pieceRanOn, QThread::currentThread());
}

TEST_F(CommandInvokerTest, NestedWaitsListOneLoopEach)
{
    QList<QEventLoop*> loops;
    invoker.setEventLoops(&loops);
    std::atomic<bool> innerDone{false};
    int innerResult = 0;
    int loopsSeenByInner = 0;

    // Fires inside the outer wait and starts a second wait there. The piece run by the inner one
    // sees both loops listed, hence 2.
    QTimer::singleShot(0, [&] {
        innerResult = invoker.runOnWorkThread(new Runnable([&] {
            return invoker.runOnMainThread(new Runnable([&] {
                loopsSeenByInner = loops.size();
                return 2;
            }));
        }));
        innerDone = true;
    });
    const int outerResult = invoker.runOnWorkThread(new Runnable([&] {
        // Holds the outer work back until the inner wait is over, so the two waits are sure to
        // overlap.
        sleepUntil(innerDone);
        return 1;
    }));

    EXPECT_EQ(outerResult, 1);
    EXPECT_EQ(innerResult, 2);
    EXPECT_EQ(loopsSeenByInner, 2);
    EXPECT_TRUE(loops.isEmpty());
    invoker.setEventLoops(nullptr);
}

TEST_F(CommandInvokerTest, WaitingThreadSleepsWhileTheWorkRuns)
{
    // The work itself reads the waiting thread's CPU clock around its sleep,
    // so that starting a pool thread (costly under ThreadSanitizer) and
    // leaving the wait are not counted: only the wait while nothing happens.
    clockid_t waitingClock;
    ASSERT_EQ(pthread_getcpuclockid(pthread_self(), &waitingClock), 0);
    // Starts below zero, so the later check for at least 0 also shows that the work really ran.
    double cpu = -1;
    double wall = 0;
    invoker.runOnWorkThread(new Runnable([&] {
        const auto wallStart = std::chrono::steady_clock::now();
        const double cpuStart = cpuSeconds(waitingClock);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        cpu = cpuSeconds(waitingClock) - cpuStart;
        wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
        return 0;
    }));
    EXPECT_GE(wall, 0.29);
    EXPECT_GE(cpu, 0.0);
    // With about 0.3 s of waiting the limit is near 0.09 s of CPU time. A wait that polled in a
    // tight loop would use close to the full 0.3 s.
    EXPECT_LT(cpu, 0.3 * wall) << "cpu " << cpu << " s of " << wall << " s waiting";
}

TEST_F(CommandInvokerTest, EmptyWorkRunsAsZeroOnEitherThread)
{
    EXPECT_EQ(invoker.runOnMainThread(new Runnable), 0);
    EXPECT_EQ(invoker.runOnWorkThread(new Runnable), 0);
    // -1 again marks a call that has not returned, which keeps it apart from the expected 0.
    std::atomic<int> fromWorker{-1};
    std::thread caller([&] { fromWorker = invoker.runOnMainThread(new Runnable({}, false)); });
    EXPECT_TRUE(QTest::qWaitFor([&] { return fromWorker != -1; }, 5000));
    caller.join();
    EXPECT_EQ(fromWorker, 0);
    // A null runnable counts as empty work: it gives 0 on either path and nothing is called.
    EXPECT_EQ(invoker.runOnMainThread(nullptr), 0);
    EXPECT_EQ(invoker.runOnWorkThread(nullptr), 0);
}

TEST(Runnable, TravelsThroughQueuedCallsByName)
{
    // A queued call finds its argument type by the name in the method's signature, so the type
    // must be registered as exactly "Runnable*", without a namespace.
    const QMetaType type = metaTypeNamed("Runnable*");
    ASSERT_TRUE(type.isValid());
    EXPECT_TRUE(type.flags() & RelocatableTypeFlag);
    EXPECT_FALSE(type.flags() & QMetaType::PointerToQObject);
    // Methods are numbered in the order of their declaration, counted from methodOffset(). Placing
    // another signal or slot before these two in the class would make this check fail.
    EXPECT_EQ(CommandInvoker::staticMetaObject.method(CommandInvoker::staticMetaObject.methodOffset())
                  .methodSignature(),
              QByteArray("runOnMainThread(Runnable*)"));
    EXPECT_EQ(CommandInvoker::staticMetaObject.method(CommandInvoker::staticMetaObject.methodOffset() + 1)
                  .methodSignature(),
              QByteArray("runOnWorkThread(Runnable*)"));
}
