// Commands run from their templates: the command line makes them, steps
// them after each trigger, runs them through the invoker once their session
// ends, and hands them to the undo stack.

#include <Cs/Action.h>
#include <Cs/ActionPool.h>
#include <Cs/CommandFactory.h>
#include <Cs/CommandInvoker.h>
#include <Cs/CommandManager.h>
#include <Cs/CommandPipe.h>
#include <Cs/Escaper.h>
#include <Cs/FileError.h>
#include <Cs/EscaperPipe.h>
#include <Cs/Parameter.h>
#include <Cs/Template.h>
#include <Cs/TemplateCommand.h>

#include "CommandLineFixture.h"

#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QUndoStack>

#include <functional>

using namespace KALDOR::VELT::Cs;

namespace {

using Answer = PromptSession::Answer;

// Builds by hand the answer a session would record. The text is the keyword when there is one,
// otherwise the value's string form, such as "2.5" for 2.5.
Answer answerOf(int luid, Parameter::Type type, const QVariant& value, const QString& keyword = QString())
{
    Answer answer;
    answer.luid = luid;
    answer.type = type;
    answer.value = value;
    answer.keyword = keyword;
    answer.text = keyword.isEmpty() ? value.toString() : keyword;
    return answer;
}

// Counts destructions, so that "deleted exactly once" can be told.
int& destructions()
{
    // One counter serves both command classes and lives as long as the process, so tests set it
    // back to 0 before they compare it.
    static int count = 0;
    return count;
}

// A command that writes what is done to it into a log. A line closed by
// Close ends at its start; Close needs two segments first; a box previews
// the rectangle from the origin to the tentative corner.
class Recording : public TemplateCommand
{
public:
    // The log belongs to the test and is only borrowed here; it has to outlive each call that
    // writes to it.
    Recording(const QString& name, QStringList* events) : TemplateCommand(name), log(events) {}
    ~Recording() override { ++destructions(); }

    bool validate(const Answer& answer, QString* error) const override
    {
        // Runs before the answer is recorded, so points(2) holds the next points accepted so far.
        // The start is parameter 1 and does not count: after 0,0 and 10,0 there is one segment and
        // Close is refused, after 10,10 there are two and it passes.
        if (answer.keyword == QLatin1String("Close") && points(2).size() < 2) {
            *error = QStringLiteral("Close needs two segments");
            return false;
        }
        return true;
    }
    void step() override
    {
        // The answer that triggered the step is already recorded when step() is called, so it is
        // the last one.
        log->append(QStringLiteral("step ") + answers().last().text);
        // With 0 the session is left alone. With 2 it ends itself from inside the step that brings
        // the second next point.
        if (finishAt > 0 && points(2).size() == finishAt)
            finishSession();
    }
    void stepBack() override { log->append(QStringLiteral("stepBack")); }
    void execute() override
    {
        QStringList texts;
        for (const Answer& answer : answers())
            texts.append(answer.text);
        log->append(QStringLiteral("execute ") + objectName() + QLatin1Char(' ') + texts.join(QLatin1Char('|')));
        // Moves the point that relative input counts from. After a closed line from 0,0, "@5,5"
        // therefore means 5,5 and not an offset from the last corner.
        if (keyword(2) == QLatin1String("Close"))
            setLastPoint(point(1));
        // Called after the entry is logged, so whatever the hook causes shows up later in the log
        // than this run.
        if (onExecute)
            onExecute();
    }
    QPainterPath preview(const Answer& tentative) const override
    {
        QPainterPath path;
        // A tentative answer may hold something other than a point, and the other commands draw
        // nothing. An empty path leaves the command line free to show its own rubber band.
        if (objectName() == QLatin1String("CmdBox") && tentative.value.userType() == QMetaType::QPointF)
            path.addRect(QRectF(QPointF(0, 0), tentative.value.toPointF()));
        return path;
    }
    void undo() override { log->append(QStringLiteral("undo ") + objectName()); }
    void redo() override { log->append(QStringLiteral("redo ") + objectName()); }

    QStringList* log;
    // Lets one test act from inside a run; empty by default.
    std::function<void()> onExecute;
    int finishAt = 0; // ends its session after that many next points
};

// Derives from Command directly, so it has no answers, steps or undo; it stands for commands that
// run without prompting.
class PlainCommand : public Command
{
public:
    PlainCommand(const QString& name, QStringList* events) : Command(name), log(events) {}
    ~PlainCommand() override { ++destructions(); }
    // Hands the object over to whoever runs it. The test of issued lines counts one destruction
    // right after such a run.
    bool deletable() const override { return true; }
    void execute() override { log->append(QStringLiteral("plain ") + objectName()); }
    QStringList* log;
};

// Makes a Recording for the test templates' commands but "note", plain
// commands for "gridOn" and "gridOff", nothing else; remembers the names
// asked and the last command made.
class Factory : public CommandFactory
{
public:
    explicit Factory(QStringList* events) : log(events) {}
    Command* createCommand(const QString& name) override
    {
        // Noted before the name is judged, so refused names are listed too, and an empty list
        // proves that the factory was not consulted.
        asked.append(name);
        if (name.startsWith(QLatin1String("grid")))
            return new PlainCommand(name, log);
        static const QStringList made = {QStringLiteral("line"), QStringLiteral("circle"), QStringLiteral("zoom"),
                                         QStringLiteral("CmdBox"), QStringLiteral("pt"), QStringLiteral("erase"),
                                         QStringLiteral("offset")};
        // A null result is a valid answer: the template then prompts without a command behind it,
        // as "note" does.
        if (!made.contains(name))
            return nullptr;
        last = new Recording(name, log);
        return last;
    }
    QStringList* log;
    QStringList asked;
    // A QPointer turns null when its object is deleted, so tests can ask whether a command is gone
    // without touching freed memory.
    QPointer<Recording> last;
};

// An escaper is asked before a queued run. Tests change the answer between commands to let a run
// through, hold it back or drop it.
class Judge : public Escaper
{
public:
    int escape(int, Command*) override
    {
        ++asked;
        return answer;
    }
    int answer = Run;
    int asked = 0;
};

// Wires a command line to a manager, an invoker and an undo stack. Entering lines only queues a
// run, so a test calls settle() before it looks for executed commands or undo entries.
class TemplateCommandTest : public CommandLineFixture
{
protected:
    TemplateCommandTest()
    {
        // Commands destroyed by an earlier test must not count in this one.
        destructions() = 0;
        manager.attachCommandFactory(&factory);
        commandLine.setCommandManager(&manager);
        commandLine.setInvoker(&invoker);
        commandLine.setUndoStack(&stack);
    }

