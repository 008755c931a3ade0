#pragma once

#include <Cs/velt_cs_export.h>

#include <QObject>

namespace KALDOR {
namespace VELT {
namespace Cs {

class Command;

/// The application's veto on running a queued command.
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
    /// Escaper pipes keep a plain pointer and cannot remove it: once an
    /// escaper is destroyed, the pipes holding it must not be asked again.
    ~Escaper() override;

    /// Judges `command`, the head of pipe `pipeId`; see `Answer`. The command
    /// stays the pipe's: the escaper must not destroy it.
    virtual int escape(int pipeId, Command* command) = 0;
};

} // namespace Cs
} // namespace VELT
} // namespace KALDOR
