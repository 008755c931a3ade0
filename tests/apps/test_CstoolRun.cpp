// cstool run as a process: a script played on a folder of templates, its
// commands and answers as text and JSON, and its faults in compiler form;
// cstool check on script and alias files.

#include "QtPrinters.h"
#include "TestFiles.h"
#include "ToolRun.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The build supplies both root folders as string literals, which the preprocessor lets join with
// the suffix inside QStringLiteral. They must not depend on the working directory, because the
// tool runs in a temporary folder.
const QString Templates = QStringLiteral(VELT_COMMANDLINE_DATA "/templates");
const QString Examples = QStringLiteral(VELT_SOURCE_DIR "/examples");

// GoogleTest builds a new fixture for each test, so each one starts with an empty temporary folder
// that is removed when the fixture goes. Tests can therefore reuse names such as a.valias without
// clashing.
class CsToolRun : public ::testing::Test
{
protected:
    // Passing the temporary folder as the place to run in lets tests name files relatively.
    // Expected fault lines can then say "script.vscr:4:1" without a path that changes on each run.
    ToolRun cstool(const QStringList& arguments) { return runTool(QStringLiteral(CSTOOL_PATH), arguments, dir.path()); }
    // The file name is fixed, so a second call in one test would replace the first script. Callers
    // pass the literal script.vscr to the tool and ignore the returned path.
    QString script(const QByteArray& text) { return writeFile(dir, QStringLiteral("script.vscr"), text); }

    QTemporaryDir dir;
};

TEST_F(CsToolRun, PrintsEachFinishedCommandWithItsAnswers)
{
    // The circle is complete after its point and its distance. The line goes on taking points
    // until the empty line at the end finishes it; without that the script would end inside the
    // command.
    script("; two commands\ncircle\n1,2\n3\nline\n0,0\n4,0\n4,4\n\n");
    const ToolRun run = cstool({QStringLiteral("run"), QStringLiteral("--templates"), Templates, QStringLiteral("script.vscr")});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QStringList lines = run.outLines();
    // Stops the test here when output is too short, since at(0) and last() below need a list that
    // is not empty.
    ASSERT_GE(lines.size(), 6) << run.out.toStdString();
    EXPECT_EQ(lines.at(0), QStringLiteral("circle"));
    // The leading newline ties the match to the start of an output line, and " +" accepts whatever
    // column width the tool pads to.
    EXPECT_TRUE(run.out.contains(QRegularExpression(QStringLiteral("\\n +1 +point +1,2\\n"))));
    EXPECT_TRUE(run.out.contains(QRegularExpression(QStringLiteral("\\n +2 +distance +3\\n"))));
    EXPECT_TRUE(run.out.contains(QRegularExpression(QStringLiteral("\\nline\\n"))));
    EXPECT_EQ(lines.last(), QStringLiteral("2 commands finished"));
}

struct FaultCase
{
    // Becomes the last part of the test's name through the lambda in the instantiation, so it must
    // be unique among the cases and hold only letters and digits.
    const char* name;
    // Bytes rather than QString, because one case has to put invalid UTF-8 into the file
    // unchanged.
    QByteArray text;
    QString fault; // the line for script.vscr, after its "script.vscr:"
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FaultCase. Without it a failing case would be shown as a dump of the struct's raw bytes.
void PrintTo(const FaultCase& c, std::ostream* os)
{
    *os << c.name;
}

// Adds GetParam() to the helpers of CsToolRun while leaving the plain TEST_F tests without a
// parameter.
class CsToolRunFault : public CsToolRun, public ::testing::WithParamInterface<FaultCase>
{
};

TEST_P(CsToolRunFault, IsPrintedInCompilerFormAndExitsOne)
{
    script(GetParam().text);
    // The script comes before --templates here and after it in other tests, so both orders have to
    // be accepted.
    const ToolRun run = cstool({QStringLiteral("run"), QStringLiteral("script.vscr"), QStringLiteral("--templates"), Templates});
    EXPECT_EQ(run.exitCode, 1);
    // The list is searched for an equal entry, not for a part of one, so extra text before or
    // after the fault on its line fails the test.
    EXPECT_TRUE(run.outLines().contains(QStringLiteral("script.vscr:") + GetParam().fault)) << run.out.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CsToolRunFault,
    ::testing::Values(FaultCase{"Unknown", "circle\n0,0\n1\nzap\n", QStringLiteral("4:1: error: Unknown command: zap")},
                      FaultCase{"EndsInside", "line\n0,0\n", QStringLiteral("3:1: error: The script ends inside the command line")},
                      FaultCase{"InvalidUtf8", "note\nd\xe9j\xe0\n", QStringLiteral("2:2: error: Invalid UTF-8")}),
    [](const ::testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.name); });

