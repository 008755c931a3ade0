/*
 * Exercises a command line from outside: lines, direct starts, picks and cancels go in, and return
 * values, error texts, signals, the prompt and the history are checked. A line given while idle is
 * looked up as a command name and opens a session; further lines answer that session's prompts
 * until it finishes or is cancelled, and the idle prompt returns. Tables of cases drive the tests
 * of name lookup, the empty line and picked points, while single tests play through longer
 * exchanges. The last command, its answers, the last point and the history outlive a session, so
 * the order of the entered lines matters within a test.
 */
#include "CommandLineFixture.h"

#include <Cs/PromptSession.h>
#include <Cs/Template.h>

#include <QPointF>
#include <QPointer>
#include <QSignalSpy>

using KALDOR::VELT::Cs::CommandLine;
using KALDOR::VELT::Cs::PromptSession;

namespace {

// Compared as a whole, trailing space included, wherever a test expects that no session is
// running.
const QString Idle = QStringLiteral("Command: ");

// One row of the name lookup table. An empty `refusal` means the name must start a session, and
// only then is `started` read.
struct NameCase
{
    const char* name;
    QString typed;
    QString started; // the template whose session starts; empty when refused
    // The full error text, expected both in the error argument and in the message signal.
    QString refusal;
};

// GoogleTest finds this overload through the namespace of its argument, so it has to stay beside
// the struct. Without it a failing case would be printed as raw bytes.
void PrintTo(const NameCase& c, std::ostream* os)
{
    *os << c.name;
}

class CommandNames : public CommandLineFixture, public ::testing::WithParamInterface<NameCase>
{
};

// Follows a typed name through the lookup. "za" matches the alias ZA whatever its case and becomes
// ZoomAll, which exists as written. "CIRCLE" is no alias and no template as typed, so its
// lower-case form is tried and found. "zoomall" fails because neither attempt yields the
// mixed-case name.
TEST_P(CommandNames, ResolveAliasThenExactThenLowerCase)
{
    const NameCase& c = GetParam();
    // Both aliases are stored in upper case, so the cases typed as "c" and "za" prove that alias
    // lookup ignores case.
    commandLine.setAliases({{QStringLiteral("C"), QStringLiteral("circle")}, {QStringLiteral("ZA"), QStringLiteral("ZoomAll")}});
    QSignalSpy started(&commandLine, &CommandLine::sessionStarted);
    QSignalSpy messages(&commandLine, &CommandLine::message);
    QString error;
    EXPECT_EQ(commandLine.enter(c.typed, &error), c.refusal.isEmpty());
    // On success this also checks that the error text stays empty, since `refusal` is empty then.
    EXPECT_EQ(error, c.refusal);
    if (c.refusal.isEmpty()) {
        // An assertion that stops the test, because the next line indexes the first recorded
        // signal.
        ASSERT_EQ(started.size(), 1);
        // The spy stores arguments as QVariant, and a value of another type would come out as
        // null, hence the check that follows. ZoomAll has already finished inside enter(), so this
        // also relies on an ended session still existing when the call returns.
        const auto* session = started.at(0).at(0).value<PromptSession*>();
        ASSERT_NE(session, nullptr);
        EXPECT_EQ(session->commandTemplate()->objectName(), c.started);
        EXPECT_TRUE(messages.isEmpty());
    } else {
        EXPECT_TRUE(started.isEmpty());
        ASSERT_EQ(messages.size(), 1);
        EXPECT_EQ(messages.at(0).at(0).toString(), c.refusal);
        // A refused name must not leave a half-started command behind.
        EXPECT_EQ(commandLine.prompt(), Idle);
    }
}

// The last argument turns the row's name into the test name, so row names must be unique and made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandNames,
    ::testing::Values(NameCase{"Exact", QStringLiteral("circle"), QStringLiteral("circle"), QString()},
                      NameCase{"Spaced", QStringLiteral("  circle \t"), QStringLiteral("circle"), QString()},
                      NameCase{"UpperCase", QStringLiteral("CIRCLE"), QStringLiteral("circle"), QString()},
                      NameCase{"Alias", QStringLiteral("C"), QStringLiteral("circle"), QString()},
                      NameCase{"AliasInOtherCase", QStringLiteral("c"), QStringLiteral("circle"), QString()},
                      NameCase{"AliasOfMixedCaseName", QStringLiteral("za"), QStringLiteral("ZoomAll"), QString()},
                      NameCase{"ExactMixedCase", QStringLiteral("ZoomAll"), QStringLiteral("ZoomAll"), QString()},
                      // Only the typed and the lower-case name are tried.
                      NameCase{"MixedCaseInOtherCase", QStringLiteral("zoomall"), QString(),
                               QStringLiteral("Unknown command: zoomall")},
                      NameCase{"Unknown", QStringLiteral("nope"), QString(), QStringLiteral("Unknown command: nope")},
                      NameCase{"WithArguments", QStringLiteral("circle 1,1"), QString(),
                               QStringLiteral("Unknown command: circle 1,1")}),
    [](const ::testing::TestParamInfo<NameCase>& info) { return std::string(info.param.name); });