    // Lets the queued invokes run.
    static void settle() { QCoreApplication::processEvents(); }

    // Members are destroyed in reverse order: the undo stack and the commands it owns go first,
    // the log they write to goes last.
    QStringList log;
    Factory factory{&log};
    CommandManager manager;
    CommandInvoker invoker;
    QUndoStack stack;
};

} // namespace

TEST(TemplateCommand, ReadsTheLastAnswerOfEachKind)
{
    QStringList log;
    Recording command(QStringLiteral("line"), &log);
    EXPECT_FALSE(command.has(1));
    EXPECT_TRUE(command.value(1).isNull());
    // Parameter 2 is answered three times, by two points and then a keyword, to set the readers of
    // the last answer apart from points(), which collects them all.
    command.setAnswers({answerOf(1, Parameter::Point, QPointF(1, 2)), answerOf(2, Parameter::Point, QPointF(3, 4)),
                        answerOf(3, Parameter::Distance, 2.5), answerOf(2, Parameter::Point, QPointF(5, 6)),
                        answerOf(2, Parameter::Point, QStringLiteral("Close"), QStringLiteral("Close"))});
    EXPECT_TRUE(command.has(2));
    EXPECT_EQ(command.point(1), QPointF(1, 2));
    EXPECT_EQ(command.number(3), 2.5);
    // The keyword answer to the same parameter is left out, although it is stored with type Point:
    // the value decides.
    EXPECT_EQ(command.points(2), (QList<QPointF>{QPointF(3, 4), QPointF(5, 6)}));
    // The last answer to 2 is a keyword: no point, no number, its keyword.
    EXPECT_EQ(command.point(2), QPointF());
    EXPECT_EQ(command.number(2), 0);
    EXPECT_EQ(command.keyword(2), QStringLiteral("Close"));
    EXPECT_EQ(command.text(2), QStringLiteral("Close"));
    EXPECT_TRUE(command.keyword(1).isEmpty());
    EXPECT_EQ(command.number(1), 0) << "a point is no number";
    EXPECT_EQ(command.answers().size(), 5);
    EXPECT_TRUE(command.deletable()) << "a command made per run is the command line's to delete";
}

TEST_F(TemplateCommandTest, IsMadeByFunctionElseByTemplateName)
{
    enterAll({QStringLiteral("box")});
    // Ends the box session; otherwise "pt" would be taken as an answer to its prompt and no second
    // command would be made.
    commandLine.cancel();
    enterAll({QStringLiteral("pt")});
    // Typing box asks for CmdBox, the function its template names; pt has no function, so the
    // template's own name is used.
    EXPECT_EQ(factory.asked, (QStringList{QStringLiteral("CmdBox"), QStringLiteral("pt")}));
    commandLine.cancel();
}

TEST_F(TemplateCommandTest, WithoutACommandTheTemplateStillPromptsAndSaysSoAtItsEnd)
{
    QSignalSpy messages(&commandLine, &CommandLine::message);
    QSignalSpy completed(&commandLine, &CommandLine::commandCompleted);
    // The factory refuses "note", but its template still asks for one string, and "hello" ends the
    // session.
    enterAll({QStringLiteral("note"), QStringLiteral("hello")});
    EXPECT_EQ(completed.size(), 1);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.at(0).at(0).toString(), QStringLiteral("No command runs note"));
}

TEST_F(TemplateCommandTest, WithoutManagerOrInvokerNothingIsMade)
{
    CommandLine alone(&pool);
    // Only the manager is set. With no invoker a command could not be run, so the factory must not
    // even be asked for one.
    alone.setCommandManager(&manager);
    QSignalSpy completed(&alone, &CommandLine::commandCompleted);
    ASSERT_TRUE(alone.enter(QStringLiteral("pt")));
    ASSERT_TRUE(alone.enter(QStringLiteral("1,1")));
    settle();
    EXPECT_TRUE(factory.asked.isEmpty());
    EXPECT_EQ(completed.size(), 1) << "the session's end is told all the same";
}

