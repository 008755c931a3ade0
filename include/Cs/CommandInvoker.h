#pragma once

#include <Cs/velt_cs_export.h>

#include <QList>
#include <QMetaType>
#include <QMutex>
#include <QObject>
#include <QWaitCondition>

#include <functional>

QT_BEGIN_NAMESPACE
class QEventLoop;
QT_END_NAMESPACE

namespace KALDOR::VELT::Cs {

class CommandInvokerImpl;
class CommandPipe;
class EscaperPipe;

/// A piece of work handed between threads by the `CommandInvoker`. Allocate
/// it with `new`; who deletes it is told at `CommandInvoker::runOnMainThread`
/// and `CommandInvoker::runOnWorkThread`.
class VELT_CS_EXPORT Runnable
{
public:
    /// Carries `function` (empty runs as returning 0) and `autoDelete`.
    explicit Runnable(std::function<int()> function = {}, bool autoDelete = true);

    Runnable(const Runnable&) = delete;
    Runnable& operator=(const Runnable&) = delete;

    /// The work, run on the thread the invoker hands it to; empty counts as
    /// work that returns 0.
    std::function<int()> function;
    /// For the caller's own use; the invoker does not lock it.
    QMutex mutex;
    /// For the caller's own use; the invoker does not wait on it.
    QWaitCondition condition;
    /// The value `function` returned, stored by the invoker.
    int result = 0;
    /// Whether the invoker deletes the runnable when the work is done.
    bool autoDelete;
};

/// Drives command execution, and hands work between the invoker's thread and
/// a worker thread.
///
/// The invoker owns ten pipes: five command pipes (ids 0 to 4) and five
/// escaper pipes (0 to 4). `invoke` offers the head command of each command
/// pipe in order to the top escaper of escaper pipe 0 only. Escaper pipes 1
/// to 4 are never asked by the invoker: they are stacks the application may
/// keep escapers in for its own use (asking them itself, or handing their
/// escapers to `CommandPipe::process`); what is posted there has no effect
/// on `invoke`.
class VELT_CS_EXPORT CommandInvoker : public QObject
{
    Q_OBJECT

public:
    /// Makes the pipes (ids 0 to 4); `parent` owns the invoker when not null.
    explicit CommandInvoker(QObject* parent = nullptr);
    /// Destroys the command pipes, then the escaper pipes.
    ~CommandInvoker() override;

    /// The list to which each active `runOnWorkThread` wait adds its event
    /// loop (innermost last); null for none. Not owned. A wait takes its loop
    /// out of the list it joined when it ends, even after a new list is set.
    void setEventLoops(QList<QEventLoop*>* loops);

    /// Command pipe `index` (0 to 4), owned by the invoker; null otherwise.
    CommandPipe* commandPipe(int index) const;
    /// Escaper pipe `index` (0 to 4), owned by the invoker; null otherwise.
    EscaperPipe* escaperPipe(int index) const;

    /// The result of the last `invoke`.
    bool isInvokeSucceed() const;

    /// Whether `invoke` runs anything; true at start.
    bool isInvokeEnabled() const;
    /// Lets `invoke` run commands, or makes it return false at once.
    void setInvokeEnabled(bool enabled);

    /// Whether `invoke` asks escaper pipe 0; when false every head command
    /// runs. True at start.
    bool isEscapeEnabled() const;
    /// Makes `invoke` ask escaper pipe 0, or run every head command unasked.
    void setEscapeEnabled(bool enabled);

    /// Lets each command pipe in order process its head command and stops at
    /// the first that ran one; true when one did.
    virtual bool invoke();

public Q_SLOTS:
    /// Runs `runnable` on the invoker's thread and returns its result; null
    /// gives 0. Who owns the runnable afterwards:
    ///
    /// | Called from             | `autoDelete` true        | `autoDelete` false |
    /// |-------------------------|--------------------------|--------------------|
    /// | the invoker's thread    | deleted by the call      | kept, the caller's; `autoDelete` is now true, so a second call deletes it |
    /// | any other thread        | deleted by the call      | deleted by the call |
    ///
    /// From another thread the call blocks until the invoker's thread, which
    /// must be running an event loop and must not be waiting for the caller,
    /// has run it. Do not touch a runnable the call deleted.
    int runOnMainThread(Runnable* runnable);
    /// Runs `runnable` on the global thread pool and returns its result; the
    /// calling thread keeps handling every event but user input meanwhile.
    /// Deleted by the call when `autoDelete` is true; kept (the caller's, to
    /// delete) when false. Null gives 0.
    int runOnWorkThread(Runnable* runnable);

private:
    friend class CommandInvokerImpl;
    CommandInvokerImpl* d;
};

} // namespace KALDOR::VELT::Cs

Q_DECLARE_METATYPE(KALDOR::VELT::Cs::Runnable*)
