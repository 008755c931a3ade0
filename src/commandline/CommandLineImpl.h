#pragma once

#include <Cs/CommandInvoker.h>
#include <Cs/CommandLine.h>
#include <Cs/CommandManager.h>
#include <Cs/PromptSession.h>

#include "Impl.h"

#include <QHash>
#include <QPointF>
#include <QPointer>
#include <QUndoStack>

namespace KALDOR::VELT::Cs {

class Template;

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
    // Starts the session of `t`, named `name`.
    void begin(const Template* t, const QString& name);
    // What the session's end leaves behind: the last point, the defaults
    // of a finished one; then idle again.
    void end(bool finished);
    // Deletes the sessions that ended long enough ago.
    void reap();
    bool refuse(const QString& why, QString* error);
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
    QHash<QString, QString> aliases;
    // Alias key (case folded) to command.
    QHash<QString, QString> aliasCommands;
    QStringList aliasFaults;
    CommandLine::Picker picker;
    QPointer<CommandManager> manager;
    QPointer<CommandInvoker> invoker;
    int pipe = 0;
    QPointer<QUndoStack> undoStack;
    int displayPrecision = 4;
};

} // namespace KALDOR::VELT::Cs
