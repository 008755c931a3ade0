// cstool run as a process on fixture files: exit codes, the compiler-style
// fault lines, JSON, the map commands, show, actions and shortcuts.

#include "QtPrinters.h"
#include "ToolRun.h"

#include <Cs/ActionPool.h>
#include <Cs/FileError.h>
#include <Cs/TemplateTools.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace KALDOR::VELT::Cs;

namespace {

// Root of the fixture files. Fixture paths in the tests are written relative to it, and cstool()
// hands it to each run, so the expected output can hold short paths such as check/bad.tcmd on
// every machine.
const QString Data = QStringLiteral(VELT_TEST_DATA);
// VELT_SOURCE_DIR has to be a macro that expands to a string literal, because it is joined with
// the adjacent literal at compile time.
const QString Examples = QStringLiteral(VELT_SOURCE_DIR "/examples");

// Runs the tool with Data as the third argument of runTool, for tests that name fixtures by
// relative path. Tests that work in a temporary folder call runTool directly and pass absolute
// paths instead.
ToolRun cstool(const QStringList& arguments)
{
    return runTool(QStringLiteral(CSTOOL_PATH), arguments, Data);
}

QString line(const FileError& error)
{
    return QStringLiteral("%1:%2:%3: error: %4").arg(error.fileName).arg(error.line).arg(error.column).arg(error.message);
}

// The faults as the library reports them, so that cstool is held to the
// library's own positions and texts.
FileError templateFault(const QString& path)
{
    // The result of the check is not looked at here. Callers judge the outcome by the message and
    // line left in the returned error.
    FileError error;
    TemplateTools tools;
    tools.checkTemplate(QDir(Data).filePath(path), &error);
    // The library was given the full path, while cstool is given the relative one and prints it as
    // given. Without this replacement the expected lines would carry the wrong file name.
    error.fileName = path;
    return error;
}

// The same for action files, through ActionPool::load. The pool is local, so the actions it read
// are dropped and just the fault is kept.
FileError actionFault(const QString& path)
{
    FileError error;
    ActionPool pool;
    pool.load(QDir(Data).filePath(path), &error);
    error.fileName = path;
    return error;
}

// Copies the files of a fixture folder, dot files included, into `target`.
void copyFolder(const QString& source, const QString& target)
{
    // The target folder must exist already, and it must not hold files of the same names, because
    // QFile::copy does not overwrite. Subfolders are not copied. The function returns void because
    // ASSERT_TRUE needs that; a failed copy ends this helper, while the calling test goes on with
    // the failure recorded.
    const QDir from(QDir(Data).filePath(source));
    for (const QString& name : from.entryList(QDir::Files | QDir::Hidden))
        ASSERT_TRUE(QFile::copy(from.filePath(name), QDir(target).filePath(name))) << qPrintable(name);
}

} // namespace

// The expected lines are built from faults the library reports in this process, so a changed
// position in the library moves both sides together. The order is fixed as well: the template
// fault comes before the action fault, and the summary is last.
TEST(CsTool, CheckPrintsEachFaultInTheLibrarysWordsThenASummary)
{
    const FileError templateError = templateFault(QStringLiteral("check/bad.tcmd"));
    const FileError actionError = actionFault(QStringLiteral("check/bad.vcui"));
    // The misspelt "colour" property and "Actoin" element are planted in the fixtures and must
    // stay. Fixing the texts here first proves that each file fails for the intended reason,
    // before the tool's output is compared with it.
    ASSERT_EQ(templateError.message, QStringLiteral("Unknown template property: colour"));
    ASSERT_EQ(actionError.message, QStringLiteral("Unexpected element: Actoin"));
    // A line above zero shows that the library filled in a real place, so the comparison below
    // tests positions and not just default values.
    ASSERT_GT(templateError.line, 0);
    ASSERT_GT(actionError.line, 0);

    const ToolRun run = cstool({QStringLiteral("check"), QStringLiteral("check")});

    // Code 1 means that the command ran and found faults. Code 2 is kept for calls that could not
    // be carried out, as the table of exit cases shows.
    EXPECT_EQ(run.exitCode, 1);
    // Exactly these lines: the loaders' own printouts stay out, notes.txt is
    // not a file cstool checks.
    EXPECT_EQ(run.outLines(), (QStringList{line(templateError), line(actionError),
                                           QStringLiteral("4 files checked, 2 faults")}));
    // For check, faults are the regular result and go to standard output. The actions command
    // differs: it prints the fault of a faulty file on standard error.
    EXPECT_EQ(run.err, QString());
}