TEST_F(TemplateCommandTest, StepsFollowTriggersAndTheRunComesFromTheEventLoop)
{
    QStringList whenCompleted;
    QList<Answer> given;
    QObject::connect(&commandLine, &CommandLine::commandCompleted, [&](const QString& name, const QList<Answer>& answers) {
        // Copies the log from inside the signal. Comparing the copy with the log afterwards shows
        // whether the run had already begun at that moment.
        whenCompleted = log;
        given = answers;
        EXPECT_EQ(name, QStringLiteral("line"));
    });
    // The first point triggers no step, each next point does, and the empty string stands for
    // Enter, which ends the line: three answers, two steps.
    enterAll({QStringLiteral("line"), QStringLiteral("0,0"), QStringLiteral("10,0"), QStringLiteral("10,10"), QString()});
    EXPECT_EQ(log, (QStringList{QStringLiteral("step 10,0"), QStringLiteral("step 10,10")}));
    EXPECT_EQ(whenCompleted, log) << "nothing runs inside the signal that ended the session";
    EXPECT_EQ(given.size(), 3);
    // The run was queued when the session ended; processing events carries it out and pushes the
    // undo entry.
    settle();
    EXPECT_EQ(log.value(2), QStringLiteral("execute line 0,0|10,0|10,10"));
    ASSERT_EQ(stack.count(), 1);
    EXPECT_EQ(stack.text(0), QStringLiteral("line"));
    EXPECT_EQ(destructions(), 0) << "the entry owns it";
    // Clearing the stack deletes the entry and the command with it, which raises the count from 0
    // to 1.
    stack.clear();
    EXPECT_EQ(destructions(), 1);
}

TEST_F(TemplateCommandTest, AStepMayFinishItsSession)
{
    QSignalSpy finished(&commandLine, &CommandLine::commandFinished);
    enterAll({QStringLiteral("line"), QStringLiteral("0,0"), QStringLiteral("1,0")});
    ASSERT_TRUE(factory.last);
    // Set when one next point, 1,0, is already in, so the coming 2,0 makes two and its step ends
    // the session without Enter.
    factory.last->finishAt = 2;
    enterAll({QStringLiteral("2,0")});
    EXPECT_EQ(commandLine.session(), nullptr) << "no third point is asked";
    EXPECT_EQ(finished.size(), 1);
    settle();
    EXPECT_EQ(log.last(), QStringLiteral("execute line 0,0|1,0|2,0"));
    EXPECT_EQ(stack.count(), 1);
}

TEST_F(TemplateCommandTest, EscapeAfterATriggerCompletesWithTheAnswersSoFar)
{
    enterAll({QStringLiteral("circle"), QStringLiteral("0,0"), QStringLiteral("4"), QStringLiteral("line"),
              QStringLiteral("0,0"), QStringLiteral("10,0")});
    // Runs the finished circle, which leaves one undo entry. Clearing the log then also removes
    // the step for 10,0, so only what the cancel causes is left to compare.
    settle();
    log.clear();
    QSignalSpy finished(&commandLine, &CommandLine::commandFinished);
    QSignalSpy completed(&commandLine, &CommandLine::commandCompleted);
    QSignalSpy messages(&commandLine, &CommandLine::message);
    // Held through a QPointer because the session has to survive its own end: receivers may still
    // read it after cancel() returns.
    const QPointer<PromptSession> session = commandLine.session();
    commandLine.cancel();
    ASSERT_TRUE(session);
    EXPECT_TRUE(session->isCancelled());
    EXPECT_EQ(finished.size(), 0);
    // The session counts as cancelled, yet the command completes: one step was taken, so its two
    // answers are worth running.
    ASSERT_EQ(completed.size(), 1);
    EXPECT_EQ(qvariant_cast<QList<Answer>>(completed.at(0).at(1)).size(), 2);
    EXPECT_EQ(messages.at(0).at(0).toString(), QStringLiteral("*Cancel*"));
    settle();
    EXPECT_EQ(log, (QStringList{QStringLiteral("execute line 0,0|10,0")}));
    // One entry from the circle and one from the cancelled line.
    EXPECT_EQ(stack.count(), 2);
}

TEST_F(TemplateCommandTest, CancelledBeforeAnyStepNothingRunsAndTheCommandIsDeleted)
{
    // Neither case has a step in force: the first gave just the start point, the second took its
    // step back with "u".
    const QList<QStringList> cases = {
        {QStringLiteral("line"), QStringLiteral("0,0")},
        // Every step taken back.
        {QStringLiteral("line"), QStringLiteral("0,0"), QStringLiteral("5,0"), QStringLiteral("u")},
    };
    for (const QStringList& lines : cases) {
        SCOPED_TRACE(lines.join(QLatin1Char('|')).toStdString());
        // Both cases share one fixture, so the count and the log start afresh for each.
        destructions() = 0;
        log.clear();
        QSignalSpy cancelled(&commandLine, &CommandLine::commandCancelled);
        QSignalSpy completed(&commandLine, &CommandLine::commandCompleted);
        enterAll(lines);
        // Taken before the cancel, because the pointer has to watch the very command that should
        // disappear.
        const QPointer<Recording> made = factory.last;
        commandLine.cancel();
        settle();
        ASSERT_EQ(cancelled.size(), 1);
        EXPECT_EQ(cancelled.at(0).at(0).toString(), QStringLiteral("line"));
        EXPECT_EQ(completed.size(), 0);
        EXPECT_FALSE(made);
        EXPECT_EQ(destructions(), 1);
        EXPECT_FALSE(log.contains(QStringLiteral("execute line 0,0")));
    }
    EXPECT_EQ(stack.count(), 0);
}

TEST_F(TemplateCommandTest, EscapersJudgeTheRunByTheCommandsName)
{
    Judge judge;
    // Both escapers sit on pipe 0. The first answers Run by default, so the second is asked as
    // well and can note the name.
    invoker.escaperPipe(0)->postEscaper(&judge);
    QString judged;
    struct Namer : Escaper
    {
        QString* name;
        int escape(int, Command* command) override
        {
            *name = command->objectName();
            return Run;
        }
    } namer;
    namer.name = &judged;
    invoker.escaperPipe(0)->postEscaper(&namer);
    enterAll({QStringLiteral("box"), QStringLiteral("1,1")});
    settle();
    // The user typed box, but escapers see the object name of the command, which is the template's
    // function.
    EXPECT_EQ(judged, QStringLiteral("CmdBox"));
    EXPECT_EQ(stack.count(), 1);
}

