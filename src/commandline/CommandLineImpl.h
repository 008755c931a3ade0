#pragma once

#include <Cs/ActionPool.h>
#include <Cs/CommandInvoker.h>
#include <Cs/CommandLine.h>
#include <Cs/CommandManager.h>
#include <Cs/PromptSession.h>

#include "Impl.h"
#include "commandline/CommandRun.h"
#include "commandline/PromptSessionImpl.h"

#include <QBasicTimer>
#include <QHash>
#include <QPointF>
#include <QPointer>
#include <QUndoStack>
#include <QVector>

#include <memory>

namespace KALDOR::VELT::Cs {

class CommandLineImpl;
class Template;
class TemplateCommand;

// The translation of the command name `name` in the user's language (the
// context "commands"), or empty when it has none.
QString commandTranslation(const QString& name);

// Invokes from the event loop: a zero timer, started when a run is posted
// and stopped when it fires. A timer asks the event dispatcher for no wake-up
// as a posted event does, and goes with the command line.
class InvokeTimer : public QObject
{
public:
    void timerEvent(QTimerEvent* e) override;
    QBasicTimer timer;
    CommandLineImpl* owner = nullptr;
};

class CommandLineImpl : public Impl<CommandLine>, public SessionObserver
{
public:
    CommandLineImpl(CommandLine* owner, TemplatePool* templatePool);
    ~CommandLineImpl() override;

    // One running command: its session and the command made for it.
    struct Running
    {
        PromptSession* session = nullptr;
        QString name;
        QPointer<Command> command;
        // Made by a factory (the command line's), not registered.
        bool ours = false;
        // Triggers fired and not taken back: the steps that stand.
        int steps = 0;
        QString undoText;
    };

    bool sessionPromptWanted() const override;
    void sessionPromptChanged(PromptSession* session, const QString& prompt) override;
    void sessionTriggered(PromptSession* session) override;
    void sessionStepTakenBack(PromptSession* session) override;
    void sessionEnded(PromptSession* session, bool finished) override;
    void sessionDestroyed(PromptSession* session) override;
    bool sessionValidates(PromptSession* session, const PromptSession::Answer& answer, QString* error) override;

    // The template a typed or given name stands for, or null; `name` gets
    // its name.
    const Template* resolve(const QString& typed, QString* name) const;
    // The template whose translated name (context "commands") is `typed`,
    // exactly or else in another case; empty when none.
    QString translatedCommand(const QString& typed) const;
    // Starts the session of `t`, named `name`, inside the running one when
    // `nested`.
    void begin(const Template* t, const QString& name, bool nested = false, const QString& undoText = QString());
    // What the session's end leaves behind: the last point, the defaults
    // of a finished one, its command completed or dropped; then the
    // command it ran in, or idle again.
    void end(PromptSession* over, bool finished);
    // Ends every running command as Escape does, innermost first.
    void cancelAll();
    Running* runOf(const PromptSession* session);
    // Deletes the sessions that ended long enough ago.
    void reap();
    bool refuse(const QString& why, QString* error);
    // Appends `line` to the history, dropping the oldest beyond the limit.
    void remember(const QString& line);
    void recomputeAliasKeys();
    static bool mayNest(const Template* t);
    // Starts `typed` inside the running command, or refuses it.
    bool nest(const QString& typed, QString* error);

    // The command for a session of `t`; `ours` tells whether a factory made it.
    Command* makeCommand(const Template* t, const QString& name, bool* ours) const;
    void post(const Running& run, const QList<PromptSession::Answer>& answers);
    // Deletes a command of ours that will not run.
    static void discard(Command* command, bool ours);
    // A run of ours has run its command.
    void ran(Command* command, bool ours, const QString& undoText);
    // Ends the running commands, then undoes (`back`) or redoes.
    bool walkStack(bool back);
    // Invokes from the event loop, once.
    void invokeLater();
    // Invokes until every run of ours has run or no pipe runs anything.
    void invokeNow();

    // What `entered` shows for `answer` at `parameter`.
    QString shown(const Parameter* parameter, const PromptSession::Answer& answer) const;
    QString undoTextOf(const QString& line) const;

    CommandLine* q;
    TemplatePool* pool;
    // Innermost last; `session` is the last one's.
    QVector<Running> runs;
    PromptSession* session = nullptr;
    QString sessionName;
    // Ended sessions wait here, oldest first: they may still be emitting.
    QList<PromptSession*> ended;
    QString lastCommand;
    QHash<QString, QList<PromptSession::Answer>> lastAnswers;
    bool hasLastPoint = false;
    QPointF lastPoint;
    QStringList history;
    int historyLimit = 1000;
    QHash<QString, QString> aliases;
    // Alias key (case folded) to command.
    QHash<QString, QString> aliasCommands;
    QStringList aliasFaults;
    CommandLine::Picker picker;
    PromptSession::Resolver resolver;
    QPointer<CommandManager> manager;
    QPointer<CommandInvoker> invoker;
    int pipe = 0;
    QPointer<QUndoStack> undoStack;
    int displayPrecision = 4;
    QPointer<ActionPool> followed;
    QMetaObject::Connection following;
    std::shared_ptr<RunShared> shared;
    InvokeTimer invokeTimer;
};

} // namespace KALDOR::VELT::Cs