TEST_F(CsToolRun, JsonListsNamesAnswersAndTriggers)
{
    // Undo takes back 9,9 and its trigger; Close ends the line, as in an
    // application.
    script("line\n0,0\n4,0\n9,9\nu\nClose\nzoom\n2\n");
    const ToolRun run = cstool({QStringLiteral("run"), QStringLiteral("--format=json"), QStringLiteral("--templates"),
                                Templates, QStringLiteral("script.vscr")});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonObject document = QJsonDocument::fromJson(run.out.toUtf8()).object();
    EXPECT_TRUE(document.value(QStringLiteral("faults")).toArray().isEmpty());
    const QJsonArray commands = document.value(QStringLiteral("commands")).toArray();
    ASSERT_EQ(commands.size(), 2) << run.out.toStdString();
    const QJsonObject line = commands.at(0).toObject();
    EXPECT_EQ(line.value(QStringLiteral("name")).toString(), QStringLiteral("line"));
    const QJsonArray answers = line.value(QStringLiteral("answers")).toArray();
    ASSERT_EQ(answers.size(), 3); // the finishing keyword is the last answer
    // Comparing the whole object also pins the set of keys: keyword must be present and null, not
    // left out. The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(answers.at(1).toObject(), (QJsonObject{{QStringLiteral("luid"), 2},
                                                     {QStringLiteral("type"), QStringLiteral("point")},
                                                     {QStringLiteral("value"), QJsonArray{4, 0}},
                                                     {QStringLiteral("keyword"), QJsonValue()},
                                                     {QStringLiteral("text"), QStringLiteral("4,0")}}));
    EXPECT_EQ(answers.at(2).toObject().value(QStringLiteral("keyword")).toString(), QStringLiteral("Close"));
    EXPECT_EQ(line.value(QStringLiteral("triggers")).toArray(), (QJsonArray{2, 3}));
    const QJsonObject zoom = commands.at(1).toObject();
    EXPECT_EQ(zoom.value(QStringLiteral("answers")).toArray().at(0).toObject().value(QStringLiteral("value")).toDouble(), 2.0);
    EXPECT_EQ(zoom.value(QStringLiteral("triggers")).toArray(), QJsonArray{1});
}

TEST_F(CsToolRun, TypesTheEngineDoesNotParseTakeTheirTypedText)
{
    // The first answer is free text kept as typed under the type entity. The second matches a
    // keyword despite its lower case and is reported in the keyword's own spelling, "All".
    script("erase\nthe red one\nerase\nall\n");
    const ToolRun run = cstool({QStringLiteral("run"), QStringLiteral("--format=json"), QStringLiteral("--templates"),
                                Templates, QStringLiteral("script.vscr")});
    EXPECT_EQ(run.exitCode, 0) << run.out.toStdString();
    const QJsonArray commands =
        QJsonDocument::fromJson(run.out.toUtf8()).object().value(QStringLiteral("commands")).toArray();
    ASSERT_EQ(commands.size(), 2) << run.out.toStdString();
    const QJsonObject entity = commands.at(0).toObject().value(QStringLiteral("answers")).toArray().at(0).toObject();
    EXPECT_EQ(entity.value(QStringLiteral("type")).toString(), QStringLiteral("entity"));
    EXPECT_EQ(entity.value(QStringLiteral("text")).toString(), QStringLiteral("the red one"));
    // A keyword stays a keyword.
    const QJsonObject all = commands.at(1).toObject().value(QStringLiteral("answers")).toArray().at(0).toObject();
    EXPECT_EQ(all.value(QStringLiteral("keyword")).toString(), QStringLiteral("All"));
}