TEST_F(TemplateCommandTest, AHeldRunRunsAtALaterInvokeAndADroppedOneNever)
{
    Judge judge;
    invoker.escaperPipe(0)->postEscaper(&judge);
    // The session ends as usual, but its run stays in the pipe and leaves no execute entry.
    judge.answer = Escaper::Hold;
    enterAll({QStringLiteral("pt"), QStringLiteral("1,1")});
    settle();
    EXPECT_TRUE(log.filter(QStringLiteral("execute")).isEmpty());
    // Changing the answer does not start the held run by itself. The invoke for the second pt
    // finds both in the pipe and runs them in order, 1,1 before 2,2.
    judge.answer = Escaper::Run;
    enterAll({QStringLiteral("pt"), QStringLiteral("2,2")});
    settle();
    EXPECT_EQ(log.filter(QStringLiteral("execute")),
              (QStringList{QStringLiteral("execute pt 1,1"), QStringLiteral("execute pt 2,2")}));
    EXPECT_EQ(stack.count(), 2);

    destructions() = 0;
    judge.answer = Escaper::Drop;
    enterAll({QStringLiteral("pt"), QStringLiteral("3,3")});
    // Taken before settle(), since dropping the run deletes its command.
    const QPointer<Recording> dropped = factory.last;
    settle();
    EXPECT_FALSE(dropped);
    EXPECT_EQ(destructions(), 1);
    EXPECT_EQ(log.filter(QStringLiteral("execute")).size(), 2);
    EXPECT_EQ(stack.count(), 2) << "a dropped run gets no undo entry";
}

TEST_F(TemplateCommandTest, ARegisteredCommandIsTheApplications)
{
    // This object lives on the test's own stack, so deleting it from the command line or from an
    // undo entry would be an error; the counts of 0 below guard against both.
    Recording registered(QStringLiteral("CmdBox"), &log);
    manager.attachCommand(&registered);
    // One object serves both boxes, and each run must still see its own answer, 1,1 and then 2,2.
    enterAll({QStringLiteral("box"), QStringLiteral("1,1"), QStringLiteral("box"), QStringLiteral("2,2")});
    settle();
    EXPECT_TRUE(factory.asked.isEmpty());
    EXPECT_EQ(log.filter(QStringLiteral("execute")),
              (QStringList{QStringLiteral("execute CmdBox 1,1"), QStringLiteral("execute CmdBox 2,2")}));
    // An undo entry would own the command, so one that belongs to the application gets none.
    EXPECT_EQ(stack.count(), 0);
    EXPECT_EQ(destructions(), 0);
    // The manager outlives this local object and must not keep a pointer to it.
    manager.detachCommand(&registered);
}

TEST_F(TemplateCommandTest, UndoKeywordTakesBackTheStepAndTheLastPoint)
{
    // Relative points build on the last one: 300,0, then 310,0, then 310,10. Taking back the last
    // step returns to 310,0, so "@5,5" gives 315,5.
    enterAll({QStringLiteral("line"), QStringLiteral("300,0"), QStringLiteral("@10,0"), QStringLiteral("@0,10"),
              QStringLiteral("u")});
    EXPECT_EQ(log.last(), QStringLiteral("stepBack"));
    EXPECT_EQ(commandLine.session()->lastPoint(), QPointF(310, 0));
    enterAll({QStringLiteral("@5,5"), QString()});
    settle();
    EXPECT_EQ(log.last(), QStringLiteral("execute line 300,0|310,0|315,5"));
}

TEST_F(TemplateCommandTest, CloseFinishesOnceValidAndTheLineEndsAtItsStart)
{
    QSignalSpy finished(&commandLine, &CommandLine::commandFinished);
    enterAll({QStringLiteral("line"), QStringLiteral("0,0"), QStringLiteral("10,0")});
    QString error;
    // Only one segment exists so far, so validate() refuses. The session stays open at the same
    // prompt and takes another point.
    EXPECT_FALSE(commandLine.enter(QStringLiteral("c"), &error));
    EXPECT_EQ(error, QStringLiteral("Close needs two segments"));
    EXPECT_EQ(commandLine.prompt(), QStringLiteral("Specify the next point [Close/Undo]: "));
    enterAll({QStringLiteral("10,10"), QStringLiteral("c")});
    ASSERT_EQ(finished.size(), 1);
    // The typed "c" is recorded as the full keyword.
    EXPECT_EQ(finished.at(0).at(1).toStringList().last(), QStringLiteral("Close"));
    EXPECT_EQ(log.filter(QStringLiteral("step")).last(), QStringLiteral("step Close")) << "a finishing keyword is a step";
    // The closed line sets its last point when it executes, so the run has to happen before the
    // relative input below.
    settle();
    enterAll({QStringLiteral("line"), QStringLiteral("@5,5")});
    // Counted from the start 0,0 this is 5,5; from the last corner 10,10 it would have been 15,15.
    EXPECT_EQ(commandLine.session()->answers().at(0).value.toPointF(), QPointF(5, 5));
    commandLine.cancel();
}

