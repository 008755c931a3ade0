/*
 * Loads, saves, edits and translates UiLayout trees and compares the outcome with values written
 * out by hand. The loading tests put XML text into the fixture's temporary directory, pass its
 * path to load and then look at the tree's queries or at the message, line and column in
 * FileError. Faulty documents stand in a table and run through one parameterised test, which
 * starts from a loaded layout so that a failed load has something to empty. The edit tests build
 * their layouts in memory, where positions count from 0 and -1 stands for the end.
 */
#include <Cs/FileError.h>
#include <Cs/UiLayout.h>

#include "Capture.h"
#include "LayoutTesting.h"
#include "QtPrinters.h"
#include "TestFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace KALDOR::VELT::Cs;

using Item = UiLayout::Item;
using Kind = UiLayout::Kind;
using Size = UiLayout::Size;

namespace {

// Built from a path given at compile time, so with an absolute VELT_SOURCE_DIR the tests find the
// example whatever directory they run in.
const QString Example = QDir(QStringLiteral(VELT_SOURCE_DIR)).filePath(QStringLiteral("examples/layout/csdemo.vlayout"));

// GoogleTest makes a new fixture object for each test, so no test sees files that another one
// wrote.
class LayoutFile : public ::testing::Test
{
protected:
    // A fatal failure in SetUp keeps GoogleTest from running the test body, so no test goes on
    // with a directory that could not be made.
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    // Gives back the path to hand to load. Calls with the same name share one path: the loop in
    // FindsAnActionTwiceInALongContainer writes new content under the default name on each pass
    // and relies on the earlier content being replaced.
    QString write(const QByteArray& content, const char* name = "layout.vlayout")
    {
        return writeFile(dir, QString::fromUtf8(name), content);
    }