TEST_F(CsToolRun, AliasesAreUsedAndTheirFaultsWarned)
{
    // Only the alias "c" is typed, so the "circle" expected as first output line shows that the
    // command's real name is printed.
    script("c\n0,0\n1\n");
    // An alias for an unknown command is only a warning: the script still plays and the exit code
    // stays 0. The alias given twice in bad.valias is an error and makes the exit code 1.
    writeFile(dir, QStringLiteral("a.valias"), "c,circle\nx,nowhere\n");
    writeFile(dir, QStringLiteral("bad.valias"), "c,circle\nc,line\n");
    const ToolRun run = cstool({QStringLiteral("run"), QStringLiteral("--templates"), Templates, QStringLiteral("--aliases"),
                                QStringLiteral("a.valias"), QStringLiteral("script.vscr")});
    EXPECT_EQ(run.exitCode, 0) << run.out.toStdString();
    // value(0) yields an empty string for an empty list, where at(0) would assert. As the command
    // comes first, the warning has to follow later in the same output.
    EXPECT_EQ(run.outLines().value(0), QStringLiteral("circle"));
    EXPECT_TRUE(run.out.contains(QStringLiteral("a.valias: warning: alias \"x\" names no command")));

    const ToolRun bad = cstool({QStringLiteral("run"), QStringLiteral("--templates"), Templates, QStringLiteral("--aliases"),
                                QStringLiteral("bad.valias"), QStringLiteral("script.vscr")});
    EXPECT_EQ(bad.exitCode, 1);
    EXPECT_TRUE(bad.outLines().contains(QStringLiteral("bad.valias:2:1: error: Alias c given before, at line 1")))
        << bad.out.toStdString();
}

// Exit code 2 stands for a run that could not be set up, as against 1 for faults in what the files
// contain.
TEST_F(CsToolRun, UsageErrorsExitTwo)
{
    script("circle\n");
    // In order: no template folder given, no script given, a template folder that does not exist,
    // a script that does not exist, and an alias file that does not exist.
    const QList<QStringList> cases = {
        {QStringLiteral("run"), QStringLiteral("script.vscr")},
        {QStringLiteral("run"), QStringLiteral("--templates"), Templates},
        {QStringLiteral("run"), QStringLiteral("--templates"), QStringLiteral("no-such-dir"), QStringLiteral("script.vscr")},
        {QStringLiteral("run"), QStringLiteral("--templates"), Templates, QStringLiteral("missing.vscr")},
        {QStringLiteral("run"), QStringLiteral("--templates"), Templates, QStringLiteral("--aliases"),
         QStringLiteral("missing.valias"), QStringLiteral("script.vscr")},
    };
    for (const QStringList& arguments : cases) {
        // Names the arguments in any failure of this round; the trace ends with the loop body, so
        // it does not carry over to the next case.
        SCOPED_TRACE(arguments.join(QLatin1Char(' ')).toStdString());
        EXPECT_EQ(cstool(arguments).exitCode, 2);
    }
}

TEST_F(CsToolRun, JsonIsWrittenForAFolderOfTemplatesThatIsNone)
{
    script("circle\n");
    // The failure is reported twice: as a plain message on the error stream, and as a JSON
    // document on standard output, so a program reading the JSON still gets something it can
    // parse.
    const ToolRun run = cstool({QStringLiteral("run"), QStringLiteral("--format=json"), QStringLiteral("--templates"),
                                QStringLiteral("/nonexistent"), QStringLiteral("script.vscr")});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err, QStringLiteral("cstool: /nonexistent: not a directory\n"));
    const QJsonObject document = QJsonDocument::fromJson(run.out.toUtf8()).object();
    EXPECT_EQ(document.value(QStringLiteral("commands")).toArray(), QJsonArray());
    // The fault concerns a folder, not a place in a text, so line and column are present but null.
    // Comparing the whole array also requires that it is the only fault.
    EXPECT_EQ(document.value(QStringLiteral("faults")).toArray(),
              (QJsonArray{QJsonObject{{QStringLiteral("file"), QStringLiteral("/nonexistent")},
                                      {QStringLiteral("line"), QJsonValue()},
                                      {QStringLiteral("column"), QJsonValue()},
                                      {QStringLiteral("severity"), QStringLiteral("error")},
                                      {QStringLiteral("message"), QStringLiteral("not a directory")}}}))
        << run.out.toStdString();
}