TEST_F(TemplateCommandTest, ScriptsRunEachCommandBeforeTheNextLine)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("s.vscr"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The second line begins with a relative point, which gives 5,5 only if the first line has
    // already run and moved the last point back to 0,0. "@1,0" then gives 6,5, and the empty line
    // ends the command.
    file.write("line\n0,0\n10,0\n10,10\nc\nline\n@5,5\n@1,0\n\n");
    // Closing flushes the buffered bytes; runScript opens the file by its path.
    file.close();
    FileError error;
    ASSERT_TRUE(commandLine.runScript(path, &error)) << error.message.toStdString();
    // There is no settle() before this: the script carries out the runs itself.
    EXPECT_EQ(log.filter(QStringLiteral("execute")),
              (QStringList{QStringLiteral("execute line 0,0|10,0|10,10|Close"),
                           QStringLiteral("execute line 5,5|6,5")}));
}

TEST_F(TemplateCommandTest, UndoEntriesAreNamedByTheIssuingActionsMenuText)
{
    ActionPool actions;
    Action* line = actions.insertAction(QStringLiteral("ID_LINE"));
    line->setScript(QStringLiteral("line"));
    // A single ampersand marks a shortcut letter and is removed, a doubled one stands for a real
    // ampersand: the entry reads "Line & Arc".
    line->setMenuText(QStringLiteral("&Line && Arc"));
    commandLine.follow(&actions);
    line->trigger();
    // The line is answered by typing but was started by the action, so it takes the menu text. The
    // pt is typed from the start and keeps its plain name.
    enterAll({QStringLiteral("0,0"), QStringLiteral("1,0"), QString(), QStringLiteral("pt"), QStringLiteral("1,1")});
    settle();
    ASSERT_EQ(stack.count(), 2);
    EXPECT_EQ(stack.text(0), QStringLiteral("Line & Arc"));
    EXPECT_EQ(stack.text(1), QStringLiteral("pt"));
    stack.undo();
    EXPECT_EQ(log.last(), QStringLiteral("undo pt"));
    stack.redo();
    EXPECT_EQ(log.last(), QStringLiteral("redo pt"));
    // QUndoStack::push calls redo() on the new entry, and the command has already run by then, so
    // that first call must not run it again.
    EXPECT_EQ(log.filter(QStringLiteral("execute pt")).size(), 1) << "the push runs nothing again";
}

TEST_F(TemplateCommandTest, UndoEndsTheRunningCommandThenTakesItBack)
{
    enterAll({QStringLiteral("line"), QStringLiteral("0,0"), QStringLiteral("10,0"), QStringLiteral("20,0")});
    // Ends the line as Enter would, runs it at once without the event loop, then undoes it.
    // Skipping the two steps in the log leaves the execute and the undo.
    ASSERT_TRUE(commandLine.undo());
    EXPECT_EQ(commandLine.session(), nullptr);
    EXPECT_EQ(log.mid(2), (QStringList{QStringLiteral("execute line 0,0|10,0|20,0"), QStringLiteral("undo line")}));
    ASSERT_TRUE(commandLine.redo());
    EXPECT_EQ(log.last(), QStringLiteral("redo line"));
    EXPECT_FALSE(commandLine.redo()) << "nothing left to redo";

    CommandLine alone(&pool);
    ASSERT_TRUE(alone.enter(QStringLiteral("line")));
    // With no stack there is nothing to take back, so the call fails before it ends the running
    // command.
    EXPECT_FALSE(alone.undo());
    EXPECT_NE(alone.session(), nullptr) << "without a stack the command goes on";
}

TEST_F(TemplateCommandTest, PreviewIsTheCommandsElseARubberBandFromThisSessionsPoint)
{
    QSignalSpy previews(&commandLine, &CommandLine::previewChanged);
    // Reads the newest emission at each call, so one helper serves all the stages below.
    const auto lastPath = [&] { return qvariant_cast<QPainterPath>(previews.last().at(0)); };
    commandLine.setCursor(QPointF(1, 1));
    EXPECT_TRUE(lastPath().isEmpty()) << "idle";
    enterAll({QStringLiteral("box")});
    commandLine.setCursor(QPointF(4, 3));
    QPainterPath rectangle;
    rectangle.addRect(QRectF(0, 0, 4, 3));
    // CmdBox previews its own rectangle, from the origin to the cursor at 4,3.
    EXPECT_EQ(lastPath(), rectangle);
    commandLine.cancel();

    enterAll({QStringLiteral("line")});
    commandLine.setCursor(QPointF(4, 3));
    // The line has no point yet. A last point left by another command serves relative input but
    // must not anchor a band.
    EXPECT_TRUE(lastPath().isEmpty()) << "no band from an earlier command's point";
    enterAll({QStringLiteral("1,1")});
    commandLine.setCursor(QPointF(4, 5));
    QPainterPath band;
    band.moveTo(1, 1);
    band.lineTo(4, 5);
    EXPECT_EQ(lastPath(), band);
    // The two lines that follow may emit a single change between them: the accepted 2,2 adds none,
    // the end of the command clears the preview.
    previews.clear();
    enterAll({QStringLiteral("2,2"), QString()});
    ASSERT_EQ(previews.size(), 1);
    EXPECT_TRUE(lastPath().isEmpty()) << "once when the command ends";
}