// Passes one faulty and one good file by name. A single array element then shows that the good
// file adds no entry and that the summary line of the text format has no counterpart in the array.
TEST(CsTool, CheckJsonHoldsTheSameFaults)
{
    const FileError templateError = templateFault(QStringLiteral("check/bad.tcmd"));
    const ToolRun run = cstool({QStringLiteral("check"), QStringLiteral("--format=json"),
                                QStringLiteral("check/bad.tcmd"), QStringLiteral("check/good.tcmd")});

    EXPECT_EQ(run.exitCode, 1);
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(run.out.toUtf8(), &parseError);
    // These assertions stop the test before faults.at(0), which needs an array with at least one
    // element.
    ASSERT_EQ(parseError.error, QJsonParseError::NoError) << qPrintable(run.out);
    ASSERT_TRUE(document.isArray());
    const QJsonArray faults = document.array();
    ASSERT_EQ(faults.size(), 1);
    const QJsonObject fault = faults.at(0).toObject();
    EXPECT_EQ(fault.value(QStringLiteral("file")).toString(), QStringLiteral("check/bad.tcmd"));
    // toInt() gives 0 for a missing key or a value that is not a number, so a line or column
    // written as a string would not match a position above zero.
    EXPECT_EQ(fault.value(QStringLiteral("line")).toInt(), templateError.line);
    EXPECT_EQ(fault.value(QStringLiteral("column")).toInt(), templateError.column);
    EXPECT_EQ(fault.value(QStringLiteral("severity")).toString(), QStringLiteral("error"));
    EXPECT_EQ(fault.value(QStringLiteral("message")).toString(), templateError.message);

    // A file without faults gives exit code 0 and no entries in JSON mode too.
    const ToolRun clean = cstool({QStringLiteral("check"), QStringLiteral("--format=json"), QStringLiteral("check/good.vcui")});
    EXPECT_EQ(clean.exitCode, 0);
    EXPECT_EQ(QJsonDocument::fromJson(clean.out.toUtf8()).array().size(), 0) << qPrintable(clean.out);
}

// Here check is given the map itself. The summary counts one file, so the template files that the
// map names are looked into but not counted as checked.
TEST(CsTool, CheckOfAMapFindsEntriesThatNameNoFileOrNoTemplate)
{
    const ToolRun good = cstool({QStringLiteral("check"), QStringLiteral("maps/good/.map")});
    EXPECT_EQ(good.exitCode, 0) << qPrintable(good.out + good.err);
    EXPECT_EQ(good.outLines(), QStringList{QStringLiteral("1 file checked, 0 faults")});

    const ToolRun faulty = cstool({QStringLiteral("check"), QStringLiteral("maps/faulty/.map")});
    EXPECT_EQ(faulty.exitCode, 1);
    EXPECT_EQ(faulty.outLines(),
              (QStringList{
                  QStringLiteral("maps/faulty/.map:4:43: error: template file \"shapes.tcmd\" does not define \"spiral\""),
                  QStringLiteral("maps/faulty/.map:5:40: error: template file \"stars.tcmd\" of \"star\" does not exist"),
                  QStringLiteral("1 file checked, 2 faults"),
              }));
}

// One row of the table below: a command line with the exit code and a piece of text it must give.
struct ExitCase
{
    // Becomes the last part of the test's name, so it must be unique in the table and made of
    // letters and digits, as GoogleTest requires.
    const char* name;
    QStringList arguments;
    // 0 for success, 1 when the command ran but found a fault, a conflict or no such template, and
    // 2 when the arguments or the paths they name cannot be used.
    int exitCode;
    const char* printed; // a text the output (standard output, else error) holds
};

