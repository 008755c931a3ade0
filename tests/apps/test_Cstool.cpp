// cstool run as a process on fixture files: exit codes, the compiler-style
// fault lines, JSON, the map commands, show, actions and shortcuts.

#include "QtPrinters.h"
#include "TestFiles.h"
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

#include <functional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

using namespace KALDOR::VELT::Cs;

namespace {

// The fixture folder. It is also the working directory of cstool() below, so tests name fixtures
// by relative paths and expect the same relative paths in the output.
const QString Data = QStringLiteral(VELT_TEST_DATA);
// Example files of the source tree. They lie outside the fixture folder, so their paths go to
// cstool in full and come back in full in its output.
const QString Examples = QStringLiteral(VELT_SOURCE_DIR "/examples");

// Runs in the shared fixture folder, so it must be used for commands that only read. Tests that
// write a map call runTool on a temporary copy instead.
ToolRun cstool(const QStringList& arguments)
{
    return runTool(QStringLiteral(CSTOOL_PATH), arguments, Data);
}

// Gives a library fault the form cstool prints, such as "a.tcmd:4:1: error: text". The message is
// filled in last, so a percent sign with a digit in it is not taken for a placeholder.
QString line(const FileError& error)
{
    return QStringLiteral("%1:%2:%3: error: %4").arg(error.fileName).arg(error.line).arg(error.column).arg(error.message);
}

// The faults as the library reports them, so that cstool is held to the
// library's own positions and texts.
FileError templateFault(const QString& path)
{
    // The library is given the full path, while cstool gets the relative one; putting the relative
    // path into the error makes both sides name the file alike.
    FileError error;
    TemplateTools tools;
    tools.checkTemplate(QDir(Data).filePath(path), &error);
    error.fileName = path;
    return error;
}

// The counterpart for action files: the fault comes from loading the file into a throwaway pool,
// and its path is made relative in the same way.
FileError actionFault(const QString& path)
{
    FileError error;
    ActionPool pool;
    pool.load(QDir(Data).filePath(path), &error);
    error.fileName = path;
    return error;
}

} // namespace

// Compares cstool's whole output with faults fetched from the library at test time, so the
// positions need not be written down here.
TEST(CsTool, CheckPrintsEachFaultInTheLibrarysWordsThenASummary)
{
    const FileError templateError = templateFault(QStringLiteral("check/bad.tcmd"));
    const FileError actionError = actionFault(QStringLiteral("check/bad.vcui"));
    // These four checks pin the fixtures themselves. If a fixture stopped being faulty, the
    // library would return an empty error and the comparison below would be about nothing.
    ASSERT_EQ(templateError.message, QStringLiteral("Unknown template property: colour"));
    ASSERT_EQ(actionError.message, QStringLiteral("Unexpected element: Actoin"));
    ASSERT_GT(templateError.line, 0);
    ASSERT_GT(actionError.line, 0);

    // The first word is the subcommand, the second the fixture folder of the same name.
    const ToolRun run = cstool({QStringLiteral("check"), QStringLiteral("check")});

    EXPECT_EQ(run.exitCode, 1);
    // Exactly these lines: the loaders' own printouts stay out, notes.txt is
    // not a file cstool checks.
    EXPECT_EQ(run.outLines(), (QStringList{line(templateError), line(actionError),
                                           QStringLiteral("4 files checked, 2 faults")}));
    // Faults found in files are the result of the command and belong on standard output, so
    // standard error stays empty.
    EXPECT_EQ(run.err, QString());
}

// The fault must have the same position and message as the library reports, now as fields of a
// JSON object.
TEST(CsTool, CheckJsonHoldsTheSameFaults)
{
    const FileError templateError = templateFault(QStringLiteral("check/bad.tcmd"));
    // One faulty and one good file are given, so a single entry below shows that good files leave
    // no trace in the array.
    const ToolRun run = cstool({QStringLiteral("check"), QStringLiteral("--format=json"),
                                QStringLiteral("check/bad.tcmd"), QStringLiteral("check/good.tcmd")});

    EXPECT_EQ(run.exitCode, 1);
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(run.out.toUtf8(), &parseError);
    // Checked before the content, since text that is not JSON parses to an empty document and
    // would fail later with a less telling message.
    ASSERT_EQ(parseError.error, QJsonParseError::NoError) << qPrintable(run.out);
    ASSERT_TRUE(document.isArray());
    const QJsonArray faults = document.array();
    ASSERT_EQ(faults.size(), 1);
    const QJsonObject fault = faults.at(0).toObject();
    EXPECT_EQ(fault.value(QStringLiteral("file")).toString(), QStringLiteral("check/bad.tcmd"));
    EXPECT_EQ(fault.value(QStringLiteral("line")).toInt(), templateError.line);
    EXPECT_EQ(fault.value(QStringLiteral("column")).toInt(), templateError.column);
    EXPECT_EQ(fault.value(QStringLiteral("severity")).toString(), QStringLiteral("error"));
    EXPECT_EQ(fault.value(QStringLiteral("message")).toString(), templateError.message);

    // Without faults the command succeeds and the array is empty.
    const ToolRun clean = cstool({QStringLiteral("check"), QStringLiteral("--format=json"), QStringLiteral("check/good.vcui")});
    EXPECT_EQ(clean.exitCode, 0);
    EXPECT_EQ(QJsonDocument::fromJson(clean.out.toUtf8()).array().size(), 0) << qPrintable(clean.out);
}

// A map is checked against the folder it lies in: each entry must name an existing template file
// that defines the template.
TEST(CsTool, CheckOfAMapFindsEntriesThatNameNoFileOrNoTemplate)
{
    const ToolRun good = cstool({QStringLiteral("check"), QStringLiteral("maps/good/.map")});
    EXPECT_EQ(good.exitCode, 0) << qPrintable(good.out + good.err);
    // The noun follows the count: "1 file" but "0 faults".
    EXPECT_EQ(good.outLines(), QStringList{QStringLiteral("1 file checked, 0 faults")});

    const ToolRun faulty = cstool({QStringLiteral("check"), QStringLiteral("maps/faulty/.map")});
    EXPECT_EQ(faulty.exitCode, 1);
    EXPECT_EQ(faulty.outLines(),
              (QStringList{
                  QStringLiteral("maps/faulty/.map:4:5: error: template file \"shapes.tcmd\" does not define \"spiral\""),
                  QStringLiteral("maps/faulty/.map:5:5: error: template file \"stars.tcmd\" of \"star\" does not exist"),
                  QStringLiteral("1 file checked, 2 faults"),
              }));
}

// One run of cstool in the table below: what to pass, which exit code to expect and one text that
// must be printed.
struct ExitCase
{
    const char* name;
    QStringList arguments;
    // In the table, 0 stands for success, 1 for faults, conflicts or a search without result, and
    // 2 for a wrong command line or a path that cannot be used.
    int exitCode;
    const char* printed; // a text the output (standard output, else error) holds
};

// GoogleTest finds this by argument type and prints the case's name on failure; without it, it
// would dump the bytes of the struct.
void PrintTo(const ExitCase& c, std::ostream* os)
{
    *os << c.name;
}

// Adds nothing to its base; the name is needed to tie TEST_P to the table of cases.
class CsToolExit : public ::testing::TestWithParam<ExitCase>
{
};

TEST_P(CsToolExit, EndsWithTheConventionalCode)
{
    const ExitCase& c = GetParam();
    const ToolRun run = cstool(c.arguments);
    EXPECT_EQ(run.exitCode, c.exitCode) << qPrintable(run.out + run.err);
    const QString printed = QString::fromUtf8(c.printed);
    // With code 2 the text must be on standard error, so a script reading standard output is not
    // fed an error. For 0 and 1 either stream will do: a template not found, for one, is told on
    // standard error with code 1.
    EXPECT_TRUE((c.exitCode == 2 ? run.err : run.out + run.err).contains(printed))
        << "expected " << c.printed << " in:\n" << qPrintable(run.out + run.err);
}

// Built from Examples, which must stay above it: constants of one file are initialised from top to
// bottom.
const QString ExampleTemplates = Examples + QStringLiteral("/templates");
const QString ExampleActions = Examples + QStringLiteral("/actions");

