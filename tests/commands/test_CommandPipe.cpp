#include "Recorders.h"
#include "QtPrinters.h"

#include <Cs/CommandPipe.h>
#include <Cs/EscaperPipe.h>

#include <VELT/Base.h>

#include <QPointer>

#include <gtest/gtest.h>

using Cs::CommandPipe;
namespace General = KALDOR::VELT::Ap::General;

namespace {

constexpr int PipeId = 7;

class CommandPipeTest : public ::testing::Test
{
protected:
    CommandPipeTest()
    {
        General::setJournalEnabled(true);
        General::clearJournal();
    }
    ~CommandPipeTest() override
    {
        General::setJournalEnabled(false);
        // Whatever the pipe neither destroyed nor should have is the test's.
        for (const QPointer<Cs::Command>& command : qAsConst(made))
            delete command.data();
    }

    LoggedCommand* make(const char* name, bool deletable = false, bool invokable = true)
    {
        auto* command = new LoggedCommand(QString::fromUtf8(name), &log, deletable, invokable);
        made.append(command);
        return command;
    }
    LoggedCommand* post(const char* name, bool deletable = false, bool invokable = true)
    {
        LoggedCommand* command = make(name, deletable, invokable);
        EXPECT_TRUE(pipe.postCommand(command));
        return command;
    }
    QString top()
    {
        QString name = QStringLiteral("<empty>");
        pipe.topCommand(name);
        return name;
    }

    QStringList log;
    QList<QPointer<Cs::Command>> made;
    CommandPipe pipe{PipeId};
};

struct AnswerCase
{
    const char* name;
    int answer;
    bool result;
    bool ran;
    bool leaves; // the command is out of the pipe afterwards
};

} // namespace

TEST_F(CommandPipeTest, EmptyPipeAsksNobodyAndKeepsName)
{
    ScriptedEscaper escaper(Cs::Escaper::Run, &log);
    EXPECT_FALSE(pipe.process(&escaper));
    EXPECT_FALSE(pipe.process(nullptr));
    QString name = QStringLiteral("unchanged");
    EXPECT_FALSE(pipe.topCommand(name));
    EXPECT_FALSE(pipe.popCommand(name));
    EXPECT_EQ(name, QStringLiteral("unchanged"));
    EXPECT_TRUE(log.isEmpty());
    EXPECT_FALSE(pipe.postCommand(nullptr));
}

TEST_F(CommandPipeTest, NullEscaperRunsPostedCommandsInOrder)
{
    post("a");
    post("b", true);
    EXPECT_EQ(top(), QStringLiteral("a"));
    EXPECT_TRUE(pipe.process(nullptr));
    EXPECT_TRUE(pipe.process(nullptr));
    EXPECT_FALSE(pipe.process(nullptr));
    EXPECT_EQ(log, (QStringList{QStringLiteral("run a"), QStringLiteral("run b"), QStringLiteral("delete b")}));
}

TEST_F(CommandPipeTest, AnswersForPostedCommand)
{
    const AnswerCase cases[] = {
        {"drop", 0, false, false, true},
        {"run", 1, true, true, true},
        {"hold", 2, false, false, false},
        {"other", 5, false, false, false},
    };
    for (const AnswerCase& c : cases) {
        for (const bool deletable : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.name << (deletable ? " deletable" : " kept"));
            CommandPipe local(PipeId);
            log.clear();
            ScriptedEscaper escaper(c.answer, &log);
            LoggedCommand* a = make("a", deletable);
            LoggedCommand* b = make("b");
            local.postCommand(a);
            local.postCommand(b);

            EXPECT_EQ(local.process(&escaper), c.result);
            EXPECT_EQ(log.contains(QStringLiteral("run a")), c.ran);
            EXPECT_EQ(log.count(QStringLiteral("delete a")), c.leaves && deletable ? 1 : 0);
            EXPECT_FALSE(log.contains(QStringLiteral("run b")));
            QString name;
            ASSERT_TRUE(local.topCommand(name));
            EXPECT_EQ(name, c.leaves ? QStringLiteral("b") : QStringLiteral("a"));

            // Held or refused, the command is asked about again first.
            if (!c.leaves) {
                log.clear();
                EXPECT_FALSE(local.process(&escaper));
                EXPECT_EQ(log, QStringList{QStringLiteral("ask 7 a")});
            }
        }
    }
}

