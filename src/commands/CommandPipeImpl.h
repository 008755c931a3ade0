#pragma once

#include "Impl.h"

#include <QList>

namespace KALDOR {
namespace VELT {
namespace Cs {

class Command;
class CommandPipe;
class Escaper;

class CommandPipeImpl : public Impl<CommandPipe>
{
public:
    CommandPipeImpl(CommandPipe* q, int id) : q(q), id(id) {}

    // The escaper's answer for `command`; no escaper lets everything run.
    int answer(Escaper* escaper, Command* command) const;
    // Runs `command` if it may run, then destroys it if it says so. The
    // command must already be out of both lists.
    static void finish(Command* command, bool run);

    CommandPipe* q;
    QList<Command*> postedCommands;
    QList<Command*> heldCommands;
    int id;
};

} // namespace Cs
} // namespace VELT
} // namespace KALDOR