// A new case needs a name of its own made of letters and digits, because the last argument turns
// it into part of the test's name. Relative paths are looked up in the fixture folder. Where a
// text holds counts, such as "14 actions, 0 conflicts" or "20 containers", adding to the examples
// or fixtures means changing the case as well.
INSTANTIATE_TEST_SUITE_P(
    Cases, CsToolExit,
    ::testing::Values(
        ExitCase{"CheckClean", {QStringLiteral("check"), QStringLiteral("check/good.tcmd"), QStringLiteral("check/good.vcui")}, 0, "2 files checked, 0 faults"},
        ExitCase{"CheckExamples", {QStringLiteral("check"), Examples}, 0, "files checked, 0 faults"},
        ExitCase{"CheckMissingPath", {QStringLiteral("check"), QStringLiteral("check/none.tcmd")}, 2, "check/none.tcmd: no such file or directory"},
        ExitCase{"CheckUnknownKind", {QStringLiteral("check"), QStringLiteral("check/notes.txt")}, 2, "not a template (.tcmd), action (.vcui), map (.map), shortcut (.vkeys), script (.vscr), alias (.valias) or layout (.vlayout) file"},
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
        ExitCase{"FindFound", {QStringLiteral("find"), ExampleActions, QStringLiteral("ze")}, 0, "ID_ZOOM_EXTENTS"},
        ExitCase{"FindNothing", {QStringLiteral("find"), ExampleActions, QStringLiteral("qqq")}, 1, "No action matches \"qqq\"."},
        ExitCase{"FindFaultyFile", {QStringLiteral("find"), QStringLiteral("check/bad.vcui"), QStringLiteral("offset")}, 1, "ID_OFFSET"},
        ExitCase{"FindMissing", {QStringLiteral("find"), QStringLiteral("none.vcui"), QStringLiteral("a")}, 2, "no such file"},
        ExitCase{"FindNoQuery", {QStringLiteral("find"), ExampleActions}, 2, "missing argument"},
        ExitCase{"FindZeroLimit", {QStringLiteral("find"), QStringLiteral("--limit=0"), ExampleActions, QStringLiteral("a")}, 2, "--limit needs a whole number"},
        ExitCase{"FindWordLimit", {QStringLiteral("find"), QStringLiteral("--limit"), QStringLiteral("few"), ExampleActions, QStringLiteral("a")}, 2, "not \"few\""},
        ExitCase{"FindHelp", {QStringLiteral("find"), QStringLiteral("--help")}, 0, "Usage: cstool find"},
        ExitCase{"Help", {QStringLiteral("--help")}, 0, "Usage: cstool [--help] [--version] COMMAND"},
        ExitCase{"CheckHelp", {QStringLiteral("check"), QStringLiteral("--help")}, 0, "Usage: cstool check"},
        ExitCase{"MapHelp", {QStringLiteral("map"), QStringLiteral("--help")}, 0, "Usage: cstool map build [--format=text|json] DIR"},
        ExitCase{"MapBuildHelp", {QStringLiteral("map"), QStringLiteral("build"), QStringLiteral("--help")}, 0, "Usage: cstool map build [--format=text|json] DIR"},
        ExitCase{"MapCheckHelp", {QStringLiteral("map"), QStringLiteral("check"), QStringLiteral("-h")}, 0, "Usage: cstool map check"},
        ExitCase{"ShowHelp", {QStringLiteral("show"), QStringLiteral("--help")}, 0, "Usage: cstool show [--format=text|json] DIR NAME"},
        ExitCase{"ActionsHelp", {QStringLiteral("actions"), QStringLiteral("--help")}, 0, "Usage: cstool actions [--format=text|json] PATH"},
        ExitCase{"CheckShortcutFile", {QStringLiteral("check"), QStringLiteral("shortcuts/bad.vkeys")}, 1, "shortcuts/bad.vkeys:4:49: error: Invalid key sequence \"Ctrl+Foo\" of ID_ARC: an unknown key"},
        ExitCase{"CheckShortcutFolder", {QStringLiteral("check"), QStringLiteral("shortcuts")}, 1, "4 files checked, 1 fault"},
        ExitCase{"ShortcutsClean", {QStringLiteral("shortcuts"), QStringLiteral("shortcuts/actions.vcui"), QStringLiteral("shortcuts/defaults.vkeys")}, 0, "4 actions, 0 conflicts"},
        ExitCase{"ShortcutsExamples", {QStringLiteral("shortcuts"), ExampleActions, Examples + QStringLiteral("/shortcuts/defaults.vkeys")}, 0, "14 actions, 0 conflicts"},
        ExitCase{"ShortcutsFaultyScheme", {QStringLiteral("shortcuts"), QStringLiteral("shortcuts/actions.vcui"), QStringLiteral("shortcuts/bad.vkeys")}, 1, "Ctrl+Foo"},
        ExitCase{"ShortcutsMissingScheme", {QStringLiteral("shortcuts"), QStringLiteral("shortcuts/actions.vcui"), QStringLiteral("none.vkeys")}, 2, "none.vkeys: no such file"},
        ExitCase{"ShortcutsMissingActions", {QStringLiteral("shortcuts"), QStringLiteral("none.vcui")}, 2, "no such file"},
        ExitCase{"ShortcutsNoArgument", {QStringLiteral("shortcuts")}, 2, "missing argument"},
        ExitCase{"ShortcutsHelp", {QStringLiteral("shortcuts"), QStringLiteral("--help")}, 0, "Usage: cstool shortcuts"},
        ExitCase{"LayoutExample", {QStringLiteral("layout"), Examples + QStringLiteral("/layout/csdemo.vlayout"), QStringLiteral("--actions"), ExampleActions}, 0, "20 containers, 0 changes dropped"},
        ExitCase{"LayoutFaulty", {QStringLiteral("layout"), QStringLiteral("layouts/bad.vlayout")}, 1, "layouts/bad.vlayout:5:28: error: Action ID_LINE twice in draw"},
        ExitCase{"LayoutFaultyChanges", {QStringLiteral("layout"), QStringLiteral("layouts/small.vlayout"), QStringLiteral("layouts/bad-changes.vlayout")}, 1, "layouts/bad-changes.vlayout:3:22: error: Missing attribute: container"},
        ExitCase{"LayoutOfChanges", {QStringLiteral("layout"), QStringLiteral("layouts/mine.vlayout")}, 1, "error: Unexpected element: LayoutChanges"},
        ExitCase{"LayoutMissing", {QStringLiteral("layout"), QStringLiteral("none.vlayout")}, 2, "none.vlayout: no such file or directory"},
        ExitCase{"LayoutMissingActions", {QStringLiteral("layout"), QStringLiteral("layouts/small.vlayout"), QStringLiteral("--actions"), QStringLiteral("none.vcui")}, 2, "no such file"},
        ExitCase{"LayoutTooManyArguments", {QStringLiteral("layout"), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}, 2, "too many arguments"},
        ExitCase{"LayoutHelp", {QStringLiteral("layout"), QStringLiteral("--help")}, 0, "Usage: cstool layout [--actions PATH] [--format=text|json] LAYOUT [CHANGES]"},
        ExitCase{"CheckLayoutsByRoot", {QStringLiteral("check"), QStringLiteral("layouts")}, 1, "5 files checked, 2 faults"},
        ExitCase{"Version", {QStringLiteral("--version")}, 0, "cstool " VELT_VERSION},
        ExitCase{"ShortVersion", {QStringLiteral("-v")}, 0, "cstool " VELT_VERSION},
        ExitCase{"FormatBeforeCommand", {QStringLiteral("--format=json"), QStringLiteral("find"), ExampleActions, QStringLiteral("ze")}, 0, "\"name\": \"ID_ZOOM_EXTENTS\""},
        ExitCase{"FormatWordBeforeCommand", {QStringLiteral("--format"), QStringLiteral("json"), QStringLiteral("find"), ExampleActions, QStringLiteral("ze")}, 0, "\"name\": \"ID_ZOOM_EXTENTS\""},
        ExitCase{"UnknownFormatBeforeCommand", {QStringLiteral("--format=xml"), QStringLiteral("check"), QStringLiteral("check")}, 2, "unknown format \"xml\""},
        ExitCase{"UnknownOptionBeforeCommand", {QStringLiteral("--strict"), QStringLiteral("check"), QStringLiteral("check")}, 2, "unknown option \"--strict\""},
        ExitCase{"MissingArgumentIsNamed", {QStringLiteral("show"), ExampleTemplates}, 2, "missing argument NAME"},
        ExitCase{"MapMissingArgumentIsNamed", {QStringLiteral("map"), QStringLiteral("build")}, 2, "missing argument DIR"},
        ExitCase{"FindJoinsTheQueryWords", {QStringLiteral("find"), ExampleActions, QStringLiteral("zoom"), QStringLiteral("ext")}, 0, "ID_ZOOM_EXTENTS"},
        ExitCase{"ActionsOfSeveralPaths", {QStringLiteral("actions"), QStringLiteral("check/good.vcui"), ExampleActions}, 0, "ID_ZOOM_EXTENTS"}),
    [](const ::testing::TestParamInfo<ExitCase>& info) { return std::string(info.param.name); });

// The stale fixture differs from its folder in three ways: a template listed under the wrong file,
// one listed but not defined, and one defined but not listed.
TEST(CsTool, MapCheckNamesEveryDifference)
{
    const ToolRun run = cstool({QStringLiteral("map"), QStringLiteral("check"), QStringLiteral("maps/stale")});
    EXPECT_EQ(run.exitCode, 1);
    // The first two faults point at the map entry concerned. The third has no position, because
    // there is no entry to point at. The last line gives the command that brings the map up to
    // date.
    EXPECT_EQ(run.outLines(),
              (QStringList{
                  QStringLiteral("maps/stale/.map:3:5: error: \"hexagon\" is listed in \"more.tcmd\" but defined in \"shapes.tcmd\""),
                  QStringLiteral("maps/stale/.map:4:5: error: \"pentagon\" is listed but no template file defines it"),
                  QStringLiteral("maps/stale/.map: error: \"spiral\" is missing from the map"),
                  QStringLiteral("maps/stale/.map is out of date; run \"cstool map build maps/stale\""),
              }));
}

// Goes once round: build a map in a folder without one, have it accepted by map check, then add a
// template file and see the map refused.
TEST(CsTool, MapBuildWritesTheMapThatMapCheckAccepts)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Works on a copy, since the build writes into the folder and the fixture must stay without a
    // map for other tests.
    ASSERT_TRUE(copyFiles(QDir(Data).filePath(QStringLiteral("maps/nomap")), dir.path()));

    const ToolRun build = runTool(QStringLiteral(CSTOOL_PATH), {QStringLiteral("map"), QStringLiteral("build"), dir.path()});
    EXPECT_EQ(build.exitCode, 0) << qPrintable(build.out + build.err);
    EXPECT_EQ(build.outLines(), QStringList{QStringLiteral("wrote %1/.map: 2 templates from 1 file").arg(dir.path())});
    // Compared byte for byte with a committed map, although the build ran in a temporary folder
    // with a changing name: the map must not hold that folder's path.
    EXPECT_EQ(readFile(dir.filePath(QStringLiteral(".map"))), readFile(QDir(Data).filePath(QStringLiteral("maps/good/.map"))));
    EXPECT_EQ(runTool(QStringLiteral(CSTOOL_PATH), {QStringLiteral("map"), QStringLiteral("check"), dir.path()}).exitCode, 0);

    // A template file added later makes the map out of date.
    ASSERT_TRUE(QFile::copy(QDir(Data).filePath(QStringLiteral("maps/stale/more.tcmd")), dir.filePath(QStringLiteral("more.tcmd"))));
    // The added file defines "spiral", which the map written before does not know.
    const ToolRun stale = runTool(QStringLiteral(CSTOOL_PATH), {QStringLiteral("map"), QStringLiteral("check"), dir.path()});
    EXPECT_EQ(stale.exitCode, 1);
    EXPECT_TRUE(stale.out.contains(QStringLiteral("\"spiral\" is missing from the map"))) << qPrintable(stale.out);
}