TEST_F(CommandPipeTest, AnswersForHeldCommand)
{
    const AnswerCase cases[] = {
        {"drop", 0, false, false, true},
        {"run", 1, true, true, true},
        {"hold again", 2, false, false, false},
        {"other", 5, false, false, false},
    };
    for (const AnswerCase& c : cases) {
        for (const bool deletable : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.name << (deletable ? " deletable" : " kept"));
            CommandPipe local(PipeId);
            ScriptedEscaper escaper(Cs::Escaper::Hold, &log);
            local.postCommand(make("a", deletable));
            local.postCommand(make("b"));
            ASSERT_FALSE(local.process(&escaper));
            log.clear();
            General::clearJournal();

            escaper.answer = c.answer;
            EXPECT_EQ(local.process(&escaper), c.result);
            ASSERT_FALSE(log.isEmpty());
            EXPECT_EQ(log.first(), QStringLiteral("ask 7 a")) << "a posted command went before a held one";
            EXPECT_EQ(log.contains(QStringLiteral("run a")), c.ran);
            EXPECT_EQ(log.count(QStringLiteral("delete a")), c.leaves && deletable ? 1 : 0);
            EXPECT_TRUE(General::journal().empty()) << "a held command ran inside the host bracket";
            QString name;
            ASSERT_TRUE(local.topCommand(name));
            EXPECT_EQ(name, c.leaves ? QStringLiteral("b") : QStringLiteral("a"));
        }
    }
}

TEST_F(CommandPipeTest, HeldCommandThatMayNotRunStillCountsAsTaken)
{
    ScriptedEscaper escaper(Cs::Escaper::Hold, &log);
    post("locked", true, false);
    ASSERT_FALSE(pipe.process(&escaper));
    escaper.answer = Cs::Escaper::Run;
    EXPECT_TRUE(pipe.process(&escaper));
    EXPECT_FALSE(log.contains(QStringLiteral("run locked")));
    EXPECT_EQ(log.count(QStringLiteral("delete locked")), 1);
    EXPECT_EQ(top(), QStringLiteral("<empty>"));
}

namespace {
QByteArray taggedLabel(const QString& text)
{
    return "host:" + text.toUtf8();
}
} // namespace

TEST_F(CommandPipeTest, PostedCommandRunsInsideHostBracket)
{
    using KALDOR::VELT::Ap::Base;
    Base::instance()->setFunction(241, reinterpret_cast<void*>(&taggedLabel));
    LoggedCommand* command = post("fillet", true);
    std::vector<std::string> journalWhileRunning;
    std::vector<int> labelsWhileRunning;
    command->onExecute = [&] {
        journalWhileRunning = General::journal();
        labelsWhileRunning = General::labels();
    };

    EXPECT_TRUE(pipe.process(nullptr));
    Base::instance()->setFunction(241, nullptr);

    const std::vector<std::string> opening{"attachName host:fillet", "attachLabel 0", "flush 0 host:fillet",
                                           "exec host:fillet"};
    EXPECT_EQ(journalWhileRunning, opening);
    EXPECT_EQ(labelsWhileRunning, std::vector<int>{0});
    std::vector<std::string> whole = opening;
    whole.insert(whole.end(), {"~flush host:fillet", "detachLabel 0", "detachName host:fillet"});
    EXPECT_EQ(General::journal(), whole);
    EXPECT_EQ(log, (QStringList{QStringLiteral("run fillet"), QStringLiteral("delete fillet")}));
}

TEST_F(CommandPipeTest, HostReportedErrorFailsTheRunButRemovesTheCommand)
{
    LoggedCommand* failing = post("export", true);
    failing->onExecute = [] { VxEs::ErrorFlush::report("disk full"); };
    post("next");

    EXPECT_FALSE(pipe.process(nullptr));
    EXPECT_TRUE(log.contains(QStringLiteral("run export")));
    EXPECT_EQ(log.count(QStringLiteral("delete export")), 1);
    EXPECT_EQ(top(), QStringLiteral("next"));
    EXPECT_TRUE(General::names().empty());
    EXPECT_TRUE(General::labels().empty());
    EXPECT_TRUE(pipe.process(nullptr));
}

