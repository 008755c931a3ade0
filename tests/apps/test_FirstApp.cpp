// The first application (examples/first-app), built against the build tree,
// plays scripts headless and prints what it drew and its undo entries.

#include "QtPrinters.h"
#include "ToolRun.h"

#include <QFile>
#include <QImage>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Feeds short command scripts to the first-app program and compares its printed lines, exit code
// and error text with a table. Each row goes through play(), which writes the script into the
// test's own temporary directory and starts the program as a separate process, so cases share no
// state in memory. A further test runs the script stored with the example and samples the
// screenshot that the program saves.
struct ScriptCase
{
    // Also the suffix of the test's name, so it must be unique in the table and hold only letters
    // and digits, with no spaces.
    const char* name;
    QStringList lines;
    QStringList drawn; // what it prints: entities, then undo entries
    // 1 in the rows whose script is refused or ends inside a command. What was drawn before that
    // point is still printed and compared.
    int exitCode;
    // Must not be null, because the test reads its first character to tell whether an error is
    // expected.
    const char* error; // on standard error; empty for none
};

// GoogleTest finds this by argument-dependent lookup and then reports a failing row by its name
// instead of dumping its bytes. It has to stay in the namespace of ScriptCase.
void PrintTo(const ScriptCase& c, std::ostream* os)
{
    *os << c.name;
}

// Plays `lines` as a script; the run and the screenshot's path.
ToolRun play(const QTemporaryDir& dir, const QStringList& lines)
{
    QFile script(dir.filePath(QStringLiteral("case.vscr")));
    // Without a script file the program is not started, and the caller gets a default-constructed
    // ToolRun to compare.
    if (!script.open(QIODevice::WriteOnly))
        return ToolRun();
    // The final newline ends the last entry too. An empty QString at the end of a case therefore
    // becomes an empty line, which is how a case presses Enter: "20,0" and "" are written as
    // "20,0\n\n".
    script.write(lines.join(QLatin1Char('\n')).toUtf8() + '\n');
    // Closing flushes the buffered text, which the other process could otherwise miss. The file
    // name stays readable from the closed QFile.
    script.close();
    return runTool(QStringLiteral(FIRST_APP_PATH), {QStringLiteral("--script"), script.fileName(), QStringLiteral("--screenshot"),
                                                     dir.filePath(QStringLiteral("shot.png"))});
}

// Adds nothing to its base; it ties the parameter type to the suite name used by TEST_P and by the
// instantiation.
class FirstAppScript : public ::testing::TestWithParam<ScriptCase>
{
};

} // namespace

TEST_P(FirstAppScript, DrawsEachStepAndKeepsAnUndoEntry)
{
    // Removes the script and the screenshot when the test ends, so it must live until the program
    // has finished.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const ToolRun run = play(dir, GetParam().lines);
    EXPECT_EQ(run.exitCode, GetParam().exitCode) << qPrintable(run.err);
    // The whole list is compared in order, so an extra entity or a missing undo entry fails as
    // well.
    EXPECT_EQ(run.outLines(), GetParam().drawn);
    // An expected error is looked for as a substring, so the script's path before ":4:1:" need not
    // be known. With an empty one the run must not mention "error" at all.
    if (*GetParam().error)
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(GetParam().error))) << qPrintable(run.err);
    else
        EXPECT_FALSE(run.err.contains(QStringLiteral("error"))) << qPrintable(run.err);
}

