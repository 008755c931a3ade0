#include "commandline/CommandLineImpl.h"

#include <Cs/FileError.h>
#include <Cs/Template.h>
#include <Cs/TemplatePool.h>

#include "FileReading.h"
#include "commandline/AliasFile.h"
#include "commandline/PromptInput.h"
#include "commandline/TextFile.h"

#include <QCoreApplication>
#include <QMetaMethod>
#include <QSet>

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
        // The last answer of each parameter is its default: a loop of a
        // thousand answers keeps one.
        QList<PromptSession::Answer> kept;
        QSet<int> luids;
        const QList<PromptSession::Answer> answers = over->answers();
        for (auto answer = answers.crbegin(); answer != answers.crend(); ++answer) {
            if (isKept(*answer) && !luids.contains(answer->luid)) {
                luids.insert(answer->luid);
                kept.prepend(*answer);
            }
        }
        lastAnswers.insert(name, kept);
        static const QMetaMethod finishedSignal = QMetaMethod::fromSignal(&CommandLine::commandFinished);
        if (q->isSignalConnected(finishedSignal))
            Q_EMIT q->commandFinished(name, over->transcript());
    } else {
        Q_EMIT q->message(CommandLine::tr("*Cancel*"));
    }
    // A listener may have started the next command already.
    if (!session)
        Q_EMIT q->promptChanged(idlePrompt());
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
    // The history keeps what a session may take: no line over its length.
    const QString fault = PromptInput::screen(trimmed);
    if (d->session) {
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
        if (t && t->inteProperty("last_tpl") != 0)
            d->begin(t, name);
        return true;
    }
    // A name is screened as answers are: "Unknown command: NAME" must not
    // carry a control character to the terminal that shows it.
    if (!fault.isEmpty())
        return d->refuse(fault, error);
    QString name;
    const Template* t = d->resolve(trimmed, &name);
    d->remember(t && name != trimmed ? name : trimmed);
    if (!t)
        return d->refuse(CommandLine::tr("Unknown command: %1").arg(trimmed), error);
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
    if (d->session)
        d->session->cancel();
    Q_EMIT entered(idlePrompt(), resolved);
    d->remember(resolved);
    d->begin(t, resolved);
    return true;
}

bool CommandLine::pick(const QPointF& point, QString* error)
{
    if (!d->session)
        return d->refuse(CommandLine::tr("No command asks for a point"), error);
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

} // namespace KALDOR::VELT::Cs
