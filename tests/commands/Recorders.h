#pragma once

// Commands and escapers that write what happens to them into a shared log.

#include <Cs/Command.h>
#include <Cs/Escaper.h>

#include <QStringList>

#include <functional>

namespace Cs = KALDOR::VELT::Cs;

// "run x" when x executes, "delete x" when it is destroyed.
class LoggedCommand : public Cs::Command
{
public:
    LoggedCommand(const QString& name, QStringList* log, bool deletable = false, bool invokable = true)
        : Cs::Command(name), m_log(log), m_deletable(deletable), m_invokable(invokable)
    {
    }
    ~LoggedCommand() override { m_log->append(QStringLiteral("delete ") + objectName()); }

    bool invokable() const override { return m_invokable; }
    bool deletable() const override { return m_deletable; }
    void execute() override
    {
        m_log->append(QStringLiteral("run ") + objectName());
        if (onExecute)
            onExecute();
    }

    std::function<void()> onExecute;

private:
    QStringList* m_log;
    bool m_deletable;
    bool m_invokable;
};

// Gives `answer` (which a test may change) and logs "ask <pipe> <name>".
class ScriptedEscaper : public Cs::Escaper
{
public:
    ScriptedEscaper(int answer, QStringList* log) : answer(answer), m_log(log) {}

    int escape(int pipeId, Cs::Command* command) override
    {
        m_log->append(QStringLiteral("ask %1 %2").arg(pipeId).arg(command->objectName()));
        return answer;
    }

    int answer;

private:
    QStringList* m_log;
};