// GoogleTest finds this function by argument-dependent lookup, so it must stay in the namespace of
// ExitCase. Without it, a failing case would be shown as raw bytes instead of its name.
void PrintTo(const ExitCase& c, std::ostream* os)
{
    *os << c.name;
}

// Holds no state. It ties the parameter type to the suite name that TEST_P and
// INSTANTIATE_TEST_SUITE_P share.
class CsToolExit : public ::testing::TestWithParam<ExitCase>
{
};

TEST_P(CsToolExit, EndsWithTheConventionalCode)
{
    const ExitCase& c = GetParam();
    const ToolRun run = cstool(c.arguments);
    EXPECT_EQ(run.exitCode, c.exitCode) << qPrintable(run.out + run.err);
    const QString printed = QString::fromUtf8(c.printed);
    // With code 2 the text must be on standard error, so a usage message on standard output fails
    // the case. With 0 or 1 both streams are searched together, and the case does not tell which
    // one held the text. The search is for a part of the output, so a case can leave out what may
    // change: "files checked, 0 faults" does not fix the number of example files.
    EXPECT_TRUE((c.exitCode == 2 ? run.err : run.out + run.err).contains(printed))
        << "expected " << c.printed << " in:\n" << qPrintable(run.out + run.err);
}

// Built from Examples at start-up. Globals of one source file are initialised from top to bottom,
// so these two must stay below it.
const QString ExampleTemplates = Examples + QStringLiteral("/templates");
const QString ExampleActions = Examples + QStringLiteral("/actions");

