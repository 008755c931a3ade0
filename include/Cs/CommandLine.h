#pragma once

#include <Cs/Parameter.h>
#include <Cs/PromptSession.h>
#include <Cs/velt_cs_export.h>

#include <QHash>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QPainterPath>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

QT_BEGIN_NAMESPACE
class QUndoStack;
QT_END_NAMESPACE

namespace KALDOR::VELT::Cs {

class ActionPool;
class Command;
class CommandInvoker;
class CommandLineImpl;
class CommandManager;
class TemplatePool;
struct FileError;

/// The command line of a CAD program without its widgets: it turns typed
/// lines into command sessions (`PromptSession`) on the templates of a
/// pool, passes the following lines to the running session, and keeps what
/// users of a command line expect to be kept: the history, aliases, the
/// last answers of each command and the last point.
///
/// Idle, a line names a command: an alias (compared without regard to
/// case), else a template of that exact name, else of that name in lower
/// case, else a template whose name translates to it (context "commands",
/// exactly, else in another case); "_NAME" is exactly the template NAME. An empty line repeats the last command when its template's
/// "last_tpl" property is true. While a session runs, each line is fed to
/// it. Scripts (`*.vscr`) replay such lines; alias files (`*.valias`) hold
/// the aliases. docs/command-line.md gives every rule and message.
///
/// With a command manager and an invoker set, the command line also runs
/// the commands: each session's command is made when it starts, steps after
/// each trigger, and is posted and run once the session ends; with an undo
/// stack, each `TemplateCommand` a factory made becomes one entry.
/// docs/commands.md tells the way from the input to the undo step.
class VELT_CS_EXPORT CommandLine : public QObject
{
    Q_OBJECT

public:
    /// Turns a click in the drawing at `point` into `*answer` for a
    /// parameter of a type the engine does not parse (an entity under the
    /// pointer, say). False refuses, with a message in `*error`; `answer`
    /// and `error` are never null. The session fills in the luid and type.
    using Picker = std::function<bool(const Parameter& parameter, const QPointF& point, PromptSession::Answer* answer,
                                      QString* error)>;

    /// Makes an idle command line over `pool`, which is not owned and must
    /// outlive it (null: no command is known); Qt parent `parent` owns the
    /// command line when not null.
    explicit CommandLine(TemplatePool* pool, QObject* parent = nullptr);
    /// Cancels a running session (emitting nothing) and deletes the sessions.
    ~CommandLine() override;

    /// Enters one line. Idle: starts the session of the command it names,
    /// repeats the last command for an empty line (when its template allows
    /// it; otherwise an empty line does nothing and is accepted), and refuses
    /// an unknown name with "Unknown command: NAME" (and, first, a name
    /// holding a control character or over 4,096 characters, with the
    /// message a session gives such input). While a session runs:
    /// feeds the line to it. False when the line was refused, with the
    /// reason in `*error` when given (not owned) and emitted as `message`.
    bool enter(const QString& line, QString* error = nullptr);
    /// Starts the session of the command `name` (resolved as a typed name
    /// is), as an action or a button does; a running session is cancelled
    /// first. False for an unknown name or one a session would refuse as
    /// input, with the reason in `*error` when given and emitted as
    /// `message`.
    bool start(const QString& name, QString* error = nullptr);
    /// Answers the running session's prompt with a click in the drawing at
    /// `point` (see `PromptSession::pick`); once taken, `entered` shows the
    /// answer's text at the prompt. False when idle or refused, with the
    /// reason in `*error` when given and emitted as `message`.
    bool pick(const QPointF& point, QString* error = nullptr);
    /// Cancels the running session, if any (`message` "*Cancel*"). Inside a
    /// command run within another one, only the inner one ends.
    void cancel();