using CommandLineTest = CommandLineFixture;

// Plays one circle from name to radius, with a refused line in the middle, and checks that the
// refusal leaves no trace in the result.
TEST_F(CommandLineTest, LinesGoToTheSessionUntilItEnds)
{
    QSignalSpy prompts(&commandLine, &CommandLine::promptChanged);
    QSignalSpy finished(&commandLine, &CommandLine::commandFinished);
    EXPECT_EQ(commandLine.prompt(), Idle);
    enterAll({QStringLiteral("circle"), QStringLiteral("1,2")});
    ASSERT_NE(commandLine.session(), nullptr);
    EXPECT_TRUE(commandLine.prompt().startsWith(QStringLiteral("Specify the radius")));

    QString error;
    // The circle is waiting for a radius and has no such keyword. The line is refused, the same
    // prompt stays, and the word is missing from the transcript compared below.
    EXPECT_FALSE(commandLine.enter(QStringLiteral("Close"), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(commandLine.prompt().startsWith(QStringLiteral("Specify the radius")));

    enterAll({QStringLiteral("3")});
    EXPECT_EQ(commandLine.session(), nullptr);
    EXPECT_EQ(commandLine.prompt(), Idle);
    ASSERT_EQ(finished.size(), 1);
    EXPECT_EQ(finished.at(0).at(0).toString(), QStringLiteral("circle"));
    // The transcript starts with the command name, followed by the accepted answers in order.
    EXPECT_EQ(finished.at(0).at(1).toStringList(),
              (QStringList{QStringLiteral("circle"), QStringLiteral("1,2"), QStringLiteral("3")}));
    // The center, radius and idle prompts make three; the lower bound leaves room for further
    // prompt signals in between.
    ASSERT_GE(prompts.size(), 3);
    EXPECT_TRUE(prompts.at(0).at(0).toString().startsWith(QStringLiteral("Specify the center point")));
    EXPECT_EQ(prompts.last().at(0).toString(), Idle);
}

// The session opens and ends within one enter() call, so session() is already null afterwards and
// the transcript holds the name alone.
TEST_F(CommandLineTest, CommandWithoutParametersFinishesAtOnce)
{
    QSignalSpy finished(&commandLine, &CommandLine::commandFinished);
    enterAll({QStringLiteral("ZoomAll")});
    EXPECT_EQ(commandLine.session(), nullptr);
    ASSERT_EQ(finished.size(), 1);
    EXPECT_EQ(finished.at(0).at(1).toStringList(), QStringList{QStringLiteral("ZoomAll")});
}

// One row for an empty line given while idle, after the lines in `before` have been played.
struct RepeatCase
{
    const char* name;
    QStringList before; // lines entered first
    QString repeated;   // the command an empty line starts again; empty: none
};

void PrintTo(const RepeatCase& c, std::ostream* os)
{
    *os << c.name;
}

class EmptyLine : public CommandLineFixture, public ::testing::WithParamInterface<RepeatCase>
{
};

TEST_P(EmptyLine, RepeatsTheLastCommandWhenItsTemplateAllows)
{
    const RepeatCase& c = GetParam();
    enterAll(c.before);
    // The setup has to end idle. With a session still running, the empty line would be an Enter at
    // its prompt and not a request to repeat.
    ASSERT_EQ(commandLine.session(), nullptr);
    // Attached after the setup, so only signals caused by the empty line are counted.
    QSignalSpy started(&commandLine, &CommandLine::sessionStarted);
    QSignalSpy messages(&commandLine, &CommandLine::message);
    // Accepted in each case: with nothing to repeat, the empty line does nothing and produces no
    // message.
    EXPECT_TRUE(commandLine.enter(QString()));
    EXPECT_TRUE(messages.isEmpty());
    if (c.repeated.isEmpty()) {
        EXPECT_TRUE(started.isEmpty());
        EXPECT_EQ(commandLine.session(), nullptr);
    } else {
        ASSERT_EQ(started.size(), 1);
        ASSERT_NE(commandLine.session(), nullptr);
        EXPECT_EQ(commandLine.session()->commandTemplate()->objectName(), c.repeated);
    }
}

// TypedInUpperCase checks that a command found through its lower-case form can be repeated too.
// NotRepeatable finishes a zoom, after which the empty line starts nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, EmptyLine,
    ::testing::Values(RepeatCase{"NothingBefore", {}, QString()},
                      RepeatCase{"Finished", {QStringLiteral("circle"), QStringLiteral("0,0"), QStringLiteral("1")},
                                 QStringLiteral("circle")},
                      RepeatCase{"TypedInUpperCase", {QStringLiteral("CIRCLE"), QStringLiteral("0,0"), QStringLiteral("1")},
                                 QStringLiteral("circle")},
                      RepeatCase{"NotRepeatable", {QStringLiteral("zoom"), QStringLiteral("2")}, QString()}),
    [](const ::testing::TestParamInfo<RepeatCase>& info) { return std::string(info.param.name); });

// The failed lookup of "nope" comes between the finished note and the empty line, and must not
// replace the remembered command.
TEST_F(CommandLineTest, UnknownNameLeavesTheLastCommandToRepeat)
{
    enterAll({QStringLiteral("note"), QStringLiteral("hi")});
    EXPECT_FALSE(commandLine.enter(QStringLiteral("nope")));
    enterAll({QString()});
    ASSERT_NE(commandLine.session(), nullptr);
    EXPECT_EQ(commandLine.session()->commandTemplate()->objectName(), QStringLiteral("note"));
}

// Follows defaults across seven runs: circle, note, a cancelled circle, line, another cancelled
// circle, then circle and note answered with Enter.
TEST_F(CommandLineTest, LastAnswersBecomeDefaultsAndTheFirstPointTheLastPoint)
{
    QSignalSpy finished(&commandLine, &CommandLine::commandFinished);
    enterAll({QStringLiteral("circle"), QStringLiteral("0,0"), QStringLiteral("2.5"), QStringLiteral("note"),
              QStringLiteral("hello world"), QStringLiteral("circle")});
    // The center is offered the last point, not the last center.
    EXPECT_EQ(commandLine.prompt(), QStringLiteral("Specify the center point <0,0>: "));
    commandLine.cancel();
    // The empty line ends the looping line command, which leaves 3,1 as the last point for the
    // circle opened after it.
    enterAll({QStringLiteral("line"), QStringLiteral("1,1"), QStringLiteral("3,1"), QString(), QStringLiteral("circle")});
    EXPECT_EQ(commandLine.prompt(), QStringLiteral("Specify the center point <3,1>: "));
    // Enter takes the offered point as a real answer, so it appears in answers() like a typed one.
    enterAll({QString()});
    ASSERT_EQ(commandLine.session()->answers().size(), 1);
    EXPECT_EQ(commandLine.session()->answers().at(0).value.toPointF(), QPointF(3, 1));
    commandLine.cancel();
    enterAll({QStringLiteral("circle"), QStringLiteral("5,5")});
    // The radius 2.5 comes from the first circle; the line, the note and two cancelled circles
    // since then have not displaced it.
    EXPECT_TRUE(commandLine.prompt().contains(QStringLiteral("<2.5>"))) << commandLine.prompt().toStdString();
    enterAll({QString(), QStringLiteral("note")});
    EXPECT_TRUE(commandLine.prompt().contains(QStringLiteral("<hello world>"))) << commandLine.prompt().toStdString();
    enterAll({QString()});
    // The two cancelled circles do not count, which puts the final circle at index 3 and the final
    // note at index 4.
    ASSERT_EQ(finished.size(), 5);
    // A default taken with Enter is recorded by its text, "2.5", not as the empty line that was
    // typed.
    EXPECT_EQ(finished.at(3).at(1).toStringList(),
              (QStringList{QStringLiteral("circle"), QStringLiteral("5,5"), QStringLiteral("2.5")}));
    EXPECT_EQ(finished.at(4).at(1).toStringList(), (QStringList{QStringLiteral("note"), QStringLiteral("hello world")}));
}

// The second circle answers its radius with "d", a keyword, and finishes. The third then offers no
// radius at all: neither the keyword nor the 3 from the first run.
TEST_F(CommandLineTest, KeywordAtAValuePromptIsNoDefault)
{
    enterAll({QStringLiteral("circle"), QStringLiteral("0,0"), QStringLiteral("3"), QStringLiteral("circle"),
              QStringLiteral("0,0"), QStringLiteral("d")});
    ASSERT_EQ(commandLine.session(), nullptr);
    enterAll({QStringLiteral("circle"), QStringLiteral("0,0")});
    EXPECT_FALSE(commandLine.prompt().contains(QLatin1Char('<'))) << commandLine.prompt().toStdString();
}

// The second circle gets a center but is cancelled before its radius, so the third still offers
// the 4 of the first.
TEST_F(CommandLineTest, CancelledRunLeavesTheDefaultsOfTheLastFinishedOne)
{
    enterAll({QStringLiteral("circle"), QStringLiteral("0,0"), QStringLiteral("4"), QStringLiteral("circle"),
              QStringLiteral("0,0")});
    commandLine.cancel();
    enterAll({QStringLiteral("circle"), QStringLiteral("0,0")});
    EXPECT_TRUE(commandLine.prompt().contains(QStringLiteral("<4>"))) << commandLine.prompt().toStdString();
}

// The line ends at 10,0, so "@5,5" in the following circle is measured from there and gives 15,5.
TEST_F(CommandLineTest, LastPointCarriesIntoTheNextCommand)
{
    enterAll({QStringLiteral("line"), QStringLiteral("0,0"), QStringLiteral("10,0"), QString(),
              QStringLiteral("circle"), QStringLiteral("@5,5")});
    ASSERT_NE(commandLine.session(), nullptr);
    const QList<PromptSession::Answer> answers = commandLine.session()->answers();
    ASSERT_EQ(answers.size(), 1);
    EXPECT_EQ(answers.at(0).value.toPointF(), QPointF(15, 5));
}

// An alias is kept as the command it stands for, answers are trimmed, and "CIRCLE" is stored as
// the name it resolved to.
TEST_F(CommandLineTest, HistoryKeepsLinesAndResolvedNames)
{
    commandLine.setAliases({{QStringLiteral("c"), QStringLiteral("circle")}});
    enterAll({QStringLiteral("c"), QStringLiteral(" 1,1 "), QStringLiteral("2"), QStringLiteral("CIRCLE")});
    commandLine.start(QStringLiteral("line"));
    // The line command is still asking for its start point, so this is a refused answer to a
    // session and not an unknown command. It is kept in the history all the same.
    commandLine.enter(QStringLiteral("nope"));
    EXPECT_EQ(commandLine.history(),
              (QStringList{QStringLiteral("circle"), QStringLiteral("1,1"), QStringLiteral("2"), QStringLiteral("circle"),
                           QStringLiteral("line"), QStringLiteral("nope")}));
}

TEST_F(CommandLineTest, HistoryKeepsTheNewestLinesUpToItsLimit)
{
    EXPECT_EQ(commandLine.historyLimit(), 1000);
    // With 1005 lines and a limit of 1000, the oldest five, nope0 to nope4, fall out.
    for (int i = 0; i < 1005; ++i)
        commandLine.enter(QStringLiteral("nope%1").arg(i));
    ASSERT_EQ(commandLine.history().size(), 1000);
    EXPECT_EQ(commandLine.history().first(), QStringLiteral("nope5"));
    EXPECT_EQ(commandLine.history().last(), QStringLiteral("nope1004"));

    // Lowering the limit trims what is already stored, at once and from the old end.
    commandLine.setHistoryLimit(2);
    EXPECT_EQ(commandLine.history(), (QStringList{QStringLiteral("nope1003"), QStringLiteral("nope1004")}));
    enterAll({QStringLiteral("circle"), QStringLiteral("1,1")});
    EXPECT_EQ(commandLine.history(), (QStringList{QStringLiteral("circle"), QStringLiteral("1,1")}));
    // Nor is a line a session refuses whole for its length kept.
    EXPECT_FALSE(commandLine.enter(QString(5000, QLatin1Char('1'))));
    EXPECT_EQ(commandLine.history().last(), QStringLiteral("1,1"));

    // A negative limit counts as zero, and the "2" entered next still completes the running circle
    // without being recorded.
    commandLine.setHistoryLimit(-1);
    EXPECT_EQ(commandLine.historyLimit(), 0);
    enterAll({QStringLiteral("2")});
    EXPECT_TRUE(commandLine.history().isEmpty());
}

// enter() and start() both refuse such a name, giving two messages for each of three names. Unlike
// an unknown name, it is not written to the history either.
TEST_F(CommandLineTest, NamesWithControlCharactersAreRefused)
{
    QSignalSpy messages(&commandLine, &CommandLine::message);
    for (const QString& name : {QStringLiteral("\x1b]0;x\x07"), QStringLiteral("circle\x1b[2J"), QStringLiteral("a\u2028b")}) {
        SCOPED_TRACE(name.toStdString());
        QString error;
        EXPECT_FALSE(commandLine.enter(name, &error));
        EXPECT_EQ(error, QStringLiteral("Input holds a control character"));
        EXPECT_FALSE(commandLine.start(name, &error));
        EXPECT_EQ(error, QStringLiteral("Input holds a control character"));
    }
    EXPECT_EQ(messages.size(), 6);
    // qAsConst keeps the loop from detaching the spy's list, which is a Qt container.
    for (const QList<QVariant>& message : qAsConst(messages))
        EXPECT_EQ(message.at(0).toString(), QStringLiteral("Input holds a control character"));
    EXPECT_TRUE(commandLine.history().isEmpty());
    EXPECT_EQ(commandLine.session(), nullptr);
}

TEST_F(CommandLineTest, StartCancelsTheRunningSession)
{
    QSignalSpy messages(&commandLine, &CommandLine::message);
    QSignalSpy finished(&commandLine, &CommandLine::commandFinished);
    enterAll({QStringLiteral("circle"), QStringLiteral("0,0")});
    // Becomes null if the session is deleted, so the check after start() demands that the
    // cancelled session still exists at that point.
    QPointer<PromptSession> first = commandLine.session();
    ASSERT_TRUE(commandLine.start(QStringLiteral("line")));
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->isCancelled());
    EXPECT_EQ(commandLine.session()->commandTemplate()->objectName(), QStringLiteral("line"));
    EXPECT_TRUE(commandLine.prompt().startsWith(QStringLiteral("Specify the start point")));
    EXPECT_EQ(messages.size(), 1);
    EXPECT_TRUE(finished.isEmpty());

    QString error;
    // The name has to be resolved before the running session is cancelled; the other way round, a
    // mistyped name would cost the user the command in progress.
    EXPECT_FALSE(commandLine.start(QStringLiteral("nope"), &error));
    EXPECT_EQ(error, QStringLiteral("Unknown command: nope"));
    // A refused start leaves the running session alone.
    EXPECT_NE(commandLine.session(), nullptr);
}

