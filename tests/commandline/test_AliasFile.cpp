/*
 * Exercises the text form of a command line's aliases, one alias,command pair to a line, in both
 * directions. The parameterized test feeds one small file at a time to loadAliases and compares
 * the resulting aliases or the reported fault; the tests after it cover saving, files with several
 * faults, paths that cannot be opened, and the check against the template pool. Two rules tie them
 * together: a refused load leaves the aliases set before it, and a save refused for its content
 * leaves the old file as it was.
 */
#include "CommandLineFixture.h"
#include "TestFiles.h"

#include <Cs/FileError.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <iterator>

using KALDOR::VELT::Cs::CommandLine;
using KALDOR::VELT::Cs::FileError;

namespace {

using Aliases = QHash<QString, QString>;

// Equals 4194304, the number spelled out in the message expected for an overlong line below, so
// the two must change together.
constexpr int MaxLine = 4 * 1024 * 1024;

// A case that should load leaves out the last three members, and the default line of 0 then
// selects the success checks. Lines and columns count from 1, so 0 can never be a real position.
struct AliasCase
{
    const char* name;
    QByteArray text;
    Aliases aliases; // when read without fault
    qint64 line = 0; // of the fault; 0 when there is none
    qint64 column = 0;
    QString message;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// AliasCase; without it a failure would print the struct's raw bytes.
void PrintTo(const AliasCase& c, std::ostream* os)
{
    *os << c.name;
}

class AliasText : public CommandLineFixture, public ::testing::WithParamInterface<AliasCase>
{
protected:
    // GoogleTest builds a new fixture for each case, so every input.valias is written into a
    // folder of its own, which is removed with the fixture.
    QTemporaryDir dir;
};

// Set before a load that should fail. No input file here defines "keep", so finding it afterwards
// shows that nothing was replaced or merged.
const Aliases Kept{{QStringLiteral("keep"), QStringLiteral("line")}};

TEST_P(AliasText, IsReadWholeOrNotAtAll)
{
    const AliasCase& c = GetParam();
    commandLine.setAliases(Kept);
    FileError error;
    const QString path = writeFile(dir, QStringLiteral("input.valias"), c.text);
    EXPECT_EQ(commandLine.loadAliases(path, &error), c.line == 0) << error.message.toStdString();
    if (c.line == 0) {
        EXPECT_FALSE(error.hasError());
        EXPECT_EQ(commandLine.aliases(), c.aliases);
        return;
    }
    EXPECT_EQ(commandLine.aliases(), Kept);
    EXPECT_EQ(error.kind, FileError::ContentError);
    EXPECT_EQ(error.fileName, path);
    EXPECT_EQ(error.line, c.line);
    EXPECT_EQ(error.column, c.column);
    EXPECT_EQ(error.message, c.message);
}

// Columns count characters, not bytes. In InvalidUtf8AfterAFeff the mark takes three bytes but one
// column, and "C,circl" takes seven more, so the bad byte is at column 9. Faults in the form of a
// line, such as a missing comma or an empty command, are placed at column 1. In LoneCrOnALaterLine
// the first carriage return, at column 9, is the fault; the second belongs to the line end. That
// literal after the mark is split because a C right after \xbf would be read as another hex digit.
INSTANTIATE_TEST_SUITE_P(
    Cases, AliasText,
    ::testing::Values(
        AliasCase{"Plain", "L,line\nC,circle\n", {{QStringLiteral("L"), QStringLiteral("line")}, {QStringLiteral("C"), QStringLiteral("circle")}}},
        AliasCase{"TrimmedWithCommentsAndBlanks", "\xef\xbb\xbf; aliases\r\n\r\n  L , line \t\r\n   ;C,circle\n  \n",
                  {{QStringLiteral("L"), QStringLiteral("line")}}},
        AliasCase{"Empty", "", {}},
        AliasCase{"NoComma", "L,line\nC circle\n", {}, 2, 1, QStringLiteral("Expected alias,command")},
        AliasCase{"EmptyAlias", " ,line\n", {}, 1, 1, QStringLiteral("Empty alias")},
        AliasCase{"EmptyCommand", "L, \n", {}, 1, 1, QStringLiteral("Empty command")},
        AliasCase{"TwoCommas", "L,line,circle\n", {}, 1, 1, QStringLiteral("Comma in the command: line,circle")},
        AliasCase{"SpaceInAlias", "L L,line\n", {}, 1, 1, QStringLiteral("Space in the alias: L L")},
        AliasCase{"RepeatedInOtherCase", "L,line\n\nl,polyline\n", {}, 3, 1,
                  QStringLiteral("Alias l given before, at line 1")},
        AliasCase{"InvalidUtf8", "L,line\nC,circl\xe9\n", {}, 2, 8, QStringLiteral("Invalid UTF-8")},
        // Only the file's first bytes are a byte order mark; on a later line
        // U+FEFF is a character, which would make an alias look like another.
        AliasCase{"FeffStartingALaterLine", "L,line\n\xef\xbb\xbf" "LA,layer\n", {}, 2, 1,
                  QStringLiteral("Invisible character U+FEFF in the alias")},
        AliasCase{"ZeroWidthSpaceInTheAlias", "L\xe2\x80\x8b,line\n", {}, 1, 2,
                  QStringLiteral("Invisible character U+200B in the alias")},
        AliasCase{"TagCharacterInTheCommand", "L,line\xf3\xa0\x80\x81\n", {}, 1, 7,
                  QStringLiteral("Invisible character U+E0001 in the command")},
        AliasCase{"EscapeInTheCommand", "L,\x1b[2Jnosuch\n", {}, 1, 3, QStringLiteral("Control character in the command")},
        AliasCase{"LineSeparatorInTheAlias", "L\xe2\x80\xa8X,line\n", {}, 1, 2, QStringLiteral("Control character in the alias")},
        AliasCase{"CrOnlyLineEnds", "L,line\rC,circle\r", {}, 1, 7, QStringLiteral("Carriage return without a line feed")},
        AliasCase{"LoneCrOnALaterLine", "L,line\nC,circle\r\r\n", {}, 2, 9, QStringLiteral("Carriage return without a line feed")},
        AliasCase{"InvalidUtf8AfterAFeff", "L,line\n\xef\xbb\xbf" "C,circl\xe9\n", {}, 2, 9, QStringLiteral("Invalid UTF-8")}),
    [](const ::testing::TestParamInfo<AliasCase>& info) { return std::string(info.param.name); });

using AliasFile = CommandLineFixture;

// QHash iterates in no fixed order, so the exact bytes can match only because saving sorts the
// aliases. The non-ASCII alias comes last and is written as UTF-8.
TEST_F(AliasFile, SavedSortedAndReadBack)
{
    QTemporaryDir dir;
    const Aliases aliases{{QStringLiteral("rec"), QStringLiteral("rectangle")},
                          {QStringLiteral("C"), QStringLiteral("circle")},
                          {QStringLiteral("é"), QStringLiteral("arc")},
                          {QStringLiteral("L"), QStringLiteral("line")}};
    commandLine.setAliases(aliases);
    const QString path = dir.filePath(QStringLiteral("saved.valias"));
    FileError error;
    ASSERT_TRUE(commandLine.saveAliases(path, &error)) << error.message.toStdString();
    EXPECT_FALSE(error.hasError());
    EXPECT_EQ(readFile(path),
              QByteArray("; Command aliases: alias,command\nC,circle\nL,line\nrec,rectangle\n\xc3\xa9,arc\n"));
    // A second command line does the reading, so the equality cannot come from the aliases set on
    // the first.
    CommandLine other(&pool);
    ASSERT_TRUE(other.loadAliases(path));
    EXPECT_EQ(other.aliases(), aliases);
}

// setAliases takes these values without complaint; it is saveAliases that refuses them, as a
// WriteError although the disk is not at fault.
TEST_F(AliasFile, AliasThatWouldNotReadBackFailsTheSaveAndKeepsTheOldFile)
{
    QTemporaryDir dir;
    const QString path = writeFile(dir, QStringLiteral("old.valias"), "L,line\n");
    // Unlike the load messages, these quote the offending text, with unseen characters spelled
    // out: L followed by U+200B is shown as L<U+200B>. U+E0001 needs two UTF-16 units but must be
    // named as one character, while the visible U+1F600 after it stays as it is.
    const std::vector<std::pair<Aliases, QString>> cases = {
        {{{QStringLiteral("a,b"), QStringLiteral("line")}}, QStringLiteral("Comma in the alias: a,b")},
        {{{QStringLiteral(";L"), QStringLiteral("line")}}, QStringLiteral("Alias begins with ';': ;L")},
        {{{QStringLiteral("L"), QStringLiteral("two words")}}, QStringLiteral("Space in the command: two words")},
        {{{QString(), QStringLiteral("line")}}, QStringLiteral("Empty alias")},
        {{{QStringLiteral("L"), QStringLiteral("line")}, {QStringLiteral("l"), QStringLiteral("polyline")}},
         QStringLiteral("Aliases L and l differ only in case")},
        {{{QStringLiteral("L\u200b"), QStringLiteral("line")}}, QStringLiteral("Invisible character U+200B in the alias: L<U+200B>")},
        {{{QStringLiteral("L"), QStringLiteral("\x1b[2J")}}, QStringLiteral("Control character in the command: <U+001B>[2J")},
        {{{QStringLiteral("L\U000E0001\U0001F600"), QStringLiteral("line")}},
         QStringLiteral("Invisible character U+E0001 in the alias: L<U+E0001>\U0001F600")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.second.toStdString());
        commandLine.setAliases(c.first);
        FileError error;
        EXPECT_FALSE(commandLine.saveAliases(path, &error));
        EXPECT_EQ(error.kind, FileError::WriteError);
        EXPECT_EQ(error.message, c.second);
        // The file is written once, before the loop, so each case also shows that those before it
        // left it alone.
        EXPECT_EQ(readFile(path), QByteArray("L,line\n"));
    }
}

TEST_F(AliasFile, FailedSaveGivesTheSystemsReason)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("taken.valias")));
    // The link's target lies in a folder that does not exist, so writing through the link cannot
    // create it. None of the three failures depends on permissions, so they also occur when the
    // tests run as root.
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("nowhere/x")), dir.filePath(QStringLiteral("dangling.valias"))));
    const struct
    {
        const char* name;
        QString path;
        const char* reason;
    } cases[] = {
        {"MissingFolder", dir.filePath(QStringLiteral("no/such/folder.valias")), "No such file or directory"},
        {"DirectoryInItsPlace", dir.filePath(QStringLiteral("taken.valias")), "directory"},
        {"DanglingLink", dir.filePath(QStringLiteral("dangling.valias")), "No such file or directory"},
    };
    // These aliases can be saved, so a failure below comes from the path and not from the content
    // check.
    commandLine.setAliases(Kept);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FileError error;
        EXPECT_FALSE(commandLine.saveAliases(c.path, &error));
        EXPECT_EQ(error.kind, FileError::WriteError);
        EXPECT_EQ(error.fileName, c.path);
        EXPECT_EQ(error.line, 0);
        // Only a fragment is compared, ignoring case, since the wording around the system's reason
        // may differ.
        EXPECT_TRUE(error.message.contains(QLatin1String(c.reason), Qt::CaseInsensitive)) << error.message.toStdString();
    }
}

