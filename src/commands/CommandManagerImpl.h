#pragma once

#include "Impl.h"

#include <QMap>
#include <QString>
#include <QVector>

namespace KALDOR::VELT::Cs {

class Command;
class CommandFactory;
class CommandManager;

class CommandManagerImpl : public Impl<CommandManager>
{
public:
    explicit CommandManagerImpl(CommandManager* q) : q(q) {}

    // The command registered under `name` in `manager`, null when none: the
    // command line tells the application's commands from those it made.
    static Command* registered(const CommandManager* manager, const QString& name);

    CommandManager* q;
    // Ordered by QString's operator<, one entry per name; not owned.
    QMap<QString, Command*> commands;
    // In attach order; not owned.
    QVector<CommandFactory*> factories;
};

} // namespace KALDOR::VELT::Cs