TEST_F(CommandLineTest, CancelReturnsToIdle)
{
    QSignalSpy messages(&commandLine, &CommandLine::message);
    QSignalSpy prompts(&commandLine, &CommandLine::promptChanged);
    // With nothing running, cancel() stays silent.
    commandLine.cancel();
    EXPECT_TRUE(messages.isEmpty());
    enterAll({QStringLiteral("line"), QStringLiteral("0,0")});
    commandLine.cancel();
    EXPECT_EQ(commandLine.session(), nullptr);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.at(0).at(0).toString(), QStringLiteral("*Cancel*"));
    EXPECT_EQ(prompts.last().at(0).toString(), Idle);
}

// A listener that starts the next command from the end of the last one must
// not find the ended session gone from under the signal it is in.
TEST_F(CommandLineTest, ListenersMayStartCommandsFromTheSessionsSignals)
{
    int chained = 0;
    QObject::connect(&commandLine, &CommandLine::commandFinished, &commandLine, [&](const QString& name) {
        // The counter rises on each finished circle. The typed one and the first two of the loop
        // start a successor, as does the third finish at count 2; the fourth finds 3, starts
        // nothing and leaves the counter at 4.
        if (name == QLatin1String("circle") && chained++ < 3)
            commandLine.start(QStringLiteral("circle"));
    });
    enterAll({QStringLiteral("circle"), QStringLiteral("0,0"), QStringLiteral("1")});
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(commandLine.session(), nullptr);
        PromptSession* session = commandLine.session();
        ASSERT_TRUE(session->pick(QPointF(i, i)));
        // Enter takes the radius of the circle before. The session ends inside this call, and the
        // listener starts the next one before it returns.
        ASSERT_TRUE(session->feed(QString()));
    }
    EXPECT_EQ(chained, 4);
}

