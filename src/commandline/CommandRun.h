#pragma once

#include <Cs/Command.h>
#include <Cs/PromptSession.h>

#include <QList>
#include <QPointer>
#include <QUndoCommand>

#include <memory>

namespace KALDOR::VELT::Cs {

class CommandLineImpl;
class CommandRun;
class TemplateCommand;

// What a command line and the runs it posted share: the runs outlive the
// command line in the pipes.
struct RunShared
{
    // Null once the command line is gone.
    CommandLineImpl* owner = nullptr;
    // Runs posted and neither run nor destroyed yet.
    int pending = 0;
    // Runs inside their command's execute: no invoke of ours meanwhile.
    int executing = 0;
    // An invoke was put off while one ran.
    bool invokeAfter = false;
    // The runs in the pipes: an invoker destroyed with them in its pipes
    // leaves them to whoever posted them.
    QList<CommandRun*> posted;
};

// One run of a session's command, posted in its place: named as the
// command, so that escapers judge it by that name; it hands the command
// that run's answers, runs it, and reports back. It keeps a command a
// factory made until it is handed on, so that nothing leaks whatever the
// pipes and escapers do with the run.
class CommandRun : public Command
{
    Q_OBJECT

public:
    CommandRun(std::shared_ptr<RunShared> shared, Command* command, bool ours,
               const QList<PromptSession::Answer>& answers, const QString& undoText);
    ~CommandRun() override;

    bool invokable() const override;
    bool deletable() const override;
    void execute() override;

private:
    std::shared_ptr<RunShared> shared;
    QPointer<Command> command;
    bool ours;
    QList<PromptSession::Answer> answers;
    QString undoText;
    bool ran = false;
};

// One undo step: owns its command; its first redo is the push, which runs
// nothing again.
class UndoEntry : public QUndoCommand
{
public:
    UndoEntry(TemplateCommand* command, const QString& text);
    ~UndoEntry() override;

    void undo() override;
    void redo() override;

private:
    QPointer<TemplateCommand> command;
    bool pushed = false;
};

} // namespace KALDOR::VELT::Cs