// Keeps the map committed with the examples in step with them: after a change to their templates
// it has to be built again, or this test fails.
TEST(CsTool, MapBuildOfTheExamplesGivesTheCommittedMap)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QDir examples(ExampleTemplates);
    // Only the template files are copied, so the .map read below can come from nowhere but the
    // build.
    for (const QString& name : examples.entryList({QStringLiteral("*.tcmd")}, QDir::Files))
        ASSERT_TRUE(QFile::copy(examples.filePath(name), dir.filePath(name)));

    EXPECT_EQ(runTool(QStringLiteral(CSTOOL_PATH), {QStringLiteral("map"), QStringLiteral("build"), dir.path()}).exitCode, 0);
    EXPECT_EQ(readFile(dir.filePath(QStringLiteral(".map"))), readFile(examples.filePath(QStringLiteral(".map"))));
}

// A name defined in two files is a fault, but the map is still written, with the entry of the
// first file.
TEST(CsTool, MapBuildReportsADuplicateNameAndKeepsItsFirstFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(copyFiles(QDir(Data).filePath(QStringLiteral("maps/dup")), dir.path()));

    const ToolRun run = runTool(QStringLiteral(CSTOOL_PATH), {QStringLiteral("map"), QStringLiteral("build"), dir.path()});

    EXPECT_EQ(run.exitCode, 1);
    const QStringList lines = run.outLines();
    // An ASSERT, because at() below must not be called with an index past the end.
    ASSERT_EQ(lines.size(), 2) << qPrintable(run.out);
    // The fault is laid at the later file: a_shapes.tcmd comes before b_more.tcmd, so its
    // definition counts and the second one is the duplicate.
    EXPECT_TRUE(lines.at(0).startsWith(dir.filePath(QStringLiteral("b_more.tcmd")) + QLatin1Char(':'))) << qPrintable(run.out);
    EXPECT_TRUE(lines.at(0).contains(QStringLiteral(": error: There is a same template name in "))) << qPrintable(run.out);
    // The map counts one file because b_more.tcmd adds no entry to it.
    EXPECT_EQ(lines.at(1), QStringLiteral("wrote %1/.map: 2 templates from 1 file").arg(dir.path()));
    QHash<QString, QString> map;
    TemplateTools tools;
    ASSERT_TRUE(tools.loadMap(dir.filePath(QStringLiteral(".map")), map));
    // The library reads the map back; only the file name is compared, so the folder part of the
    // stored path does not matter.
    EXPECT_EQ(QFileInfo(map.value(QStringLiteral("star"))).fileName(), QStringLiteral("a_shapes.tcmd"));
}

// Reads the text form of one example template: a heading, a table of properties and a table of
// parameters.
TEST(CsTool, ShowTabulatesPropertiesAndParameters)
{
    const ToolRun run = cstool({QStringLiteral("show"), ExampleTemplates, QStringLiteral("line")});
    ASSERT_EQ(run.exitCode, 0) << qPrintable(run.err);
    const QStringList lines = run.outLines();
    ASSERT_GE(lines.size(), 12) << qPrintable(run.out);
    EXPECT_EQ(lines.at(0), QStringLiteral("Template \"line\" from %1/draw.tcmd").arg(ExampleTemplates));
    // The values line up two blanks after the longest name: "auto_repeat" has 11 letters and 2
    // blanks, "form_id" has 7 and 6, so both values start in column 14.
    EXPECT_TRUE(lines.contains(QStringLiteral("form_id      101"))) << qPrintable(run.out);
    EXPECT_TRUE(lines.contains(QStringLiteral("auto_repeat  true"))) << qPrintable(run.out);
    // A parameter with several properties spreads over several lines.
    const int end = lines.indexOf(QRegularExpression(QStringLiteral("^2 +point +trigger +End point +back=Undo$")));
    ASSERT_GE(end, 0) << qPrintable(run.out);
    // The other properties follow one to a line in alphabetical order. value() gives an empty
    // string past the end of the list, so a short output fails the check instead of stopping the
    // program.
    EXPECT_TRUE(lines.value(end + 1).trimmed() == QStringLiteral("finish=Close")) << qPrintable(run.out);
    EXPECT_TRUE(lines.value(end + 2).trimmed() == QStringLiteral("next=2")) << qPrintable(run.out);
    EXPECT_TRUE(lines.value(end + 3).trimmed() == QStringLiteral("options=Close|Undo")) << qPrintable(run.out);
    EXPECT_TRUE(lines.value(end + 4).trimmed() == QStringLiteral("prompt=Specify the next point")) << qPrintable(run.out);
    // Looked up by pattern, as the heading's distance from the top depends on how many properties
    // the template has.
    EXPECT_GE(lines.indexOf(QRegularExpression(QStringLiteral("^Luid +Type +Flags +Description +Properties$"))), 0);
    EXPECT_TRUE(run.out.contains(QStringLiteral("switchid=2"))) << qPrintable(run.out);
}

// Each row is matched with free spacing, so a longer name in the examples changes the column
// widths without breaking the test.
TEST(CsTool, ActionsListsNameTypeMenuTextAndScriptInNameOrder)
{
    const ToolRun run = cstool({QStringLiteral("actions"), ExampleActions});
    ASSERT_EQ(run.exitCode, 0) << qPrintable(run.err);
    const QStringList lines = run.outLines();
    // Two lines for the heading and its rule, then one for each of the 14 example actions; this
    // number follows the examples.
    ASSERT_EQ(lines.size(), 2 + 14) << qPrintable(run.out);
    EXPECT_TRUE(lines.at(0).contains(QRegularExpression(QStringLiteral("^Name +Type +Menu text +Script$"))));
    // Index 2 is the first row after the heading, so this also checks the order by name. The menu
    // text keeps its "&", the mark of the shortcut letter.
    EXPECT_TRUE(lines.at(2).contains(QRegularExpression(QStringLiteral("^ID_ARC +plain +&Arc +arc$")))) << qPrintable(lines.at(2));
    // These patterns search the whole output, where "$" would match at its very end alone; the
    // "\n" marks the end of a row instead.
    EXPECT_TRUE(run.out.contains(QRegularExpression(QStringLiteral("ID_GRID +toggle +&Grid +grid\n"))));
    EXPECT_TRUE(run.out.contains(QRegularExpression(QStringLiteral("ID_ZOOM_EXTENTS +plain +Zoom &Extents +zoom extents\n"))));

    // A faulty file: the fault first, as check gives it, then what was read
    // before it.
    const ToolRun faulty = cstool({QStringLiteral("actions"), QStringLiteral("check/bad.vcui")});
    EXPECT_EQ(faulty.exitCode, 1);
    // The same words and position as from the library, so actions and check agree on one fault.
    EXPECT_EQ(faulty.outLines().value(0), line(actionFault(QStringLiteral("check/bad.vcui"))));
    EXPECT_TRUE(faulty.out.contains(QStringLiteral("ID_OFFSET"))) << qPrintable(faulty.out);
    EXPECT_EQ(faulty.err, QString());
}

namespace {

// A folder made at test time with every kind of entry a scan can meet.
class ScannedFolder : public ::testing::Test
{
protected:
    // A fatal failure here skips the test's body, but GoogleTest still runs TearDown.
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    // QTemporaryDir cannot remove a name Qt cannot encode, nor, for other
    // users than root, the contents of a closed folder.
    void TearDown() override
    {
        ::unlink(badName().constData());
        ::chmod(QFile::encodeName(path("closed")).constData(), 0755);
    }