    // Deletes the directory with its contents when the fixture is destroyed, so tests need no
    // cleanup of their own.
    QTemporaryDir dir;
};

// The expected ids, titles and orders mirror examples/layout/csdemo.vlayout; an edit to that file
// has to be carried over here.
TEST_F(LayoutFile, ReadsTheShippedExample)
{
    UiLayout layout;
    FileError error;
    // Fatal on failure, because the queries below mean nothing on a layout that did not load.
    ASSERT_TRUE(layout.load(Example, &error)) << error.message.toStdString();
    EXPECT_FALSE(error.hasError());
    EXPECT_EQ(layout.name(), "csdemo");
    EXPECT_EQ(layout.version(), 2);
    EXPECT_EQ(layout.topLevel(), (QStringList{"file", "edit", "draw", "modify", "view", "ribbon", "standard"}));
    EXPECT_EQ(layout.ribbon(), "ribbon");
    EXPECT_EQ(layout.kind("ribbon"), Kind::Ribbon);
    EXPECT_EQ(layout.kind("tab-view"), Kind::Tab);
    EXPECT_EQ(layout.kind("group-zoom"), Kind::Group);
    EXPECT_EQ(layout.kind("standard"), Kind::Toolbar);
    EXPECT_EQ(layout.title("view"), "&View");
    // A container without a title reads as an empty string rather than as its id.
    EXPECT_EQ(layout.title("ribbon"), "");
    EXPECT_EQ(layout.parent("aids"), "view");
    EXPECT_EQ(layout.parent("group-zoom"), "tab-view");
    // An empty parent marks a container at the top level. Code that walks up the tree can use it
    // as its end.
    EXPECT_EQ(layout.parent("view"), "");
    EXPECT_EQ(layout.items("view"),
              (QList<Item>{Item::actionItem("ID_ZOOM_EXTENTS"), Item::separatorItem(), Item::containerItem("aids"),
                           Item::separatorItem(), Item::actionItem("ID_LAYER")}));
    // An action without a stated size compares equal to one whose file gives none, while the large
    // one must say so.
    EXPECT_EQ(layout.items("group-zoom"),
              (QList<Item>{Item::actionItem("ID_ZOOM_EXTENTS", Size::Large), Item::actionItem("ID_LAYER")}));
    // Positions count separators too, and the name may be a container's id or an action's: in view
    // the order is ID_ZOOM_EXTENTS 0, separator 1, aids 2, separator 3, ID_LAYER 4.
    EXPECT_EQ(layout.indexOf("view", "aids"), 2);
    EXPECT_EQ(layout.indexOf("view", "ID_LAYER"), 4);
    EXPECT_EQ(layout.indexOf("view", "ID_LINE"), -1);
    EXPECT_EQ(layout.itemCount("file"), 0);
    EXPECT_TRUE(layout.validate());
    const QStringList all = layout.containers();
    // The list goes depth first: aids, a submenu of view, comes straight after it and before the
    // next top-level container. The two checks below show the same for the ribbon, its first tab
    // and that tab's first group.
    EXPECT_EQ(all.mid(0, 6), (QStringList{"file", "edit", "draw", "modify", "view", "aids"}));
    EXPECT_EQ(all.indexOf("ribbon") + 1, all.indexOf("tab-home"));
    EXPECT_EQ(all.indexOf("tab-home") + 1, all.indexOf("group-home-draw"));
}

TEST_F(LayoutFile, SavesWhatItLoadsAgain)
{
    UiLayout layout;
    ASSERT_TRUE(layout.load(Example));
    // Both edits move the layout away from the example, so the saved file must carry a flag and a
    // title that the example does not have.
    ASSERT_TRUE(layout.setHidden("aids", true));
    // The characters <, & and the double quote have to be escaped inside an attribute, and the
    // comparison after loading fails if the escaping or its reversal loses one.
    ASSERT_TRUE(layout.setTitle("ribbon", "Ribbon <&> \"quoted\""));
    const QString path = dir.filePath("saved.vlayout");
    FileError error;
    ASSERT_TRUE(layout.save(path, &error)) << error.message.toStdString();
    EXPECT_FALSE(error.hasError());
    UiLayout again;
    ASSERT_TRUE(again.load(path, &error)) << error.message.toStdString();
    EXPECT_EQ(again, layout);
    EXPECT_TRUE(again.isHidden("aids"));

    // Written once more, byte for byte the same.
    const QString second = dir.filePath("second.vlayout");
    // This save starts from the reloaded layout, so equal bytes show that the written form depends
    // on the layout's value and not on how it was made.
    ASSERT_TRUE(again.save(second));
    EXPECT_EQ(readFile(second), readFile(path));
}

// Comments and processing instructions inside a container add no items, version 0 is the lowest
// accepted one, and an explicit hidden="false" reads like a missing flag.
TEST_F(LayoutFile, ReadsEmptyContainersFlagsAndComments)
{
    UiLayout layout;
    FileError error;
    ASSERT_TRUE(layout.load(write("<?xml version=\"1.0\"?>\n<!-- c -->\n<Layout name=\"n\" version=\"0\">\n"
                                  "  <Menu id=\"m\" hidden=\"false\"><!-- c --><?pi x?></Menu>\n"
                                  "  <Toolbar id=\"t\" title=\"\" hidden=\"true\"><Separator/></Toolbar>\n"
                                  "  <Ribbon id=\"r\" title=\"R\"/>\n"
                                  "</Layout>\n"),
                            &error))
        << error.message.toStdString();
    EXPECT_EQ(layout.topLevel(), (QStringList{"m", "t", "r"}));
    EXPECT_FALSE(layout.isHidden("m"));
    EXPECT_TRUE(layout.isHidden("t"));
    EXPECT_EQ(layout.title("r"), "R");
    // A lone separator is accepted, even as the first and last item; the rule concerns two in a
    // row.
    EXPECT_EQ(layout.items("t"), QList<Item>{Item::separatorItem()});
}

#define ROOT "<Layout name=\"n\" version=\"1\">\n"

// Each row gives a name, the document, and the expected message, line and column. The column
// counts the characters read up to the end of the tag at fault, not up to the attribute: <Menu
// id="m" icon="x"/> is 23 characters long, so its fault is at 23. Text is reported after the tag
// that ends it: 13 for the start tag, 4 for File and 7 for </Menu> make 24. In NestedTooDeep nine
// tags of 14 characters and twenty-four of 15 make 486, the end of the 33rd menu, one past the
// limit.
const FaultCase faultCases[] = {
    {"UnknownRoot", "<Layouts/>", "Unexpected element: Layouts", 1, 10},
    {"UnknownElement", ROOT "<Menu id=\"m\"><Item/></Menu></Layout>", "Unexpected element: Item", 2, 20},
    {"UnknownRootAttribute", "<Layout name=\"n\" version=\"1\" owner=\"me\"/>", "Unexpected attribute: owner", 1, 41},
    {"UnknownAttribute", ROOT "<Menu id=\"m\" icon=\"x\"/></Layout>", "Unexpected attribute: icon", 2, 23},
    {"SizeOutsideAGroup", ROOT "<Toolbar id=\"t\"><Action name=\"ID_A\" size=\"large\"/></Toolbar></Layout>",
     "Unexpected attribute: size", 2, 50},
    {"MissingName", "<Layout version=\"1\"/>", "Missing attribute: name", 1, 21},
    {"MissingVersion", "<Layout name=\"n\"/>", "Missing attribute: version", 1, 18},
    {"NegativeVersion", "<Layout name=\"n\" version=\"-1\"/>", "Invalid version: -1", 1, 31},
    {"VersionNotANumber", "<Layout name=\"n\" version=\"2.0\"/>", "Invalid version: 2.0", 1, 32},
    {"MissingId", ROOT "<Menu title=\"M\"/></Layout>", "Missing attribute: id", 2, 17},
    {"EmptyId", ROOT "<Toolbar id=\"\"/></Layout>", "Missing attribute: id", 2, 16},
    {"RepeatedIdAcrossKinds", ROOT "<Menu id=\"x\"/>\n<Toolbar id=\"x\"/></Layout>", "Repeated id: x", 3, 17},
    {"RepeatedIdNested", ROOT "<Menu id=\"x\">\n<Menu id=\"y\"/><Menu id=\"x\"/></Menu></Layout>", "Repeated id: x", 3, 28},
    {"IdOfAnAction", ROOT "<Menu id=\"ID_FILE\"/></Layout>",
     "Container id starting with ID_, as action names do: ID_FILE", 2, 20},
    {"MissingActionName", ROOT "<Menu id=\"m\"><Action/></Menu></Layout>", "Missing attribute: name", 2, 22},
    {"ActionNameWithoutPrefix", ROOT "<Menu id=\"m\"><Action name=\"LINE\"/></Menu></Layout>",
     "Action name without ID_: LINE", 2, 34},
    {"ActionAtTheTopLevel", ROOT "<Action name=\"ID_A\"/></Layout>", "Action outside a container", 2, 21},
    {"SeparatorAtTheTopLevel", ROOT "<Separator/></Layout>", "Separator outside a container", 2, 12},
    {"ActionInATab", ROOT "<Ribbon id=\"r\"><Tab id=\"t\"><Action name=\"ID_A\"/></Tab></Ribbon></Layout>",
     "Unexpected element: Action", 2, 48},
    {"SeparatorInAGroup",
     ROOT "<Ribbon id=\"r\"><Tab id=\"t\"><Group id=\"g\"><Separator/></Group></Tab></Ribbon></Layout>",
     "Unexpected element: Separator", 2, 53},
    {"TabOutsideTheRibbon", ROOT "<Menu id=\"m\"><Tab id=\"t\"/></Menu></Layout>", "Unexpected element: Tab", 2, 26},
    {"ToolbarInAMenu", ROOT "<Menu id=\"m\"><Toolbar id=\"t\"/></Menu></Layout>", "Unexpected element: Toolbar", 2, 30},
    {"SameActionTwice", ROOT "<Menu id=\"m\">\n<Action name=\"ID_A\"/>\n<Action name=\"ID_A\"/></Menu></Layout>",
     "Action ID_A twice in m", 4, 21},
    {"TwoSeparatorsInARow", ROOT "<Toolbar id=\"t\">\n<Separator/>\n<!-- c -->\n<Separator/></Toolbar></Layout>",
     "Two separators in a row in t", 5, 12},
    {"SecondRibbon", ROOT "<Ribbon id=\"r\"/>\n<Ribbon id=\"s\"/></Layout>", "Second ribbon: s", 3, 16},
    // Text is one fault where its run ends.
    {"Text", ROOT "<Menu id=\"m\">File</Menu></Layout>", "Unexpected text", 2, 24},
    {"TextInAnAction", ROOT "<Menu id=\"m\"><Action name=\"ID_A\"> x </Action></Menu></Layout>", "Unexpected text", 2, 45},
    {"CData", ROOT "<Menu id=\"m\"><![CDATA[x]]></Menu></Layout>", "Unexpected text", 2, 33},
    {"CharacterReference", ROOT "<Menu id=\"m\">&#65;</Menu></Layout>", "Unexpected text", 2, 25},
    {"UndeclaredEntity", ROOT "<Menu id=\"m\">&undeclared;</Menu></Layout>", "Entity 'undeclared' not declared.", 2, 25},
    {"ChildOfAnAction", ROOT "<Menu id=\"m\"><Action name=\"ID_A\"><b/></Action></Menu></Layout>",
     "Unexpected element: b", 2, 37},
    {"BadSize",
     ROOT "<Ribbon id=\"r\"><Tab id=\"t\"><Group id=\"g\"><Action name=\"ID_A\" size=\"huge\"/></Group></Tab></Ribbon></Layout>",
     "Invalid size: huge", 2, 74},
    {"BadHidden", ROOT "<Menu id=\"m\" hidden=\"yes\"/></Layout>", "Invalid hidden: yes", 2, 27},
    {"NestedTooDeep",
     ROOT "<Menu id=\"m1\"><Menu id=\"m2\"><Menu id=\"m3\"><Menu id=\"m4\"><Menu id=\"m5\"><Menu id=\"m6\"><Menu id=\"m7\">"
          "<Menu id=\"m8\"><Menu id=\"m9\"><Menu id=\"m10\"><Menu id=\"m11\"><Menu id=\"m12\"><Menu id=\"m13\"><Menu id=\"m14\">"
          "<Menu id=\"m15\"><Menu id=\"m16\"><Menu id=\"m17\"><Menu id=\"m18\"><Menu id=\"m19\"><Menu id=\"m20\"><Menu id=\"m21\">"
          "<Menu id=\"m22\"><Menu id=\"m23\"><Menu id=\"m24\"><Menu id=\"m25\"><Menu id=\"m26\"><Menu id=\"m27\"><Menu id=\"m28\">"
          "<Menu id=\"m29\"><Menu id=\"m30\"><Menu id=\"m31\"><Menu id=\"m32\"><Menu id=\"m33\">",
     "Containers nested deeper than 32", 2, 486},
    // At the bad byte itself, counted as the reader counts columns.
    {"InvalidUtf8InAnAttribute", ROOT "<Menu id=\"m\" title=\"ab\xc3\x28\"/></Layout>",
     "Encountered incorrectly encoded content.", 2, 23},
    {"SurrogateInUtf8", ROOT "<Menu id=\"m\">\n  <!-- \xed\xa0\x80 --></Menu></Layout>",
     "Encountered incorrectly encoded content.", 3, 8},
    {"InvalidUtf8AfterTheRoot", ROOT "</Layout>\n<!-- \xc0\xaf -->\n", "Encountered incorrectly encoded content.", 3, 6},
    {"FaultBeforeInvalidUtf8", ROOT "<Menu/>\n<!-- \xff -->", "Missing attribute: id", 2, 7},
    {"ChangesRoot", "<LayoutChanges layout=\"n\" base=\"1\"/>", "Unexpected element: LayoutChanges", 1, 36},
    // Elements of another vocabulary, whatever their local names.
    {"PrefixedRoot", "<v:Layout xmlns:v=\"urn:x\" name=\"n\" version=\"1\"/>", "Unexpected element: v:Layout", 1, 48},
    {"RootInADefaultNamespace", "<Layout xmlns=\"urn:x\" name=\"n\" version=\"1\"/>", "Unexpected element: Layout", 1, 44},
    {"PrefixedContainer", ROOT "<v:Menu xmlns:v=\"urn:x\" id=\"m\"/></Layout>", "Unexpected element: v:Menu", 2, 32},
    {"ActionInADefaultNamespace", ROOT "<Menu id=\"m\"><Action xmlns=\"urn:x\" name=\"ID_A\"/></Menu></Layout>",
     "Unexpected element: Action", 2, 48},
    {"NotWellFormed", ROOT "<Menu id=\"m\"></Toolbar></Layout>", "Opening and ending tag mismatch.", 2, 23},
    {"Empty", "", "Premature end of document.", 1, 0},
};

// WithParamInterface adds just the parameter. The Test base comes through LayoutFile, and
// TestWithParam would bring in a second one.
class LayoutFault : public LayoutFile, public ::testing::WithParamInterface<FaultCase>
{
};

TEST_P(LayoutFault, IsPositionedAndLeavesTheLayoutEmpty)
{
    UiLayout layout;
    // Filled first: on a fresh layout, being empty after the fault would prove nothing.
    ASSERT_TRUE(layout.load(Example));
    expectFault(GetParam(), layout);
}

// Makes one test out of each row, so a failure names the faulty document and the other rows still
// run.
INSTANTIATE_TEST_SUITE_P(Faults, LayoutFault, ::testing::ValuesIn(faultCases), faultName);

// Long containers are searched through a table that grows: a name given
// twice is found wherever it is, and only there.
TEST_F(LayoutFile, FindsAnActionTwiceInALongContainer)
{
    // -1 repeats no name and is the case that must load. The others repeat the first action, two
    // neighbours further on and the last of the 300.
    for (const int twice : {-1, 0, 15, 16, 299}) {
        SCOPED_TRACE(twice);
        QByteArray content = ROOT "<Toolbar id=\"t\">\n";
        for (int i = 0; i < 300; ++i)
            content += "<Action name=\"ID_A" + QByteArray::number(i) + "\"/>\n";
        if (twice >= 0)
            content += "<Action name=\"ID_A" + QByteArray::number(twice) + "\"/>\n";
        content += "</Toolbar></Layout>\n";
        UiLayout layout;
        FileError error;
        // Not fatal, so one failing length does not hide the outcome of the remaining ones.
        EXPECT_EQ(layout.load(write(content), &error), twice < 0) << error.message.toStdString();
        if (twice < 0) {
            EXPECT_EQ(layout.itemCount("t"), 300);
            continue;
        }
        EXPECT_EQ(error.message, QStringLiteral("Action ID_A%1 twice in t").arg(twice));
        EXPECT_EQ(error.line, 303);
    }
}

// In another encoding than UTF-8 a value may decode to half a surrogate
// pair, which the writer could not put in a file again.
TEST_F(LayoutFile, RefusesHalfASurrogatePairInAnotherEncoding)
{
    QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n<Layout name=\"n?\" version=\"1\"/>\n");
    // The XML declaration with its newline takes 40 characters and holds question marks of its
    // own. Searching from 40 finds the one in the name, which then becomes a high surrogate
    // without its low half.
    text[text.indexOf(QLatin1Char('?'), 40)] = QChar(0xd800);
    // The byte order mark of little-endian UTF-16. The text after it is copied in the host's own
    // byte order, so the two agree on a little-endian host.
    QByteArray content("\xff\xfe");
    // size counts 16-bit units, hence twice as many bytes.
    content.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    UiLayout layout;
    FileError error;
    EXPECT_FALSE(layout.load(write(content), &error));
    EXPECT_EQ(error.message, "Encountered incorrectly encoded content.");
    EXPECT_EQ(error.line, 2);
}

