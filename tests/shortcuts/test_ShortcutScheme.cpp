/*
 * Checks the reading, writing and editing of shortcut schemes, which map action names to key
 * sequences and are stored as XML. Files are written to a temporary folder, loaded, and the scheme
 * is compared with what the text says, down to the position of each entry. A failed load returns
 * false and describes the fault in a FileError. What the scheme held before the load is gone in
 * either case, while entries read ahead of a fault in the content stay. The writer is compared
 * with a stored file and its output is read back.
 */
#include <Cs/FileError.h>
#include <Cs/ShortcutScheme.h>

#include "Capture.h"
#include "QtPrinters.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

using KALDOR::VELT::Cs::FileError;
using KALDOR::VELT::Cs::ShortcutScheme;

namespace {

QString portable(const QKeySequence& keys)
{
    return keys.toString(QKeySequence::PortableText);
}

// Gives each test a folder of its own. Loading goes through real files, since load() takes a path.
class SchemeFile : public ::testing::Test
{
protected:
    // A fatal failure in SetUp() keeps the test body from running, so no test writes to a folder
    // that was not made.
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    // Returns the path for load(). Called again with the same name, as in the loops below, it
    // reuses that path for the new content.
    QString write(const QByteArray& content, const char* name = "scheme.vkeys")
    {
        return writeFile(dir, QString::fromUtf8(name), content);
    }