    // Also takes a path with a folder in it, such as "closed/inside.tcmd"; the folder must exist
    // before something is written there.
    QString path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
    void write(const char* name, const QByteArray& content) const { writeFile(dir, QString::fromUtf8(name), content); }
    // The target is stored as written and looked up from the link's own folder; it need not exist,
    // which is how the tests make dangling links and loops.
    void link(const char* name, const char* target) const
    {
        // In a helper a failed ASSERT leaves only the helper; the test records the failure and
        // goes on.
        ASSERT_EQ(::symlink(target, QFile::encodeName(path(name)).constData()), 0) << name;
    }
    // A file whose name is not valid UTF-8: "caf", the Latin-1 byte of "é", ".tcmd".
    QByteArray badName() const { return QFile::encodeName(dir.path()) + "/caf\xE9.tcmd"; }
    // Uses the system calls, because QFile takes a QString, and a QString cannot carry the single
    // byte 0xE9 through to the file system.
    void writeBadlyNamed() const
    {
        const int fd = ::open(badName().constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ASSERT_GE(fd, 0);
        // The 12 bytes are a well-formed empty template list, so the name is the one thing wrong
        // with this file.
        ASSERT_EQ(::write(fd, "<templates/>", 12), 12);
        ::close(fd);
    }
    // Runs inside the temporary folder, so the expected lines can hold "." and plain file names
    // instead of a changing path.
    ToolRun run(const QStringList& arguments) const { return runTool(QStringLiteral(CSTOOL_PATH), arguments, dir.path()); }

    // Removed when the fixture object is destroyed, which is after TearDown has deleted the badly
    // named file and opened the closed folder.
    QTemporaryDir dir;
};

// A list with one template, which gives no fault; tests put it beside broken entries to show that
// the rest is still handled.
const QByteArray GoodTemplates = "<templates>\n<template name=\"good\"/>\n</templates>\n";

// Uses EXPECT, since ASSERT works only in functions that return void. Text that is not JSON yields
// an empty object, so the caller's checks then fail as well.
QJsonValue parsed(const ToolRun& run)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(run.out.toUtf8(), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << qPrintable(run.out);
    return document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
}

// The faults of a JSON report as "file:line:column: message", a null
// position shown as "-".
QStringList faultLines(const QJsonArray& faults)
{
    QStringList lines;
    for (const QJsonValue& value : faults) {
        const QJsonObject fault = value.toObject();
        const auto position = [&fault](const char* key) {
            // Only a position that is there and null becomes "-". A key left out gives an
            // undefined value, which is not null and shows as 0, so a test notices the difference.
            const QJsonValue v = fault.value(QLatin1String(key));
            return v.isNull() ? QStringLiteral("-") : QString::number(v.toInt());
        };
        // The four texts are filled in by a single arg() call, so a percent sign in a file name or
        // message is not replaced by a later one.
        lines << QStringLiteral("%1:%2:%3: %4")
                     .arg(fault.value(QStringLiteral("file")).toString(), position("line"), position("column"),
                          fault.value(QStringLiteral("message")).toString());
    }
    return lines;
}

} // namespace

// Puts one good file among four that cannot be read, each for another reason, and expects each
// reason on a line of its own.
TEST_F(ScannedFolder, CheckReportsEveryEntryThatCannotBeRead)
{
    write("good.tcmd", GoodTemplates);
    // A link whose target does not exist.
    link("dangling.tcmd", "missing.tcmd");
    // A link to itself, which the system gives up following.
    link("loop.vcui", "loop.vcui");
    link("folder.tcmd", "."); // a link to a folder is neither a file nor followed
    // Opening a pipe for reading waits for a writer, so cstool has to see what kind of entry it is
    // before it opens it.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("pipe.tcmd")).constData(), 0644), 0);
    writeBadlyNamed();

    // Sorted by name. The byte that cannot be decoded is printed as the four characters \xE9, so
    // the line stays valid text and still tells which file is meant.
    const QStringList expected{
        QStringLiteral("./caf\\xE9.tcmd: error: cannot read: the name is not valid in the local encoding"),
        QStringLiteral("./dangling.tcmd: error: cannot read: No such file or directory"),
        QStringLiteral("./loop.vcui: error: cannot read: Too many levels of symbolic links"),
        QStringLiteral("./pipe.tcmd: error: cannot read: Not a regular file"),
    };
    const ToolRun text = run({QStringLiteral("check"), QStringLiteral(".")});
    // What cannot be read gives 2, not the 1 of a file that was read and found faulty.
    EXPECT_EQ(text.exitCode, 2);
    // The five are the good file and the four broken ones; the link to the folder is not counted.
    EXPECT_EQ(text.outLines(), expected + QStringList{QStringLiteral("5 files checked, 4 faults")});
    EXPECT_EQ(text.err, QString());

    const ToolRun json = run({QStringLiteral("check"), QStringLiteral("--format=json"), QStringLiteral(".")});
    EXPECT_EQ(json.exitCode, 2);
    QStringList lines;
    // Turns each expected text line into the form of faultLines: "./loop.vcui: error: cannot read"
    // becomes "./loop.vcui:-:-: cannot read", the dashes standing for null positions.
    for (const QString& line : expected)
        lines << QString(line).replace(QStringLiteral(": error: "), QStringLiteral(":-:-: "));
    EXPECT_EQ(faultLines(parsed(json).toArray()), lines);
}

// A path named on the command line that cannot be read is a usage error on standard error, while
// one met in a folder scan is a line of the report.
TEST_F(ScannedFolder, PathsGivenByNameThatCannotBeReadSayWhy)
{
    // Two links that point at each other, a loop through more than one step.
    link("a.tcmd", "b.tcmd");
    link("b.tcmd", "a.tcmd");
    writeBadlyNamed();

    const ToolRun loop = run({QStringLiteral("check"), QStringLiteral("a.tcmd")});
    EXPECT_EQ(loop.exitCode, 2);
    EXPECT_EQ(loop.err, QStringLiteral("cstool: a.tcmd: cannot read: Too many levels of symbolic links\n"));

    // QProcess passes only text; the shell passes the bytes as they are.
    const QString script = QStringLiteral("c=$1; shift; exec \"$0\" \"$c\" \"$(printf 'caf\\351.tcmd')\" \"$@\"");
    // The script gets cstool's path as $0 and the command's words after it, and puts the badly
    // named file behind the first word: "show line" becomes "show", the file, "line". Octal 351 is
    // the byte 0xE9.
    for (const QStringList& command : {QStringList{QStringLiteral("check")}, QStringList{QStringLiteral("actions")},
                                       QStringList{QStringLiteral("show"), QStringLiteral("line")}}) {
        SCOPED_TRACE(qPrintable(command.first()));
        // The shell replaces itself with cstool by exec, so the exit code read here is cstool's
        // own.
        const ToolRun bad = runTool(QStringLiteral("sh"), QStringList{QStringLiteral("-c"), script, QStringLiteral(CSTOOL_PATH)} + command,
                                    dir.path());
        EXPECT_EQ(bad.exitCode, 2);
        // Three subcommands, one wording: the name is refused before they do their own work on it.
        EXPECT_TRUE(bad.err.startsWith(QStringLiteral("cstool: caf\\xE9.tcmd: cannot read: the name is not valid in the local encoding\n")))
            << qPrintable(bad.err);
    }
}

// With JSON asked for, a path that cannot be read must turn up in the document, so that a reader
// of standard output learns of it.
TEST_F(ScannedFolder, JsonHoldsThePathsThatCannotBeRead)
{
    write("good.tcmd", GoodTemplates);
    // --format is accepted before the subcommand as well as after it, with the same result.
    for (const QStringList& arguments : {QStringList{QStringLiteral("check"), QStringLiteral("--format=json")},
                                         QStringList{QStringLiteral("--format=json"), QStringLiteral("check")}}) {
        SCOPED_TRACE(qPrintable(arguments.join(QLatin1Char(' '))));
        const ToolRun json = run(arguments + QStringList{QStringLiteral("good.tcmd"), QStringLiteral("none.tcmd")});
        EXPECT_EQ(json.exitCode, 2);
        // The good file beside it adds nothing; a path without a file has no position, so both are
        // null.
        EXPECT_EQ(faultLines(parsed(json).toArray()), QStringList{QStringLiteral("none.tcmd:-:-: no such file or directory")});
    }
    // These two print an object with a "faults" array in it, where check prints the bare array.
    for (const QStringList& command : {QStringList{QStringLiteral("actions"), QStringLiteral("none.vcui")},
                                       QStringList{QStringLiteral("find"), QStringLiteral("none.vcui"), QStringLiteral("a")}}) {
        SCOPED_TRACE(qPrintable(command.first()));
        const ToolRun json = run(QStringList{QStringLiteral("--format=json")} + command);
        EXPECT_EQ(json.exitCode, 2);
        EXPECT_EQ(faultLines(parsed(json).toObject().value(QStringLiteral("faults")).toArray()),
                  QStringList{QStringLiteral("none.vcui:-:-: no such file or directory")});
    }
}

// A folder in which nothing can be checked would otherwise look like one without faults.
TEST_F(ScannedFolder, CheckOfAFolderWithoutFilesOfAKnownKindSaysSo)
{
    write("notes.txt", "nothing to check");

    const ToolRun text = run({QStringLiteral("check"), QStringLiteral(".")});
    // The warning does not change the exit code.
    EXPECT_EQ(text.exitCode, 0);
    // The summary names warnings here because there is one; in the runs without any it ends after
    // the faults.
    EXPECT_EQ(text.outLines(), (QStringList{QStringLiteral(".: warning: no template (.tcmd), action (.vcui), map (.map), "
                                                           "shortcut (.vkeys), script (.vscr), alias (.valias) or layout (.vlayout) file here"),
                                            QStringLiteral("0 files checked, 0 faults, 1 warning")}));

    const ToolRun json = run({QStringLiteral("check"), QStringLiteral("--format=json"), QStringLiteral(".")});
    EXPECT_EQ(json.exitCode, 0);
    const QJsonArray faults = parsed(json).toArray();
    // In JSON the warning stands in the same array as the faults and is told apart by its
    // severity.
    ASSERT_EQ(faults.size(), 1);
    EXPECT_EQ(faults.at(0).toObject().value(QStringLiteral("severity")).toString(), QStringLiteral("warning"));
}

// Covers a file that may not be read and a folder that may not be entered, for which the rights
// must really bind the user running cstool.
TEST_F(ScannedFolder, UnreadableFileIsReportedWhereRightsCanBeDropped)
{
    write("locked.tcmd", GoodTemplates);
    ASSERT_EQ(::chmod(QFile::encodeName(path("locked.tcmd")).constData(), 0), 0);
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("closed")));
    // Must be written before the folder is closed below; afterwards an ordinary user could not
    // reach into it.
    write("closed/inside.tcmd", GoodTemplates);
    ASSERT_EQ(::chmod(QFile::encodeName(path("closed")).constData(), 0), 0);
    // QTemporaryDir makes its folder for its owner alone; another user has to be able to enter and
    // list it when cstool runs as "nobody".
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    // Permission bits do not stop root: root runs cstool as "nobody".
    QStringList command{QStringLiteral(CSTOOL_PATH)};
    // The wrapper goes in front of the program, so the first word of the list is what gets
    // started, either cstool or setpriv.
    if (::geteuid() == 0)
        command = QStringList{QStringLiteral("setpriv"), QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                              QStringLiteral("--clear-groups")} + command;
    // Splits the list into program and arguments. For root it starts setpriv with its three
    // options, then cstool's path, then the arguments given here.
    const auto cstoolAs = [&](const QStringList& arguments) {
        return runTool(command.first(), command.mid(1) + arguments, dir.path());
    };
    // A trial run: if setpriv is not installed, or "nobody" cannot reach the program, the test is
    // skipped and does not count as failed.
    if (cstoolAs({QStringLiteral("--version")}).exitCode != 0)
        GTEST_SKIP() << "cstool cannot run with dropped rights here";

    const ToolRun check = cstoolAs({QStringLiteral("check"), QStringLiteral(".")});
    EXPECT_EQ(check.exitCode, 2);
    // The closed folder counts as one of the two. The file inside it is not mentioned, because the
    // folder's content cannot be listed.
    EXPECT_EQ(check.outLines(), (QStringList{QStringLiteral("./closed: error: cannot read the folder: Permission denied"),
                                             QStringLiteral("./locked.tcmd: error: cannot read: Permission denied"),
                                             QStringLiteral("2 files checked, 2 faults")}));
}

