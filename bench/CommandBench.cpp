// Commands: the invoker's run of posted commands against a bare loop, the
// manager's lookups, and the hand-off of work between threads.

#include "Data.h"
#include "Probe.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFutureWatcher>
#include <QHash>
#include <QThread>
#include <QtConcurrent/QtConcurrentRun>

#include <benchmark/benchmark.h>

#include <chrono>
#include <deque>
#include <thread>
#include <vector>

#include <Cs/Command.h>
#include <Cs/CommandInvoker.h>
#include <Cs/CommandManager.h>
#include <Cs/CommandPipe.h>
#include <Cs/Escaper.h>
#include <Cs/EscaperPipe.h>
#include <VELT/Base.h>

namespace {

constexpr int commandCount = 1000000;
constexpr int lookupNames = 10000;
constexpr int handOffs = 1000;
constexpr auto workDuration = std::chrono::milliseconds(20);

// Runs `work` on a new thread while this thread runs an event loop, so that
// blocking queued calls from the worker are served here.
template <typename Work>
void onWorker(Work work)
{
    QEventLoop loop;
    QThread* worker = QThread::create(work);
    QObject::connect(worker, &QThread::finished, &loop, &QEventLoop::quit);
    worker->start();
    loop.exec();
    worker->wait();
    delete worker;
}

// The least a hand-off to the main thread costs: a blocking queued call of
// an empty function.
void bareBlockingCall(benchmark::State& state)
{
    QObject target;
    for (auto _ : state) {
        onWorker([&target] {
            for (int i = 0; i < handOffs; ++i)
                QMetaObject::invokeMethod(&target, [] {}, Qt::BlockingQueuedConnection);
        });
    }
    state.counters["round_trips"] = handOffs;
}
BENCHMARK(bareBlockingCall)->Name("threads/bare_blocking_call")->Unit(benchmark::kMillisecond)->UseRealTime();

// A wait that sleeps until the work is done: the floor of the waiting
// thread's CPU share.
void bareEventWait(benchmark::State& state)
{
    double cpu = 0, wall = 0;
    for (auto _ : state) {
        const double cpu0 = Bench::threadCpuSeconds(), wall0 = Bench::wallSeconds();
        QFutureWatcher<int> watcher;
        QEventLoop loop;
        QObject::connect(&watcher, &QFutureWatcher<int>::finished, &loop, &QEventLoop::quit);
        watcher.setFuture(QtConcurrent::run([] {
            std::this_thread::sleep_for(workDuration);
            return 1;
        }));
        loop.exec(QEventLoop::ExcludeUserInputEvents);
        cpu += Bench::threadCpuSeconds() - cpu0;
        wall += Bench::wallSeconds() - wall0;
    }
    state.counters["cpu_share"] = cpu / wall;
}
BENCHMARK(bareEventWait)->Name("threads/bare_event_wait")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

using namespace KALDOR::VELT::Cs;

class CountingCommand : public Command
{
public:
    CountingCommand(const QString& name, qint64* runs) : Command(name), m_runs(runs) {}
    bool deletable() const override { return true; }
    void execute() override { ++*m_runs; }

private:
    qint64* m_runs;
};

class RunAll : public Escaper
{
public:
    int escape(int, Command*) override { return 1; }
};

// What a pipe does with a command it runs: execute it if it may run, then
// delete it if it asks to be.
void runAndRelease(Command* command)
{
    if (command->invokable())
        command->execute();
    if (command->deletable())
        delete command;
}

std::vector<Command*> makeCommands(qint64* runs)
{
    std::vector<Command*> commands;
    commands.reserve(commandCount);
    const QString name = QStringLiteral("outline");
    for (int i = 0; i < commandCount; ++i)
        commands.push_back(new CountingCommand(name, runs));
    return commands;
}

// The least a queue of commands costs: push, pop, execute, delete.
void bareCommandLoop(benchmark::State& state)
{
    qint64 runs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<Command*> commands = makeCommands(&runs);
        state.ResumeTiming();
        std::deque<Command*> queue;
        for (Command* command : commands)
            queue.push_back(command);
        while (!queue.empty()) {
            runAndRelease(queue.front());
            queue.pop_front();
        }
    }
    if (runs != qint64(state.iterations()) * commandCount)
        state.SkipWithError("commands were lost");
    state.counters["commands"] = commandCount;
}
BENCHMARK(bareCommandLoop)->Name("commands/bare_deque")->Unit(benchmark::kMillisecond)->Iterations(1);