TEST_F(LayoutFile, WithoutFileErrorPrintsOnePositionedLine)
{
    UiLayout layout;
    // Has to exist before load runs, since the message is printed during the call.
    MessageCapture capture;
    EXPECT_FALSE(layout.load(write(ROOT "<Menu/></Layout>", "bad.vlayout")));
    // Fatal, because first needs a list that is not empty.
    ASSERT_EQ(capture.messages().size(), 1);
    const QString line = capture.messages().first();
    EXPECT_TRUE(line.contains("bad.vlayout")) << line.toStdString();
    EXPECT_TRUE(line.contains("Missing attribute: id")) << line.toStdString();
}

// A file that cannot be opened prints nothing even without a FileError, unlike a fault in the
// content, which the test above expects to be printed.
TEST_F(LayoutFile, OpenErrorsAreSilentAndKindOpen)
{
    const QString fifo = dir.filePath("pipe.vlayout");
    // Opening a pipe for reading normally waits until someone writes to it. Nobody does here, so
    // load has to refuse the pipe without waiting, or the test hangs.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const struct
    {
        const char* name;
        QString path;
    } cases[] = {{"missing", dir.filePath("missing.vlayout")}, {"directory", dir.path()}, {"fifo", fifo}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts with a name and a version, so the comparison with an empty layout below shows
        // that the failed load cleared them.
        UiLayout layout("x", 1);
        FileError error;
        MessageCapture capture;
        EXPECT_FALSE(layout.load(c.path, &error));
        // The same load without a FileError, the form that would print a content fault. The
        // capture covers both calls.
        EXPECT_FALSE(layout.load(c.path));
        EXPECT_TRUE(capture.messages().isEmpty());
        EXPECT_EQ(error.kind, FileError::OpenError);
        EXPECT_EQ(error.line, 0);
        EXPECT_FALSE(error.message.isEmpty());
        EXPECT_EQ(layout, UiLayout());
    }
}