// A map built without the unreadable files would lack their templates, so nothing is written and
// the old one stays. A duplicate name, by contrast, does not stop the build.
TEST_F(ScannedFolder, MapBuildReportsWhatItCannotReadAndKeepsTheOldMap)
{
    write("good.tcmd", GoodTemplates);
    // Not a real map, just a content that is easy to recognise if it is still there afterwards.
    write(".map", "old");
    link("dangling.tcmd", "missing.tcmd");
    writeBadlyNamed();

    const ToolRun build = run({QStringLiteral("map"), QStringLiteral("build"), QStringLiteral(".")});
    EXPECT_EQ(build.exitCode, 2);
    EXPECT_EQ(build.outLines(),
              (QStringList{QStringLiteral("./caf\\xE9.tcmd: error: cannot read: the name is not valid in the local encoding"),
                           QStringLiteral("./dangling.tcmd: error: cannot read: No such file or directory")}));
    // The reasons stand on standard output, as in check; that the map was not written is told on
    // standard error.
    EXPECT_EQ(build.err, QStringLiteral("cstool: ./.map not written\n"));
    EXPECT_EQ(readFile(path(".map")), QByteArray("old"));

    const ToolRun json = run({QStringLiteral("map"), QStringLiteral("build"), QStringLiteral("--format=json"), QStringLiteral(".")});
    const QJsonObject document = parsed(json).toObject();
    // Compared with a false value rather than read by toBool(), which would also give false if the
    // key were left out.
    EXPECT_EQ(document.value(QStringLiteral("written")), QJsonValue(false));
    EXPECT_EQ(faultLines(document.value(QStringLiteral("faults")).toArray()).size(), 2);
}

TEST_F(ScannedFolder, MapBuildThatCannotWriteSaysWhy)
{
    write("good.tcmd", GoodTemplates);
    // A folder in the map's place makes the writing fail for root too, which permission bits would
    // not do.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral(".map")));

    const ToolRun text = run({QStringLiteral("map"), QStringLiteral("build"), QStringLiteral(".")});
    EXPECT_EQ(text.exitCode, 2);
    EXPECT_TRUE(text.err.startsWith(QStringLiteral("cstool: ./.map: cannot write the map file: "))) << qPrintable(text.err);
    // The text after the colon must be a cause the system gave, not the filler for an error that
    // was lost on the way.
    EXPECT_FALSE(text.err.contains(QStringLiteral("Unknown error"))) << qPrintable(text.err);

    const ToolRun json = run({QStringLiteral("map"), QStringLiteral("build"), QStringLiteral("--format=json"), QStringLiteral(".")});
    EXPECT_EQ(json.exitCode, 2);
    const QJsonObject document = parsed(json).toObject();
    EXPECT_EQ(document.value(QStringLiteral("written")), QJsonValue(false));
    const QStringList faults = faultLines(document.value(QStringLiteral("faults")).toArray());
    // Exactly one fault, since the templates themselves are good; it is laid at the map and has no
    // position.
    ASSERT_EQ(faults.size(), 1) << qPrintable(json.out);
    EXPECT_TRUE(faults.at(0).startsWith(QStringLiteral("./.map:-:-: cannot write the map file: "))) << qPrintable(faults.at(0));
}

// Three files in one folder: a good one, one that breaks off after its first action, and a link to
// nothing.
TEST_F(ScannedFolder, ActionsReportsEachFilesFaultAndListsWhatLoaded)
{
    write("a.vcui", "<Actions><Action name=\"ID_A\"/></Actions>\n");
    write("b.vcui", "<Actions>\n<Action name=\"ID_B\"/>\n<Other/>\n</Actions>\n");
    link("c.vcui", "missing.vcui");

    const ToolRun text = run({QStringLiteral("actions"), QStringLiteral(".")});
    // The unreadable link decides: 2 wins over the 1 that the fault in b.vcui would give.
    EXPECT_EQ(text.exitCode, 2);
    const QStringList lines = text.outLines();
    // Two faults, two lines of table heading and two actions make six, so the actions are at index
    // 4 and 5.
    ASSERT_EQ(lines.size(), 6) << qPrintable(text.out);
    // Column 8 is the last character of "<Other/>": the position is where the reader stood after
    // the element, not where the element began.
    EXPECT_EQ(lines.mid(0, 2), (QStringList{QStringLiteral("./b.vcui:3:8: error: Unexpected element: Other"),
                                            QStringLiteral("./c.vcui: error: cannot read: No such file or directory")}));
    EXPECT_TRUE(lines.at(4).startsWith(QStringLiteral("ID_A "))) << qPrintable(text.out);
    EXPECT_TRUE(lines.at(5).startsWith(QStringLiteral("ID_B "))) << qPrintable(text.out);

    // Given by itself, b.vcui shows that the fault and the action read before it stand in the same
    // document.
    const QJsonObject json = parsed(run({QStringLiteral("actions"), QStringLiteral("--format=json"), QStringLiteral("b.vcui")})).toObject();
    EXPECT_EQ(faultLines(json.value(QStringLiteral("faults")).toArray()),
              QStringList{QStringLiteral("b.vcui:3:8: Unexpected element: Other")});
    const QJsonArray actions = json.value(QStringLiteral("actions")).toArray();
    ASSERT_EQ(actions.size(), 1);
    EXPECT_EQ(actions.at(0).toObject().value(QStringLiteral("name")).toString(), QStringLiteral("ID_B"));
}

// Check must foresee what the map builder will refuse: a name repeated in a file, a name repeated
// across the files of a folder, and an empty name.
TEST_F(ScannedFolder, CheckReportsTemplateNamesAsTheMapBuilderDoes)
{
    write("a.tcmd", "<templates>\n<template name=\"twice\"/>\n<template name=\"shared\"/>\n<template name=\"twice\"/>\n</templates>\n");
    write("b.tcmd", "<templates>\n<template name=\"shared\"/>\n<template name=\"\"/>\n</templates>\n");
    // The message names the other file by its full path, while the start of the line keeps the
    // relative path.
    const QString a = path("a.tcmd");

    const ToolRun folder = run({QStringLiteral("check"), QStringLiteral(".")});
    EXPECT_EQ(folder.exitCode, 1);
    EXPECT_EQ(folder.outLines(), (QStringList{
                                     QStringLiteral("./a.tcmd:4:1: error: There is a same template name in %1").arg(a),
                                     QStringLiteral("./b.tcmd:2:1: error: There is a same template name in %1").arg(a),
                                     QStringLiteral("./b.tcmd:3:1: error: template name is empty"),
                                     QStringLiteral("2 files checked, 3 faults"),
                                 }));

    // A single file answers for itself only: "shared" is defined once in b.tcmd.
    const ToolRun single = run({QStringLiteral("check"), QStringLiteral("b.tcmd")});
    // The empty name is still a fault when the file is checked alone.
    EXPECT_EQ(single.exitCode, 1);
    EXPECT_EQ(single.outLines(), (QStringList{QStringLiteral("b.tcmd:3:1: error: template name is empty"),
                                              QStringLiteral("1 file checked, 1 fault")}));
}

// The map builder reads lines, comments included: a commented-out template
// still breaks the map, and the message says why it counts.
TEST_F(ScannedFolder, CheckSaysWhenATemplateNameIsInAComment)
{
    write("c.tcmd", "<templates>\n<template name=\"kept\"/>\n<!-- the old one:\n  <template name=\"\">\n-->\n"
                    "<!-- <template name=\"x\"/> --> <!--\n<template name=\"kept\"/> -->\n</templates>\n");
    // The new variable has the member's name and hides it from here on, so the call needs this->.
    const ToolRun run = this->run({QStringLiteral("check"), QStringLiteral("c.tcmd")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.outLines(), (QStringList{
                                  QStringLiteral("c.tcmd:4:3: error: template name is empty (inside a comment, which "
                                                 "the map builder reads as it reads every line)"),
                                  QStringLiteral("1 file checked, 1 fault"),
                              }));
}

// For an empty file the library gives column 0, which editors do not know; cstool prints 1 in its
// place, in text and in JSON.
TEST_F(ScannedFolder, ColumnsCountFromOneWhileTheLibraryKeepsItsOwnLine)
{
    write("empty.tcmd", "");
    FileError error;
    TemplateTools().checkTemplate(path("empty.tcmd"), &error);
    // Pins the library's own values, so that the difference from the output below is plain.
    ASSERT_EQ(error.line, 1);
    ASSERT_EQ(error.column, 0);

    const ToolRun text = run({QStringLiteral("check"), QStringLiteral("empty.tcmd")});
    EXPECT_EQ(text.outLines().value(0), QStringLiteral("empty.tcmd:1:1: error: ") + error.message);
    const ToolRun json = run({QStringLiteral("check"), QStringLiteral("--format=json"), QStringLiteral("empty.tcmd")});
    EXPECT_EQ(faultLines(parsed(json).toArray()), QStringList{QStringLiteral("empty.tcmd:1:1: ") + error.message});
}

// A broken map is the likely reason for a template not being found, so the fault is printed along
// with the refusal.
TEST_F(ScannedFolder, ShowPrintsTheMapsFaultFirst)
{
    write("shapes.tcmd", "<templates>\n<template name=\"line\"/>\n</templates>\n");
    // The entry has a key but does not say which file holds the template. Column 17 in the
    // expected line is the end of its 17 characters.
    write(".map", "<maps>\n<map key=\"line\"/>\n</maps>\n");

    const ToolRun text = run({QStringLiteral("show"), QStringLiteral("."), QStringLiteral("line")});
    // The template is defined in shapes.tcmd, yet show does not find it: it goes by the map and
    // does not search the files.
    EXPECT_EQ(text.exitCode, 1);
    EXPECT_EQ(text.outLines(), QStringList{QStringLiteral("./.map:2:17: error: Incomplete map entry")});
    EXPECT_EQ(text.err, QStringLiteral("cstool: no template \"line\" in .\n"));

    const QJsonObject json = parsed(run({QStringLiteral("show"), QStringLiteral("--format=json"), QStringLiteral("."), QStringLiteral("line")})).toObject();
    // isNull() is true for a null that was written; for a key left out it would be false.
    EXPECT_TRUE(json.value(QStringLiteral("template")).isNull());
    EXPECT_EQ(faultLines(json.value(QStringLiteral("faults")).toArray()),
              QStringList{QStringLiteral("./.map:2:17: Incomplete map entry")});
}

// The refusal is complete in one line on standard error, and the file's content is not judged.
TEST(CsTool, CheckOfAMisnamedMapIsAUsageError)
{
    const ToolRun run = cstool({QStringLiteral("check"), QStringLiteral("check/x.map")});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, QString());
    EXPECT_EQ(run.err, QStringLiteral("cstool: a map file is named .map: check/x.map\n"));
}

