#include <Cs/CommandManager.h>

#include "commands/CommandManagerImpl.h"

#include <Cs/Command.h>
#include <Cs/CommandFactory.h>

namespace KALDOR::VELT::Cs {

Command* CommandManagerImpl::registered(const CommandManager* manager, const QString& name)
{
    return manager->d->commands.value(name, nullptr);
}

CommandManager::CommandManager() : QObject(nullptr), d(new CommandManagerImpl(this)) {}

CommandManager::~CommandManager()
{
    delete d;
}

Command* CommandManager::command(const QString& name)
{
    if (Command* registered = d->commands.value(name, nullptr))
        return registered;
    for (CommandFactory* factory : qAsConst(d->factories)) {
        if (Command* made = factory->createCommand(name))
            return made;
    }
    return nullptr;
}

bool CommandManager::attachCommand(Command* command)
{
    if (!command)
        return false;
    const QString name = command->objectName();
    if (d->commands.contains(name))
        return false;
    d->commands.insert(name, command);
    return true;
}

bool CommandManager::detachCommand(Command* command)
{
    return command && d->commands.remove(command->objectName()) > 0;
}

bool CommandManager::attachCommandFactory(CommandFactory* factory)
{
    if (!factory || d->factories.contains(factory))
        return false;
    d->factories.append(factory);
    return true;
}

bool CommandManager::detachCommandFactory(CommandFactory* factory)
{
    return factory && d->factories.removeOne(factory);
}

} // namespace KALDOR::VELT::Cs