// Each faulty line gives one fault, and reading goes on after it, even past an overlong line.
TEST_F(AliasFile, EveryFaultyLineIsReported)
{
    QTemporaryDir dir;
    const QString path = writeFile(dir, QStringLiteral("faults.valias"),
                                   "L,line\nbad\nC,circle\nX\xe2\x80\x8b,x\nl,polyline\n" + QByteArray(5, 'y')
                                       + "\xff\n" + QByteArray(MaxLine + 1, 'z') + "\nP,polyline\nz z,zoom");
    commandLine.setAliases(Kept);
    QList<FileError> errors;
    EXPECT_FALSE(commandLine.loadAliases(path, &errors));
    EXPECT_EQ(commandLine.aliases(), Kept);
    const struct
    {
        qint64 line;
        qint64 column;
        const char* message;
    } expected[] = {
        {2, 1, "Expected alias,command"},
        {4, 2, "Invisible character U+200B in the alias"},
        {5, 1, "Alias l given before, at line 1"},
        {6, 6, "Invalid UTF-8"},
        {7, 1, "Line longer than 4194304 bytes"},
        {9, 1, "Space in the alias: z z"},
    };
    // Must stop the test on a mismatch, because the loop indexes expected by the position in
    // errors.
    ASSERT_EQ(errors.size(), int(std::size(expected)));
    for (int i = 0; i < errors.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(errors.at(i).kind, FileError::ContentError);
        EXPECT_EQ(errors.at(i).fileName, path);
        EXPECT_EQ(errors.at(i).line, expected[i].line);
        EXPECT_EQ(errors.at(i).column, expected[i].column);
        EXPECT_EQ(errors.at(i).message, QLatin1String(expected[i].message));
    }
    // The single-fault form stops at the first.
    FileError first;
    EXPECT_FALSE(commandLine.loadAliases(path, &first));
    EXPECT_EQ(first.line, 2);

    const QString good = writeFile(dir, QStringLiteral("good.valias"), "L,line\n");
    EXPECT_TRUE(commandLine.loadAliases(good, &errors));
    // The list still held six faults from the first load, so a load has to clear it.
    EXPECT_TRUE(errors.isEmpty());
    // A load replaces the aliases instead of adding to them: "keep" is gone.
    EXPECT_EQ(commandLine.aliases(), (Aliases{{QStringLiteral("L"), QStringLiteral("line")}}));
    EXPECT_FALSE(commandLine.loadAliases(dir.filePath(QStringLiteral("missing.valias")), &errors));
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors.at(0).kind, FileError::OpenError);
}

TEST_F(AliasFile, ThatCannotBeOpenedLeavesTheAliases)
{
    QTemporaryDir dir;
    commandLine.setAliases(Kept);
    // The second path is the folder itself, which exists but cannot be opened as a file.
    for (const QString& path : {dir.filePath(QStringLiteral("missing.valias")), dir.path()}) {
        SCOPED_TRACE(path.toStdString());
        FileError error;
        EXPECT_FALSE(commandLine.loadAliases(path, &error));
        EXPECT_EQ(error.kind, FileError::OpenError);
        EXPECT_EQ(commandLine.aliases(), Kept);
    }
}

// Loading checks only the form of the file, so an alias for an unknown command is accepted.
// aliasFaults finds it afterwards and returns the alias, X, not the command it names.
TEST_F(AliasFile, LoadedAliasesAreCheckedAgainstThePool)
{
    QTemporaryDir dir;
    ASSERT_TRUE(commandLine.loadAliases(writeFile(dir, QStringLiteral("a.valias"), "C,circle\nX,nowhere\n")));
    EXPECT_EQ(commandLine.aliasFaults(), QStringList{QStringLiteral("X")});
}

} // namespace