    /// Answers the running session's prompt as the host selected: `value`
    /// with its canonical `text` (see `PromptSession::answer`); `entered`
    /// shows `text`, or the value formatted when `text` is empty. False when
    /// idle or refused, with the reason in `*error` when given and emitted
    /// as `message`.
    bool answer(const QVariant& value, const QString& text, QString* error = nullptr);
    /// Sets the function that turns a `pick` at a prompt of a type the
    /// engine does not parse into an answer; empty (the default): such a
    /// pick is refused.
    void setPicker(Picker picker);
    /// Sets the function that reads typed text at a prompt of a type the
    /// engine does not parse (an entity typed as "#3", say), handed to each
    /// session the command line starts, inner ones included, before it
    /// asks anything (see `PromptSession::setResolver`); so the text a pick
    /// answered with reads back from a script. Empty (the default): such
    /// input is refused, unless a `sessionStarted` listener sets its own.
    void setResolver(PromptSession::Resolver resolver);
    /// Gives the session where the pointer is in the drawing (the direction
    /// of a bare distance) and emits `previewChanged`.
    void setCursor(const QPointF& point);

    /// Runs an action's line: the first word names the command (resolved as
    /// a typed name), each later word answers the next prompt as typed
    /// input; `entered` shows the whole line once, at "Command: ". A name
    /// without a template is made by the command manager (when set) and run
    /// at once on the pipe as a plain command. While a command runs, the
    /// line runs inside it when its template may nest ("no_nest" given and
    /// 0), else it ends the running one first, as Escape does. False, with
    /// the reason in `*error` when given and emitted as `message`, for an
    /// unknown name ("Unknown command: NAME") or a refused word.
    bool issue(const QString& line, QString* error = nullptr);
    /// Connects `pool`'s `commandIssued` to `issue` (toggles' lines such as
    /// "gridOn" included). Not owned; null disconnects the pool followed.
    void follow(ActionPool* pool);

    /// Sets the registry the commands are made from: a session's command is
    /// made when it starts, by its template's "function" property when it
    /// has one, else by the template's name. Not owned; null for none.
    void setCommandManager(CommandManager* manager);
    /// The command manager; null when none is set. Not owned.
    CommandManager* commandManager() const;
    /// Sets the invoker the commands run through, posted to its command pipe
    /// `pipe` (a pipe outside 0 to 4 means 0). Not owned; null for none.
    /// Without a manager and an invoker no command is made or run.
    void setInvoker(CommandInvoker* invoker, int pipe = 0);
    /// The invoker; null when none is set. Not owned.
    CommandInvoker* invoker() const;
    /// The command pipe the commands are posted to (0 to 4).
    int pipe() const;
    /// Sets the stack each `TemplateCommand` a factory made is pushed to,
    /// once it has run, as one entry that owns it. Not owned; null for none.
    void setUndoStack(QUndoStack* stack);
    /// The undo stack; null when none is set. Not owned.
    QUndoStack* undoStack() const;
    /// Ends each running command as Escape ends it (a command that ended so
    /// with steps runs and is pushed at once), then undoes the stack's last
    /// entry. False when no stack is set (the running command goes on) or
    /// the stack has nothing to undo.
    bool undo();
    /// As `undo`, but redoes the stack's next entry.
    bool redo();
    /// The command of the running session (the innermost), or null when idle
    /// or when the manager made none. Owned as `commandCompleted` tells.
    Command* command() const;

    /// Sets the decimals picks and host answers are shown with in `entered`
    /// when the parameter's "format" is no single floating conversion
    /// (trailing zeros dropped); 4 unless set, negative values count as 0.
    void setDisplayPrecision(int decimals);
    /// The decimals of `setDisplayPrecision`.
    int displayPrecision() const;

    /// The running session, or null when idle. Owned by the command line,
    /// which deletes it a few commands after it ended (so that the object
    /// still exists for code on the stack of its last signal) or when the
    /// command line is destroyed; hold it in a `QPointer` beyond its end.
    PromptSession* session() const;
    /// The running session's prompt, or "Command: " when idle.
    QString prompt() const;
    /// The pool the commands come from; not owned, may be null.
    TemplatePool* pool() const;

    /// The lines entered, oldest first, empty lines left out; for a command
    /// started by an alias or by `start`, the name of its template. Only the
    /// newest `historyLimit()` lines are kept.
    QStringList history() const;
    /// Keeps at most the newest `limit` lines in `history()` (1,000 unless
    /// set; 0 keeps none, a negative limit is taken as 0), dropping the
    /// oldest lines beyond it at once: a long script must not grow it
    /// without end.
    void setHistoryLimit(int limit);
    /// The most lines `history()` keeps.
    int historyLimit() const;