TEST_F(LayoutFile, SaveRefusesWhatCouldNotBeReadBackAndKeepsTheOldFile)
{
    // Stands for a user's earlier file, whose content must survive the refused saves below.
    const QString path = write("old");
    UiLayout unnamed;
    FileError error;
    EXPECT_FALSE(unnamed.save(path, &error));
    EXPECT_EQ(error.kind, FileError::WriteError);
    EXPECT_EQ(error.message, "The layout has no name");

    UiLayout layout("n", 1);
    ASSERT_TRUE(layout.addContainer(Kind::Toolbar, "t", "T"));
    ASSERT_TRUE(layout.insertItem("t", 0, Item::separatorItem()));
    // insertItem lets two separators stand together for the moment, so validate and save are where
    // the rule takes effect.
    ASSERT_TRUE(layout.insertItem("t", 0, Item::separatorItem()));
    QString fault;
    EXPECT_FALSE(layout.validate(&fault));
    EXPECT_EQ(fault, "Two separators in a row in t");
    EXPECT_FALSE(layout.save(path, &error));
    // save gives the same text as validate, so a caller can show either.
    EXPECT_EQ(error.message, fault);
    EXPECT_EQ(readFile(path), "old");

    // The layout is valid this time. The directory does not exist, and that too is reported as a
    // WriteError.
    EXPECT_FALSE(UiLayout("n", 1).save(dir.filePath("no/such/dir.vlayout"), &error));
    EXPECT_EQ(error.kind, FileError::WriteError);
}