// An entity is printed with its ID, the smallest corner of its bounding box and the box's size.
// Diameter 40 around 50,25 means radius 20, hence 30,5 and 40x40. The moved circle starts at -5,-5
// and shifts by 10,20 to 5,15. In LineUndoKeyword the segment taken back was entity 2 and its
// number is not given out again, so the next one is entity 3. In ":4:1:" the 4 is the script line
// that holds "c".
INSTANTIATE_TEST_SUITE_P(
    Cases, FirstAppScript,
    ::testing::Values(
        ScriptCase{"LineClosed",
                   {QStringLiteral("line"), QStringLiteral("0,0"), QStringLiteral("@100,0"), QStringLiteral("@0,50"),
                    QStringLiteral("c")},
                   {QStringLiteral("entity 1: 0,0 100x0"), QStringLiteral("entity 2: 100,0 0x50"),
                    QStringLiteral("entity 3: 0,0 100x50"), QStringLiteral("undo line")},
                   0, ""},
        // Undo takes back the last point: @5,5 goes on from 310,0.
        ScriptCase{"LineUndoKeyword",
                   {QStringLiteral("line"), QStringLiteral("300,0"), QStringLiteral("@10,0"), QStringLiteral("@0,10"),
                    QStringLiteral("u"), QStringLiteral("@5,5"), QString()},
                   {QStringLiteral("entity 1: 300,0 10x0"), QStringLiteral("entity 3: 310,0 5x5"), QStringLiteral("undo line")},
                   0, ""},
        // A script ending inside the line cancels it; its segments stay.
        ScriptCase{"LineCancelledKeepsItsSegments",
                   {QStringLiteral("line"), QStringLiteral("0,0"), QStringLiteral("@10,0"), QStringLiteral("@0,10")},
                   {QStringLiteral("entity 1: 0,0 10x0"), QStringLiteral("entity 2: 10,0 0x10"), QStringLiteral("undo line")},
                   1, "The script ends inside the command line"},
        ScriptCase{"CloseAfterOneSegmentIsRefused",
                   {QStringLiteral("line"), QStringLiteral("0,0"), QStringLiteral("@10,0"), QStringLiteral("c")},
                   {QStringLiteral("entity 1: 0,0 10x0"), QStringLiteral("undo line")},
                   1, ":4:1: error: Close needs two segments"},
        // The second circle takes the first one's radius with Enter.
        ScriptCase{"CircleByRadiusThenItsDefault",
                   {QStringLiteral("circle"), QStringLiteral("0,0"), QStringLiteral("5"), QStringLiteral("circle"),
                    QStringLiteral("20,0"), QString()},
                   {QStringLiteral("entity 1: -5,-5 10x10"), QStringLiteral("entity 2: 15,-5 10x10"), QStringLiteral("undo circle"),
                    QStringLiteral("undo circle")},
                   0, ""},
        ScriptCase{"CircleByDiameter",
                   {QStringLiteral("circle"), QStringLiteral("50,25"), QStringLiteral("d"), QStringLiteral("40")},
                   {QStringLiteral("entity 1: 30,5 40x40"), QStringLiteral("undo circle")},
                   0, ""},
        ScriptCase{"MoveOfATypedObject",
                   {QStringLiteral("circle"), QStringLiteral("0,0"), QStringLiteral("5"), QStringLiteral("move"),
                    QStringLiteral("#1"), QStringLiteral("0,0"), QStringLiteral("@10,20")},
                   {QStringLiteral("entity 1: 5,15 10x10"), QStringLiteral("undo circle"), QStringLiteral("undo move")},
                   0, ""},
        // Refused at the object prompt, the move never runs.
        ScriptCase{"MoveOfNoObjectIsRefused",
                   {QStringLiteral("move"), QStringLiteral("#7")},
                   {},
                   1, ":2:1: error: Pick an object, or type its #ID"}),
    [](const ::testing::TestParamInfo<ScriptCase>& info) { return std::string(info.param.name); });

TEST(FirstApp, ShippedScriptDrawsAFilledWindow)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString shot = dir.filePath(QStringLiteral("shot.png"));
    const ToolRun run = runTool(QStringLiteral(FIRST_APP_PATH),
                                {QStringLiteral("--script"), QStringLiteral(VELT_SOURCE_DIR "/examples/first-app/ui/scripts/first.vscr"),
                                 QStringLiteral("--screenshot"), shot});
    // Fatal, because the output and the screenshot read below mean little after a failed run.
    ASSERT_EQ(run.exitCode, 0) << qPrintable(run.err);
    // The undo entries are printed last, so the final three lines are compared and the entities
    // before them are left open. The example script can thus change its shapes but not its last
    // three undo entries.
    EXPECT_EQ(run.outLines().mid(run.outLines().size() - 3),
              (QStringList{QStringLiteral("undo line"), QStringLiteral("undo circle"), QStringLiteral("undo move")}));
    QImage image;
    // The format is named, so a file that is not a PNG fails here whatever its suffix says.
    ASSERT_TRUE(image.load(shot, "PNG"));
    EXPECT_EQ(image.size(), QSize(900, 640));
    // Menus, the ribbon's icons, the command line's text and the drawing.
    QSet<QRgb> colours;
    // Every second pixel in both directions is enough: 450 by 320, or 144,000 samples.
    for (int y = 0; y < image.height(); y += 2) {
        for (int x = 0; x < image.width(); x += 2)
            colours.insert(image.pixel(x, y));
    }
    // An empty or barely painted window has only a handful of colours; text smoothing and icons
    // bring in many more.
    EXPECT_GT(colours.size(), 50);
}