// Covers the three shapes of these documents: an object with a template for show, an object with
// counts for map build, and a bare array of faults for map check.
TEST(CsTool, JsonOfShowAndMapCommands)
{
    const QJsonObject show = parsed(cstool({QStringLiteral("show"), QStringLiteral("--format=json"), ExampleTemplates, QStringLiteral("line")})).toObject();
    const QJsonObject line = show.value(QStringLiteral("template")).toObject();
    EXPECT_EQ(line.value(QStringLiteral("name")).toString(), QStringLiteral("line"));
    EXPECT_EQ(line.value(QStringLiteral("file")).toString(), ExampleTemplates + QStringLiteral("/draw.tcmd"));
    // Property values are strings in the document, even those that look like numbers; toString()
    // on a JSON number would give an empty text.
    EXPECT_EQ(line.value(QStringLiteral("properties")).toObject().value(QStringLiteral("form_id")).toString(), QStringLiteral("101"));
    const QJsonArray parameters = line.value(QStringLiteral("parameters")).toArray();
    ASSERT_FALSE(parameters.isEmpty());
    EXPECT_EQ(parameters.at(0).toObject().value(QStringLiteral("type")).toString(), QStringLiteral("point"));
    EXPECT_EQ(show.value(QStringLiteral("faults")).toArray(), QJsonArray());

    // Building writes a file, so it works on a copy of the fixture.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(copyFiles(QDir(Data).filePath(QStringLiteral("maps/nomap")), dir.path()));
    const QJsonObject build = parsed(runTool(QStringLiteral(CSTOOL_PATH), {QStringLiteral("map"), QStringLiteral("build"), QStringLiteral("--format=json"), dir.path()})).toObject();
    // The whole object is compared, so a key that is added or renamed shows up here too.
    EXPECT_EQ(build, (QJsonObject{{QStringLiteral("map"), dir.filePath(QStringLiteral(".map"))},
                                  {QStringLiteral("written"), true},
                                  {QStringLiteral("templates"), 2},
                                  {QStringLiteral("files"), 1},
                                  {QStringLiteral("faults"), QJsonArray()}}));

    const ToolRun check = cstool({QStringLiteral("map"), QStringLiteral("check"), QStringLiteral("--format=json"), QStringLiteral("maps/nomap")});
    EXPECT_EQ(check.exitCode, 1);
    // A map that is not there has no line to point at, hence the two dashes.
    EXPECT_EQ(faultLines(parsed(check).toArray()), QStringList{QStringLiteral("maps/nomap/.map:-:-: map file is missing")});
}

// Schemes are laid over each other in the order given, the later one replacing the shortcut of
// each action it names. Conflicts are looked for in the result, so they can arise between entries
// of different files.
TEST(CsTool, ShortcutsLayersTheSchemesAndWarnsAtBothPlaces)
{
    const ToolRun run = cstool({QStringLiteral("shortcuts"), QStringLiteral("shortcuts/actions.vcui"),
                                QStringLiteral("shortcuts/defaults.vkeys"), QStringLiteral("shortcuts/user.vkeys")});
    // The conflicts give 1. A shortcut for an unknown action is a warning that would leave the
    // code at 0.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, QString());
    // The user's file gives ID_ARC Ctrl+K and ID_OFFSET Ctrl+L; the other two keep their defaults.
    // Ctrl+L then belongs to two actions, and Ctrl+K fires before Ctrl+K, Ctrl+C can be completed.
    // Each warning starts with the entry that was laid last and names the others in its text.
    // ID_SPLINE is a warning too but not one of the two conflicts.
    EXPECT_EQ(run.outLines(),
              (QStringList{
                  QStringLiteral("Action     Shortcut        From"),
                  QStringLiteral("---------  --------------  ------------------------"),
                  QStringLiteral("ID_ARC     Ctrl+K          shortcuts/user.vkeys"),
                  QStringLiteral("ID_CIRCLE  Ctrl+K, Ctrl+C  shortcuts/defaults.vkeys"),
                  QStringLiteral("ID_LINE    Ctrl+L          shortcuts/defaults.vkeys"),
                  QStringLiteral("ID_OFFSET  Ctrl+L          shortcuts/user.vkeys"),
                  QStringLiteral("shortcuts/user.vkeys:4:5: warning: Ctrl+L is the shortcut of ID_LINE "
                                 "(shortcuts/defaults.vkeys:7:5), ID_OFFSET (shortcuts/user.vkeys:4:5)"),
                  QStringLiteral("shortcuts/user.vkeys:5:5: warning: Ctrl+K of ID_ARC (shortcuts/user.vkeys:5:5) makes "
                                 "unreachable: Ctrl+K, Ctrl+C of ID_CIRCLE (shortcuts/defaults.vkeys:6:5)"),
                  QStringLiteral("shortcuts/user.vkeys:6:5: warning: ID_SPLINE is not an action of shortcuts/actions.vcui"),
                  QStringLiteral("4 actions, 2 conflicts"),
              }));

    // Laid the other way round, the defaults' entries are the later ones.
    const ToolRun swapped = cstool({QStringLiteral("shortcuts"), QStringLiteral("shortcuts/actions.vcui"),
                                    QStringLiteral("shortcuts/user.vkeys"), QStringLiteral("shortcuts/defaults.vkeys")});
    EXPECT_EQ(swapped.exitCode, 1);
    // The same conflict as before, now placed at the entry of the defaults, because that file was
    // laid last. The actions in the text keep their order.
    EXPECT_TRUE(swapped.out.contains(QStringLiteral("shortcuts/defaults.vkeys:7:5: warning: Ctrl+L is the shortcut of "
                                                    "ID_LINE (shortcuts/defaults.vkeys:7:5), ID_OFFSET (shortcuts/user.vkeys:4:5)")))
        << qPrintable(swapped.out);
    // ID_ARC has the default again, which shows that the order of the arguments decides and not
    // the name of the file.
    EXPECT_TRUE(swapped.out.contains(QStringLiteral("ID_ARC     Ctrl+A  "))) << qPrintable(swapped.out);

    // A scheme that cannot be read is reported as the other subcommands do.
    const ToolRun folder = cstool({QStringLiteral("shortcuts"), QStringLiteral("shortcuts/actions.vcui"), QStringLiteral("shortcuts")});
    // The last argument is a folder. It cannot be read as a scheme, which is reported on standard
    // output with code 2.
    EXPECT_EQ(folder.exitCode, 2);
    EXPECT_TRUE(folder.out.contains(QStringLiteral("shortcuts: error: cannot read: "))) << qPrintable(folder.out);
}

// The same two schemes as in the text test, with the places given as separate fields.
TEST(CsTool, ShortcutsJsonHoldsTheShortcutsAndTheWarnings)
{
    const ToolRun run = cstool({QStringLiteral("shortcuts"), QStringLiteral("--format=json"), QStringLiteral("shortcuts/actions.vcui"),
                                QStringLiteral("shortcuts/defaults.vkeys"), QStringLiteral("shortcuts/user.vkeys")});
    EXPECT_EQ(run.exitCode, 1);
    QJsonParseError parseError;
    const QJsonObject document = QJsonDocument::fromJson(run.out.toUtf8(), &parseError).object();
    ASSERT_EQ(parseError.error, QJsonParseError::NoError) << qPrintable(run.out);

    const QJsonArray shortcuts = document.value(QStringLiteral("shortcuts")).toArray();
    // One entry for each action, sorted by name, so ID_CIRCLE is at index 1.
    ASSERT_EQ(shortcuts.size(), 4);
    const QJsonObject circle = shortcuts.at(1).toObject();
    EXPECT_EQ(circle.value(QStringLiteral("action")).toString(), QStringLiteral("ID_CIRCLE"));
    EXPECT_EQ(circle.value(QStringLiteral("shortcut")).toString(), QStringLiteral("Ctrl+K, Ctrl+C"));
    // The place is that of the entry that won: the user's scheme does not name ID_CIRCLE, so it
    // points into the defaults.
    EXPECT_EQ(circle.value(QStringLiteral("file")).toString(), QStringLiteral("shortcuts/defaults.vkeys"));
    EXPECT_EQ(circle.value(QStringLiteral("line")).toInt(), 6);
    EXPECT_EQ(circle.value(QStringLiteral("column")).toInt(), 5);

    const QJsonArray faults = document.value(QStringLiteral("faults")).toArray();
    // Two conflicts and the unknown action.
    ASSERT_EQ(faults.size(), 3);
    const QJsonObject offset = faults.at(0).toObject();
    EXPECT_EQ(offset.value(QStringLiteral("file")).toString(), QStringLiteral("shortcuts/user.vkeys"));
    EXPECT_EQ(offset.value(QStringLiteral("line")).toInt(), 4);
    EXPECT_EQ(offset.value(QStringLiteral("severity")).toString(), QStringLiteral("warning"));
    EXPECT_TRUE(offset.value(QStringLiteral("message")).toString().startsWith(QStringLiteral("Ctrl+L is the shortcut of")));

    // One object per conflict: the shared or blocking keys, the actions that
    // hold them, and for a prefix the actions it blocks.
    EXPECT_EQ(document.value(QStringLiteral("conflicts")).toArray(),
              (QJsonArray{
                  QJsonObject{{QStringLiteral("kind"), QStringLiteral("same")},
                              {QStringLiteral("shortcut"), QStringLiteral("Ctrl+L")},
                              {QStringLiteral("actions"), QJsonArray{QStringLiteral("ID_LINE"), QStringLiteral("ID_OFFSET")}},
                              {QStringLiteral("blocked"), QJsonArray()}},
                  QJsonObject{{QStringLiteral("kind"), QStringLiteral("prefix")},
                              {QStringLiteral("shortcut"), QStringLiteral("Ctrl+K")},
                              {QStringLiteral("actions"), QJsonArray{QStringLiteral("ID_ARC")}},
                              {QStringLiteral("blocked"), QJsonArray{QStringLiteral("ID_CIRCLE")}}},
              }));
}