// The edits keep every rule a file holds to but two separators in a row.
TEST(UiLayoutEdits, RefuseWhatNoFileCouldHold)
{
    UiLayout layout("n", 1);
    ASSERT_TRUE(layout.addContainer(Kind::Menu, "m", "&M"));
    ASSERT_TRUE(layout.addContainer(Kind::Ribbon, "r", QString()));
    ASSERT_TRUE(layout.addContainer(Kind::Tab, "t", "T", "r"));
    ASSERT_TRUE(layout.addContainer(Kind::Group, "g", "G", "t"));
    ASSERT_TRUE(layout.addContainer(Kind::Menu, "sub", "S", "m"));
    // Goes in front of sub, so m holds ID_A at 0 and sub at 1. The refused edits below count on
    // this: position 2 is past the end, and moving item 1 into g would move a submenu.
    ASSERT_TRUE(layout.insertItem("m", 0, Item::actionItem("ID_A", Size::Large)));
    const UiLayout before = layout;

    // Each row breaks one rule. Ids are unique across kinds, so a toolbar may not take the group's
    // id g, and moving m into sub would cut both off from the tree.
    const struct
    {
        const char* name;
        bool (*edit)(UiLayout&);
    } refused[] = {
        {"EmptyId", [](UiLayout& l) { return l.addContainer(Kind::Menu, "", "x"); }},
        {"ActionId", [](UiLayout& l) { return l.addContainer(Kind::Menu, "ID_X", "x"); }},
        {"TakenId", [](UiLayout& l) { return l.addContainer(Kind::Toolbar, "g", "x"); }},
        {"NoParent", [](UiLayout& l) { return l.addContainer(Kind::Menu, "x", "x", "none"); }},
        {"SecondRibbon", [](UiLayout& l) { return l.addContainer(Kind::Ribbon, "x", "x"); }},
        {"TabAtTheTop", [](UiLayout& l) { return l.addContainer(Kind::Tab, "x", "x"); }},
        {"GroupInARibbon", [](UiLayout& l) { return l.addContainer(Kind::Group, "x", "x", "r"); }},
        {"ToolbarInAMenu", [](UiLayout& l) { return l.addContainer(Kind::Toolbar, "x", "x", "m"); }},
        {"RemoveNone", [](UiLayout& l) { return l.removeContainer("none"); }},
        {"MoveIntoItself", [](UiLayout& l) { return l.moveContainer("m", "sub"); }},
        {"MoveTabToTheTop", [](UiLayout& l) { return l.moveContainer("t", QString()); }},
        {"ActionInATab", [](UiLayout& l) { return l.insertItem("t", 0, Item::actionItem("ID_B")); }},
        {"SeparatorInAGroup", [](UiLayout& l) { return l.insertItem("g", 0, Item::separatorItem()); }},
        {"ActionTwice", [](UiLayout& l) { return l.insertItem("m", -1, Item::actionItem("ID_A")); }},
        {"ActionWithoutPrefix", [](UiLayout& l) { return l.insertItem("m", 0, Item::actionItem("A")); }},
        {"ContainerItem", [](UiLayout& l) { return l.insertItem("m", 0, Item::containerItem("g")); }},
        {"RemoveItemPastTheEnd", [](UiLayout& l) { return l.removeItem("m", 2); }},
        {"MoveActionIntoATab", [](UiLayout& l) { return l.moveItem("m", 0, "t"); }},
        {"MoveSubmenuIntoAGroup", [](UiLayout& l) { return l.moveItem("m", 1, "g"); }},
        {"SizeOutsideAGroup", [](UiLayout& l) { return l.setItemSize("m", 0, Size::Small); }},
        {"TitleOfNone", [](UiLayout& l) { return l.setTitle("none", "x"); }},
        // Characters XML cannot hold, which no save could write.
        {"ControlCharacterInAnId", [](UiLayout& l) { return l.addContainer(Kind::Menu, QStringLiteral("a\u0001"), "x"); }},
        {"NonCharacterInATitle", [](UiLayout& l) { return l.addContainer(Kind::Menu, "x", QStringLiteral("\uFFFE")); }},
        {"LoneSurrogateInATitle", [](UiLayout& l) { return l.addContainer(Kind::Menu, "x", QString(QChar(0xd800))); }},
        {"NonCharacterSetAsTitle", [](UiLayout& l) { return l.setTitle("m", QStringLiteral("a\uFFFF")); }},
        {"LowSurrogateSetAsTitle", [](UiLayout& l) { return l.setTitle("m", QString(QChar(0xdc00)) + "a"); }},
        {"ControlCharacterInAnAction", [](UiLayout& l) { return l.insertItem("m", 0, Item::actionItem(QStringLiteral("ID_\u001f"))); }},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        // A fresh copy for each row, so an edit wrongly accepted does not change what the next row
        // starts from.
        UiLayout edited = layout;
        EXPECT_FALSE(c.edit(edited));
        // A refused edit must leave nothing half done, not even a container without its title or
        // an item taken from its old place.
        EXPECT_EQ(edited, before);
    }
}