// Each row runs as a test of its own, named by the function at the end, as in
// Cases/CsToolExit.EndsWithTheConventionalCode/CheckClean. Rows with relative paths depend on the
// fixtures under Data. The row ShortcutsExamples fixes 14 actions, as does the test of the actions
// listing further down, so adding an example action means changing both numbers.
INSTANTIATE_TEST_SUITE_P(
    Cases, CsToolExit,
    ::testing::Values(
        ExitCase{"CheckClean", {QStringLiteral("check"), QStringLiteral("check/good.tcmd"), QStringLiteral("check/good.vcui")}, 0, "2 files checked, 0 faults"},
        ExitCase{"CheckExamples", {QStringLiteral("check"), Examples}, 0, "files checked, 0 faults"},
        ExitCase{"CheckMissingPath", {QStringLiteral("check"), QStringLiteral("check/none.tcmd")}, 2, "check/none.tcmd: no such file or directory"},
        ExitCase{"CheckUnknownKind", {QStringLiteral("check"), QStringLiteral("check/notes.txt")}, 2, "not a template (.tcmd), action (.vcui), map (.map) or shortcut (.vkeys) file"},
        ExitCase{"CheckNoPath", {QStringLiteral("check")}, 2, "missing argument"},
        ExitCase{"CheckUnknownFormat", {QStringLiteral("check"), QStringLiteral("--format=xml"), QStringLiteral("check")}, 2, "unknown format"},
        ExitCase{"CheckUnknownOption", {QStringLiteral("check"), QStringLiteral("--strict"), QStringLiteral("check")}, 2, "strict"},
        ExitCase{"NoCommand", {}, 2, "missing command"},
        ExitCase{"UnknownCommand", {QStringLiteral("lint")}, 2, "unknown command \"lint\""},
        ExitCase{"MapCheckUpToDate", {QStringLiteral("map"), QStringLiteral("check"), QStringLiteral("maps/good")}, 0, "maps/good/.map is up to date: 2 templates"},
        ExitCase{"MapCheckExamples", {QStringLiteral("map"), QStringLiteral("check"), ExampleTemplates}, 0, "is up to date"},
        ExitCase{"MapCheckMissing", {QStringLiteral("map"), QStringLiteral("check"), QStringLiteral("maps/nomap")}, 1, "maps/nomap/.map: error: map file is missing"},
        ExitCase{"MapCheckDuplicate", {QStringLiteral("map"), QStringLiteral("check"), QStringLiteral("maps/dup")}, 1, "b_more.tcmd"},
        ExitCase{"MapCheckNoDirectory", {QStringLiteral("map"), QStringLiteral("check"), QStringLiteral("check/good.tcmd")}, 2, "not a directory"},
        ExitCase{"MapUnknownCommand", {QStringLiteral("map"), QStringLiteral("make"), QStringLiteral("maps/good")}, 2, "unknown map command"},
        ExitCase{"ShowFound", {QStringLiteral("show"), ExampleTemplates, QStringLiteral("line")}, 0, "Specify the start point"},
        ExitCase{"ShowNotFound", {QStringLiteral("show"), ExampleTemplates, QStringLiteral("spline")}, 1, "no template \"spline\""},
        ExitCase{"ShowNoDirectory", {QStringLiteral("show"), QStringLiteral("nowhere"), QStringLiteral("line")}, 2, "not a directory"},
        ExitCase{"ActionsFolder", {QStringLiteral("actions"), ExampleActions}, 0, "ID_LAYER"},
        ExitCase{"ActionsFaultyFile", {QStringLiteral("actions"), QStringLiteral("check/bad.vcui")}, 1, "ID_OFFSET"},
        ExitCase{"ActionsMissing", {QStringLiteral("actions"), QStringLiteral("none.vcui")}, 2, "no such file"},
        ExitCase{"Help", {QStringLiteral("--help")}, 0, "Usage: cstool [--help] [--version] COMMAND"},
        ExitCase{"CheckHelp", {QStringLiteral("check"), QStringLiteral("--help")}, 0, "Usage: cstool check"},
        ExitCase{"MapHelp", {QStringLiteral("map"), QStringLiteral("--help")}, 0, "Usage: cstool map build DIR"},
        ExitCase{"MapBuildHelp", {QStringLiteral("map"), QStringLiteral("build"), QStringLiteral("--help")}, 0, "Usage: cstool map build DIR"},
        ExitCase{"MapCheckHelp", {QStringLiteral("map"), QStringLiteral("check"), QStringLiteral("-h")}, 0, "Usage: cstool map check"},
        ExitCase{"ShowHelp", {QStringLiteral("show"), QStringLiteral("--help")}, 0, "Usage: cstool show DIR NAME"},
        ExitCase{"ActionsHelp", {QStringLiteral("actions"), QStringLiteral("--help")}, 0, "Usage: cstool actions PATH"},
        ExitCase{"CheckShortcutFile", {QStringLiteral("check"), QStringLiteral("shortcuts/bad.vkeys")}, 1, "shortcuts/bad.vkeys:4:49: error: Invalid key sequence \"Ctrl+Foo\" of ID_ARC: an unknown key"},
        ExitCase{"CheckShortcutFolder", {QStringLiteral("check"), QStringLiteral("shortcuts")}, 1, "4 files checked, 1 fault"},
        ExitCase{"ShortcutsClean", {QStringLiteral("shortcuts"), QStringLiteral("shortcuts/actions.vcui"), QStringLiteral("shortcuts/defaults.vkeys")}, 0, "4 actions, 0 conflicts"},
        ExitCase{"ShortcutsExamples", {QStringLiteral("shortcuts"), ExampleActions, Examples + QStringLiteral("/shortcuts/defaults.vkeys")}, 0, "14 actions, 0 conflicts"},
        ExitCase{"ShortcutsFaultyScheme", {QStringLiteral("shortcuts"), QStringLiteral("shortcuts/actions.vcui"), QStringLiteral("shortcuts/bad.vkeys")}, 1, "Ctrl+Foo"},
        ExitCase{"ShortcutsMissingScheme", {QStringLiteral("shortcuts"), QStringLiteral("shortcuts/actions.vcui"), QStringLiteral("none.vkeys")}, 2, "none.vkeys: no such file"},
        ExitCase{"ShortcutsSchemeIsAFolder", {QStringLiteral("shortcuts"), QStringLiteral("shortcuts/actions.vcui"), QStringLiteral("shortcuts")}, 2, "cannot read shortcuts"},
        ExitCase{"ShortcutsMissingActions", {QStringLiteral("shortcuts"), QStringLiteral("none.vcui")}, 2, "no such file"},
        ExitCase{"ShortcutsNoArgument", {QStringLiteral("shortcuts")}, 2, "missing argument"},
        ExitCase{"ShortcutsHelp", {QStringLiteral("shortcuts"), QStringLiteral("--help")}, 0, "Usage: cstool shortcuts"},
        ExitCase{"Version", {QStringLiteral("--version")}, 0, "cstool " VELT_VERSION}),
    [](const ::testing::TestParamInfo<ExitCase>& info) { return std::string(info.param.name); });