TEST_F(TemplateCommandTest, HostAnswersAndPicksAreShownAtTheirPrecision)
{
    QSignalSpy entered(&commandLine, &CommandLine::entered);
    const auto shown = [&] { return entered.last().at(1).toString(); };
    enterAll({QStringLiteral("line")});
    ASSERT_TRUE(commandLine.pick(QPointF(1.23456789, 2)));
    // Four decimals are shown by default and trailing zeros are dropped, so 1.23456789 becomes
    // 1.2346 and 2 stays 2.
    EXPECT_EQ(shown(), QStringLiteral("1.2346,2"));
    EXPECT_EQ(commandLine.session()->transcript().last(), QStringLiteral("1.23456789,2")) << "the transcript is exact";
    commandLine.setDisplayPrecision(1);
    ASSERT_TRUE(commandLine.answer(QPointF(3.06, -0.01), QString()));
    // At one decimal 3.06 rounds to 3.1, and -0.01 rounds to zero, which must not appear as "-0".
    EXPECT_EQ(shown(), QStringLiteral("3.1,0"));
    commandLine.cancel();

    enterAll({QStringLiteral("offset"), QStringLiteral("0,0")});
    // The offset wants a distance, so the pick is measured from 0,0: 3,4 lies 5 away. It is shown
    // as the parameter formats it, although the display precision is still 1.
    ASSERT_TRUE(commandLine.pick(QPointF(3, 4)));
    EXPECT_EQ(shown(), QStringLiteral("5.000")) << "the parameter's format";
    settle();

    enterAll({QStringLiteral("erase")});
    QString error;
    // An entity prompt cannot use a bare point. Without a picker the pick is refused and the
    // prompt stays open.
    EXPECT_FALSE(commandLine.pick(QPointF(1, 1), &error));
    EXPECT_EQ(error, QStringLiteral("This parameter takes no point"));
    // The picker turns the point into an answer: the value goes to the command, the text is what
    // the user sees and what the log records.
    commandLine.setPicker([](const Parameter& parameter, const QPointF& point, Answer* answer, QString*) {
        EXPECT_EQ(parameter.type(), Parameter::Entity);
        answer->value = point.x();
        answer->text = QStringLiteral("entity at %1").arg(point.x());
        return true;
    });
    ASSERT_TRUE(commandLine.pick(QPointF(7, 0)));
    EXPECT_EQ(shown(), QStringLiteral("entity at 7"));
    enterAll({QStringLiteral("erase")});
    // The host supplies both the value and its text here, so no picker is involved.
    ASSERT_TRUE(commandLine.answer(QVariant::fromValue(42), QStringLiteral("the red one")));
    EXPECT_EQ(shown(), QStringLiteral("the red one"));
    settle();

    // What a pick answered reads back when typed, through the command
    // line's resolver, in every session it starts.
    enterAll({QStringLiteral("erase")});
    // Typed text needs a resolver at an entity prompt, and none is set yet.
    EXPECT_FALSE(commandLine.enter(QStringLiteral("entity at 9"), &error));
    commandLine.setResolver([](const Parameter& parameter, const QString& input, Answer* answer, QString*) {
        EXPECT_EQ(parameter.type(), Parameter::Entity);
        // Takes the part after the last space, so "entity at 9" gives 9.
        answer->value = input.section(QLatin1Char(' '), -1).toDouble();
        answer->text = input;
        return true;
    });
    // Starts over, because the resolver has to reach a session begun after it was set.
    commandLine.cancel();
    enterAll({QStringLiteral("erase"), QStringLiteral("entity at 9")});
    settle();
    EXPECT_EQ(log.filter(QStringLiteral("execute erase")),
              (QStringList{QStringLiteral("execute erase entity at 7"), QStringLiteral("execute erase the red one"),
                           QStringLiteral("execute erase entity at 9")}));
}

TEST_F(TemplateCommandTest, AnIssuedLineNamesItsCommandAndAnswersItsPrompts)
{
    QSignalSpy entered(&commandLine, &CommandLine::entered);
    // The first word names the command and the next one answers its prompt, yet a single entered
    // signal shows the whole line at the command prompt.
    ASSERT_TRUE(commandLine.issue(QStringLiteral("box 2,3")));
    ASSERT_EQ(entered.size(), 1);
    EXPECT_EQ(entered.at(0).at(0).toString(), QStringLiteral("Command: "));
    EXPECT_EQ(entered.at(0).at(1).toString(), QStringLiteral("box 2,3"));
    settle();
    EXPECT_EQ(log.last(), QStringLiteral("execute CmdBox 2,3"));

    // A name without a template is a plain command, run at once.
    destructions() = 0;
    // No session and no settle() are needed: the plain command has run and been deleted by the
    // time issue() returns.
    ASSERT_TRUE(commandLine.issue(QStringLiteral("gridOn")));
    EXPECT_EQ(log.last(), QStringLiteral("plain gridOn"));
    EXPECT_EQ(destructions(), 1);
    QString error;
    EXPECT_FALSE(commandLine.issue(QStringLiteral("zap 1"), &error));
    EXPECT_EQ(error, QStringLiteral("Unknown command: zap"));
    // The box had already started when its word was refused, so the session is left waiting for a
    // corner and the user can go on by hand.
    EXPECT_FALSE(commandLine.issue(QStringLiteral("box nowhere"), &error));
    EXPECT_TRUE(error.startsWith(QStringLiteral("Invalid point"))) << error.toStdString();
    EXPECT_TRUE(commandLine.prompt().startsWith(QStringLiteral("Specify the corner"))) << "the refused word's prompt stays";
    commandLine.cancel();
}

TEST_F(TemplateCommandTest, FollowedTogglesIssueTheirLines)
{
    ActionPool actions;
    Action* grid = actions.insertAction(QStringLiteral("ID_GRID"));
    grid->setType(QStringLiteral("toggle"));
    grid->setCheckable(true);
    grid->setScript(QStringLiteral("grid"));
    commandLine.follow(&actions);
    // The state at the moment of the trigger chooses the suffix: checked issues gridOn, unchecked
    // gridOff.
    grid->setChecked(true);
    grid->trigger();
    grid->setChecked(false);
    grid->trigger();
    EXPECT_EQ(log, (QStringList{QStringLiteral("plain gridOn"), QStringLiteral("plain gridOff")}));
    // Following nothing lets go of the pool, so the third trigger leaves the log at two entries.
    commandLine.follow(nullptr);
    grid->trigger();
    EXPECT_EQ(log.size(), 2);
}

