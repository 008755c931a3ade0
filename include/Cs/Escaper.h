#pragma once

#include <Cs/velt_cs_export.h>

#include <QObject>

namespace KALDOR::VELT::Cs {

class Command;

/// The application's veto on running a queued command.
///
/// Only the escaper posted last to an `EscaperPipe` is asked, and a pipe
/// cannot give an escaper back (there is no pop). To take an escaper out of
/// service, post another one above it in the same pipe (an escaper that
/// answers `Run` to everything is the same as none); or, for the invoker's
/// escaper pipe 0, turn escaping off with `CommandInvoker::setEscapeEnabled`.
/// To make a decision come and go, let one escaper ask a flag of its own.
class VELT_CS_EXPORT Escaper : public QObject
{
    Q_OBJECT

public:
    /// The answers `escape` gives a command pipe; any other value leaves the
    /// command where it is.
    enum Answer {
        Drop = 0, ///< remove the command without running it
        Run = 1,  ///< run it now
        Hold = 2, ///< set a posted command aside in the held list
    };

    /// Makes an escaper; `parent` owns it when not null.
    explicit Escaper(QObject* parent = nullptr);
    /// Escaper pipes keep a plain pointer and do not notice the destruction.
    /// Destroy an escaper only when no pipe will hand it out again: when
    /// another escaper has been posted above it in every pipe holding it,
    /// when those pipes are gone (the invoker destroyed), or when nobody asks
    /// them any more (escaping off). Destroying the top escaper of escaper
    /// pipe 0 of a live invoker and then calling `CommandInvoker::invoke`
    /// with escaping on calls a dangling pointer.
    ~Escaper() override;

    /// Judges `command`, the head of pipe `pipeId`; see `Answer`. The command
    /// stays the pipe's: the escaper must not destroy it.
    virtual int escape(int pipeId, Command* command) = 0;
};

} // namespace KALDOR::VELT::Cs