namespace {

// `count` plain actions ID_A0000... and a scheme giving each the shortcut
// `keys(index)`, written into `dir`.
void writeManyShortcuts(const QTemporaryDir& dir, int count, const std::function<QString(int)>& keys)
{
    // Entries are written one to a line after the opening element, so action number i stands on
    // line i + 2 of both files; the positions expected by the test rest on this.
    QByteArray actions = "<Actions>\n";
    QByteArray scheme = "<Shortcuts>\n";
    for (int i = 0; i < count; ++i) {
        // Padded to four digits, 7 becoming ID_A0007, so that sorting by name equals sorting by
        // number for up to 10000 actions.
        const QByteArray name = "ID_A" + QByteArray::number(i).rightJustified(4, '0');
        actions += "<Action name=\"" + name + "\" type=\"plain\"/>\n";
        // The keys go into the XML as they are, so `keys` must not return text with "<" or "&".
        scheme += "<Shortcut action=\"" + name + "\">" + keys(i).toUtf8() + "</Shortcut>\n";
    }
    for (const auto& file : {qMakePair(QStringLiteral("a.vcui"), actions + "</Actions>\n"),
                             qMakePair(QStringLiteral("s.vkeys"), scheme + "</Shortcuts>\n")}) {
        // Closed at the end of each round, so both files are on disk when the caller starts
        // cstool.
        QFile out(dir.filePath(file.first));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(file.second);
    }
}

} // namespace

// A sequence shared by many actions must give one warning that lists them, not one for each pair,
// which for 2000 actions would be almost two million.
TEST(CsTool, ShortcutsReportsOneLinePerSharedSequence)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Two thousand actions on one key, and a prefix blocking three others.
    writeManyShortcuts(dir, 2004, [](int i) {
        // Numbers 0 to 1999 share Ctrl+L, number 2000 has Ctrl+K, and 2001 to 2003 have "Ctrl+K,
        // 1" to "Ctrl+K, 3", which start with it.
        return i < 2000 ? QStringLiteral("Ctrl+L") : i == 2000 ? QStringLiteral("Ctrl+K") : QStringLiteral("Ctrl+K, %1").arg(i - 2000);
    });
    const ToolRun run = runTool(QStringLiteral(CSTOOL_PATH), {QStringLiteral("shortcuts"), QStringLiteral("a.vcui"), QStringLiteral("s.vkeys")}, dir.path());
    EXPECT_EQ(run.exitCode, 1);
    const QStringList warnings = run.outLines().filter(QStringLiteral(": warning: "));
    // On failure just the end of the output is shown, as a warning naming 2000 actions is very
    // long.
    ASSERT_EQ(warnings.size(), 2) << qPrintable(run.out.right(2000));
    // At the entry that made each conflict: the last one in the file.
    EXPECT_TRUE(warnings.at(0).startsWith(QStringLiteral("s.vkeys:2001:1: warning: Ctrl+L is the shortcut of ID_A0000 (s.vkeys:2:1), ID_A0001 (s.vkeys:3:1), ")))
        << qPrintable(warnings.at(0).left(200));
    EXPECT_TRUE(warnings.at(0).endsWith(QStringLiteral(", ID_A1999 (s.vkeys:2001:1)")));
    EXPECT_EQ(warnings.at(1), QStringLiteral("s.vkeys:2005:1: warning: Ctrl+K of ID_A2000 (s.vkeys:2002:1) makes unreachable: "
                                             "Ctrl+K, 1 of ID_A2001 (s.vkeys:2003:1); Ctrl+K, 2 of ID_A2002 (s.vkeys:2004:1); "
                                             "Ctrl+K, 3 of ID_A2003 (s.vkeys:2005:1)"));
    // The long conflict counts once in the summary, like the short one.
    EXPECT_TRUE(run.out.endsWith(QStringLiteral("2004 actions, 2 conflicts\n"))) << qPrintable(run.out.right(200));
}

// The places come from the scheme's own reader, in any encoding it reads.
TEST(CsTool, ShortcutsPointsIntoAUtf16Scheme)
{
    // The shared action file is copied in, so that both arguments can be plain names in the
    // temporary folder.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QFile::copy(QDir(Data).filePath(QStringLiteral("shortcuts/actions.vcui")), dir.filePath(QStringLiteral("a.vcui"))));
    const QString scheme = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n<Shortcuts>\n"
                                          "    <Shortcut action=\"ID_SPLINE\">F9</Shortcut>\n</Shortcuts>\n");
    QFile file(dir.filePath(QStringLiteral("u.vkeys")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The byte order mark of little-endian UTF-16. The text below is written in the machine's own
    // byte order, so the two agree on little-endian machines.
    file.write("\xff\xfe");
    // size() counts units of two bytes, hence the factor.
    file.write(reinterpret_cast<const char*>(scheme.utf16()), scheme.size() * 2);
    file.close();
    const ToolRun run = runTool(QStringLiteral(CSTOOL_PATH), {QStringLiteral("shortcuts"), QStringLiteral("a.vcui"), QStringLiteral("u.vkeys")}, dir.path());
    // An unknown action alone is a warning and no conflict, so the command succeeds.
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.out.contains(QStringLiteral("u.vkeys:3:5: warning: ID_SPLINE is not an action of a.vcui"))) << qPrintable(run.out);
}