    /// Sets the aliases, each an alias (compared without regard to case)
    /// and the command name it stands for; of aliases that differ only in
    /// case, the first in sorted order is used. Finds the `aliasFaults`.
    void setAliases(const QHash<QString, QString>& aliases);
    /// The aliases as set.
    QHash<QString, QString> aliases() const;
    /// The aliases, sorted, whose command the pool could not find when they
    /// were set.
    QStringList aliasFaults() const;
    /// The names a user can type for a command that start with `prefix`
    /// without regard to case (every name for an empty one): the template
    /// names of the pool, their translations in the context "commands"
    /// (unless one names another template), then the aliases that are not
    /// among them, sorted without regard to case (names equal so, in code
    /// unit order).
    QStringList completions(const QString& prefix) const;

    /// Runs the script file `path`, each line as one `enter` (comments, the
    /// lines whose first non-space character is ';', passed over). Stops at
    /// the first refused line, cancelling the running session; a script
    /// that ends inside a command cancels it too. False then, or when the
    /// file cannot be read (regular files only) or is not valid UTF-8, with
    /// the fault's position in `*error` when given (not owned).
    bool runScript(const QString& path, FileError* error = nullptr);
    /// Reads the script file `path` without running it: true when it has no
    /// fault of its own (it can be read, is UTF-8 without NUL characters,
    /// and no line is over 4 MiB). The fault goes to `*error` when given.
    static bool checkScript(const QString& path, FileError* error = nullptr);

    /// Sets the aliases from the alias file `path` (one "alias,command" a
    /// line). False, the aliases unchanged, when it cannot be read or has a
    /// malformed line, a character that cannot be seen or an alias given
    /// twice, with the first fault's position in `*error` when given (not
    /// owned).
    bool loadAliases(const QString& path, FileError* error = nullptr);
    /// Sets the aliases from the alias file `path` as the other overload
    /// does, but reads on after a faulty line: `*errors` (not owned; may be
    /// null) gets every fault, in file order, and is empty when there is
    /// none. False, the aliases unchanged, when there is any.
    bool loadAliases(const QString& path, QList<FileError>* errors);
    /// Writes the aliases to `path`, sorted, replacing the old file only
    /// once the new one is complete. False, the old file left as it was,
    /// when it cannot be written or an alias could not be read back (empty,
    /// or holding a ',' or a space, or beginning with ';'), with the reason
    /// in `*error` when given (not owned).
    bool saveAliases(const QString& path, FileError* error = nullptr) const;

Q_SIGNALS:
    /// `line` is entered at `prompt` (before it is acted on); a command
    /// given to `start` is shown as its name entered at "Command: ", a
    /// `pick` as its answer's text once taken.
    void entered(const QString& prompt, const QString& line);
    /// A session started, by a typed name, a repeat or `start`; it is not
    /// asking yet (its first `promptChanged` follows).
    void sessionStarted(KALDOR::VELT::Cs::PromptSession* session);
    /// The prompt changed to `prompt` ("Command: " once idle again).
    void promptChanged(const QString& prompt);
    /// The session of the command `name` finished, with its `transcript`.
    void commandFinished(const QString& name, const QStringList& transcript);
    /// Something to tell the user: a refusal, an unknown command, "*Cancel*".
    void message(const QString& text);
    /// The command `name` completed with `answers` (in the order given): its
    /// session finished, or was cancelled after a trigger fired (the steps
    /// stand). Its command is posted next and runs from the event loop.
    void commandCompleted(const QString& name, const QList<KALDOR::VELT::Cs::PromptSession::Answer>& answers);
    /// The command `name` was cancelled before any trigger fired (or with
    /// every step taken back): nothing runs, and a command its factory made
    /// is deleted.
    void commandCancelled(const QString& name);
    /// What to draw for the pointer's place: the running command's
    /// `TemplateCommand::preview` when not empty, else a rubber band from
    /// the last point given in this session at point, distance and angle
    /// prompts; an empty path at other prompts, when idle, and once when a
    /// command ends.
    void previewChanged(const QPainterPath& path);

private:
    friend class CommandLineImpl;
    CommandLineImpl* d;
};

} // namespace KALDOR::VELT::Cs

#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
// Qt 6 knows every type; Qt 5 needs a path declared for previewChanged's
// queued connections and signal spies.
Q_DECLARE_METATYPE(QPainterPath)
#endif