// The stale map differs in three ways: an entry under the wrong file, an entry that no file
// defines, and a template without an entry. The first two are reported with line and column. The
// third has no entry to point at, so just the map's name is printed. The closing advice repeats
// the folder as it was given on the command line.
TEST(CsTool, MapCheckNamesEveryDifference)
{
    const ToolRun run = cstool({QStringLiteral("map"), QStringLiteral("check"), QStringLiteral("maps/stale")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.outLines(),
              (QStringList{
                  QStringLiteral("maps/stale/.map:3:42: error: \"hexagon\" is listed in \"more.tcmd\" but defined in \"shapes.tcmd\""),
                  QStringLiteral("maps/stale/.map:4:45: error: \"pentagon\" is listed but no template file defines it"),
                  QStringLiteral("maps/stale/.map: error: \"spiral\" is missing from the map"),
                  QStringLiteral("maps/stale/.map is out of date; run \"cstool map build maps/stale\""),
              }));
}

// Goes through the whole cycle: build a map, have it accepted, add a template file, have the map
// refused.
TEST(CsTool, MapBuildWritesTheMapThatMapCheckAccepts)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The build writes into the folder it is given, so it works on a copy and the fixtures stay as
    // they are.
    copyFolder(QStringLiteral("maps/nomap"), dir.path());

    const ToolRun build = runTool(QStringLiteral(CSTOOL_PATH), {QStringLiteral("map"), QStringLiteral("build"), dir.path()});
    EXPECT_EQ(build.exitCode, 0) << qPrintable(build.out + build.err);
    EXPECT_EQ(build.outLines(), QStringList{QStringLiteral("wrote %1/.map: 2 templates from 1 file").arg(dir.path())});
    // The map built in a temporary folder must equal the stored one, so its content must not
    // depend on where the folder lies. It also means that maps/nomap and maps/good must keep
    // matching templates: a change in one has to be made in the other.
    EXPECT_EQ(readFile(dir.filePath(QStringLiteral(".map"))), readFile(QDir(Data).filePath(QStringLiteral("maps/good/.map"))));
    EXPECT_EQ(runTool(QStringLiteral(CSTOOL_PATH), {QStringLiteral("map"), QStringLiteral("check"), dir.path()}).exitCode, 0);

    // A template file added later makes the map out of date.
    ASSERT_TRUE(QFile::copy(QDir(Data).filePath(QStringLiteral("maps/stale/more.tcmd")), dir.filePath(QStringLiteral("more.tcmd"))));
    // more.tcmd defines "spiral", which the map built before the copy cannot list. The same
    // command that returned 0 a moment ago must now return 1.
    const ToolRun stale = runTool(QStringLiteral(CSTOOL_PATH), {QStringLiteral("map"), QStringLiteral("check"), dir.path()});
    EXPECT_EQ(stale.exitCode, 1);
    EXPECT_TRUE(stale.out.contains(QStringLiteral("\"spiral\" is missing from the map"))) << qPrintable(stale.out);
}