// "L" leads to "LINE", which resolves through its lower-case form and is no fault. The faulty
// aliases come back in name order, "b" before "x", although they were given the other way round,
// and they stay in the alias table.
TEST_F(CommandLineTest, AliasFaultsNameAliasesOfUnknownCommands)
{
    commandLine.setAliases({{QStringLiteral("c"), QStringLiteral("circle")},
                            {QStringLiteral("x"), QStringLiteral("nowhere")},
                            {QStringLiteral("L"), QStringLiteral("LINE")},
                            {QStringLiteral("b"), QStringLiteral("gone")}});
    EXPECT_EQ(commandLine.aliasFaults(), (QStringList{QStringLiteral("b"), QStringLiteral("x")}));
    EXPECT_EQ(commandLine.aliases().size(), 4);
    // A command line without a pool knows no command.
    CommandLine alone(nullptr);
    alone.setAliases({{QStringLiteral("c"), QStringLiteral("circle")}});
    EXPECT_EQ(alone.aliasFaults(), QStringList{QStringLiteral("c")});
    EXPECT_FALSE(alone.enter(QStringLiteral("c")));
}

// Prefixes match regardless of case, and so does the ordering: "C" stands before "circle" and
// "Zap" before "zoom". The prefix is not trimmed, so " c" finds nothing.
TEST_F(CommandLineTest, CompletionsAreTemplatesAndAliasesByPrefixInNameOrder)
{
    // "zoom" is a template and an alias: it is listed once.
    commandLine.setAliases({{QStringLiteral("C"), QStringLiteral("circle")},
                            {QStringLiteral("zoom"), QStringLiteral("ZoomAll")},
                            {QStringLiteral("Zap"), QStringLiteral("zoom")}});
    const struct
    {
        const char* prefix;
        QStringList names;
    } cases[] = {
        {"", {"box", "C", "circle", "erase", "line", "note", "offset", "pt", "Zap", "zoom", "ZoomAll"}},
        {"c", {"C", "circle"}},
        {"ZO", {"zoom", "ZoomAll"}},
        {"zoomall", {"ZoomAll"}},
        {"q", {}},
        {" c", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prefix);
        EXPECT_EQ(commandLine.completions(QString::fromLatin1(c.prefix)), c.names);
    }
    EXPECT_TRUE(CommandLine(nullptr).completions(QString()).isEmpty());
}

