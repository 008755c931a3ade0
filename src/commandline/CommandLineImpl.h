#pragma once

#include <Cs/CommandLine.h>
#include <Cs/PromptSession.h>

#include "Impl.h"

#include <QHash>
#include <QPointF>
#include <QPointer>

namespace KALDOR::VELT::Cs {

class Template;

// The translation of the command name `name` in the user's language (the
// context "commands"), or empty when it has none.
QString commandTranslation(const QString& name);

class CommandLineImpl : public Impl<CommandLine>
{
public:
    CommandLineImpl(CommandLine* owner, TemplatePool* templatePool)
        : q(owner)
        , pool(templatePool)
    {
    }

    // The template a typed or given name stands for, or null; `name` gets
    // its name.
    const Template* resolve(const QString& typed, QString* name) const;
    // The template whose translated name (context "commands") is `typed`,
    // exactly or else in another case; empty when none.
    QString translatedCommand(const QString& typed) const;
    // Starts the session of `t`, named `name`.
    void begin(const Template* t, const QString& name);
    // What the session's end leaves behind: the last point, the defaults
    // of a finished one; then idle again.
    void end(bool finished);
    // Deletes the sessions that ended long enough ago.
    void reap();
    bool refuse(const QString& why, QString* error);
    // Appends `line` to the history, dropping the oldest beyond the limit.
    void remember(const QString& line);
    void recomputeAliasKeys();

    CommandLine* q;
    TemplatePool* pool;
    PromptSession* session = nullptr;
    QString sessionName;
    // Ended sessions wait here, oldest first: they may still be emitting.
    QList<QPointer<PromptSession>> ended;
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
};

} // namespace KALDOR::VELT::Cs