TEST_F(CsToolRun, NothingReachesTheTerminalRaw)
{
    // The escape character follows "L,", so it stands at column 3. The bytes E2 80 8B are U+200B
    // and count as one character, at column 5 after "C,ci".
    writeFile(dir, QStringLiteral("a.valias"), "L,\x1b[2Jnosuch\nC,ci\xe2\x80\x8brcle\n");
    script("\x1b]0;x\x07\n");
    // Faults in the alias file do not end the run: the script is still read, and its own fault and
    // the closing count are expected after them.
    const ToolRun run = cstool({QStringLiteral("run"), QStringLiteral("--templates"), Templates, QStringLiteral("--aliases"),
                                QStringLiteral("a.valias"), QStringLiteral("script.vscr")});
    EXPECT_EQ(run.exitCode, 1);
    // Every faulty line of the alias file, and the script's refused name.
    EXPECT_EQ(run.outLines(), (QStringList{QStringLiteral("a.valias:1:3: error: Control character in the command"),
                                           QStringLiteral("a.valias:2:5: error: Invisible character U+200B in the command"),
                                           QStringLiteral("script.vscr:1:1: error: Input holds a control character"),
                                           QStringLiteral("0 commands finished")}));

    // A name that cannot be printed is shown escaped, whatever its source.
    const QString named = writeFile(dir, QStringLiteral("e\x1b[2J\u200b.vscr"), QByteArray("ci\0rcle\n", 8));
    const ToolRun check = cstool({QStringLiteral("check"), named});
    EXPECT_EQ(check.exitCode, 1);
    EXPECT_EQ(check.outLines().value(0), dir.filePath(QStringLiteral("e\\x1B[2J\\u200B.vscr:1:3: error: NUL character")));
    EXPECT_FALSE(check.out.contains(QChar(0x1b)));
}

TEST_F(CsToolRun, TheExampleScriptDrawsWithTheExampleTemplatesAndAliases)
{
    const ToolRun run = cstool({QStringLiteral("run"), QStringLiteral("--templates"), Examples + QStringLiteral("/templates"),
                                QStringLiteral("--aliases"), Examples + QStringLiteral("/aliases/csdemo.valias"),
                                Examples + QStringLiteral("/scripts/house.vscr")});
    EXPECT_EQ(run.exitCode, 0) << run.out.toStdString();
    // A command's name is printed alone on its line, so an equal entry in the output shows that
    // the example script finished a command of that name.
    for (const char* name : {"line", "polyline", "rectangle", "circle", "arc"})
        EXPECT_TRUE(run.outLines().contains(QLatin1String(name))) << name;
}

TEST_F(CsToolRun, CheckReportsTheOtherFilesBesideOneThatCannotBeRead)
{
    // The explicit size of 8 keeps the bytes after the NUL; built from the literal alone, the
    // array would stop at "ci". The NUL is the third character, hence 1:3.
    writeFile(dir, QStringLiteral("nul.vscr"), QByteArray("ci\0rcle\n", 8));
    // The file holds two lone carriage returns, yet the expected total of 2 faults leaves one for
    // this file: the first, at column 7 after the six letters of "circle".
    writeFile(dir, QStringLiteral("cr.vscr"), "circle\r0,0\r");
    // The target is relative and is resolved from the link's own folder, so the link points to
    // itself and opening it fails with the system's message for too many symbolic links.
    ASSERT_TRUE(QFile::link(QStringLiteral("loop.vscr"), dir.filePath(QStringLiteral("loop.vscr"))));
    const QStringList paths{QStringLiteral("nul.vscr"), QStringLiteral("missing.vscr"), QStringLiteral("loop.vscr"),
                            QStringLiteral("cr.vscr")};
    const ToolRun text = cstool(QStringList{QStringLiteral("check")} + paths);
    // Two of the files also have faults in their text, which alone would give 1; a file that
    // cannot be read takes precedence with 2.
    EXPECT_EQ(text.exitCode, 2);
    // The closing line counts only the two files that could be read. The other two appear on the
    // error stream instead.
    EXPECT_EQ(text.outLines(), (QStringList{QStringLiteral("nul.vscr:1:3: error: NUL character"),
                                            QStringLiteral("cr.vscr:1:7: error: Carriage return without a line feed"),
                                            QStringLiteral("2 files checked, 2 faults")}));
    EXPECT_EQ(text.err, QStringLiteral("cstool: missing.vscr: no such file or directory\n"
                                       "cstool: loop.vscr: cannot read: Too many levels of symbolic links\n"));

    // With check the JSON is a bare array of faults, not the object with commands and faults that
    // run writes.
    const ToolRun json = cstool(QStringList{QStringLiteral("check"), QStringLiteral("--format=json")} + paths);
    EXPECT_EQ(json.exitCode, 2);
    QStringList faults;
    for (const QJsonValue& fault : QJsonDocument::fromJson(json.out.toUtf8()).array())
        faults << fault.toObject().value(QStringLiteral("file")).toString() + QLatin1Char(' ')
                      + fault.toObject().value(QStringLiteral("message")).toString();
    // Files that cannot be read come first, although nul.vscr was the first argument; within each
    // group the order of the arguments is kept.
    EXPECT_EQ(faults, (QStringList{QStringLiteral("missing.vscr no such file or directory"),
                                   QStringLiteral("loop.vscr cannot read: Too many levels of symbolic links"),
                                   QStringLiteral("nul.vscr NUL character"),
                                   QStringLiteral("cr.vscr Carriage return without a line feed")}))
        << json.out.toStdString();
}