TEST_F(CommandLineTest, DestroyedWithARunningSession)
{
    auto* owned = new CommandLine(&pool);
    ASSERT_TRUE(owned->enter(QStringLiteral("line")));
    QPointer<PromptSession> session = owned->session();
    QSignalSpy messages(owned, &CommandLine::message);
    // The line command is still waiting for its start point here, and its session must be
    // destroyed along with the command line.
    delete owned;
    EXPECT_TRUE(session.isNull());
}

} // namespace

namespace {

struct PickCase
{
    const char* name;
    QStringList before; // lines entered first
    bool taken;
    QString shown; // the answer's text the log shows; empty when refused
};

void PrintTo(const PickCase& c, std::ostream* os)
{
    *os << c.name;
}

class Pick : public CommandLineFixture, public ::testing::WithParamInterface<PickCase>
{
};

// Picks the same point, 3,4, at different prompts and checks both the outcome and what is reported
// for a log.
TEST_P(Pick, AnswersThePromptAndShowsTheAnswer)
{
    const PickCase& c = GetParam();
    enterAll(c.before);
    QSignalSpy entered(&commandLine, &CommandLine::entered);
    QSignalSpy messages(&commandLine, &CommandLine::message);
    // Read before the pick, because a taken answer moves the session on while the signal must
    // carry the prompt that was answered.
    const QString asked = commandLine.prompt();
    QString error;
    EXPECT_EQ(commandLine.pick(QPointF(3, 4), &error), c.taken);
    if (c.taken) {
        ASSERT_EQ(entered.size(), 1);
        EXPECT_EQ(entered.at(0).at(0).toString(), asked);
        EXPECT_EQ(entered.at(0).at(1).toString(), c.shown);
        EXPECT_TRUE(messages.isEmpty());
    } else {
        EXPECT_TRUE(entered.isEmpty());
        EXPECT_FALSE(error.isEmpty());
        ASSERT_EQ(messages.size(), 1);
        // The caller's error text and the message signal must agree.
        EXPECT_EQ(messages.at(0).at(0).toString(), error);
    }
}

// At the radius prompt the point becomes its distance from the center: from 0,0 to 3,4 is 5. A
// string prompt takes no point, and while idle there is no prompt to answer.
INSTANTIATE_TEST_SUITE_P(
    Cases, Pick,
    ::testing::Values(PickCase{"Point", {QStringLiteral("circle")}, true, QStringLiteral("3,4")},
                      PickCase{"DistanceFromTheLastPoint", {QStringLiteral("circle"), QStringLiteral("0,0")}, true,
                               QStringLiteral("5")},
                      PickCase{"StringPrompt", {QStringLiteral("note")}, false, QString()},
                      PickCase{"Idle", {}, false, QString()}),
    [](const ::testing::TestParamInfo<PickCase>& info) { return std::string(info.param.name); });

} // namespace