// Fails when the example templates change without their stored map being rebuilt.
TEST(CsTool, MapBuildOfTheExamplesGivesTheCommittedMap)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Just the *.tcmd files are copied. The stored .map stays behind, so the file compared at the
    // end can come from nowhere but the build.
    const QDir examples(ExampleTemplates);
    for (const QString& name : examples.entryList({QStringLiteral("*.tcmd")}, QDir::Files))
        ASSERT_TRUE(QFile::copy(examples.filePath(name), dir.filePath(name)));

    EXPECT_EQ(runTool(QStringLiteral(CSTOOL_PATH), {QStringLiteral("map"), QStringLiteral("build"), dir.path()}).exitCode, 0);
    EXPECT_EQ(readFile(dir.filePath(QStringLiteral(".map"))), readFile(examples.filePath(QStringLiteral(".map"))));
}

// Both files of the fixture define "star". The build must report the second one, b_more.tcmd, and
// still write a map that points to a_shapes.tcmd, so exit code 1 does not mean that no map was
// written.
TEST(CsTool, MapBuildReportsADuplicateNameAndKeepsItsFirstFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    copyFolder(QStringLiteral("maps/dup"), dir.path());

    const ToolRun run = runTool(QStringLiteral(CSTOOL_PATH), {QStringLiteral("map"), QStringLiteral("build"), dir.path()});

    EXPECT_EQ(run.exitCode, 1);
    const QStringList lines = run.outLines();
    // Exactly two lines, the fault and the summary; the lookups by index below rely on it.
    ASSERT_EQ(lines.size(), 2) << qPrintable(run.out);
    // Just the file name and the colon after it are compared, which leaves the position in
    // b_more.tcmd open. The message is matched up to the point where it names the other place.
    EXPECT_TRUE(lines.at(0).startsWith(dir.filePath(QStringLiteral("b_more.tcmd")) + QLatin1Char(':'))) << qPrintable(run.out);
    EXPECT_TRUE(lines.at(0).contains(QStringLiteral(": error: There is a same template name in "))) << qPrintable(run.out);
    EXPECT_EQ(lines.at(1), QStringLiteral("wrote %1/.map: 2 templates from 1 file").arg(dir.path()));
    // Reads the map back through the library, independently of what the tool printed. Just the
    // file name is compared, since the folder is a new temporary one in each run. A missing "star"
    // would give an empty string and fail.
    QHash<QString, QString> map;
    TemplateTools tools;
    ASSERT_TRUE(tools.loadMap(dir.filePath(QStringLiteral(".map")), map));
    EXPECT_EQ(QFileInfo(map.value(QStringLiteral("star"))).fileName(), QStringLiteral("a_shapes.tcmd"));
}

TEST(CsTool, ShowTabulatesPropertiesAndParameters)
{
    const ToolRun run = cstool({QStringLiteral("show"), ExampleTemplates, QStringLiteral("line")});
    ASSERT_EQ(run.exitCode, 0) << qPrintable(run.err);
    const QStringList lines = run.outLines();
    // Guards the access to the first line and catches output that stops early.
    ASSERT_GE(lines.size(), 12) << qPrintable(run.out);
    EXPECT_EQ(lines.at(0), QStringLiteral("Template \"line\" from %1/draw.tcmd").arg(ExampleTemplates));
    // Whole lines are compared, spaces included. Both values start after 13 characters: "form_id"
    // has 7 and 6 spaces, "auto_repeat" has 11 and 2 spaces. A change of the column width breaks
    // both checks.
    EXPECT_TRUE(lines.contains(QStringLiteral("form_id      101"))) << qPrintable(run.out);
    EXPECT_TRUE(lines.contains(QStringLiteral("auto_repeat  true"))) << qPrintable(run.out);
    // A parameter with several properties spreads over several lines.
    const int end = lines.indexOf(QRegularExpression(QStringLiteral("^2 +point +trigger +End point +next=2$")));
    // indexOf gives -1 when no line matches, and end + 1 would then point to the title line. The
    // assertion stops the test before that.
    ASSERT_GE(end, 0) << qPrintable(run.out);
    // The continuation line has empty cells in front of its property, so it is trimmed before the
    // comparison. value() gives an empty string past the end of the list, which fails the check
    // without an invalid access.
    EXPECT_TRUE(lines.value(end + 1).trimmed() == QStringLiteral("prompt=Specify the next point")) << qPrintable(run.out);
    EXPECT_GE(lines.indexOf(QRegularExpression(QStringLiteral("^Luid +Type +Flags +Description +Properties$"))), 0);
    EXPECT_TRUE(run.out.contains(QStringLiteral("switchid=2"))) << qPrintable(run.out);
}