TEST(UiLayoutEdits, MoveAndRemoveKeepTheTreeWhole)
{
    UiLayout layout("n", 1);
    ASSERT_TRUE(layout.addContainer(Kind::Menu, "a", "A"));
    ASSERT_TRUE(layout.addContainer(Kind::Menu, "b", "B"));
    ASSERT_TRUE(layout.addContainer(Kind::Menu, "sub", "S", "a"));
    ASSERT_TRUE(layout.addContainer(Kind::Menu, "deep", "D", "sub"));
    // Position 0 puts the ribbon before the two menus made earlier, where the calls without a
    // position add at the end.
    ASSERT_TRUE(layout.addContainer(Kind::Ribbon, "r", QString(), QString(), 0));
    ASSERT_TRUE(layout.addContainer(Kind::Tab, "t", "T", "r"));
    ASSERT_TRUE(layout.addContainer(Kind::Group, "g", "G", "t"));
    ASSERT_TRUE(layout.insertItem("a", 0, Item::actionItem("ID_X")));
    // The same action may stand in two containers; it must be unique just within one.
    ASSERT_TRUE(layout.insertItem("b", 0, Item::actionItem("ID_X")));
    ASSERT_TRUE(layout.insertItem("g", 0, Item::actionItem("ID_Y", Size::Large)));
    EXPECT_EQ(layout.topLevel(), (QStringList{"r", "a", "b"}));
    EXPECT_EQ(layout.items("a"), (QList<Item>{Item::actionItem("ID_X"), Item::containerItem("sub")}));

    // An action taken from a group is small elsewhere.
    ASSERT_TRUE(layout.moveItem("g", 0, "a", 0));
    EXPECT_EQ(layout.items("a").first(), Item::actionItem("ID_Y"));
    // Position -1 is the end: ID_Y, ID_X, sub becomes ID_X, sub, ID_Y.
    ASSERT_TRUE(layout.moveItem("a", 0, "a", -1));
    EXPECT_EQ(layout.items("a"), (QList<Item>{Item::actionItem("ID_X"), Item::containerItem("sub"), Item::actionItem("ID_Y")}));
    // A submenu moves with its contents.
    ASSERT_TRUE(layout.moveItem("a", 1, "b", 0));
    EXPECT_EQ(layout.parent("sub"), "b");
    EXPECT_EQ(layout.parent("deep"), "sub");
    // A null parent means the top level, so r, a, b becomes b, r, a.
    ASSERT_TRUE(layout.moveContainer("b", QString(), 0));
    EXPECT_EQ(layout.topLevel(), (QStringList{"b", "r", "a"}));
    ASSERT_TRUE(layout.moveContainer("sub", QString(), -1));
    EXPECT_EQ(layout.topLevel(), (QStringList{"b", "r", "a", "sub"}));

    // Takes the tab and the group below it along, and frees the one place for a ribbon, so that r2
    // can be added.
    ASSERT_TRUE(layout.removeContainer("r"));
    EXPECT_FALSE(layout.contains("t"));
    EXPECT_FALSE(layout.contains("g"));
    EXPECT_EQ(layout.ribbon(), "");
    ASSERT_TRUE(layout.addContainer(Kind::Ribbon, "r2", QString()));
    // Item 0 of sub is the container deep. Removing the item removes the container itself, not
    // just its place in the menu.
    ASSERT_TRUE(layout.removeItem("sub", 0));
    EXPECT_FALSE(layout.contains("deep"));
    EXPECT_EQ(layout.containers(), (QStringList{"b", "a", "sub", "r2"}));
}