TEST_F(CsToolRun, CheckReadsScriptAndAliasFilesForTheirOwnFaults)
{
    // check is given no templates, so it has no commands to look names up in and this text passes.
    writeFile(dir, QStringLiteral("ok.vscr"), "unknown names are no fault of the file\n");
    writeFile(dir, QStringLiteral("bad.vscr"), QByteArray("circle\n0,0\x00\n", 12));
    writeFile(dir, QStringLiteral("bad.valias"), "c circle\n");
    // A folder as argument stands for the script and alias files in it, and their names are
    // reported with the "./" it was given as.
    const ToolRun run = cstool({QStringLiteral("check"), QStringLiteral(".")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.outLines().contains(QStringLiteral("./bad.valias:1:1: error: Expected alias,command"))) << run.out.toStdString();
    EXPECT_TRUE(run.outLines().contains(QStringLiteral("./bad.vscr:2:4: error: NUL character"))) << run.out.toStdString();
    EXPECT_EQ(run.outLines().last(), QStringLiteral("3 files checked, 2 faults"));
    EXPECT_EQ(cstool({QStringLiteral("check"), Examples + QStringLiteral("/scripts"), Examples + QStringLiteral("/aliases")})
                  .exitCode,
              0);
}

} // namespace

namespace {

// The examples' German catalogue, as csdemo's build makes it.
const QString ExampleCatalogues = QStringLiteral(EXAMPLE_CATALOGUES);

TEST_F(CsToolRun, LanguagePlaysTheScriptAsAUserOfItTypes)
{
    // "schl" (Close) ends the line; "_u" (Undo) takes back its start point.
    script("kreis\n0,0\n5\nlinie\n0,0\n10,0\nschl\nline\n0,0\n_u\nnirgends\n");
    const QStringList german{QStringLiteral("run"), QStringLiteral("--templates"), Examples + QStringLiteral("/templates"),
                             QStringLiteral("--language"), QStringLiteral("de"), QStringLiteral("--translations"),
                             ExampleCatalogues, QStringLiteral("script.vscr")};
    const ToolRun run = cstool(german);
    EXPECT_EQ(run.exitCode, 1);
    // Names and keywords as written; the library's refusal in German.
    EXPECT_TRUE(run.out.startsWith(QStringLiteral("circle\n"))) << run.out.toStdString();
    // Close is the third answer to the line but is printed with the number 2, so that number is
    // not a running count of the answers.
    EXPECT_TRUE(run.out.contains(QRegularExpression(QStringLiteral("\\nline\\n(.*\\n)* +2 +point +Close\\n"))))
        << run.out.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("script.vscr:11:1: error: Ungültiger Punkt"))) << run.out.toStdString();

    // The same script without --language fails at its first word, so the German names are known
    // only when the language is asked for.
    const ToolRun english = cstool({QStringLiteral("run"), QStringLiteral("--templates"),
                                    Examples + QStringLiteral("/templates"), QStringLiteral("script.vscr")});
    EXPECT_TRUE(english.out.contains(QStringLiteral("script.vscr:1:1: error: Unknown command: kreis")))
        << english.out.toStdString();

    // --translations without --language, and a language that cannot be found, count as usage
    // errors. Each list has to name its type, since the element type of nested braces could not be
    // deduced by the loop.
    for (const QStringList& arguments :
         {QStringList{QStringLiteral("run"), QStringLiteral("--templates"), Templates, QStringLiteral("--translations"),
                      ExampleCatalogues, QStringLiteral("script.vscr")},
          QStringList{QStringLiteral("run"), QStringLiteral("--templates"), Templates, QStringLiteral("--language"),
                      QStringLiteral("nowhere-at-all"), QStringLiteral("script.vscr")}}) {
        SCOPED_TRACE(arguments.join(QLatin1Char(' ')).toStdString());
        EXPECT_EQ(cstool(arguments).exitCode, 2);
    }
}

} // namespace
