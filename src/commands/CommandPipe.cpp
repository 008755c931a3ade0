#include <Cs/CommandPipe.h>

#include "commands/CommandPipeImpl.h"
#include "host/Host.h"

#include <Cs/Command.h>
#include <Cs/Escaper.h>

namespace KALDOR::VELT::Cs {

int CommandPipeImpl::answer(Escaper* escaper, Command* command) const
{
    return escaper ? escaper->escape(id, command) : int(Escaper::Run);
}

void CommandPipeImpl::release(Command* command)
{
    if (command->deletable())
        delete command;
}

void CommandPipeImpl::run(Command* command)
{
    if (command->invokable())
        command->execute();
    release(command);
}

CommandPipe::CommandPipe(int id) : QObject(nullptr), d(new CommandPipeImpl(this, id)) {}

CommandPipe::~CommandPipe()
{
    delete d;
}

bool CommandPipe::sendCommand(Command* command)
{
    if (!command || !command->invokable())
        return false;
    // Asked once: a second question could refuse what the first allowed.
    command->execute();
    CommandPipeImpl::release(command);
    return true;
}

bool CommandPipe::postCommand(Command* command)
{
    if (!command)
        return false;
    d->postedCommands.append(command);
    return true;
}

bool CommandPipe::topCommand(QString& name)
{
    const QList<Command*>& list = d->heldCommands.isEmpty() ? d->postedCommands : d->heldCommands;
    if (list.isEmpty())
        return false;
    name = list.first()->objectName();
    return true;
}

bool CommandPipe::popCommand(QString& name)
{
    QList<Command*>& list = d->heldCommands.isEmpty() ? d->postedCommands : d->heldCommands;
    if (list.isEmpty())
        return false;
    Command* command = list.takeFirst();
    name = command->objectName();
    CommandPipeImpl::release(command);
    return true;
}

bool CommandPipe::process(Escaper* escaper)
{
    // Every path takes the command out of its list before it runs, so a
    // running command may post into this pipe.
    if (!d->heldCommands.isEmpty()) {
        Command* command = d->heldCommands.first();
        switch (d->answer(escaper, command)) {
        case Escaper::Drop:
            d->heldCommands.removeFirst();
            CommandPipeImpl::release(command);
            return false;
        case Escaper::Run:
            d->heldCommands.removeFirst();
            CommandPipeImpl::run(command);
            return true;
        default:
            return false;
        }
    }
    if (d->postedCommands.isEmpty())
        return false;

    Command* command = d->postedCommands.first();
    switch (d->answer(escaper, command)) {
    case Escaper::Drop:
        d->postedCommands.removeFirst();
        CommandPipeImpl::release(command);
        return false;
    case Escaper::Hold:
        d->heldCommands.append(d->postedCommands.takeFirst());
        return false;
    case Escaper::Run:
        return Host::runCommand(Host::toHost(command->objectName()), [this, command] {
            d->postedCommands.removeOne(command);
            CommandPipeImpl::run(command);
        });
    default:
        return false;
    }
}

} // namespace KALDOR::VELT::Cs