    // Removes the folder and what is in it when the fixture is destroyed, so the tests do not
    // clean up.
    QTemporaryDir dir;
};

TEST_F(SchemeFile, ReadsEntriesInAnyCaseAndEmptyAsNone)
{
    ShortcutScheme scheme;
    FileError error;
    // The root may carry a name, a version and the schema attributes. The entries cover lower
    // case, blanks around the text, a missing blank after the separating comma, an empty element,
    // and a comma that is itself the key.
    ASSERT_TRUE(scheme.load(write("<?xml version=\"1.0\"?>\n"
                                  "<Shortcuts name=\"x\" version=\"1\"\n"
                                  "    xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"\n"
                                  "    xsi:noNamespaceSchemaLocation=\"shortcuts.xsd\">\n"
                                  "  <Shortcut action=\"ID_B\">ctrl+shift+a</Shortcut>\n"
                                  "  <Shortcut action=\"ID_A\"> Ctrl+K,Ctrl+C </Shortcut>\n"
                                  "  <Shortcut action=\"ID_NONE\"/>\n"
                                  "  <Shortcut action=\"ID_COMMA\">Ctrl+,</Shortcut>\n"
                                  "</Shortcuts>\n"),
                            &error))
        << error.message.toStdString();
    EXPECT_FALSE(error.hasError());
    // Sorted by name, although ID_B comes first in the file.
    EXPECT_EQ(scheme.actions(), (QStringList{"ID_A", "ID_B", "ID_COMMA", "ID_NONE"}));
    EXPECT_EQ(scheme.shortcut("ID_B"), QKeySequence(QStringLiteral("Ctrl+Shift+A")));
    EXPECT_EQ(portable(scheme.shortcut("ID_A")), "Ctrl+K, Ctrl+C");
    EXPECT_EQ(portable(scheme.shortcut("ID_COMMA")), "Ctrl+,");
    EXPECT_TRUE(scheme.contains("ID_NONE"));
    EXPECT_TRUE(scheme.shortcut("ID_NONE").isEmpty());
    EXPECT_FALSE(scheme.contains("ID_OTHER"));
}

// The reader takes common chords apart itself: each text must give what
// QKeySequence makes of it.
TEST_F(SchemeFile, ReadsEveryChordAsQKeySequenceDoes)
{
    // Picks spellings that are easy to split wrongly: "+" and "," as keys and not separators, a
    // function key with a leading zero, a key name of two words, a letter outside ASCII and the
    // full four chords.
    const char* const texts[] = {
        "a", "Z", "ctrl+a", "CTRL+SHIFT+b", "Alt+Meta+Num+5", "Ctrl++", "+", "Shift+,", "Ctrl+<", "F1", "f35",
        "Ctrl+F05", "Del", "space", "Ctrl+PgUp", "Media Play", "Ctrl+\u00e4", "Ctrl+K, Ctrl+C", "Ctrl+,, Shift+,",
        "F1, F2, F3, F4",
    };
    QByteArray content = "<Shortcuts>\n";
    // Numbers from 100 give names of equal length, ID_100 to ID_119 for the twenty texts. "<" has
    // to be escaped, or the file would not be well-formed XML.
    for (int i = 0; i < int(sizeof texts / sizeof texts[0]); ++i)
        content += "<Shortcut action=\"ID_" + QByteArray::number(100 + i) + "\">" + QByteArray(texts[i]).replace("<", "&lt;")
            + "</Shortcut>\n";
    content += "</Shortcuts>\n";
    ShortcutScheme scheme;
    FileError error;
    ASSERT_TRUE(scheme.load(write(content), &error)) << error.message.toStdString();
    for (int i = 0; i < int(sizeof texts / sizeof texts[0]); ++i) {
        SCOPED_TRACE(texts[i]);
        // Qt's own parser supplies the expected value, so the list above needs no second column.
        const QKeySequence expected = QKeySequence::fromString(QString::fromUtf8(texts[i]), QKeySequence::PortableText);
        EXPECT_EQ(portable(scheme.shortcut(QStringLiteral("ID_%1").arg(100 + i))), portable(expected));
    }
}

TEST_F(SchemeFile, TextAroundACommentIsOneSequence)
{
    ShortcutScheme scheme;
    FileError error;
    // The parser hands over this text in pieces: before the comment, after it, and from the CDATA
    // section. They have to be joined before the blanks are trimmed and the chords split, or the
    // second chord would be lost.
    ASSERT_TRUE(scheme.load(write("<Shortcuts><Shortcut action=\"ID_A\">\n  <!-- chosen by the user -->\n  Ctrl+K,<![CDATA[ Ctrl+C]]>\n"
                                  "</Shortcut></Shortcuts>"),
                            &error))
        << error.message.toStdString();
    EXPECT_EQ(portable(scheme.shortcut("ID_A")), "Ctrl+K, Ctrl+C");
}

// Each entry's place is the "<" of its element, whatever comes before it.
TEST_F(SchemeFile, RecordsWhereEachEntryStarts)
{
    ShortcutScheme scheme;
    FileError error;
    ASSERT_TRUE(scheme.load(write("<?xml version=\"1.0\"?><Shortcuts><Shortcut action=\"ID_A\">A</Shortcut>\n"
                                  "  <Shortcut action=\"ID_B\">B</Shortcut><!-- c --><Shortcut action=\"ID_C\"/>\n"
                                  "<![CDATA[ ]]><Shortcut\n action=\"ID_D\">D</Shortcut></Shortcuts>"),
                            &error))
        << error.message.toStdString();
    const struct
    {
        const char* action;
        int line;
        int column;
    } places[] = {{"ID_A", 1, 33}, {"ID_B", 2, 3}, {"ID_C", 2, 49}, {"ID_D", 3, 14}, {"ID_NONE", 0, 0}};
    for (const auto& place : places) {
        SCOPED_TRACE(place.action);
        EXPECT_EQ(scheme.entryLine(place.action), place.line);
        EXPECT_EQ(scheme.entryColumn(place.action), place.column);
    }
    // An entry set in code has no place.
    scheme.setShortcut("ID_A", QKeySequence(QStringLiteral("F2")));
    EXPECT_EQ(scheme.entryLine("ID_A"), 0);
    EXPECT_EQ(scheme.entryColumn("ID_A"), 0);
}

// One broken file with the exact message and position it must give. Line counts from 1; column is
// the number of characters read on that line when the fault was noticed, so it points behind the
// faulty item, unlike entryColumn().
struct FaultCase
{
    const char* name;
    const char* content;
    const char* message;
    qint64 line;
    qint64 column;
};

const FaultCase faultCases[] = {
    {"UnknownRoot", "<Keys/>", "Unexpected element: Keys", 1, 7},
    {"UnknownElement", "<Shortcuts>\n<Key action=\"ID_A\">A</Key>\n</Shortcuts>", "Unexpected element: Key", 2, 19},
    // Elements of another vocabulary, whatever their local names.
    {"PrefixedRoot", "<v:Shortcuts xmlns:v=\"urn:x\"/>", "Unexpected element: v:Shortcuts", 1, 30},
    {"RootInADefaultNamespace", "<Shortcuts xmlns=\"urn:x\"/>", "Unexpected element: Shortcuts", 1, 26},
    {"EntryInADefaultNamespace", "<Shortcuts>\n<Shortcut xmlns=\"urn:x\" action=\"ID_A\">A</Shortcut>\n</Shortcuts>",
     "Unexpected element: Shortcut", 2, 38},
    {"UnknownRootAttribute", "<Shortcuts owner=\"me\">\n</Shortcuts>", "Unexpected attribute: owner", 1, 22},
    {"UnknownAttribute", "<Shortcuts>\n<Shortcut action=\"ID_A\" when=\"x\">A</Shortcut>\n</Shortcuts>",
     "Unexpected attribute: when", 2, 33},
    {"MissingAction", "<Shortcuts>\n<Shortcut>A</Shortcut>\n</Shortcuts>", "Missing attribute: action", 2, 10},
    {"EmptyAction", "<Shortcuts>\n<Shortcut action=\"\">A</Shortcut>\n</Shortcuts>", "Missing attribute: action", 2, 20},
    {"UnknownKey", "<Shortcuts>\n<Shortcut action=\"ID_A\">Ctrl+Foo</Shortcut>\n</Shortcuts>",
     "Invalid key sequence \"Ctrl+Foo\" of ID_A: an unknown key", 2, 43},
    {"ModifierAlone", "<Shortcuts>\n<Shortcut action=\"ID_A\">Ctrl+Shift</Shortcut>\n</Shortcuts>",
     "Invalid key sequence \"Ctrl+Shift\" of ID_A: a modifier alone", 2, 45},
    {"FiveChords", "<Shortcuts>\n<Shortcut action=\"ID_A\">A, B, C, D, E</Shortcut>\n</Shortcuts>",
     "Invalid key sequence \"A, B, C, D, E\" of ID_A: more than four chords", 2, 48},
    {"EmptyChord", "<Shortcuts>\n<Shortcut action=\"ID_A\">A, , B</Shortcut>\n</Shortcuts>",
     "Invalid key sequence \"A, , B\" of ID_A: an empty chord", 2, 41},
    {"GivenTwice", "<Shortcuts>\n<Shortcut action=\"ID_A\">A</Shortcut>\n<Shortcut action=\"ID_A\">B</Shortcut>\n</Shortcuts>",
     "Shortcut of ID_A given twice", 3, 36},
    {"ChildElement", "<Shortcuts>\n<Shortcut action=\"ID_A\">A<b/></Shortcut>\n</Shortcuts>",
     "Expected character data.", 2, 29},
    {"NotWellFormed", "<Shortcuts>\n<Shortcut action=\"ID_A\">A</Shortcuts>", "Opening and ending tag mismatch.", 2, 37},
    {"Empty", "", "Premature end of document.", 1, 0},
    {"StrayText", "<Shortcuts>\n<Shortcut action=\"ID_B\">B</Shortcut>\n  Ctrl+A\n</Shortcuts>", "Unexpected text: Ctrl+A",
     4, 1},
    {"StrayCdata", "<Shortcuts>\n<![CDATA[Ctrl+A]]></Shortcuts>", "Unexpected text: Ctrl+A", 2, 18},
    {"BlankAction", "<Shortcuts>\n<Shortcut action=\"  \">A</Shortcut>\n</Shortcuts>",
     "Invalid action name \"  \": blanks only", 2, 22},
    {"RepeatedModifier", "<Shortcuts>\n<Shortcut action=\"ID_A\">Ctrl+Ctrl+A</Shortcut>\n</Shortcuts>",
     "Invalid key sequence \"Ctrl+Ctrl+A\" of ID_A: a modifier given twice", 2, 46},
    {"RepeatedModifierInALaterChord", "<Shortcuts>\n<Shortcut action=\"ID_A\">Ctrl+K, shift+Alt+SHIFT+C</Shortcut>\n</Shortcuts>",
     "Invalid key sequence \"Ctrl+K, shift+Alt+SHIFT+C\" of ID_A: a modifier given twice", 2, 60},
};

void PrintTo(const FaultCase& c, std::ostream* os)
{
    *os << c.name;
}

// Takes the parameter from WithParamInterface and not from TestWithParam, because SchemeFile
// already derives from Test and a second Test base would make the fixture ambiguous.
class SchemeFault : public SchemeFile, public ::testing::WithParamInterface<FaultCase>
{
};

TEST_P(SchemeFault, IsPositionedAndKeepsWhatCameBefore)
{
    const FaultCase& c = GetParam();
    ShortcutScheme scheme;
    // An entry from before the load, to show below that a failed load does not leave old entries
    // among the new.
    scheme.setShortcut("ID_OLD", QKeySequence(QStringLiteral("F1")));
    const QString path = write(c.content);
    FileError error;
    {
        // With a FileError to fill, load() must print nothing. The block ends the capture before
        // the checks that follow.
        MessageCapture capture;
        EXPECT_FALSE(scheme.load(path, &error));
        EXPECT_TRUE(capture.messages().isEmpty()) << capture.messages().join('\n').toStdString();
    }
    EXPECT_EQ(error.kind, FileError::ContentError);
    EXPECT_EQ(error.fileName, path);
    EXPECT_EQ(error.message, QString::fromUtf8(c.message));
    EXPECT_EQ(error.line, c.line);
    EXPECT_EQ(error.column, c.column);
    EXPECT_FALSE(scheme.contains("ID_OLD"));
    // The one entry read before a second "ID_A" stays.
    EXPECT_EQ(scheme.contains("ID_A"), QByteArray(c.name) == "GivenTwice");
}

INSTANTIATE_TEST_SUITE_P(Faults, SchemeFault, ::testing::ValuesIn(faultCases),
                         [](const ::testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.name); });