TEST(CsTool, ActionsListsNameTypeMenuTextAndScriptInNameOrder)
{
    const ToolRun run = cstool({QStringLiteral("actions"), ExampleActions});
    ASSERT_EQ(run.exitCode, 0) << qPrintable(run.err);
    const QStringList lines = run.outLines();
    // Two heading lines and one line for each of the 14 example actions. The first action is
    // therefore at index 2, and ID_ARC there shows the order by name.
    ASSERT_EQ(lines.size(), 2 + 14) << qPrintable(run.out);
    EXPECT_TRUE(lines.at(0).contains(QRegularExpression(QStringLiteral("^Name +Type +Menu text +Script$"))));
    EXPECT_TRUE(lines.at(2).contains(QRegularExpression(QStringLiteral("^ID_ARC +plain +&Arc +arc$")))) << qPrintable(lines.at(2));
    // These patterns search the whole output and not a single line, so the line break at their end
    // is what proves that nothing follows the script text.
    EXPECT_TRUE(run.out.contains(QRegularExpression(QStringLiteral("ID_GRID +toggle +&Grid +grid\n"))));
    EXPECT_TRUE(run.out.contains(QRegularExpression(QStringLiteral("ID_ZOOM_EXTENTS +plain +Zoom &Extents +zoom extents\n"))));

    // A faulty file: the fault on standard error, what was read before it listed.
    const ToolRun faulty = cstool({QStringLiteral("actions"), QStringLiteral("check/bad.vcui")});
    EXPECT_EQ(faulty.exitCode, 1);
    // Standard error must hold this one line and nothing more; trimming takes off just the
    // surrounding white space.
    EXPECT_EQ(faulty.err.trimmed(), line(actionFault(QStringLiteral("check/bad.vcui"))));
    EXPECT_TRUE(faulty.out.contains(QStringLiteral("ID_OFFSET"))) << qPrintable(faulty.out);
}

// The scheme files are layers, and a later file replaces the shortcut an earlier one gave to the
// same action. ID_ARC has Ctrl+A in defaults.vkeys and Ctrl+K in user.vkeys, so the table shows
// Ctrl+K with user.vkeys as its origin.
TEST(CsTool, ShortcutsLayersTheSchemesAndWarnsAtBothPlaces)
{
    const ToolRun run = cstool({QStringLiteral("shortcuts"), QStringLiteral("shortcuts/actions.vcui"),
                                QStringLiteral("shortcuts/defaults.vkeys"), QStringLiteral("shortcuts/user.vkeys")});
    // Warnings alone are enough for code 1. They belong to the result and are printed on standard
    // output, so standard error stays empty.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, QString());
    EXPECT_EQ(run.outLines(),
              (QStringList{
                  QStringLiteral("Action     Shortcut        From"),
                  QStringLiteral("---------  --------------  ------------------------"),
                  QStringLiteral("ID_ARC     Ctrl+K          shortcuts/user.vkeys"),
                  QStringLiteral("ID_CIRCLE  Ctrl+K, Ctrl+C  shortcuts/defaults.vkeys"),
                  QStringLiteral("ID_LINE    Ctrl+L          shortcuts/defaults.vkeys"),
                  QStringLiteral("ID_OFFSET  Ctrl+L          shortcuts/user.vkeys"),
                  QStringLiteral("shortcuts/user.vkeys:6:5: warning: ID_SPLINE is not an action of shortcuts/actions.vcui"),
                  QStringLiteral("shortcuts/user.vkeys:5:5: warning: ID_ARC: Ctrl+K makes Ctrl+K, Ctrl+C of ID_CIRCLE "
                                 "(shortcuts/defaults.vkeys:6:5) unreachable"),
                  QStringLiteral("shortcuts/user.vkeys:4:5: warning: ID_OFFSET: Ctrl+L is also the shortcut of ID_LINE "
                                 "(shortcuts/defaults.vkeys:7:5)"),
                  QStringLiteral("4 actions, 2 conflicts"),
              }));

    // Laid the other way round, the defaults' entries are the later ones.
    const ToolRun swapped = cstool({QStringLiteral("shortcuts"), QStringLiteral("shortcuts/actions.vcui"),
                                    QStringLiteral("shortcuts/user.vkeys"), QStringLiteral("shortcuts/defaults.vkeys")});
    // A conflict is reported at the entry from the later file, with the earlier one in brackets.
    // With the files swapped, the Ctrl+L warning moves from ID_OFFSET to ID_LINE.
    EXPECT_EQ(swapped.exitCode, 1);
    EXPECT_TRUE(swapped.out.contains(QStringLiteral("shortcuts/defaults.vkeys:7:5: warning: ID_LINE: Ctrl+L is also the "
                                                    "shortcut of ID_OFFSET (shortcuts/user.vkeys:4:5)")))
        << qPrintable(swapped.out);
    // ID_ARC is back to Ctrl+A because defaults.vkeys now has the last word. The two spaces after
    // it show that the cell ends there.
    EXPECT_TRUE(swapped.out.contains(QStringLiteral("ID_ARC     Ctrl+A  ")) ) << qPrintable(swapped.out);
}