TEST_F(TemplateCommandTest, AnIssuedLineNestsOrEndsTheRunningCommand)
{
    enterAll({QStringLiteral("line"), QStringLiteral("0,0"), QStringLiteral("10,0")});
    // The zoom may nest, so it runs on its own while the line keeps its session and its points.
    ASSERT_TRUE(commandLine.issue(QStringLiteral("zoom 2")));
    EXPECT_EQ(commandLine.session()->commandTemplate()->objectName(), QStringLiteral("line")) << "zoom ran inside";
    // The circle may not nest, so the line is ended first and runs with its two points. That is
    // why the log has the zoom before the line.
    ASSERT_TRUE(commandLine.issue(QStringLiteral("circle")));
    EXPECT_EQ(commandLine.session()->commandTemplate()->objectName(), QStringLiteral("circle"));
    settle();
    EXPECT_EQ(log.filter(QStringLiteral("execute")),
              (QStringList{QStringLiteral("execute zoom 2"), QStringLiteral("execute line 0,0|10,0")}));
    commandLine.cancel();
}

TEST_F(TemplateCommandTest, AnApostropheRunsACommandInsideTheRunningOne)
{
    QSignalSpy started(&commandLine, &CommandLine::sessionStarted);
    QSignalSpy prompts(&commandLine, &CommandLine::promptChanged);
    enterAll({QStringLiteral("line"), QStringLiteral("0,0"), QStringLiteral("10,0"), QStringLiteral("'zoom")});
    // One session for the line and one for the zoom. The inner one becomes current, and its prompt
    // replaces the line's.
    ASSERT_EQ(started.size(), 2);
    EXPECT_EQ(commandLine.session(), qvariant_cast<PromptSession*>(started.at(1).at(0)));
    EXPECT_EQ(prompts.last().at(0).toString(), QStringLiteral("Specify the factor: "));
    enterAll({QStringLiteral("3")});
    // The zoom's single answer ends it, and the outer prompt has to be announced again because the
    // line is current once more.
    EXPECT_EQ(prompts.last().at(0).toString(), QStringLiteral("Specify the next point [Close/Undo]: "));
    settle();
    EXPECT_EQ(log.last(), QStringLiteral("execute zoom 3")) << "its own run, its own entry";
    // Only the zoom has an entry, since the line is still being answered.
    EXPECT_EQ(stack.count(), 1);
    enterAll({QStringLiteral("@5,0")});
    // Counted from 10,0, the line's own last point, "@5,0" gives 15,0; the zoom in between did not
    // move it.
    EXPECT_EQ(commandLine.session()->answers().last().value.toPointF(), QPointF(15, 0)) << "the last point is kept";

    // Escape inside the inner command ends it alone.
    enterAll({QStringLiteral("'zoom")});
    commandLine.cancel();
    EXPECT_EQ(commandLine.session()->commandTemplate()->objectName(), QStringLiteral("line"));

    QString error;
    // A refused nested command must leave the outer session as it was, so the line can still be
    // finished with Enter below.
    EXPECT_FALSE(commandLine.enter(QStringLiteral("'erase"), &error));
    EXPECT_EQ(error, QStringLiteral("erase cannot run inside another command"));
    EXPECT_FALSE(commandLine.enter(QStringLiteral("'circle"), &error)) << "no no_nest: no nesting";
    EXPECT_EQ(commandLine.session()->commandTemplate()->objectName(), QStringLiteral("line"));
    enterAll({QString()});
    settle();
    EXPECT_EQ(log.last(), QStringLiteral("execute line 0,0|10,0|15,0"));

    // Idle, 'zoom is zoom.
    enterAll({QStringLiteral("'zoom"), QStringLiteral("4")});
    settle();
    EXPECT_EQ(log.last(), QStringLiteral("execute zoom 4"));
}

TEST_F(TemplateCommandTest, AnApostropheAtAStringPromptIsText)
{
    // A string prompt takes its input literally. "'zoom" therefore answers note and ends it, which
    // leaves no session open.
    enterAll({QStringLiteral("note"), QStringLiteral("'zoom")});
    EXPECT_EQ(commandLine.session(), nullptr);
}

TEST_F(TemplateCommandTest, ARepeatShowsTheCommandsName)
{
    enterAll({QStringLiteral("pt"), QStringLiteral("1,1")});
    QSignalSpy entered(&commandLine, &CommandLine::entered);
    // Enter with no command running repeats the last one. The entered signal carries the name
    // instead of the empty input, so a history shows what was started.
    enterAll({QString()});
    ASSERT_EQ(entered.size(), 1);
    EXPECT_EQ(entered.at(0).at(0).toString(), QStringLiteral("Command: "));
    EXPECT_EQ(entered.at(0).at(1).toString(), QStringLiteral("pt"));
    commandLine.cancel();
}