TEST_F(SchemeFile, ReadsEntriesInAnyOrderIntoNameOrder)
{
    // Each entry is "NAME=KEYS" on a line of its own, from line 2 on.
    const struct
    {
        const char* name;
        QStringList entries;
        QStringList expected;
        qint64 faultLine; // 0: none
    } cases[] = {
        {"Ascending", {"ID_A=A", "ID_B=B", "ID_C=C"}, {"ID_A=A", "ID_B=B", "ID_C=C"}, 0},
        {"Descending", {"ID_C=C", "ID_B=B", "ID_A=A"}, {"ID_A=A", "ID_B=B", "ID_C=C"}, 0},
        {"Mixed", {"ID_B=B", "ID_D=D", "ID_A=A", "ID_C=C"}, {"ID_A=A", "ID_B=B", "ID_C=C", "ID_D=D"}, 0},
        {"TwiceBetween", {"ID_B=B", "ID_D=D", "ID_A=A", "ID_D=X", "ID_C=C"}, {"ID_A=A", "ID_B=B", "ID_D=D"}, 5},
        {"TwiceAtTheTop", {"ID_C=C", "ID_A=A", "ID_B=B", "ID_C=X"}, {"ID_A=A", "ID_B=B", "ID_C=C"}, 5},
        {"TwiceAfterDescending", {"ID_C=C", "ID_B=B", "ID_A=A", "ID_B=X"}, {"ID_A=A", "ID_B=B", "ID_C=C"}, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray content = "<Shortcuts>\n";
        for (const QString& entry : c.entries) {
            // Cuts "ID_A=A" into the name and the keys, so an entry here must contain exactly one
            // "=".
            const QStringList parts = entry.split(QLatin1Char('='));
            content += "<Shortcut action=\"" + parts.at(0).toUtf8() + "\">" + parts.at(1).toUtf8() + "</Shortcut>\n";
        }
        content += "</Shortcuts>\n";
        ShortcutScheme scheme;
        FileError error;
        EXPECT_EQ(scheme.load(write(content), &error), c.faultLine == 0);
        EXPECT_EQ(error.line, c.faultLine);
        QStringList read;
        for (const QString& action : scheme.actions())
            read << action + QLatin1Char('=') + portable(scheme.shortcut(action));
        EXPECT_EQ(read, c.expected);
        // Still in order for what comes after.
        scheme.setShortcut("ID_BB", QKeySequence(QStringLiteral("F2")));
        scheme.remove("ID_A");
        EXPECT_EQ(scheme.actions().indexOf("ID_BB"), 1);
        EXPECT_FALSE(scheme.contains("ID_A"));
    }
}

TEST_F(SchemeFile, WithoutFileErrorPrintsOnePositionedLine)
{
    ShortcutScheme scheme;
    MessageCapture capture;
    // Without a FileError the fault goes to the message handler instead: one message holding the
    // file name, the line and the reason.
    EXPECT_FALSE(scheme.load(write("<Shortcuts>\n<Shortcut>A</Shortcut>\n</Shortcuts>", "bad.vkeys")));
    ASSERT_EQ(capture.messages().size(), 1);
    const QString line = capture.messages().first();
    EXPECT_TRUE(line.contains("bad.vkeys")) << line.toStdString();
    // The two blanks are part of the message's format and are matched exactly.
    EXPECT_TRUE(line.contains("line  2")) << line.toStdString();
    EXPECT_TRUE(line.contains("Missing attribute: action")) << line.toStdString();
}

TEST_F(SchemeFile, OpenErrorsAreSilentAndKindOpen)
{
    // Opening a pipe for reading blocks until somebody writes to it. load() has to turn it down
    // without waiting, or this test would hang.
    const QString fifo = dir.filePath("pipe.vkeys");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const struct
    {
        const char* name;
        QString path;
    } cases[] = {{"missing", dir.filePath("missing.vkeys")}, {"directory", dir.path()}, {"fifo", fifo}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ShortcutScheme scheme;
        scheme.setShortcut("ID_OLD", QKeySequence(QStringLiteral("F1")));
        FileError error;
        MessageCapture capture;
        EXPECT_FALSE(scheme.load(c.path, &error));
        // Silent even with no FileError to fill, unlike a fault in the content, which is printed
        // then.
        EXPECT_FALSE(scheme.load(c.path));
        EXPECT_TRUE(capture.messages().isEmpty());
        EXPECT_EQ(error.kind, FileError::OpenError);
        // Nothing was read, so there is no position to give.
        EXPECT_EQ(error.line, 0);
        EXPECT_FALSE(error.message.isEmpty());
        // The old entry is gone although the file could not be opened, so a caller who wants to
        // keep a scheme must load into another one.
        EXPECT_TRUE(scheme.actions().isEmpty());
    }
}

TEST_F(SchemeFile, WriterMatchesGoldenFileAndReadsBack)
{
    ShortcutScheme scheme;
    // Set out of order: the file is sorted by action name.
    scheme.setShortcut("ID_ZOOM", QKeySequence(QStringLiteral("F5, F6, F7, F8")));
    scheme.setShortcut("ID_LINE", QKeySequence(QStringLiteral("Ctrl+L")));
    // An action explicitly without keys. It has to be written as an entry of its own, since
    // leaving it out would bring back the keys of the layer below.
    scheme.setShortcut("ID_ERASE", QKeySequence());
    scheme.setShortcut("ID_QUOTE", QKeySequence(QStringLiteral("Ctrl+Shift+<")));
    scheme.setShortcut("ID_CIRCLE", QKeySequence(QStringLiteral("Ctrl+K, Ctrl+C")));
    // Neither could be read back.
    scheme.setShortcut(QString(), QKeySequence(QStringLiteral("F9")));
    scheme.setShortcut("ID_UNKNOWN", QKeySequence(Qt::CTRL | Qt::Key_unknown));
    const QString saved = dir.filePath("saved.vkeys");
    ASSERT_TRUE(scheme.save(saved));
    // Compares the whole text, so the order, the layout and the escaping of "<" in ID_QUOTE are
    // fixed by the stored file. A change to the writer's format needs a new golden file.
    EXPECT_EQ(readFile(saved), readFile(dataPath("golden.vkeys")));

    ShortcutScheme back;
    FileError error;
    ASSERT_TRUE(back.load(saved, &error)) << error.message.toStdString();
    // Equal lists also show that the two unreadable entries are not in the scheme itself, and not
    // merely left out of the file.
    EXPECT_EQ(back.actions(), scheme.actions());
    for (const QString& action : scheme.actions())
        EXPECT_EQ(back.shortcut(action), scheme.shortcut(action)) << action.toStdString();
    EXPECT_TRUE(back.contains("ID_ERASE"));
}

TEST_F(SchemeFile, SaveToAMissingFolderFails)
{
    ShortcutScheme scheme;
    scheme.setShortcut("ID_A", QKeySequence(QStringLiteral("A")));
    // save() does not create the folders on the way, and the check after it makes sure that not
    // even the first one was left behind.
    EXPECT_FALSE(scheme.save(dir.filePath("no/such/dir.vkeys")));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("no")));
}

TEST(ShortcutScheme, EditsEntries)
{
    ShortcutScheme scheme;
    scheme.setShortcut("ID_B", QKeySequence(QStringLiteral("B")));
    scheme.setShortcut("ID_A", QKeySequence(QStringLiteral("A")));
    // Setting a name again replaces its keys and adds no second entry.
    scheme.setShortcut("ID_A", QKeySequence(QStringLiteral("C")));
    EXPECT_EQ(scheme.actions(), (QStringList{"ID_A", "ID_B"}));
    EXPECT_EQ(scheme.shortcut("ID_A"), QKeySequence(QStringLiteral("C")));
    scheme.remove("ID_A");
    // Removing a name that is not there does nothing.
    scheme.remove("ID_MISSING");
    EXPECT_EQ(scheme.actions(), QStringList{"ID_B"});
    scheme.clear();
    EXPECT_TRUE(scheme.actions().isEmpty());
}

} // namespace
