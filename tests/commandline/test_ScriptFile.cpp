/*
 * Writes small script files into temporary directories, runs them through a command line and
 * checks which commands finish and where the first fault is reported. The parameterised cases
 * carry raw bytes in, and the expected commands, line, column and message out, through one shared
 * test body. The remaining tests cover paths that cannot be opened, the static check that judges a
 * file without running it, and a script that answers a command started by hand.
 */
#include "CommandLineFixture.h"
#include "TestFiles.h"

#include <Cs/FileError.h>
#include <Cs/PromptSession.h>

#include <QSignalSpy>
#include <QTemporaryDir>

using KALDOR::VELT::Cs::CommandLine;
using KALDOR::VELT::Cs::FileError;

namespace {

struct ScriptCase
{
    const char* name;
    QByteArray text;
    QStringList finished; // the commands finished, in order
    // Lines count from 1, which leaves 0 free to mean success; the test body picks its branch by
    // this value.
    qint64 line = 0;      // of the fault; 0 when the script runs through
    // Counted from 1 in characters, not bytes: in InvalidUtf8 the two-byte é is column 1, the
    // comma column 2 and the bad byte column 3, although three bytes precede it.
    qint64 column = 0;
    QString message;      // of the fault; empty: any refusal
};

// GoogleTest finds this overload by argument type; without it a failing case would be printed as
// the raw bytes of the struct.
void PrintTo(const ScriptCase& c, std::ostream* os)
{
    *os << c.name;
}

class Script : public CommandLineFixture, public ::testing::WithParamInterface<ScriptCase>
{
protected:
    // Each case gets a fresh fixture, so its input.vscr sits in a directory of its own that is
    // removed afterwards.
    QTemporaryDir dir;
};

TEST_P(Script, RunsLineByLineAndStopsAtTheFirstFault)
{
    const ScriptCase& c = GetParam();
    const QString path = writeFile(dir, QStringLiteral("input.vscr"), c.text);
    // A spy records from its construction on, so it has to exist before the script runs.
    QSignalSpy finished(&commandLine, &CommandLine::commandFinished);
    FileError error;
    EXPECT_EQ(commandLine.runScript(path, &error), c.line == 0) << error.message.toStdString();
    QStringList names;
    // qAsConst keeps the loop from detaching the spy's list, which a range-for over a non-const Qt
    // container may do.
    for (const QList<QVariant>& signal : qAsConst(finished))
        names << signal.at(0).toString();
    EXPECT_EQ(names, c.finished);
    // Whatever stopped it, no command is left half done.
    EXPECT_EQ(commandLine.session(), nullptr);
    if (c.line == 0) {
        EXPECT_FALSE(error.hasError());
        return;
    }
    EXPECT_EQ(error.kind, FileError::ContentError);
    EXPECT_EQ(error.fileName, path);
    EXPECT_EQ(error.line, c.line);
    EXPECT_EQ(error.column, c.column);
    if (c.message.isEmpty())
        EXPECT_FALSE(error.message.isEmpty());
    else
        EXPECT_EQ(error.message, c.message);
}

const QStringList Circle{QStringLiteral("circle")};
// The limit counts bytes: 4 * 1024 * 1024 is 4194304, the number quoted in the expected messages.
constexpr int MaxLine = 4 * 1024 * 1024;

INSTANTIATE_TEST_SUITE_P(
    Cases, Script,
    ::testing::Values(
        ScriptCase{"OneCommand", "circle\n0,0\n5\n", Circle},
        ScriptCase{"NoFinalLineEnd", "circle\n0,0\n5", Circle},
        ScriptCase{"BomAndCrLf", "\xef\xbb\xbf" "circle\r\n0,0\r\n5\r\n", Circle},
        ScriptCase{"Comments", "; a circle\ncircle\n   ; its center\n0,0\n5\n;", Circle},
        ScriptCase{"EmptyLineIsEnter", "line\n0,0\n1,0\n\ncircle\n1,1\n2\n\n",
                   {QStringLiteral("line"), QStringLiteral("circle")}, 9, 1,
                   QStringLiteral("The script ends inside the command circle")},
        ScriptCase{"Empty", "", {}},
        ScriptCase{"RefusedInput", "circle\n0,0\nwide\n5\n", {}, 3, 1},
        ScriptCase{"UnknownCommand", "circle\n0,0\n5\n  nope\n", Circle, 4, 1, QStringLiteral("Unknown command: nope")},
        ScriptCase{"EndsInsideACommand", "circle\n0,0\n", {}, 3, 1,
                   QStringLiteral("The script ends inside the command circle")},
        ScriptCase{"EndsInsideWithoutLineEnd", "circle\n0,0", {}, 3, 1,
                   QStringLiteral("The script ends inside the command circle")},
        ScriptCase{"InvalidUtf8", "circle\n\xc3\xa9,\xff" "0\n", {}, 2, 3, QStringLiteral("Invalid UTF-8")},
        ScriptCase{"Overlong", "circle\n\xc0\x80\n", {}, 2, 1, QStringLiteral("Invalid UTF-8")},
        ScriptCase{"Surrogate", "circle\n0,\xed\xa0\x80\n", {}, 2, 3, QStringLiteral("Invalid UTF-8")},
        ScriptCase{"CutSequence", "circle\n0,0\n5\xe2\x82", {}, 3, 2, QStringLiteral("Invalid UTF-8")},
        ScriptCase{"Nul", QByteArray("ci\0rcle\n", 8), {}, 1, 3, QStringLiteral("NUL character")},
        ScriptCase{"CrOnlyLineEnds", "; house\rcircle\r0,0\r10\r", {}, 1, 8, QStringLiteral("Carriage return without a line feed")},
        ScriptCase{"LoneCrOnTheFirstLine", "note\rab\n", {}, 1, 5, QStringLiteral("Carriage return without a line feed")},
        ScriptCase{"LoneCrOnALaterLine", "circle\n0,\r0\n5\n", {}, 2, 3, QStringLiteral("Carriage return without a line feed")},
        ScriptCase{"CrEndingTheFile", "circle\n0,0\n5\r", {}, 3, 2, QStringLiteral("Carriage return without a line feed")},
        ScriptCase{"CrBeforeCrLf", "circle\r\r\n0,0\n5\n", {}, 1, 7, QStringLiteral("Carriage return without a line feed")},
        // The limit is on the line, whatever ends it: a line at the limit is
        // read (and refused by the command line for its length).
        ScriptCase{"LineAtTheLimit", QByteArray(MaxLine, 'x') + "\n", {}, 1, 1,
                   QStringLiteral("Input too long: more than 4096 characters")},
        ScriptCase{"LineOverTheLimitWithLineFeed", QByteArray(MaxLine + 1, 'x') + "\n", {}, 1, 1,
                   QStringLiteral("Line longer than 4194304 bytes")},
        ScriptCase{"LineOverTheLimitWithCrLf", QByteArray(MaxLine + 1, 'x') + "\r\n", {}, 1, 1,
                   QStringLiteral("Line longer than 4194304 bytes")},
        ScriptCase{"LineOverTheLimitAtTheEnd", QByteArray(MaxLine + 1, 'x'), {}, 1, 1,
                   QStringLiteral("Line longer than 4194304 bytes")},
        // Names are screened as answers are: nothing reaches a terminal.
        ScriptCase{"ControlCharacterInAName", "\x1b]0;x\x07\n", {}, 1, 1, QStringLiteral("Input holds a control character")}),
    [](const ::testing::TestParamInfo<ScriptCase>& info) { return std::string(info.param.name); });

using ScriptFile = CommandLineFixture;

TEST_F(ScriptFile, ThatCannotBeOpenedIsAnOpenError)
{
    QTemporaryDir dir;
    // The second path is the directory itself: it exists, yet must be refused just like the
    // missing file.
    for (const QString& path : {dir.filePath(QStringLiteral("missing.vscr")), dir.path()}) {
        SCOPED_TRACE(path.toStdString());
        FileError error;
        EXPECT_FALSE(commandLine.runScript(path, &error));
        EXPECT_EQ(error.kind, FileError::OpenError);
        // No line was read, so the position keeps the value that means none.
        EXPECT_EQ(error.line, 0);
        EXPECT_FALSE(error.message.isEmpty());
        EXPECT_FALSE(CommandLine::checkScript(path));
    }
}

TEST_F(ScriptFile, CheckFindsOnlyTheFilesOwnFaults)
{
    QTemporaryDir dir;
    FileError error;
    // Unknown commands are no fault of the file.
    EXPECT_TRUE(CommandLine::checkScript(writeFile(dir, QStringLiteral("a.vscr"), "nope\n1,1\n"), &error));
    EXPECT_FALSE(error.hasError());
    EXPECT_FALSE(CommandLine::checkScript(writeFile(dir, QStringLiteral("b.vscr"), "nope\n;\xfe\n"), &error));
    EXPECT_EQ(error.kind, FileError::ContentError);
    EXPECT_EQ(error.line, 2);
    EXPECT_EQ(error.column, 2);
    EXPECT_EQ(error.message, QStringLiteral("Invalid UTF-8"));
}

TEST_F(ScriptFile, ScriptFeedsTheSessionAlreadyRunning)
{
    QTemporaryDir dir;
    // The command is begun by hand, so "2,2" and "3" in the script are read as its answers and not
    // as command names.
    ASSERT_TRUE(commandLine.enter(QStringLiteral("circle")));
    QSignalSpy finished(&commandLine, &CommandLine::commandFinished);
    FileError error;
    EXPECT_TRUE(commandLine.runScript(writeFile(dir, QStringLiteral("rest.vscr"), "2,2\n3\n"), &error))
        << error.message.toStdString();
    EXPECT_EQ(finished.size(), 1);
}

} // namespace
