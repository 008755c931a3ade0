#pragma once

#include "Impl.h"

#include <QList>

namespace KALDOR::VELT::Cs {

class Command;
class CommandPipe;
class Escaper;

class CommandPipeImpl : public Impl<CommandPipe>
{
public:
    CommandPipeImpl(CommandPipe* q, int id) : q(q), id(id) {}

    // The escaper's answer for `command`; no escaper lets everything run.
    int answer(Escaper* escaper, Command* command) const;
    // Destroys `command` if it says so. It must already be out of both lists.
    static void release(Command* command);
    // Executes `command` if it may run now, then releases it.
    static void run(Command* command);

    CommandPipe* q;
    QList<Command*> postedCommands;
    QList<Command*> heldCommands;
    int id;
};

} // namespace KALDOR::VELT::Cs