TEST_F(TemplateCommandTest, NoInvokeOfOursWhileOneOfOursExecutes)
{
    // The first run waits on a worker thread, which lets queued events
    // through; a second command completed meanwhile runs only after it.
    enterAll({QStringLiteral("pt")});
    QPointer<Recording> first = factory.last;
    // The hook can be set here because the command exists from the first prompt on, while its run
    // waits for the 1,1 entered below.
    first->onExecute = [this] {
        // Queued, so that the second pt is entered from the event processing that goes on during
        // the wait, while the first execute() is still active.
        QMetaObject::invokeMethod(
            &commandLine, [this] { enterAll({QStringLiteral("pt"), QStringLiteral("2,2")}); }, Qt::QueuedConnection);
        auto* wait = new Runnable([] {
            QThread::msleep(50);
            return 0;
        });
        invoker.runOnWorkThread(wait);
        log.append(QStringLiteral("first returns"));
    };
    enterAll({QStringLiteral("1,1")});
    // The second run may need another pass through the event loop. The bound of five makes a run
    // that does not come a failed comparison instead of an endless loop.
    for (int i = 0; i < 5 && log.filter(QStringLiteral("execute")).size() < 2; ++i)
        settle();
    // The steps are filtered out. "first returns" between the two runs proves that the second did
    // not start inside the first.
    EXPECT_EQ(log.filter(QRegularExpression(QStringLiteral("execute|returns"))),
              (QStringList{QStringLiteral("execute pt 1,1"), QStringLiteral("first returns"),
                           QStringLiteral("execute pt 2,2")}));
}

TEST_F(TemplateCommandTest, QueuedConnectionsCarryTheAnswersAndThePath)
{
    QList<Answer> answers;
    QPainterPath path;
    // A queued signal copies its arguments through Qt's metatype system; with a type unknown to it
    // the slot would not be called, and the answers would stay empty. The receiver argument is
    // needed to choose the connection type.
    QObject::connect(&commandLine, &CommandLine::commandCompleted, &commandLine,
            [&](const QString&, const QList<Answer>& given) { answers = given; }, Qt::QueuedConnection);
    QObject::connect(&commandLine, &CommandLine::previewChanged, &commandLine, [&](const QPainterPath& p) { path = p; },
            Qt::QueuedConnection);
    enterAll({QStringLiteral("box")});
    commandLine.setCursor(QPointF(2, 2));
    // Delivers the preview before the box ends, because ending sends an empty path that would
    // overwrite it.
    settle();
    EXPECT_FALSE(path.isEmpty());
    enterAll({QStringLiteral("2,2")});
    settle();
    ASSERT_EQ(answers.size(), 1);
    EXPECT_EQ(answers.at(0).value.toPointF(), QPointF(2, 2));
}

TEST_F(TemplateCommandTest, RunsLeftInADestroyedInvokersPipesDeleteTheirCommands)
{
    // The waiting run is known to both objects, so either order of destruction could delete its
    // command twice or not at all; both have to give exactly one.
    for (const bool commandLineFirst : {false, true}) {
        SCOPED_TRACE(commandLineFirst ? "command line destroyed first" : "invoker destroyed first");
        destructions() = 0;
        auto* brief = new CommandInvoker;
        auto* alone = new CommandLine(&pool);
        alone->setCommandManager(&manager);
        alone->setInvoker(brief);
        // The line is complete and its run is queued, but no events are processed before the
        // deletes, so it is still waiting in the pipe.
        ASSERT_TRUE(alone->issue(QStringLiteral("pt 1,1")));
        const QPointer<Recording> made = factory.last;
        if (commandLineFirst)
            delete alone;
        delete brief;
        if (!commandLineFirst)
            delete alone;
        EXPECT_FALSE(made);
        EXPECT_EQ(destructions(), 1);
        EXPECT_FALSE(log.contains(QStringLiteral("execute pt 1,1")));
    }
}

TEST_F(TemplateCommandTest, ASessionDeletedByItsHostIsForgotten)
{
    enterAll({QStringLiteral("line"), QStringLiteral("0,0")});
    const QPointer<Recording> made = factory.last;
    // The host deletes the running session directly. The command line has to notice, report no
    // session and delete the command it made for it.
    delete commandLine.session();
    EXPECT_EQ(commandLine.session(), nullptr);
    EXPECT_FALSE(made) << "its command never runs";
    // The first pt is finished with its run still waiting and the second is open, so the delete
    // below must hit the open one and leave the waiting run alone.
    enterAll({QStringLiteral("pt"), QStringLiteral("1,1"), QStringLiteral("pt")});
    delete commandLine.session(); // ended sessions are kept a while; this one runs
    enterAll({QStringLiteral("pt"), QStringLiteral("2,2")});
    settle();
    // The pt that lost its session is missing, while the runs before and after it are intact.
    EXPECT_EQ(log.filter(QStringLiteral("execute")),
              (QStringList{QStringLiteral("execute pt 1,1"), QStringLiteral("execute pt 2,2")}));
}

TEST_F(TemplateCommandTest, ARunOutlivingItsCommandLineStillDeletesItsCommandOnce)
{
    {
        CommandLine brief(&pool);
        brief.setCommandManager(&manager);
        // No undo stack is set for this command line, so nothing keeps the command once it has
        // run.
        brief.setInvoker(&invoker, 7); // outside 0 to 4: pipe 0
        EXPECT_EQ(brief.pipe(), 0);
        ASSERT_TRUE(brief.enter(QStringLiteral("pt")));
        ASSERT_TRUE(brief.enter(QStringLiteral("1,1")));
        // Left unfinished on purpose, so the block ends with one waiting run and one open session.
        ASSERT_TRUE(brief.enter(QStringLiteral("line")));
    }
    // The waiting pt is not counted yet: its command has to stay alive for the invoker.
    EXPECT_EQ(destructions(), 1) << "the running line's command";
    QString name;
    ASSERT_TRUE(invoker.commandPipe(0)->topCommand(name));
    EXPECT_EQ(name, QStringLiteral("pt"));
    // Invoked by hand, since the command line that queued the run is gone. The run still executes
    // with its answer and deletes its command, which makes two.
    EXPECT_TRUE(invoker.invoke());
    EXPECT_EQ(log.last(), QStringLiteral("execute pt 1,1"));
    EXPECT_EQ(destructions(), 2);
}
