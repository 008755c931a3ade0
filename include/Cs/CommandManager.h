#pragma once

#include <Cs/velt_cs_export.h>

#include <QObject>
#include <QString>

namespace KALDOR::VELT::Cs {

class Command;
class CommandFactory;
class CommandManagerImpl;

/// Registry of commands by name, with factories asked for unregistered
/// names. The manager owns neither the commands nor the factories.
class VELT_CS_EXPORT CommandManager : public QObject
{
    Q_OBJECT

public:
    /// Makes an empty manager without a Qt parent.
    CommandManager();
    /// Forgets every entry; destroys no command and no factory.
    ~CommandManager() override;

    /// The command registered under `name` (exact, case-sensitive), else the
    /// first non-null answer of the factories in attach order, else null.
    /// A registered command stays its owner's; one made by a factory is the
    /// caller's and is not registered.
    Command* command(const QString& name);

    /// Registers `command` under its current object name; false when the
    /// name is taken or `command` is null. Not owned.
    bool attachCommand(Command* command);
    /// Erases the entry under the command's current object name, whatever
    /// command it holds; false when there is none or `command` is null.
    /// Nothing is destroyed.
    bool detachCommand(Command* command);

    /// Appends `factory`; false when it is already attached or null. Not owned.
    bool attachCommandFactory(CommandFactory* factory);
    /// Removes `factory`, keeping the order of the others; false when it was
    /// not attached or is null. Nothing is destroyed.
    bool detachCommandFactory(CommandFactory* factory);

private:
    friend class CommandManagerImpl;
    CommandManagerImpl* d;
};

} // namespace KALDOR::VELT::Cs