// A scheme must be an ordinary file, and cstool has to find that out without opening it.
TEST(CsTool, ShortcutsRefusesASchemeThatIsNoRegularFile)
{
    struct Case
    {
        const char* name;
        // Creates the entry at the path given and tells whether that worked, so that a failed
        // preparation is not taken for a failure of cstool.
        std::function<bool(const QString&)> make;
    };
    const Case cases[] = {
        {"NamedPipe", [](const QString& path) { return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0; }},
        {"LinkToDevZero", [](const QString& path) { return QFile::link(QStringLiteral("/dev/zero"), path); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        // A fresh folder for each case lets both use the same name for the scheme, and the same
        // expected line.
        ASSERT_TRUE(QFile::copy(QDir(Data).filePath(QStringLiteral("shortcuts/actions.vcui")), dir.filePath(QStringLiteral("a.vcui"))));
        ASSERT_TRUE(c.make(dir.filePath(QStringLiteral("p.vkeys"))));
        // A reader that opened it would hang or fill the memory: runTool
        // gives up after its time limit with exit code -1.
        const ToolRun run = runTool(QStringLiteral(CSTOOL_PATH), {QStringLiteral("shortcuts"), QStringLiteral("a.vcui"), QStringLiteral("p.vkeys")}, dir.path());
        EXPECT_EQ(run.exitCode, 2);
        // The same words as for a pipe met by a folder scan in check.
        EXPECT_TRUE(run.out.contains(QStringLiteral("p.vkeys: error: cannot read: Not a regular file"))) << qPrintable(run.out);
    }
}

// Two of the example actions match "li", and the better match must come first.
TEST(CsTool, FindRanksTheHitsOneLineEach)
{
    const ToolRun run = cstool({QStringLiteral("find"), ExampleActions, QStringLiteral("li")});
    ASSERT_EQ(run.exitCode, 0) << qPrintable(run.err);
    const QStringList lines = run.outLines();
    // Two lines of heading and one line for each hit.
    ASSERT_EQ(lines.size(), 2 + 2) << qPrintable(run.out);
    EXPECT_TRUE(lines.at(0).contains(QRegularExpression(QStringLiteral("^Text +Name +Script +Score$"))));
    // The first digit of the six tells the kind of match: 5 where the text starts with the query,
    // 3 where it stands inside the word, as in "Polyline". The other digits are left open, so fine
    // tuning of the score does not break the test.
    EXPECT_TRUE(lines.at(2).contains(QRegularExpression(QStringLiteral("^Line +ID_LINE +line +5\\d{5}$")))) << qPrintable(lines.at(2));
    EXPECT_TRUE(lines.at(3).contains(QRegularExpression(QStringLiteral("^Polyline +ID_POLYLINE +polyline +3\\d{5}$")))) << qPrintable(lines.at(3));

    // The empty query is allowed and finds actions; without the limit there would be more than one
    // row.
    const ToolRun limited = cstool({QStringLiteral("find"), QStringLiteral("--limit"), QStringLiteral("1"), ExampleActions, QString()});
    EXPECT_EQ(limited.exitCode, 0);
    EXPECT_EQ(limited.outLines().size(), 2 + 1);
}

// The query is one argument of two words, each matched at the start of a word of "Zoom Extents".
TEST(CsTool, FindWritesJson)
{
    const ToolRun run = cstool({QStringLiteral("find"), QStringLiteral("--format=json"), ExampleActions, QStringLiteral("zo ex")});
    ASSERT_EQ(run.exitCode, 0) << qPrintable(run.err);
    const QJsonObject document = QJsonDocument::fromJson(run.out.toUtf8()).object();
    EXPECT_EQ(document.value(QStringLiteral("faults")).toArray(), QJsonArray());
    const QJsonArray hits = document.value(QStringLiteral("hits")).toArray();
    ASSERT_EQ(hits.size(), 1) << qPrintable(run.out);
    const QJsonObject hit = hits.at(0).toObject();
    EXPECT_EQ(hit.value(QStringLiteral("text")).toString(), QStringLiteral("Zoom Extents"));
    EXPECT_EQ(hit.value(QStringLiteral("name")).toString(), QStringLiteral("ID_ZOOM_EXTENTS"));
    EXPECT_EQ(hit.value(QStringLiteral("script")).toString(), QStringLiteral("zoom extents"));
    // Whole-number division keeps the first digit of the score and drops the rest.
    EXPECT_EQ(hit.value(QStringLiteral("score")).toInt() / 100000, 4);
    // Each pair is a start and a length in the text: 0 and 2 mark "Zo", 5 and 2 mark "Ex".
    EXPECT_EQ(hit.value(QStringLiteral("ranges")).toArray(),
              (QJsonArray{QJsonArray{0, 2}, QJsonArray{5, 2}}));

    const ToolRun none = cstool({QStringLiteral("find"), QStringLiteral("--format=json"), ExampleActions, QStringLiteral("qqq")});
    // Finding nothing gives 1 in JSON as in text, so a caller need not parse the document to learn
    // of it.
    EXPECT_EQ(none.exitCode, 1);
    EXPECT_EQ(QJsonDocument::fromJson(none.out.toUtf8()).object().value(QStringLiteral("hits")).toArray(), QJsonArray());
}

// Lays a file of the user's changes over a layout and prints the result as a tree, followed by
// warnings for what did not fit.
TEST(CsTool, LayoutShowsTheTreeWithTheChangesAndWarnsWhereThingsAreNamed)
{
    const ToolRun run = cstool({QStringLiteral("layout"), QStringLiteral("layouts/small.vlayout"), QStringLiteral("layouts/mine.vlayout"),
                                QStringLiteral("--actions"), QStringLiteral("shortcuts/actions.vcui")});
    // Dropped changes and unknown actions are warnings, so the command still succeeds.
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, QString());
    // The changes were made on version 2 and are applied to version 3 all the same. Two blanks
    // stand for one level of nesting. The five containers are the menu, the ribbon, its tab, its
    // group and the tool bar. The dropped change is placed in the file of changes, the unknown
    // action in the layout that names it.
    EXPECT_EQ(run.outLines(),
              (QStringList{
                  QStringLiteral("Layout small, version 3, with 3 changes made on version 2"),
                  QStringLiteral("Menu draw \"&Draw\""),
                  QStringLiteral("  ID_LINE"),
                  QStringLiteral("  ----"),
                  QStringLiteral("  ID_SPLINE"),
                  QStringLiteral("Ribbon ribbon"),
                  QStringLiteral("  Tab home \"Home\""),
                  QStringLiteral("    Group shapes \"Shapes\""),
                  QStringLiteral("      ID_CIRCLE (large)"),
                  QStringLiteral("      ID_ARC"),
                  QStringLiteral("Toolbar bar"),
                  QStringLiteral("  ID_LINE"),
                  QStringLiteral("layouts/mine.vlayout:4:45: warning: dropped: Remove ID_OFFSET from draw: not there"),
                  QStringLiteral("layouts/small.vlayout:6:30: warning: ID_SPLINE is not an action of shortcuts/actions.vcui"),
                  QStringLiteral("5 containers, 1 change dropped"),
              }));
}

TEST_F(ScannedFolder, LayoutShowsANamesLineBreakEscaped)
{
    // The line break has to be written as a character reference: XML turns a plain one in an
    // attribute into a blank. 200B is a space without width, which would not be seen in the
    // output.
    write("named.vlayout", "<Layout name=\"a&#10;b\" version=\"3\">\n"
                           "  <Menu id=\"draw\" title=\"x&#10;y&#x200B;\"><Action name=\"ID_LINE\"/></Menu>\n"
                           "</Layout>\n");
    const ToolRun shown = run({QStringLiteral("layout"), QStringLiteral("named.vlayout")});
    EXPECT_EQ(shown.exitCode, 0) << shown.err.toStdString();
    EXPECT_EQ(shown.outLines().mid(0, 2),
              (QStringList{QStringLiteral("Layout a\\x0Ab, version 3"), QStringLiteral("Menu draw \"x\\x0Ay\\u200B\"")}));
}

// An entry whose anchor is gone is said so where it stands; a separator
// whose anchor is gone is dropped, not left at the menu's end.
TEST(CsTool, LayoutWarnsOfReanchoredEntries)
{
    // Both changes refer to ID_GONE, which the menu does not have, and they end differently: the
    // action is kept and the separator is not.
    const ToolRun run = cstool({QStringLiteral("layout"), QStringLiteral("layouts/small.vlayout"), QStringLiteral("layouts/moved.vlayout")});
    EXPECT_EQ(run.exitCode, 0);
    const QStringList lines = run.outLines();
    // The last three lines are taken by counting back from the end, which needs at least three.
    ASSERT_GE(lines.size(), 3);
    // Starts after the heading line. ID_ARC was added at the end of the menu, and the one
    // separator is the layout's own.
    EXPECT_EQ(lines.mid(1, 5), (QStringList{QStringLiteral("Menu draw \"&Draw\""), QStringLiteral("  ID_LINE"), QStringLiteral("  ----"),
                                           QStringLiteral("  ID_SPLINE"), QStringLiteral("  ID_ARC")}));
    // The re-anchored action is counted apart from the dropped change; the summary has this third
    // part because there is such an entry.
    EXPECT_EQ(lines.mid(lines.size() - 3),
              (QStringList{
                  QStringLiteral("layouts/moved.vlayout:3:55: warning: re-anchored: Add ID_ARC to draw: ID_GONE is not there: put at the end"),
                  QStringLiteral("layouts/moved.vlayout:4:58: warning: dropped: Add the separator after ID_GONE to draw: no ID_GONE there"),
                  QStringLiteral("5 containers, 1 change dropped, 1 re-anchored"),
              }));

    const ToolRun json = cstool({QStringLiteral("layout"), QStringLiteral("--format=json"), QStringLiteral("layouts/small.vlayout"),
                                 QStringLiteral("layouts/moved.vlayout")});
    const QJsonObject document = QJsonDocument::fromJson(json.out.toUtf8()).object();
    // Re-anchored entries have an array of their own, so a reader can tell them from changes that
    // were lost.
    EXPECT_EQ(document.value(QStringLiteral("reanchored")).toArray(),
              QJsonArray{QStringLiteral("Add ID_ARC to draw: ID_GONE is not there: put at the end")});
    // Both warnings, the re-anchored one and the dropped one, also appear with their places among
    // the faults.
    EXPECT_EQ(document.value(QStringLiteral("faults")).toArray().size(), 2);
}

// A caller that asked for JSON must be able to parse the answer even when there is no layout to
// show.
TEST(CsTool, LayoutOfAMissingFileInJsonIsJson)
{
    const ToolRun run = cstool({QStringLiteral("layout"), QStringLiteral("--format=json"), QStringLiteral("/nonexistent")});
    EXPECT_EQ(run.exitCode, 2);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(run.out.toUtf8(), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << qPrintable(run.out);
    // An array here, as check gives it, while a layout that was read gives an object.
    ASSERT_EQ(document.array().size(), 1);
    EXPECT_EQ(document.array().at(0).toObject().value(QStringLiteral("file")).toString(), QStringLiteral("/nonexistent"));
    EXPECT_EQ(document.array().at(0).toObject().value(QStringLiteral("message")).toString(),
              QStringLiteral("no such file or directory"));
}

// The same two files as in the text test, but without --actions.
TEST(CsTool, LayoutJsonHoldsTheTreeAndTheWarnings)
{
    const ToolRun run = cstool({QStringLiteral("layout"), QStringLiteral("--format=json"), QStringLiteral("layouts/small.vlayout"),
                                QStringLiteral("layouts/mine.vlayout")});
    EXPECT_EQ(run.exitCode, 0);
    const QJsonObject document = QJsonDocument::fromJson(run.out.toUtf8()).object();
    EXPECT_EQ(document.value(QStringLiteral("name")).toString(), QStringLiteral("small"));
    EXPECT_EQ(document.value(QStringLiteral("version")).toInt(), 3);
    const QJsonArray top = document.value(QStringLiteral("containers")).toArray();
    // The menu, the ribbon and the tool bar. The other two of the five containers are nested in
    // the ribbon's items.
    ASSERT_EQ(top.size(), 3);
    const QJsonObject draw = top.at(0).toObject();
    EXPECT_EQ(draw.value(QStringLiteral("kind")).toString(), QStringLiteral("Menu"));
    EXPECT_EQ(draw.value(QStringLiteral("title")).toString(), QStringLiteral("&Draw"));
    const QJsonArray items = draw.value(QStringLiteral("items")).toArray();
    ASSERT_EQ(items.size(), 3);
    // Separators take a place among the items, between the two actions here, and are told apart by
    // their type.
    EXPECT_EQ(items.at(1).toObject().value(QStringLiteral("type")).toString(), QStringLiteral("separator"));
    // Goes down from the ribbon to its first tab and to that tab's first group.
    const QJsonObject group = top.at(1).toObject().value(QStringLiteral("items")).toArray().at(0).toObject()
                                  .value(QStringLiteral("items")).toArray().at(0).toObject();
    EXPECT_EQ(group.value(QStringLiteral("id")).toString(), QStringLiteral("shapes"));
    EXPECT_EQ(group.value(QStringLiteral("items")).toArray().at(0).toObject().value(QStringLiteral("size")).toString(),
              QStringLiteral("large"));
    EXPECT_FALSE(top.at(2).toObject().value(QStringLiteral("hidden")).toBool());
    EXPECT_EQ(document.value(QStringLiteral("dropped")).toArray(),
              QJsonArray{QStringLiteral("Remove ID_OFFSET from draw: not there")});
    const QJsonArray faults = document.value(QStringLiteral("faults")).toArray();
    // One less than in the text test: without --actions there is no list to look ID_SPLINE up in,
    // so the dropped change is the only warning.
    ASSERT_EQ(faults.size(), 1);
    EXPECT_EQ(faults.at(0).toObject().value(QStringLiteral("severity")).toString(), QStringLiteral("warning"));
    // The line in mine.vlayout where the dropped change is written, the same as in the text
    // output.
    EXPECT_EQ(faults.at(0).toObject().value(QStringLiteral("line")).toInt(), 4);
}
