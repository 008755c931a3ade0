#include <Cs/CommandInvoker.h>

#include "commands/CommandInvokerImpl.h"

#include <Cs/CommandPipe.h>
#include <Cs/EscaperPipe.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QFutureWatcher>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent>

// Qt's hand-offs (the blocking queued call, the thread pool, the future) order
// every access to a runnable, but Qt is not built for ThreadSanitizer, which
// cannot see inside it. Under that sanitizer each hand-off is announced as an
// edge on the runnable; otherwise these are empty.
#if defined(__SANITIZE_THREAD__)
#define VELT_TSAN 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define VELT_TSAN 1
#endif
#endif
#ifdef VELT_TSAN
#include <sanitizer/tsan_interface.h>
#endif

namespace KALDOR::VELT::Cs {

namespace {
constexpr int PipeCount = 5;

// Everything this thread did to `runnable` happens before what the thread
// that takes it over does next.
inline void handOver(Runnable* runnable)
{
#ifdef VELT_TSAN
    __tsan_release(runnable);
#else
    Q_UNUSED(runnable);
#endif
}

inline void takeOver(Runnable* runnable)
{
#ifdef VELT_TSAN
    __tsan_acquire(runnable);
#else
    Q_UNUSED(runnable);
#endif
}

// While a thread waits for work handed elsewhere, it gives up its place in
// the global thread pool: the work it waits for, or work that in turn waits
// for it, may need a pool thread, and with every place taken by a waiting
// thread (a pool of one or two on a small machine) it would never start.
// Outside the pool this only lends the pool one more thread meanwhile.
class PoolPlaceGivenUp
{
public:
    PoolPlaceGivenUp() { QThreadPool::globalInstance()->releaseThread(); }
    ~PoolPlaceGivenUp() { QThreadPool::globalInstance()->reserveThread(); }
    PoolPlaceGivenUp(const PoolPlaceGivenUp&) = delete;
    PoolPlaceGivenUp& operator=(const PoolPlaceGivenUp&) = delete;
};

// A Runnable* has to travel through the queued call of runOnMainThread,
// which finds the argument type by this name.
void registerRunnableType()
{
    qRegisterMetaType<Runnable*>("Runnable*");
}
} // namespace

Q_CONSTRUCTOR_FUNCTION(registerRunnableType)

Runnable::Runnable(std::function<int()> function, bool autoDelete)
    : function(std::move(function)), autoDelete(autoDelete)
{
}

int CommandInvokerImpl::run(Runnable* runnable)
{
    runnable->result = runnable->function ? runnable->function() : 0;
    return runnable->result;
}

CommandInvoker::CommandInvoker(QObject* parent) : QObject(parent), d(new CommandInvokerImpl(this))
{
    for (int id = 0; id < PipeCount; ++id)
        d->commandPipes.append(new CommandPipe(id));
    for (int i = 0; i < PipeCount; ++i)
        d->escaperPipes.append(new EscaperPipe);
}

CommandInvoker::~CommandInvoker()
{
    qDeleteAll(d->commandPipes);
    qDeleteAll(d->escaperPipes);
    delete d;
}

void CommandInvoker::setEventLoops(QList<QEventLoop*>* loops)
{
    d->eventLoops = loops;
}

CommandPipe* CommandInvoker::commandPipe(int index) const
{
    return d->commandPipes.value(index, nullptr);
}

EscaperPipe* CommandInvoker::escaperPipe(int index) const
{
    return d->escaperPipes.value(index, nullptr);
}

bool CommandInvoker::isInvokeSucceed() const
{
    return d->invokeSucceed;
}

bool CommandInvoker::isInvokeEnabled() const
{
    return d->invokeEnabled;
}

void CommandInvoker::setInvokeEnabled(bool enabled)
{
    d->invokeEnabled = enabled;
}

bool CommandInvoker::isEscapeEnabled() const
{
    return d->escapeEnabled;
}

void CommandInvoker::setEscapeEnabled(bool enabled)
{
    d->escapeEnabled = enabled;
}

bool CommandInvoker::invoke()
{
    d->invokeSucceed = false;
    if (!d->invokeEnabled || d->commandPipes.isEmpty())
        return d->invokeSucceed;
    for (CommandPipe* pipe : qAsConst(d->commandPipes)) {
        // Read afresh for every pipe: an escaper, or a command whose run the
        // host failed, may have put another escaper on top.
        Escaper* escaper = d->escapeEnabled ? d->escaperPipes.first()->escaper() : nullptr;
        d->invokeSucceed = pipe->process(escaper);
        if (d->invokeSucceed)
            break;
    }
    return d->invokeSucceed;
}

int CommandInvoker::runOnMainThread(Runnable* runnable)
{
    if (!runnable)
        return 0;
    if (QThread::currentThread() == thread()) {
        takeOver(runnable);
        const int result = CommandInvokerImpl::run(runnable);
        if (runnable->autoDelete) {
            delete runnable;
        } else {
            runnable->autoDelete = true;
            handOver(runnable);
        }
        return result;
    }
    // The run on the invoker's thread keeps the runnable (and sets
    // autoDelete again) so that its result can be read here.
    runnable->autoDelete = false;
    handOver(runnable);
    {
        const PoolPlaceGivenUp waiting;
        QMetaObject::invokeMethod(this, "runOnMainThread", Qt::BlockingQueuedConnection,
                                  Q_ARG(Runnable*, runnable));
    }
    takeOver(runnable);
    const int result = runnable->result;
    if (runnable->autoDelete)
        delete runnable;
    return result;
}

int CommandInvoker::runOnWorkThread(Runnable* runnable)
{
    if (!runnable)
        return 0;
    handOver(runnable);
    QFuture<int> future = QtConcurrent::run([runnable] {
        takeOver(runnable);
        const int result = CommandInvokerImpl::run(runnable);
        handOver(runnable);
        return result;
    });
    // The watcher's finished notification is a posted event: it wakes the
    // wait below, so the thread sleeps while nothing else is pending.
    QFutureWatcher<int> watcher;
    watcher.setFuture(future);

    // Qt refuses a parent on another thread, with a warning; the loop is
    // parentless there either way.
    QEventLoop loop(QThread::currentThread() == thread() ? this : nullptr);
    // The wait leaves the list it joined, even if setEventLoops is called
    // meanwhile: a stale entry would point at this loop once it is gone.
    QList<QEventLoop*>* const joined = d->eventLoops;
    if (joined)
        joined->append(&loop);
    // Queued calls from the work (runOnMainThread) are served here, so the
    // work may hand pieces back to this thread.
    {
        const PoolPlaceGivenUp waiting;
        while (!future.isFinished()) {
            loop.processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
            QCoreApplication::sendPostedEvents();
            loop.processEvents(QEventLoop::ExcludeUserInputEvents);
        }
    }
    if (joined)
        joined->removeOne(&loop);

    // The loop's test of the future is a relaxed read, which orders nothing:
    // the runnable could be read or deleted before the work's last writes to
    // it are seen. Taking the result under the future's lock, which the pool
    // thread held to store it, orders everything the work did before.
    const int result = future.result();
    takeOver(runnable);
    if (runnable->autoDelete)
        delete runnable;
    return result;
}

} // namespace KALDOR::VELT::Cs