TEST(CsTool, ShortcutsJsonHoldsTheShortcutsAndTheWarnings)
{
    // Uses the same three files in the same order as the text test above, so both formats must
    // agree on positions, order and exit code.
    const ToolRun run = cstool({QStringLiteral("shortcuts"), QStringLiteral("--format=json"), QStringLiteral("shortcuts/actions.vcui"),
                                QStringLiteral("shortcuts/defaults.vkeys"), QStringLiteral("shortcuts/user.vkeys")});
    EXPECT_EQ(run.exitCode, 1);
    QJsonParseError parseError;
    const QJsonObject document = QJsonDocument::fromJson(run.out.toUtf8(), &parseError).object();
    // If parsing failed, the document would be an empty object and the lookups below would give
    // empty values. Stopping here shows the real cause.
    ASSERT_EQ(parseError.error, QJsonParseError::NoError) << qPrintable(run.out);

    const QJsonArray shortcuts = document.value(QStringLiteral("shortcuts")).toArray();
    ASSERT_EQ(shortcuts.size(), 4);
    const QJsonObject circle = shortcuts.at(1).toObject();
    EXPECT_EQ(circle.value(QStringLiteral("action")).toString(), QStringLiteral("ID_CIRCLE"));
    EXPECT_EQ(circle.value(QStringLiteral("shortcut")).toString(), QStringLiteral("Ctrl+K, Ctrl+C"));
    EXPECT_EQ(circle.value(QStringLiteral("file")).toString(), QStringLiteral("shortcuts/defaults.vkeys"));
    EXPECT_EQ(circle.value(QStringLiteral("line")).toInt(), 6);
    EXPECT_EQ(circle.value(QStringLiteral("column")).toInt(), 5);

    const QJsonArray faults = document.value(QStringLiteral("faults")).toArray();
    // Three entries: the unknown action and the two conflicts. The last is the Ctrl+L conflict, as
    // in the text output.
    ASSERT_EQ(faults.size(), 3);
    const QJsonObject offset = faults.at(2).toObject();
    EXPECT_EQ(offset.value(QStringLiteral("file")).toString(), QStringLiteral("shortcuts/user.vkeys"));
    EXPECT_EQ(offset.value(QStringLiteral("line")).toInt(), 4);
    // These entries are warnings, while those from check are errors. The message starts directly
    // with the action's name, since place and severity have keys of their own.
    EXPECT_EQ(offset.value(QStringLiteral("severity")).toString(), QStringLiteral("warning"));
    EXPECT_TRUE(offset.value(QStringLiteral("message")).toString().startsWith(QStringLiteral("ID_OFFSET: Ctrl+L is also")));
}
