/*
 * Hands a session's answers to its command when a pipe runs it, and wraps a command as an undo
 * step. Construction counts a run in the shared state; execute, or else the destructor, takes it
 * off again. Afterwards the command goes to the owner, or is discarded without one.
 */
#include "commandline/CommandRun.h"

#include <Cs/TemplateCommand.h>

#include "commandline/CommandLineImpl.h"

namespace KALDOR::VELT::Cs {

CommandRun::CommandRun(std::shared_ptr<RunShared> runShared, Command* target, bool madeByFactory,
                       const QList<PromptSession::Answer>& given, const QString& text)
    : Command(target->objectName())
    , shared(std::move(runShared))
    , command(target)
    , ours(madeByFactory)
    , answers(given)
    , undoText(text)
{
    ++shared->pending;
    shared->posted.append(this);
}

CommandRun::~CommandRun()
{
    shared->posted.removeOne(this);
    // Dropped, popped, not invokable, or left in a pipe that is gone: the
    // command never runs and gets no undo entry.
    if (!ran) {
        --shared->pending;
        CommandLineImpl::discard(command, ours);
    }
}

bool CommandRun::invokable() const
{
    return command && command->invokable();
}

bool CommandRun::deletable() const
{
    return true;
}

void CommandRun::execute()
{
    // Set before the command runs, so the destructor neither lowers pending twice nor discards a
    // command already handed on.
    ran = true;
    --shared->pending;
    if (auto* templateCommand = qobject_cast<TemplateCommand*>(command.data())) {
        templateCommand->setAnswers(answers);
        templateCommand->clearLastPoint();
    }
    ++shared->executing;
    command->execute();
    --shared->executing;
    // Null if the command was deleted during its own execute.
    if (command) {
        if (shared->owner)
            shared->owner->ran(command, ours, undoText);
        else
            CommandLineImpl::discard(command, ours);
    }
    // Runs can nest: when an inner one returns, executing is still 1, so the outermost restarts
    // the postponed invoke.
    if (shared->executing == 0 && shared->invokeAfter && shared->owner) {
        shared->invokeAfter = false;
        shared->owner->invokeLater();
    }
}

UndoEntry::UndoEntry(TemplateCommand* undone, const QString& text) : QUndoCommand(text), command(undone) {}

UndoEntry::~UndoEntry()
{
    // Does nothing if the command was already deleted elsewhere.
    delete command.data();
}

void UndoEntry::undo()
{
    if (command)
        command->undo();
}

void UndoEntry::redo()
{
    // The push: the command has just run.
    if (!pushed) {
        pushed = true;
        return;
    }
    if (command)
        command->redo();
}

} // namespace KALDOR::VELT::Cs
