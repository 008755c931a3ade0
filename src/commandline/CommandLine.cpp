#include "commandline/CommandLineImpl.h"

#include <Cs/FileError.h>
#include <Cs/Template.h>
#include <Cs/TemplatePool.h>

#include "XmlReading.h"
#include "commandline/AliasFile.h"
#include "commandline/TextFile.h"

#include <QMetaMethod>

#include <algorithm>

namespace KALDOR::VELT::Cs {

namespace {

const QString IdlePrompt = QStringLiteral("Command: ");

// Points are where the last command was, not where the next one will be:
// they are never offered again; nor is a keyword where a value is asked
// ("Close" at a point, "Diameter" at a radius), which would end the next
// run at its first Enter.
bool isKept(const PromptSession::Answer& answer)
{
    if (!answer.keyword.isEmpty())
        return answer.type == Parameter::Option || answer.type == Parameter::Optgroup;
    switch (answer.type) {
    case Parameter::Number:
    case Parameter::Distance:
    case Parameter::Angle:
    case Parameter::String:
    case Parameter::Option:
        return true;
    default:
        return false;
    }
}

} // namespace

const Template* CommandLineImpl::resolve(const QString& typed, QString* name) const
{
    if (!pool || typed.isEmpty())
        return nullptr;
    const QString command = aliasCommands.value(AliasFile::key(typed), typed);
    for (const QString& candidate : {command, command.toLower()}) {
        if (const Template* t = pool->getTemplate(candidate)) {
            *name = candidate;
            return t;
        }
    }
    return nullptr;
}

void CommandLineImpl::begin(const Template* t, const QString& name)
{
    reap();
    auto* started = new PromptSession(t, q);
    session = started;
    sessionName = name;
    lastCommand = name;
    started->setDefaults(lastAnswers.value(name));
    if (hasLastPoint)
        started->setLastPoint(lastPoint);
    QObject::connect(started, &PromptSession::promptChanged, q, [this, started](const QString& prompt) {
        if (session == started)
            Q_EMIT q->promptChanged(prompt);
    });
    QObject::connect(started, &PromptSession::finished, q, [this, started] {
        if (session == started)
            end(true);
    });
    QObject::connect(started, &PromptSession::cancelled, q, [this, started] {
        if (session == started)
            end(false);
    });
    Q_EMIT q->sessionStarted(started);
    // A listener may have cancelled it already.
    if (session == started)
        started->start();
}

void CommandLineImpl::end(bool finished)
{
    PromptSession* over = session;
    const QString name = sessionName;
    session = nullptr;
    sessionName.clear();
    ended.append(over);
    if (over->hasLastPoint()) {
        hasLastPoint = true;
        lastPoint = over->lastPoint();
    }
    if (finished) {
        QList<PromptSession::Answer> kept;
        for (const PromptSession::Answer& answer : over->answers()) {
            if (isKept(answer))
                kept.append(answer);
        }
        lastAnswers.insert(name, kept);
        static const QMetaMethod finishedSignal = QMetaMethod::fromSignal(&CommandLine::commandFinished);
        if (q->isSignalConnected(finishedSignal))
            Q_EMIT q->commandFinished(name, over->transcript());
    } else {
        Q_EMIT q->message(QStringLiteral("*Cancel*"));
    }
    // A listener may have started the next command already.
    if (!session)
        Q_EMIT q->promptChanged(IdlePrompt);
}

void CommandLineImpl::reap()
{
    // A session that ended may still be on the stack: its feed or pick
    // emitted the signal whose listener started the next command. Only one
    // several commands back is surely done.
    constexpr int Kept = 4;
    while (ended.size() > Kept)
        delete ended.takeFirst().data();
}

bool CommandLineImpl::refuse(const QString& why, QString* error)
{
    if (error)
        *error = why;
    Q_EMIT q->message(why);
    return false;
}

void CommandLineImpl::recomputeAliasKeys()
{
    aliasCommands.clear();
    QStringList names = aliases.keys();
    std::sort(names.begin(), names.end());
    aliasFaults.clear();
    for (const QString& alias : qAsConst(names)) {
        const QString key = AliasFile::key(alias);
        if (!aliasCommands.contains(key))
            aliasCommands.insert(key, aliases.value(alias));
    }
    for (const QString& alias : qAsConst(names)) {
        const QString command = aliases.value(alias);
        if (!pool || (!pool->getTemplate(command) && !pool->getTemplate(command.toLower())))
            aliasFaults.append(alias);
    }
}

CommandLine::CommandLine(TemplatePool* pool, QObject* parent)
    : QObject(parent)
    , d(new CommandLineImpl(this, pool))
{
    // For queued connections and signal spies on sessionStarted.
    qRegisterMetaType<PromptSession*>();
}

CommandLine::~CommandLine()
{
    if (d->session) {
        d->session->disconnect(this);
        delete d->session;
    }
    for (const QPointer<PromptSession>& over : qAsConst(d->ended))
        delete over.data();
    delete d;
}

bool CommandLine::enter(const QString& line, QString* error)
{
    // The prompt is made only for a listener: a long script needs none.
    static const QMetaMethod enteredSignal = QMetaMethod::fromSignal(&CommandLine::entered);
    if (isSignalConnected(enteredSignal))
        Q_EMIT entered(prompt(), line);
    const QString trimmed = line.trimmed();
    if (d->session) {
        if (!trimmed.isEmpty())
            d->history.append(trimmed);
        QString why;
        if (!d->session->feed(line, &why))
            return d->refuse(why, error);
        return true;
    }
    if (trimmed.isEmpty()) {
        QString name;
        const Template* t = d->resolve(d->lastCommand, &name);
        if (t && t->inteProperty("last_tpl") != 0)
            d->begin(t, name);
        return true;
    }
    QString name;
    const Template* t = d->resolve(trimmed, &name);
    d->history.append(t && name != trimmed ? name : trimmed);
    if (!t)
        return d->refuse(QStringLiteral("Unknown command: ") + trimmed, error);
    d->begin(t, name);
    return true;
}

bool CommandLine::start(const QString& name, QString* error)
{
    QString resolved;
    const Template* t = d->resolve(name.trimmed(), &resolved);
    if (!t)
        return d->refuse(QStringLiteral("Unknown command: ") + name.trimmed(), error);
    if (d->session)
        d->session->cancel();
    Q_EMIT entered(IdlePrompt, resolved);
    d->history.append(resolved);
    d->begin(t, resolved);
    return true;
}

bool CommandLine::pick(const QPointF& point, QString* error)
{
    if (!d->session)
        return d->refuse(QStringLiteral("No command asks for a point"), error);
    const QString asked = d->session->prompt();
    QString why;
    PromptSession* session = d->session;
    if (!session->pick(point, &why))
        return d->refuse(why, error);
    const QList<PromptSession::Answer> answers = session->answers();
    Q_EMIT entered(asked, answers.isEmpty() ? QString() : answers.last().text);
    return true;
}

void CommandLine::cancel()
{
    if (d->session)
        d->session->cancel();
}

PromptSession* CommandLine::session() const
{
    return d->session;
}

QString CommandLine::prompt() const
{
    return d->session ? d->session->prompt() : IdlePrompt;
}

TemplatePool* CommandLine::pool() const
{
    return d->pool;
}

QStringList CommandLine::history() const
{
    return d->history;
}

void CommandLine::setAliases(const QHash<QString, QString>& aliases)
{
    d->aliases = aliases;
    d->recomputeAliasKeys();
}

QHash<QString, QString> CommandLine::aliases() const
{
    return d->aliases;
}

QStringList CommandLine::aliasFaults() const
{
    return d->aliasFaults;
}

bool CommandLine::runScript(const QString& path, FileError* error)
{
    FileError fault;
    const bool ran = readTextFile(
        path,
        [this](qint64, const QString* text, LineFault* fault) {
            if (!text) {
                if (!d->session)
                    return true;
                fault->message = QStringLiteral("The script ends inside the command %1").arg(d->sessionName);
                return false;
            }
            if (isCommentLine(*text))
                return true;
            if (enter(*text, &fault->message))
                return true;
            return false;
        },
        &fault);
    // A script leaves no command half done, whatever stopped it.
    if (fault.kind == FileError::ContentError)
        cancel();
    if (error)
        *error = fault;
    else
        debugContentError(fault);
    return ran;
}

bool CommandLine::checkScript(const QString& path, FileError* error)
{
    return readTextFile(path, [](qint64, const QString*, LineFault*) { return true; }, error);
}

bool CommandLine::loadAliases(const QString& path, FileError* error)
{
    QHash<QString, QString> read;
    if (!AliasFile::read(path, &read, error))
        return false;
    setAliases(read);
    return true;
}

bool CommandLine::saveAliases(const QString& path, FileError* error) const
{
    return AliasFile::write(path, d->aliases, error);
}

bool CommandLine::answer(const QVariant& value, const QString& text, QString* error)
{
    if (!d->session)
        return d->refuse(QStringLiteral("No command asks for an answer"), error);
    QString why;
    if (!d->session->answer(value, text, &why))
        return d->refuse(why, error);
    return true;
}

void CommandLine::setPicker(Picker picker)
{
    d->picker = std::move(picker);
}

void CommandLine::setCursor(const QPointF& point)
{
    if (d->session)
        d->session->setCursor(point);
}

bool CommandLine::issue(const QString& line, QString* error)
{
    return enter(line, error);
}

void CommandLine::follow(ActionPool* pool)
{
    Q_UNUSED(pool);
}

void CommandLine::setCommandManager(CommandManager* manager)
{
    d->manager = manager;
}

CommandManager* CommandLine::commandManager() const
{
    return d->manager;
}

void CommandLine::setInvoker(CommandInvoker* invoker, int pipe)
{
    d->invoker = invoker;
    d->pipe = pipe >= 0 && pipe <= 4 ? pipe : 0;
}

CommandInvoker* CommandLine::invoker() const
{
    return d->invoker;
}

int CommandLine::pipe() const
{
    return d->pipe;
}

void CommandLine::setUndoStack(QUndoStack* stack)
{
    d->undoStack = stack;
}

QUndoStack* CommandLine::undoStack() const
{
    return d->undoStack;
}

bool CommandLine::undo()
{
    return false;
}

bool CommandLine::redo()
{
    return false;
}

Command* CommandLine::command() const
{
    return nullptr;
}

void CommandLine::setDisplayPrecision(int decimals)
{
    d->displayPrecision = qMax(0, decimals);
}

int CommandLine::displayPrecision() const
{
    return d->displayPrecision;
}

} // namespace KALDOR::VELT::Cs