TEST(UiLayoutEdits, CopiesAreIndependent)
{
    UiLayout layout;
    ASSERT_TRUE(layout.load(Example));
    // Taken before the edits. Should copies share their data, a write to layout must not reach
    // this one.
    const UiLayout copy = layout;
    ASSERT_TRUE(layout.setTitle("draw", "Drafting"));
    ASSERT_TRUE(layout.removeItem("draw", 0));
    EXPECT_EQ(copy.title("draw"), "&Draw");
    EXPECT_EQ(copy.itemCount("draw"), layout.itemCount("draw") + 1);
    EXPECT_NE(copy, layout);
}

// Answers for a single title in a single context. A null string for anything else means no
// translation, and Qt then falls back to the source text.
class GermanMenus : public QTranslator
{
public:
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        return QByteArray(context) == "csdemo" && QByteArray(source) == "&File" ? QStringLiteral("&Datei") : QString();
    }
    // No translation file was loaded, so the base class would call this translator empty.
    bool isEmpty() const override { return false; }
};

TEST(UiLayoutTitles, AreTranslatedInTheContextOfTheLayoutName)
{
    UiLayout layout;
    ASSERT_TRUE(layout.load(Example));
    GermanMenus german;
    // Needs an existing QCoreApplication, which holds the list of installed translators.
    QCoreApplication::installTranslator(&german);
    EXPECT_EQ(layout.translatedTitle("file"), "&Datei");
    EXPECT_EQ(layout.translatedTitle("edit"), "&Edit");
    // The stored title stays as the file has it; translation happens on asking and is not saved.
    EXPECT_EQ(layout.title("file"), "&File");
    // The name is the translation context, so under another name the translator no longer
    // recognises the title.
    layout.setName("other");
    EXPECT_EQ(layout.translatedTitle("file"), "&File");
    // Removed again so that later tests see untranslated titles.
    QCoreApplication::removeTranslator(&german);
}

} // namespace
