#include "commandline/CommandLineImpl.h"

#include <Cs/Action.h>
#include <Cs/CommandPipe.h>
#include <Cs/FileError.h>
#include <Cs/Template.h>
#include <Cs/TemplateCommand.h>
#include <Cs/TemplatePool.h>

#include "FileReading.h"
#include "actions/ActionPoolImpl.h"
#include "commandline/AliasFile.h"
#include "commandline/PromptInput.h"
#include "commandline/PromptSessionImpl.h"
#include "commandline/TemplateCommandImpl.h"
#include "commandline/TextFile.h"
#include "commands/CommandManagerImpl.h"

#include <QCoreApplication>
#include <QMetaMethod>
#include <QSet>
#include <QTimerEvent>
#include <QVarLengthArray>

#include <algorithm>

namespace KALDOR::VELT::Cs {

namespace {

// The prompt while no command runs, in the user's language.
QString idlePrompt()
{
    return CommandLine::tr("Command: ");
}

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

void InvokeTimer::timerEvent(QTimerEvent* e)
{
    if (e->timerId() != timer.timerId())
        return QObject::timerEvent(e);
    timer.stop();
    owner->invokeNow();
}

CommandLineImpl::CommandLineImpl(CommandLine* owner, TemplatePool* templatePool)
    : q(owner)
    , pool(templatePool)
    , shared(std::make_shared<RunShared>())
{
    shared->owner = this;
    invokeTimer.owner = this;
}

CommandLineImpl::~CommandLineImpl()
{
    shared->owner = nullptr;
}

const Template* CommandLineImpl::resolve(const QString& typed, QString* name) const
{
    if (!pool || typed.isEmpty())
        return nullptr;
    // "_circle" is the template circle in every language, whatever the
    // aliases and translations say.
    if (typed.size() > 1 && typed.startsWith(QLatin1Char('_'))) {
        if (const Template* t = pool->getTemplate(typed.mid(1))) {
            *name = typed.mid(1);
            return t;
        }
    }
    const QString command = aliasCommands.value(AliasFile::key(typed), typed);
    for (const QString& candidate : {command, command.toLower()}) {
        if (const Template* t = pool->getTemplate(candidate)) {
            *name = candidate;
            return t;
        }
    }
    const QString translated = translatedCommand(command);
    if (!translated.isEmpty()) {
        if (const Template* t = pool->getTemplate(translated)) {
            *name = translated;
            return t;
        }
    }
    return nullptr;
}

QString CommandLineImpl::translatedCommand(const QString& typed) const
{
    // Only names that have a translation are compared; the exact
    // translation wins over one in another case.
    QString folded;
    const QStringList names = pool->names();
    for (const QString& candidate : names) {
        const QString translation = commandTranslation(candidate);
        if (translation.isEmpty())
            continue;
        if (translation == typed)
            return candidate;
        if (folded.isEmpty() && translation.compare(typed, Qt::CaseInsensitive) == 0)
            folded = candidate;
    }
    return folded;
}

QString commandTranslation(const QString& name)
{
    const QByteArray source = name.toUtf8();
    const QString translation = QCoreApplication::translate("commands", source.constData(), nullptr, -1);
    return translation == name ? QString() : translation;
}


bool CommandLineImpl::mayNest(const Template* t)
{
    return !t->textPropertyString("no_nest").trimmed().isEmpty() && t->inteProperty("no_nest") == 0;
}

Command* CommandLineImpl::makeCommand(const Template* t, const QString& name, bool* ours) const
{
    *ours = false;
    if (!manager || !invoker)
        return nullptr;
    QString function = t->textPropertyString("function").trimmed();
    if (function.isEmpty())
        function = name;
    if (Command* registered = CommandManagerImpl::registered(manager, function))
        return registered;
    Command* made = manager->command(function);
    *ours = made != nullptr;
    return made;
}

CommandLineImpl::Running* CommandLineImpl::runOf(const PromptSession* s)
{
    for (Running& run : runs) {
        if (run.session == s)
            return &run;
    }
    return nullptr;
}

void CommandLineImpl::begin(const Template* t, const QString& name, bool nested, const QString& undoText)
{
    reap();
    // No Qt parent: the command line deletes its sessions itself (reap, its
    // destructor), and a parent's list of children costs at every session.
    auto* started = new PromptSession(t);
    const PromptSession* outer = nested ? session : nullptr;
    Running run;
    run.session = started;
    run.name = name;
    run.undoText = undoText.isEmpty() ? name : undoText;
    run.command = makeCommand(t, name, &run.ours);
    runs.append(run);
    session = started;
    sessionName = name;
    if (!nested)
        lastCommand = name;

    // A command's first point continues from the last point on Enter.
    const bool hasLast = outer ? outer->hasLastPoint() : hasLastPoint;
    const QPointF last = outer ? outer->lastPoint() : lastPoint;
    QList<PromptSession::Answer> defaults = lastAnswers.value(name);
    if (hasLast) {
        for (const Parameter* p : t->parameters()) {
            if (p->type() == Parameter::Point) {
                PromptSession::Answer from;
                from.luid = p->luid();
                from.type = Parameter::Point;
                from.value = last;
                // Its text is made when the prompt or Enter needs it.
                defaults.append(from);
                break;
            }
        }
        started->setLastPoint(last);
    }
    started->setDefaults(defaults);
    if (resolver)
        started->setResolver(resolver);

    PromptSessionImpl::of(started)->observer = this;
    Q_EMIT q->sessionStarted(started);
    // A listener may have cancelled it already.
    if (session == started)
        started->start();
}

bool CommandLineImpl::sessionPromptWanted() const
{
    static const QMetaMethod promptSignal = QMetaMethod::fromSignal(&CommandLine::promptChanged);
    return q->isSignalConnected(promptSignal);
}

void CommandLineImpl::sessionPromptChanged(PromptSession* s, const QString& prompt)
{
    if (session == s)
        Q_EMIT q->promptChanged(prompt);
}

void CommandLineImpl::sessionTriggered(PromptSession* s)
{
    Running* run = runOf(s);
    if (!run)
        return;
    ++run->steps;
    if (auto* command = qobject_cast<TemplateCommand*>(run->command.data())) {
        command->setAnswers(s->answers());
        TemplateCommandImpl::of(command)->finishAsked = false;
        command->step();
        // The command may have gone with its session inside the step.
        if (run == runOf(s) && run->command == command && TemplateCommandImpl::of(command)->finishAsked) {
            TemplateCommandImpl::of(command)->finishAsked = false;
            s->finish();
        }
    }
}

void CommandLineImpl::sessionStepTakenBack(PromptSession* s)
{
    Running* run = runOf(s);
    if (!run)
        return;
    --run->steps;
    if (auto* command = qobject_cast<TemplateCommand*>(run->command.data())) {
        command->setAnswers(s->answers());
        command->stepBack();
    }
}

bool CommandLineImpl::sessionValidates(PromptSession* s, const PromptSession::Answer& answer, QString* error)
{
    Running* run = runOf(s);
    auto* command = run ? qobject_cast<TemplateCommand*>(run->command.data()) : nullptr;
    if (!command)
        return true;
    command->setAnswers(s->answers());
    return command->validate(answer, error);
}

void CommandLineImpl::sessionEnded(PromptSession* s, bool finished)
{
    end(s, finished);
}

void CommandLineImpl::sessionDestroyed(PromptSession* s)
{
    // Deleted by someone else: forget it, and a command still running in
    // it ends without running.
    ended.removeOne(s);
    for (int i = runs.size() - 1; i >= 0; --i) {
        if (runs.at(i).session == s) {
            discard(runs.at(i).command, runs.at(i).ours);
            runs.remove(i);
        }
    }
    session = runs.isEmpty() ? nullptr : runs.last().session;
    sessionName = runs.isEmpty() ? QString() : runs.last().name;
}

void CommandLineImpl::end(PromptSession* over, bool finished)
{
    int index = -1;
    for (int i = 0; i < runs.size(); ++i) {
        if (runs.at(i).session == over)
            index = i;
    }
    if (index < 0)
        return;
    // Commands running inside this one end first.
    while (runs.size() > index + 1) {
        const int before = runs.size();
        runs.last().session->cancel();
        if (runs.size() == before) {
            // Ended without telling (it cannot be cancelled): let it go.
            const Running inner = runs.takeLast();
            discard(inner.command, inner.ours);
            ended.append(inner.session);
        }
    }
    const Running run = runs.takeAt(index);
    const bool nested = index > 0;
    session = runs.isEmpty() ? nullptr : runs.last().session;
    sessionName = runs.isEmpty() ? QString() : runs.last().name;
    ended.append(over);
    if (!nested && over->hasLastPoint()) {
        hasLastPoint = true;
        lastPoint = over->lastPoint();
    }
    const QList<PromptSession::Answer> answers = over->answers();
    if (finished) {
        // The last answer of each parameter is its default: a loop of a
        // thousand answers keeps one.
        QList<PromptSession::Answer> kept;
        QSet<int> luids;
        for (auto answer = answers.crbegin(); answer != answers.crend(); ++answer) {
            if (isKept(*answer) && !luids.contains(answer->luid)) {
                luids.insert(answer->luid);
                kept.prepend(*answer);
            }
        }
        if (kept.isEmpty())
            lastAnswers.remove(run.name);
        else
            lastAnswers.insert(run.name, kept);
        static const QMetaMethod finishedSignal = QMetaMethod::fromSignal(&CommandLine::commandFinished);
        if (q->isSignalConnected(finishedSignal))
            Q_EMIT q->commandFinished(run.name, over->transcript());
    } else {
        Q_EMIT q->message(CommandLine::tr("*Cancel*"));
    }
    Q_EMIT q->previewChanged(QPainterPath());
    // Steps given stand, as a CAD user expects of a line ended by Escape.
    if (finished || run.steps > 0) {
        Q_EMIT q->commandCompleted(run.name, answers);
        post(run, answers);
    } else {
        Q_EMIT q->commandCancelled(run.name);
        discard(run.command, run.ours);
    }
    // A listener may have started the next command already. The prompt,
    // translated, is made only for a listener.
    if (!sessionPromptWanted())
        return;
    if (!session)
        Q_EMIT q->promptChanged(idlePrompt());
    else if (nested && session == runs.last().session)
        Q_EMIT q->promptChanged(session->prompt());
}

void CommandLineImpl::cancelAll()
{
    // Those running now, innermost first; one a listener starts meanwhile
    // is not cancelled.
    QVector<PromptSession*> running;
    for (const Running& run : qAsConst(runs))
        running.prepend(run.session);
    for (PromptSession* s : qAsConst(running)) {
        if (runOf(s))
            s->cancel();
    }
}

void CommandLineImpl::post(const Running& run, const QList<PromptSession::Answer>& answers)
{
    if (!manager || !invoker)
        return;
    if (!run.command) {
        Q_EMIT q->message(CommandLine::tr("No command runs %1").arg(run.name));
        return;
    }
    CommandPipe* target = invoker->commandPipe(pipe);
    auto* posted = new CommandRun(shared, run.command, run.ours, answers, run.undoText);
    target->postCommand(posted);
    invokeLater();
}

void CommandLineImpl::discard(Command* command, bool ours)
{
    if (ours && command && command->deletable())
        delete command;
}

void CommandLineImpl::ran(Command* command, bool ours, const QString& undoText)
{
    auto* templateCommand = qobject_cast<TemplateCommand*>(command);
    if (templateCommand && templateCommand->hasLastPoint()) {
        hasLastPoint = true;
        lastPoint = templateCommand->lastPoint();
        // A command started meanwhile, and not answered yet, goes on from it.
        if (session && session->answers().isEmpty())
            session->setLastPoint(lastPoint);
    }
    if (!ours)
        return;
    if (templateCommand && undoStack && templateCommand->deletable())
        undoStack->push(new UndoEntry(templateCommand, undoText));
    else
        discard(command, ours);
}

void CommandLineImpl::invokeLater()
{
    if (!invokeTimer.timer.isActive())
        invokeTimer.timer.start(0, &invokeTimer);
}

void CommandLineImpl::invokeNow()
{
    if (!invoker)
        return;
    // A command of ours waiting in runOnWorkThread lets queued events
    // through: the invoke waits until it returns.
    if (shared->executing > 0) {
        shared->invokeAfter = true;
        return;
    }
    while (shared->pending > 0 && invoker && invoker->invoke()) {
    }
}

QString CommandLineImpl::shown(const Parameter* parameter, const PromptSession::Answer& answer) const
{
    if (!answer.keyword.isEmpty() || !parameter)
        return answer.text;
    const QString format = parameter->textPropertyString("format");
    const auto number = [this, &format](double value) {
        if (PromptInput::isFloatFormat(format))
            return PromptInput::formattedNumber(format, value);
        QString text = QString::number(value, 'f', displayPrecision);
        if (text.contains(QLatin1Char('.'))) {
            while (text.endsWith(QLatin1Char('0')))
                text.chop(1);
            if (text.endsWith(QLatin1Char('.')))
                text.chop(1);
        }
        if (text == QLatin1String("-0"))
            text = QStringLiteral("0");
        return text;
    };
    if (answer.value.userType() == QMetaType::QPointF) {
        const QPointF point = answer.value.toPointF();
        return number(point.x()) + QLatin1Char(',') + number(point.y());
    }
    if (answer.value.userType() == QMetaType::Double)
        return number(answer.value.toDouble());
    return answer.text;
}

QString CommandLineImpl::undoTextOf(const QString& line) const
{
    if (!followed)
        return QString();
    // The action being triggered, else the one whose script is the line.
    Action* action = ActionPoolImpl::triggeringOf(followed);
    if (!action)
        action = followed->action(line);
    if (!action) {
        // A toggle's line is its script and "On" or "Off".
        for (const QLatin1String state : {QLatin1String("On"), QLatin1String("Off")}) {
            if (line.endsWith(state) && line.size() > state.size()) {
                Action* toggle = followed->action(line.chopped(state.size()));
                if (toggle && toggle->type() == QLatin1String("toggle"))
                    action = toggle;
            }
        }
    }
    if (!action)
        return QString();
    const QString text = action->menuText();
    // The mnemonic's '&' goes: each '&' stands before the character it
    // marks, "&&" for a '&' itself.
    QString plain;
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&') && ++i == text.size())
            break;
        plain += text.at(i);
    }
    return plain;
}

bool CommandLineImpl::walkStack(bool back)
{
    if (!undoStack)
        return false;
    // What runs ends first, and what it did becomes an entry of the stack.
    cancelAll();
    invokeNow();
    if (!undoStack || !(back ? undoStack->canUndo() : undoStack->canRedo()))
        return false;
    if (back)
        undoStack->undo();
    else
        undoStack->redo();
    return true;
}

bool CommandLineImpl::nest(const QString& typed, QString* error)
{
    QString name;
    const Template* t = resolve(typed, &name);
    if (!t)
        return refuse(CommandLine::tr("Unknown command: %1").arg(typed), error);
    if (!mayNest(t))
        return refuse(CommandLine::tr("%1 cannot run inside another command").arg(name), error);
    remember(QLatin1Char('\'') + name);
    begin(t, name, true);
    return true;
}

void CommandLineImpl::reap()
{
    // A session that ended may still be on the stack: its feed or pick
    // emitted the signal whose listener started the next command. Only one
    // several commands back is surely done.
    constexpr int Kept = 4;
    while (ended.size() > Kept) {
        PromptSession* over = ended.takeFirst();
        PromptSessionImpl::of(over)->observer = nullptr;
        delete over;
    }
}

bool CommandLineImpl::refuse(const QString& why, QString* error)
{
    if (error)
        *error = why;
    Q_EMIT q->message(why);
    return false;
}

void CommandLineImpl::remember(const QString& line)
{
    if (historyLimit == 0)
        return;
    history.append(line);
    while (history.size() > historyLimit)
        history.removeFirst();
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
    // For queued connections and signal spies on the signals' types; Qt 5
    // finds them by the names the signals are declared with.
    qRegisterMetaType<PromptSession*>();
    qRegisterMetaType<PromptSession::Answer>("KALDOR::VELT::Cs::PromptSession::Answer");
    qRegisterMetaType<QList<PromptSession::Answer>>("QList<KALDOR::VELT::Cs::PromptSession::Answer>");
    qRegisterMetaType<QPainterPath>("QPainterPath");
}

CommandLine::~CommandLine()
{
    // Silently: nothing is emitted from a command line being destroyed.
    for (const CommandLineImpl::Running& run : qAsConst(d->runs)) {
        PromptSessionImpl::of(run.session)->observer = nullptr;
        delete run.session;
        CommandLineImpl::discard(run.command, run.ours);
    }
    for (PromptSession* over : qAsConst(d->ended)) {
        PromptSessionImpl::of(over)->observer = nullptr;
        delete over;
    }
    if (d->followed)
        disconnect(d->following);
    delete d;
}

bool CommandLine::enter(const QString& line, QString* error)
{
    // The prompt is made only for a listener: a long script needs none.
    static const QMetaMethod enteredSignal = QMetaMethod::fromSignal(&CommandLine::entered);
    const bool shown = isSignalConnected(enteredSignal);
    const QString trimmed = line.trimmed();
    // The history keeps what a session may take: no line over its length.
    const QString fault = PromptInput::screen(trimmed);
    if (d->session) {
        if (shown)
            Q_EMIT entered(prompt(), line);
        // 'name runs a command inside the running one, except where text
        // is asked.
        const Parameter* asked = d->session->parameter();
        if (fault.isEmpty() && trimmed.startsWith(QLatin1Char('\'')) && trimmed.size() > 1 && asked
            && asked->type() != Parameter::String)
            return d->nest(trimmed.mid(1).trimmed(), error);
        if (!trimmed.isEmpty() && fault.isEmpty())
            d->remember(trimmed);
        QString why;
        if (!d->session->feed(line, &why))
            return d->refuse(why, error);
        return true;
    }
    if (trimmed.isEmpty()) {
        QString name;
        const Template* t = d->resolve(d->lastCommand, &name);
        const bool repeats = t && t->inteProperty("last_tpl") != 0;
        if (shown)
            Q_EMIT entered(idlePrompt(), repeats ? name : line);
        if (repeats)
            d->begin(t, name);
        return true;
    }
    if (shown)
        Q_EMIT entered(idlePrompt(), line);
    // A name is screened as answers are: "Unknown command: NAME" must not
    // carry a control character to the terminal that shows it.
    if (!fault.isEmpty())
        return d->refuse(fault, error);
    // Idle, 'name is the name.
    const QString typed = trimmed.startsWith(QLatin1Char('\'')) ? trimmed.mid(1).trimmed() : trimmed;
    QString name;
    const Template* t = d->resolve(typed, &name);
    d->remember(t && name != trimmed ? name : trimmed);
    if (!t)
        return d->refuse(CommandLine::tr("Unknown command: %1").arg(typed), error);
    d->begin(t, name);
    return true;
}

bool CommandLine::start(const QString& name, QString* error)
{
    const QString fault = PromptInput::screen(name.trimmed());
    if (!fault.isEmpty())
        return d->refuse(fault, error);
    QString resolved;
    const Template* t = d->resolve(name.trimmed(), &resolved);
    if (!t)
        return d->refuse(CommandLine::tr("Unknown command: %1").arg(name.trimmed()), error);
    d->cancelAll();
    Q_EMIT entered(idlePrompt(), resolved);
    d->remember(resolved);
    d->begin(t, resolved);
    return true;
}

bool CommandLine::pick(const QPointF& point, QString* error)
{
    if (!d->session)
        return d->refuse(CommandLine::tr("No command asks for a point"), error);
    PromptSession* session = d->session;
    const Parameter* asked = session->parameter();
    const Parameter::Type type = asked ? asked->type() : Parameter::Null;
    const bool engine = type == Parameter::Point || type == Parameter::Distance || type == Parameter::Angle;
    if (asked && !engine && d->picker) {
        // The host turns the click into an answer (an entity under it).
        PromptSession::Answer picked;
        QString why;
        if (!d->picker(*asked, point, &picked, &why))
            return d->refuse(why.isEmpty() ? CommandLine::tr("Nothing to pick here") : why, error);
        return answer(picked.value, picked.text, error);
    }
    const QString prompt = session->prompt();
    PromptSession::Answer picked;
    QString why;
    if (!session->pickAnswer(point, &picked, &why) || !session->pick(point, &why))
        return d->refuse(why, error);
    Q_EMIT entered(prompt, d->shown(asked, picked));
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
    return d->session ? d->session->prompt() : idlePrompt();
}

TemplatePool* CommandLine::pool() const
{
    return d->pool;
}

QStringList CommandLine::history() const
{
    return d->history;
}

void CommandLine::setHistoryLimit(int limit)
{
    d->historyLimit = std::max(limit, 0);
    while (d->history.size() > d->historyLimit)
        d->history.removeFirst();
}

int CommandLine::historyLimit() const
{
    return d->historyLimit;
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

QStringList CommandLine::completions(const QString& prefix) const
{
    QStringList names = d->pool ? d->pool->names() : QStringList();
    const QSet<QString> templates(names.cbegin(), names.cend());
    // A name in the user's language completes as well as the written one,
    // unless it starts another template: a template's own name wins.
    QSet<QString> known = templates;
    for (const QString& name : templates) {
        const QString translation = commandTranslation(name);
        if (!translation.isEmpty() && !known.contains(translation) && !templates.contains(translation.toLower())) {
            known.insert(translation);
            names.append(translation);
        }
    }
    for (auto it = d->aliases.cbegin(); it != d->aliases.cend(); ++it) {
        if (!templates.contains(it.key()))
            names.append(it.key());
    }
    QStringList matches;
    for (const QString& name : qAsConst(names)) {
        if (name.startsWith(prefix, Qt::CaseInsensitive))
            matches.append(name);
    }
    std::sort(matches.begin(), matches.end(), [](const QString& a, const QString& b) {
        const int folded = QString::compare(a, b, Qt::CaseInsensitive);
        return folded != 0 ? folded < 0 : a < b;
    });
    return matches;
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
            const bool taken = enter(*text, &fault->message);
            // Each command runs before the next line is read: its last point
            // is where the next one goes on.
            d->invokeNow();
            return taken;
        },
        &fault);
    // A script leaves no command half done, whatever stopped it.
    if (fault.kind == FileError::ContentError) {
        d->cancelAll();
        d->invokeNow();
    }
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

bool CommandLine::loadAliases(const QString& path, QList<FileError>* errors)
{
    QList<FileError> faults;
    FileError first;
    QHash<QString, QString> read;
    const bool ok = AliasFile::read(path, &read, &first, &faults);
    if (errors)
        *errors = faults;
    if (ok)
        setAliases(read);
    return ok;
}

bool CommandLine::saveAliases(const QString& path, FileError* error) const
{
    return AliasFile::write(path, d->aliases, error);
}

bool CommandLine::answer(const QVariant& value, const QString& text, QString* error)
{
    if (!d->session)
        return d->refuse(CommandLine::tr("No command asks for an answer"), error);
    PromptSession* session = d->session;
    const Parameter* asked = session->parameter();
    const QString prompt = session->prompt();
    const int before = session->answers().size();
    QString why;
    if (!session->answer(value, text, &why))
        return d->refuse(why, error);
    if (!text.isEmpty()) {
        Q_EMIT entered(prompt, text);
    } else {
        const QList<PromptSession::Answer> answers = session->answers();
        PromptSession::Answer given;
        given.value = value;
        given.text = answers.size() > before ? answers.last().text : QString();
        Q_EMIT entered(prompt, d->shown(asked, given));
    }
    return true;
}

void CommandLine::setPicker(Picker picker)
{
    d->picker = std::move(picker);
}

void CommandLine::setResolver(PromptSession::Resolver resolver)
{
    d->resolver = std::move(resolver);
}

void CommandLine::setCursor(const QPointF& point)
{
    PromptSession* session = d->session;
    if (!session || !session->parameter()) {
        Q_EMIT previewChanged(QPainterPath());
        return;
    }
    session->setCursor(point);
    const Parameter* asked = session->parameter();
    PromptSession::Answer tentative;
    // Its text is not needed: the command draws from the value.
    const bool picked = PromptSessionImpl::of(session)->pickAnswer(point, &tentative, nullptr, false);
    if (!picked) {
        tentative.luid = asked->luid();
        tentative.type = asked->type();
    }
    QPainterPath path;
    const QList<PromptSession::Answer> answers = session->answers();
    const CommandLineImpl::Running& run = d->runs.last();
    if (auto* command = qobject_cast<TemplateCommand*>(run.command.data())) {
        command->setAnswers(answers);
        path = command->preview(tentative);
    }
    if (path.isEmpty() && picked) {
        // The rubber band, from a point given in this session only.
        for (const PromptSession::Answer& answer : answers) {
            if (answer.type == Parameter::Point && answer.keyword.isEmpty()) {
                path.moveTo(session->lastPoint());
                path.lineTo(point);
                break;
            }
        }
    }
    Q_EMIT previewChanged(path);
}

bool CommandLine::issue(const QString& line, QString* error)
{
    static const QMetaMethod enteredSignal = QMetaMethod::fromSignal(&CommandLine::entered);
    if (isSignalConnected(enteredSignal))
        Q_EMIT entered(idlePrompt(), line);
    // Screened as a typed name is: no control character reaches a message.
    const QString fault = PromptInput::screen(line);
    if (!fault.isEmpty())
        return d->refuse(fault, error);
    // The words, split at spaces by hand: an action's line is short, and
    // issued as often as a button is pressed.
    QVarLengthArray<QStringView, 8> words;
    const QStringView text(line);
    for (int i = 0; i < text.size();) {
        while (i < text.size() && text.at(i).isSpace())
            ++i;
        const int start = i;
        while (i < text.size() && !text.at(i).isSpace())
            ++i;
        if (i > start)
            words.append(text.mid(start, i - start));
    }
    if (words.isEmpty())
        return true;
    const QStringView first = words.first();
    const QString typed = (first.startsWith(QLatin1Char('\'')) ? first.mid(1) : first).toString();
    QString name;
    const Template* t = d->resolve(typed, &name);
    if (!t) {
        // No template: a plain command, run at once.
        Command* command = d->manager && d->invoker ? d->manager->command(typed) : nullptr;
        if (!command)
            return d->refuse(CommandLine::tr("Unknown command: %1").arg(typed), error);
        const bool ours = !CommandManagerImpl::registered(d->manager, typed);
        d->remember(typed);
        if (!d->invoker->commandPipe(d->pipe)->sendCommand(command))
            CommandLineImpl::discard(command, ours);
        return true;
    }
    const QString undoText = d->undoTextOf(line.trimmed());
    d->remember(name);
    if (d->session && CommandLineImpl::mayNest(t)) {
        d->begin(t, name, true, undoText);
    } else {
        d->cancelAll();
        d->begin(t, name, false, undoText);
    }
    PromptSession* started = d->session;
    for (int i = 1; i < words.size() && started && d->session == started; ++i) {
        QString why;
        if (!started->feed(words.at(i).toString(), &why))
            return d->refuse(why, error);
    }
    return true;
}

void CommandLine::follow(ActionPool* pool)
{
    if (d->followed)
        disconnect(d->following);
    d->followed = pool;
    if (pool)
        d->following = connect(pool, &ActionPool::commandIssued, this, [this](const QString& line) { issue(line); });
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
    if (invoker && invoker != d->invoker) {
        // Its pipes destroy none of the commands left in them: the runs of
        // ours go with it, each deleting its command as a dropped run does,
        // also when this command line is gone by then.
        const std::shared_ptr<RunShared> shared = d->shared;
        QObject::connect(invoker, &QObject::destroyed, invoker, [shared] {
            const QList<CommandRun*> left = shared->posted;
            qDeleteAll(left);
        });
    }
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
    return d->walkStack(true);
}

bool CommandLine::redo()
{
    return d->walkStack(false);
}

Command* CommandLine::command() const
{
    return d->runs.isEmpty() ? nullptr : d->runs.last().command.data();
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
