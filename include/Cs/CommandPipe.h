#pragma once

#include <Cs/velt_cs_export.h>

#include <QObject>
#include <QString>

namespace KALDOR::VELT::Cs {

class Command;
class CommandPipeImpl;
class Escaper;

/// A numbered queue of commands waiting to run. Held commands (set aside by
/// an escaper) go before posted ones. A queued command whose `deletable()`
/// is true is destroyed by the pipe once it is run, dropped or popped; any
/// other command stays the application's.
class VELT_CS_EXPORT CommandPipe : public QObject
{
    Q_OBJECT

public:
    /// Makes an empty pipe without a Qt parent; `id` is handed to escapers.
    explicit CommandPipe(int id);
    /// Forgets the queued commands; destroys none of them.
    ~CommandPipe() override;

    /// Runs `command` at once without queueing it, then destroys it if it is
    /// deletable; otherwise it stays the caller's. False, with nothing run or
    /// destroyed, when `command` is null or not invokable.
    bool sendCommand(Command* command);
    /// Appends `command` to the posted commands; false when it is null. From
    /// then on the pipe destroys it when it is run, dropped or popped and is
    /// deletable; until then it must stay alive.
    bool postCommand(Command* command);
    /// Sets `name` to the head command's name (first held, else first
    /// posted); false, `name` unchanged, when the pipe is empty.
    bool topCommand(QString& name);
    /// Removes the head command without running it, sets `name` to its name
    /// and destroys it if it is deletable; false, `name` unchanged, when the
    /// pipe is empty.
    bool popCommand(QString& name);
    /// Offers the head command to `escaper` (not owned; null answers Run) and
    /// drops, runs or holds it. A posted command runs under the host's error
    /// reporting. True only when a command was taken to run and, for a
    /// posted one, the host reported no error.
    bool process(Escaper* escaper);

private:
    friend class CommandPipeImpl;
    CommandPipeImpl* d;
};

} // namespace KALDOR::VELT::Cs