TEST_F(CommandPipeTest, RunningCommandMayPostIntoItsPipe)
{
    LoggedCommand* first = post("first");
    first->onExecute = [this] { pipe.postCommand(make("follow")); };
    EXPECT_TRUE(pipe.process(nullptr));
    EXPECT_EQ(top(), QStringLiteral("follow"));
}

TEST_F(CommandPipeTest, PopTakesHeldFirstAndDoesNotRun)
{
    ScriptedEscaper escaper(Cs::Escaper::Hold, &log);
    post("held", true);
    ASSERT_FALSE(pipe.process(&escaper));
    post("posted");

    QString name;
    EXPECT_TRUE(pipe.popCommand(name));
    EXPECT_EQ(name, QStringLiteral("held"));
    EXPECT_TRUE(pipe.popCommand(name));
    EXPECT_EQ(name, QStringLiteral("posted"));
    EXPECT_FALSE(pipe.popCommand(name));
    EXPECT_EQ(log, (QStringList{QStringLiteral("ask 7 held"), QStringLiteral("delete held")}));
}

TEST_F(CommandPipeTest, SendRunsAtOnceOnlyWhenInvokable)
{
    EXPECT_FALSE(pipe.sendCommand(nullptr));

    LoggedCommand* locked = make("locked", true, false);
    EXPECT_FALSE(pipe.sendCommand(locked));
    EXPECT_TRUE(log.isEmpty()) << "a refused command was run or destroyed";

    post("queued");
    EXPECT_TRUE(pipe.sendCommand(make("now", true)));
    EXPECT_EQ(log, (QStringList{QStringLiteral("run now"), QStringLiteral("delete now")}));
    EXPECT_EQ(top(), QStringLiteral("queued"));
    EXPECT_TRUE(General::journal().empty());
}

namespace {
// May run only the first time it is asked, like a command whose permission is
// used up by the check: a pipe that asks twice before running skips it.
class OneShotCommand : public LoggedCommand
{
public:
    using LoggedCommand::LoggedCommand;
    bool invokable() const override { return ++asked == 1; }
    mutable int asked = 0;
};
} // namespace

TEST_F(CommandPipeTest, InvokableIsAskedOnceJustBeforeTheRun)
{
    struct Way
    {
        const char* name;
        std::function<bool(CommandPipe&, Cs::Command*)> run;
    };
    const Way ways[] = {
        {"send", [](CommandPipe& p, Cs::Command* c) { return p.sendCommand(c); }},
        {"posted", [](CommandPipe& p, Cs::Command* c) { return p.postCommand(c) && p.process(nullptr); }},
        {"held",
         [](CommandPipe& p, Cs::Command* c) {
             QStringList asks;
             ScriptedEscaper escaper(Cs::Escaper::Hold, &asks);
             p.postCommand(c);
             p.process(&escaper);
             escaper.answer = Cs::Escaper::Run;
             return p.process(&escaper);
         }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        CommandPipe local(PipeId);
        log.clear();
        const QString name = QString::fromUtf8(way.name);
        auto* command = new OneShotCommand(name, &log, true);
        made.append(command);
        EXPECT_TRUE(way.run(local, command));
        EXPECT_EQ(log, (QStringList{QStringLiteral("run ") + name, QStringLiteral("delete ") + name}));
    }
}

TEST_F(CommandPipeTest, DestroyingThePipeDestroysNoQueuedCommand)
{
    {
        CommandPipe local(1);
        local.postCommand(make("left", true));
    }
    EXPECT_TRUE(log.isEmpty());
}

TEST(EscaperPipe, TopIsTheLastPosted)
{
    QStringList log;
    Cs::EscaperPipe pipe;
    EXPECT_EQ(pipe.escaper(), nullptr);
    EXPECT_FALSE(pipe.postEscaper(nullptr));
    ScriptedEscaper first(1, &log);
    ScriptedEscaper second(1, &log);
    EXPECT_TRUE(pipe.postEscaper(&first));
    EXPECT_TRUE(pipe.postEscaper(&second));
    EXPECT_EQ(pipe.escaper(), &second);
}