// The same loop with the host bracket that every posted command runs under:
// the label from the name, name and label attached, the work under an error
// flush, then detached. What the invoker adds beyond this is its own.
void bareBracketLoop(benchmark::State& state)
{
    qint64 runs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<Command*> commands = makeCommands(&runs);
        state.ResumeTiming();
        std::deque<Command*> queue;
        for (Command* command : commands)
            queue.push_back(command);
        while (!queue.empty()) {
            Command* command = queue.front();
            queue.pop_front();
            const QByteArray label = command->objectName().toLocal8Bit();
            EsGeneralAttachName(label.constData());
            EsGeneralAttachLabel(0);
            {
                VxEs::ErrorFlush flush(VxEs::Mode(0), label.constData());
                flush.exec([command](bool) {
                    runAndRelease(command);
                    return 0;
                });
            }
            EsGeneralDetachLabel(0);
            EsGeneralDetachName(label.constData());
        }
    }
    if (runs != qint64(state.iterations()) * commandCount)
        state.SkipWithError("commands were lost");
    state.counters["commands"] = commandCount;
}
BENCHMARK(bareBracketLoop)->Name("commands/bare_deque_host_bracket")->Unit(benchmark::kMillisecond)->Iterations(1);

void invokeCommands(benchmark::State& state)
{
    qint64 runs = 0;
    CommandInvoker invoker;
    RunAll escaper;
    invoker.escaperPipe(0)->postEscaper(&escaper);
    CommandPipe* pipe = invoker.commandPipe(0);
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<Command*> commands = makeCommands(&runs);
        state.ResumeTiming();
        for (Command* command : commands)
            pipe->postCommand(command);
        while (invoker.invoke()) {
        }
    }
    if (runs != qint64(state.iterations()) * commandCount)
        state.SkipWithError("commands were lost");
    state.counters["commands"] = commandCount;
}
BENCHMARK(invokeCommands)->Name("commands/invoke")->Unit(benchmark::kMillisecond)->Iterations(1);

QStringList commandNames()
{
    QStringList names;
    for (int i = 0; i < lookupNames; ++i)
        names << QStringLiteral("command_%1").arg(i, 5, 10, QLatin1Char('0'));
    return names;
}

// Keys that do not share the looked-up strings' data, as in the manager,
// whose keys are the commands' own names.
void bareCommandHash(benchmark::State& state)
{
    const QStringList names = commandNames();
    QHash<QString, Command*> hash;
    std::vector<std::unique_ptr<Command>> commands;
    qint64 runs = 0;
    for (const QString& name : names) {
        commands.emplace_back(new CountingCommand(name, &runs));
        hash.insert(Bench::deepCopy(name), commands.back().get());
    }
    for (auto _ : state) {
        for (const QString& name : names)
            benchmark::DoNotOptimize(hash.value(name));
    }
    state.counters["names"] = lookupNames;
}
BENCHMARK(bareCommandHash)->Name("commands/bare_hash_lookup")->Unit(benchmark::kMicrosecond);

void managerLookup(benchmark::State& state)
{
    const QStringList names = commandNames();
    CommandManager manager;
    std::vector<std::unique_ptr<Command>> commands;
    qint64 runs = 0;
    for (const QString& name : names) {
        commands.emplace_back(new CountingCommand(Bench::deepCopy(name), &runs));
        manager.attachCommand(commands.back().get());
    }
    qint64 missed = 0;
    for (auto _ : state) {
        for (const QString& name : names)
            missed += manager.command(name) == nullptr;
    }
    if (missed)
        state.SkipWithError("a lookup found nothing");
    state.counters["names"] = lookupNames;
}
BENCHMARK(managerLookup)->Name("commands/manager_lookup")->Unit(benchmark::kMicrosecond);

Runnable* runnable(std::function<int()> function)
{
    auto* r = new Runnable;
    r->function = std::move(function);
    r->autoDelete = true;
    return r;
}

void runOnMainThread(benchmark::State& state)
{
    CommandInvoker invoker;
    int sum = 0;
    for (auto _ : state) {
        onWorker([&invoker, &sum] {
            for (int i = 0; i < handOffs; ++i)
                sum += invoker.runOnMainThread(runnable([] { return 1; }));
        });
    }
    if (sum != int(state.iterations()) * handOffs)
        state.SkipWithError("a hand-off lost its result");
    state.counters["round_trips"] = handOffs;
}
BENCHMARK(runOnMainThread)->Name("threads/run_on_main_thread")->Unit(benchmark::kMillisecond)->UseRealTime();

void runOnWorkThread(benchmark::State& state)
{
    CommandInvoker invoker;
    double cpu = 0, wall = 0;
    for (auto _ : state) {
        const double cpu0 = Bench::threadCpuSeconds(), wall0 = Bench::wallSeconds();
        invoker.runOnWorkThread(runnable([] {
            std::this_thread::sleep_for(workDuration);
            return 1;
        }));
        cpu += Bench::threadCpuSeconds() - cpu0;
        wall += Bench::wallSeconds() - wall0;
    }
    state.counters["cpu_share"] = cpu / wall;
}
BENCHMARK(runOnWorkThread)->Name("threads/run_on_work_thread")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

} // namespace
