/*
 * Checks that the differences between two layouts can be computed, stored in a file and applied
 * again. Short XML fragments go through layout and changes, which wrap them in a matching root and
 * load them from a temporary file. One table compares apply with the same edits made directly on a
 * UiLayout; another, and pairs of random layouts, check that what between finds turns one layout
 * into the other and back. The remaining tests cover a user's changes carried to a newer shipped
 * layout, the notices for entries that no longer fit, and the reading and writing of changes
 * files.
 */
#include <Cs/FileError.h>
#include <Cs/UiLayout.h>
#include <Cs/UiLayoutChanges.h>

#include "Capture.h"
#include "LayoutTesting.h"
#include "QtPrinters.h"
#include "TestFiles.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

using namespace KALDOR::VELT::Cs;

using Entry = UiLayoutChanges::Entry;
using Kind = UiLayout::Kind;

namespace {

// Holds the stored inputs and expected results: the deep layouts, version 1 of the example, the
// user's changes to it and the merged result.
const QDir Data(QStringLiteral(VELT_TEST_DATA));
// The shipped example, which the upgrade test takes as version 2. A change to it can therefore
// call for a change to the stored merged result as well.
const QString Example = QDir(QStringLiteral(VELT_SOURCE_DIR)).filePath(QStringLiteral("examples/layout/csdemo.vlayout"));

// A layout or changes from the text of its file; a fault fails the test.
template <typename T>
T parse(const QByteArray& content)
{
    // Each call has its own directory, gone again on return, so the fixed file name cannot clash
    // between calls.
    QTemporaryDir dir;
    // T needs a default constructor and a load that takes a path and a FileError, which both
    // layouts and changes have.
    T value;
    FileError error;
    // Not an ASSERT, since those work only in functions returning void. On a fault the test is
    // marked as failed and goes on with whatever load left, so the first message, with position
    // and text, is the one to read.
    EXPECT_TRUE(value.load(writeFile(dir, QStringLiteral("x.vlayout"), content), &error))
        << qPrintable(error.message) << " at " << error.line << ":" << error.column << " in\n"
        << content.constData();
    return value;
}

// The name n and version 1 match what changes puts into its root. With different names apply would
// drop the whole set before looking at an entry.
UiLayout layout(const QByteArray& containers)
{
    return parse<UiLayout>("<Layout name=\"n\" version=\"1\">" + containers + "</Layout>");
}

// The counterpart of layout for entries. It goes through the reader, so entries that no file could
// hold have to be built with entryOf or append.
UiLayoutChanges changes(const QByteArray& entries)
{
    return parse<UiLayoutChanges>("<LayoutChanges layout=\"n\" base=\"1\">" + entries + "</LayoutChanges>");
}

// The layout every apply case starts from.
const QByteArray Shipped =
    "<Menu id=\"file\" title=\"&amp;File\">"
    "<Action name=\"ID_OPEN\"/><Action name=\"ID_SAVE\"/><Separator/><Action name=\"ID_PRINT\"/>"
    "<Menu id=\"recent\" title=\"Recent\"><Action name=\"ID_R1\"/></Menu>"
    "</Menu>"
    "<Menu id=\"draw\" title=\"&amp;Draw\"><Action name=\"ID_LINE\"/><Action name=\"ID_CIRCLE\"/></Menu>"
    "<Menu id=\"modify\" title=\"&amp;Modify\"><Action name=\"ID_MOVE\"/><Action name=\"ID_COPY\"/></Menu>"
    "<Ribbon id=\"ribbon\"><Tab id=\"home\" title=\"Home\">"
    "<Group id=\"shapes\" title=\"Shapes\"><Action name=\"ID_LINE\" size=\"large\"/><Action name=\"ID_CIRCLE\"/></Group>"
    "</Tab></Ribbon>"
    "<Toolbar id=\"bar\" title=\"Bar\" hidden=\"true\"><Action name=\"ID_OPEN\"/></Toolbar>";

// The expected result is given as edits on a UiLayout instead of a second document, which keeps
// each row down to what its entries change.
struct ApplyCase
{
    const char* name;
    const char* entries;
    std::function<void(UiLayout&)> expect; // what the entries do to the shipped layout
    // The exact lines apply reports, in order. An entry that was applied at another place than
    // asked is listed too, so a line here does not always mean that nothing changed.
    QStringList dropped;
};

// GoogleTest finds this by the argument's type and prints the case's name with it instead of the
// raw bytes of the struct.
void PrintTo(const ApplyCase& c, std::ostream* os)
{
    *os << c.name;
}

using L = UiLayout&;
using Item = UiLayout::Item;
using Size = UiLayout::Size;
// For entries that must be dropped: the expected layout stays the shipped one.
const auto unchanged = [](L) {};

// Without after an item goes first, and after a vanished anchor it goes last and is reported; a
// separator is dropped instead. Positions in moves count after the item is taken out: file holds
// ID_OPEN, ID_SAVE, a separator, ID_PRINT and recent, so without ID_OPEN the place behind ID_PRINT
// is 3. RemoveBetweenSeparatorsJoinsThem ends with one separator: once ID_PRINT is gone, the two
// around it would stand in a row, which no valid layout may have. Names must be unique and made of
// letters, digits and underscores, as they become test names.
const ApplyCase applyCases[] = {
    {"AddAfter", "<Add container=\"draw\" item=\"ID_ARC\" after=\"ID_LINE\"/>",
     [](L l) { l.insertItem("draw", 1, Item::actionItem("ID_ARC")); }, {}},
    {"AddFirst", "<Add container=\"draw\" item=\"ID_ARC\"/>",
     [](L l) { l.insertItem("draw", 0, Item::actionItem("ID_ARC")); }, {}},
    {"AddAfterAGoneAnchorGoesLast", "<Add container=\"draw\" item=\"ID_ARC\" after=\"ID_GONE\"/>",
     [](L l) { l.insertItem("draw", -1, Item::actionItem("ID_ARC")); },
     {"Add ID_ARC to draw: ID_GONE is not there: put at the end"}},
    {"AddLargeToAGroup", "<Add container=\"shapes\" item=\"ID_ARC\" after=\"ID_CIRCLE\" size=\"large\"/>",
     [](L l) { l.insertItem("shapes", 2, Item::actionItem("ID_ARC", Size::Large)); }, {}},
    {"AddAfterASubmenu", "<Add container=\"file\" item=\"ID_QUIT\" after=\"recent\"/>",
     [](L l) { l.insertItem("file", -1, Item::actionItem("ID_QUIT")); }, {}},
    {"AddWhatIsThere", "<Add container=\"draw\" item=\"ID_CIRCLE\"/>", unchanged,
     {"Add ID_CIRCLE to draw: there already"}},
    {"AddToAGoneContainer", "<Add container=\"gone\" item=\"ID_ARC\"/>", unchanged,
     {"Add ID_ARC to gone: no container gone"}},
    {"AddAnActionToATab", "<Add container=\"home\" item=\"ID_ARC\"/>", unchanged,
     {"Add ID_ARC to home: a Tab holds no actions"}},
    {"AddSeparator", "<Add container=\"draw\" separator=\"true\" after=\"ID_LINE\"/>",
     [](L l) { l.insertItem("draw", 1, Item::separatorItem()); }, {}},
    {"AddSeparatorThere", "<Add container=\"file\" separator=\"true\" after=\"ID_SAVE\"/>", unchanged,
     {"Add the separator after ID_SAVE to file: there already"}},
    {"AddSeparatorToAGroup", "<Add container=\"shapes\" separator=\"true\"/>", unchanged,
     {"Add the first separator to shapes: a Group holds no separators"}},
    // A separator goes with its anchor: at the end it would part nothing.
    {"AddSeparatorAfterAGoneAnchor", "<Add container=\"draw\" separator=\"true\" after=\"ID_GONE\"/>", unchanged,
     {"Add the separator after ID_GONE to draw: no ID_GONE there"}},
    {"AddSeparatorLast", "<Add container=\"draw\" separator=\"true\" after=\"ID_CIRCLE\"/>",
     [](L l) { l.insertItem("draw", -1, Item::separatorItem()); }, {}},

    {"Remove", "<Remove container=\"file\" item=\"ID_OPEN\"/>", [](L l) { l.removeItem("file", 0); }, {}},
    {"RemoveASubmenu", "<Remove container=\"file\" item=\"recent\"/>", [](L l) { l.removeContainer("recent"); }, {}},
    {"RemoveFromTheTopLevel", "<Remove item=\"bar\"/>", [](L l) { l.removeContainer("bar"); }, {}},
    {"RemoveWhatIsGone", "<Remove container=\"file\" item=\"ID_GONE\"/>", unchanged,
     {"Remove ID_GONE from file: not there"}},
    {"RemoveFromAGoneContainer", "<Remove container=\"gone\" item=\"ID_OPEN\"/>", unchanged,
     {"Remove ID_OPEN from gone: no container gone"}},
    {"RemoveSeparator", "<Remove container=\"file\" separator=\"true\" after=\"ID_SAVE\"/>",
     [](L l) { l.removeItem("file", 2); }, {}},
    {"RemoveSeparatorNotThere", "<Remove container=\"file\" separator=\"true\" after=\"ID_OPEN\"/>", unchanged,
     {"Remove the separator after ID_OPEN from file: no separator there"}},
    {"RemoveSeparatorAfterAGoneAnchor", "<Remove container=\"file\" separator=\"true\" after=\"ID_GONE\"/>", unchanged,
     {"Remove the separator after ID_GONE from file: no ID_GONE there"}},
    {"RemoveBetweenSeparatorsJoinsThem",
     "<Add container=\"file\" separator=\"true\" after=\"ID_PRINT\"/><Remove container=\"file\" item=\"ID_PRINT\"/>",
     [](L l) { l.removeItem("file", 3); }, {}},

    {"MoveWithin", "<Move container=\"file\" item=\"ID_OPEN\" after=\"ID_PRINT\"/>",
     [](L l) { l.moveItem("file", 0, "file", 3); }, {}},
    {"MoveToAnother", "<Move container=\"draw\" item=\"ID_CIRCLE\" to=\"modify\" after=\"ID_MOVE\"/>",
     [](L l) { l.moveItem("draw", 1, "modify", 1); }, {}},
    {"MoveAfterAGoneAnchorGoesLast", "<Move container=\"draw\" item=\"ID_LINE\" to=\"modify\" after=\"ID_GONE\"/>",
     [](L l) { l.moveItem("draw", 0, "modify", -1); },
     {"Move ID_LINE from draw to modify: ID_GONE is not there: put at the end"}},
    {"MoveASubmenuAfterAGoneAnchor", "<Move container=\"file\" item=\"recent\" after=\"ID_GONE\"/>",
     [](L l) { l.moveContainer("recent", "file", -1); }, {"Move recent from file to file: ID_GONE is not there: put at the end"}},
    {"MoveFirst", "<Move container=\"modify\" item=\"ID_MOVE\" after=\"ID_COPY\"/>", [](L l) { l.moveItem("modify", 1, "modify", 0); }, {}},
    {"MoveResizes", "<Move container=\"shapes\" item=\"ID_LINE\" size=\"small\"/>",
     [](L l) { l.setItemSize("shapes", 0, Size::Small); }, {}},
    {"MoveAfterItselfGoesLast", "<Move container=\"shapes\" item=\"ID_LINE\" after=\"ID_LINE\"/>",
     [](L l) { l.moveItem("shapes", 0, "shapes", -1); }, {"Move ID_LINE from shapes to shapes: after itself: put at the end"}},
    {"MoveASubmenu", "<Move container=\"file\" item=\"recent\" to=\"draw\"/>", [](L l) { l.moveContainer("recent", "draw", 0); }, {}},
    {"MoveAtTheTopLevel", "<Move item=\"bar\" after=\"file\"/>", [](L l) { l.moveContainer("bar", QString(), 1); }, {}},
    {"MoveWhatIsGone", "<Move container=\"draw\" item=\"ID_GONE\" to=\"modify\"/>", unchanged,
     {"Move ID_GONE from draw to modify: not there"}},
    {"MoveToAGoneContainer", "<Move container=\"draw\" item=\"ID_LINE\" to=\"gone\"/>", unchanged,
     {"Move ID_LINE from draw to gone: no container gone"}},
    {"MoveToWhereItIs", "<Move container=\"draw\" item=\"ID_LINE\" to=\"shapes\"/>", unchanged,
     {"Move ID_LINE from draw to shapes: shapes holds it already"}},
    {"MoveIntoItself", "<Move container=\"\" item=\"file\" to=\"recent\"/>", unchanged,
     {"Move file from the top level to recent: recent cannot hold it"}},

    {"AddContainer", "<AddContainer kind=\"Menu\" id=\"mine\" title=\"&amp;Mine\" parent=\"file\" after=\"ID_OPEN\"/>",
     [](L l) { l.addContainer(Kind::Menu, "mine", "&Mine", "file", 1); }, {}},
    {"AddContainerAfterAGoneAnchor", "<AddContainer kind=\"Menu\" id=\"mine\" parent=\"file\" after=\"ID_GONE\"/>",
     [](L l) { l.addContainer(Kind::Menu, "mine", QString(), "file", -1); },
     {"AddContainer mine: ID_GONE is not there: put at the end"}},
    {"AddContainerHiddenAtTheTop", "<AddContainer kind=\"Toolbar\" id=\"t2\" title=\"T\" hidden=\"true\"/>",
     [](L l) { l.addContainer(Kind::Toolbar, "t2", "T", QString(), 0); l.setHidden("t2", true); }, {}},
    {"AddContainerThere", "<AddContainer kind=\"Menu\" id=\"draw\"/>", unchanged, {"AddContainer draw: there already"}},
    {"AddContainerToAGoneParent", "<AddContainer kind=\"Tab\" id=\"t\" parent=\"gone\"/>", unchanged,
     {"AddContainer t: no container gone"}},
    {"AddContainerOfTheWrongKind", "<AddContainer kind=\"Group\" id=\"g\" parent=\"file\"/>", unchanged,
     {"AddContainer g: Menu cannot hold a Group"}},
    {"AddASecondRibbon", "<AddContainer kind=\"Ribbon\" id=\"r2\"/>", unchanged,
     {"AddContainer r2: the layout has a ribbon already"}},
    {"RemoveContainer", "<RemoveContainer id=\"ribbon\"/>", [](L l) { l.removeContainer("ribbon"); }, {}},
    {"RemoveContainerGone", "<RemoveContainer id=\"gone\"/>", unchanged, {"RemoveContainer gone: no container gone"}},
    {"Rename", "<Rename id=\"draw\" title=\"Drafting\"/>", [](L l) { l.setTitle("draw", "Drafting"); }, {}},
    {"RenameGone", "<Rename id=\"gone\" title=\"x\"/>", unchanged, {"Rename gone: no container gone"}},
    {"Hide", "<Hide id=\"draw\"/>", [](L l) { l.setHidden("draw", true); }, {}},
    {"Show", "<Show id=\"bar\"/>", [](L l) { l.setHidden("bar", false); }, {}},
    {"ShowGone", "<Show id=\"gone\"/>", unchanged, {"Show gone: no container gone"}},

    // Entries apply in order: a later one finds what an earlier one made.
    {"FillsAnAddedContainer",
     "<AddContainer kind=\"Menu\" id=\"mine\"/><Add container=\"mine\" item=\"ID_A\"/><Add container=\"mine\" item=\"ID_B\" after=\"ID_A\"/>",
     [](L l) {
         // No parent and no after in the entry, so the menu goes first at the top level.
         l.addContainer(Kind::Menu, "mine", QString(), QString(), 0);
         // Works only because the menu was made just before; applied in another order, this entry
         // would be dropped for want of a container.
         l.insertItem("mine", 0, Item::actionItem("ID_A"));
         // Position 1 is the place behind ID_A, which the entry before this one added.
         l.insertItem("mine", 1, Item::actionItem("ID_B"));
     },
     {}},
};

class Apply : public ::testing::TestWithParam<ApplyCase>
{
};

// apply takes the entries' way through the layout and expect the direct one; both must end in
// equal layouts.
TEST_P(Apply, ChangesTheShippedLayoutOrDropsTheEntry)
{
    const ApplyCase& c = GetParam();
    const UiLayout shipped = layout(Shipped);
    // A copy, so that shipped stays as it was and can still be handed to apply.
    UiLayout expected = shipped;
    // The edits' return values are not looked at. A wrong position or id in a row leaves the
    // layout as it was and shows up as a difference in the comparison below.
    c.expect(expected);
    QStringList dropped;
    EXPECT_EQ(changes(c.entries).apply(shipped, &dropped), expected);
    // An empty list is compared as well, so an entry that applies cleanly must not report
    // anything.
    EXPECT_EQ(dropped, c.dropped);
}

// Uses the row's name as the test's name, so a single case can be picked with a filter.
INSTANTIATE_TEST_SUITE_P(Entries, Apply, ::testing::ValuesIn(applyCases),
                         [](const ::testing::TestParamInfo<ApplyCase>& info) { return std::string(info.param.name); });

// The name decides whether changes belong to a layout. If it differs, the input comes back
// unchanged, though the entry itself would fit.
TEST(ApplyChanges, ToAnotherLayoutAppliesNothing)
{
    const UiLayout shipped = layout(Shipped);
    UiLayoutChanges other = changes("<Hide id=\"draw\"/>");
    other.setLayout("other");
    QStringList dropped;
    EXPECT_EQ(other.apply(shipped, &dropped), shipped);
    // One line for the whole set, however many entries it has.
    EXPECT_EQ(dropped, QStringList{"Changes made to layout other do not apply to n"});
    // Nothing to apply and no list to fill: the second argument may be left out.
    EXPECT_EQ(UiLayoutChanges("n", 1).apply(shipped), shipped);
}

// An entry as a program may make it, field by field, whatever a file holds.
Entry entryOf(Entry::Type type, const QString& container, const QString& item, const QString& id = QString(),
              const QString& title = QString())
{
    // Fields not set here keep the defaults of a new entry, and nothing checks the combination.
    // That is what lets the tests make entries the reader would refuse.
    Entry entry;
    entry.type = type;
    entry.container = container;
    entry.item = item;
    entry.id = id;
    entry.title = title;
    return entry;
}

// Entries no file could hold, as a program may make them: each is dropped
// with the reader's reason, and what is left can be saved.
TEST(ApplyChanges, DropsWhatNoFileCouldHold)
{
    // For entries about an item in a container; id and title stay empty.
    const auto entry = [](Entry::Type type, const char* container, const QString& item) {
        return entryOf(type, QString::fromUtf8(container), item);
    };
    // For entries about a container itself, which are told apart by id and leave container and
    // item empty.
    const auto containerEntry = [](Entry::Type type, const QString& id, const QString& title) {
        return entryOf(type, QString(), QString(), id, title);
    };
    const struct
    {
        const char* name;
        Entry entry;
        // The entry described in words, a colon and the reason. An empty item leaves two spaces in
        // a row, and a character XML cannot hold is spelled out by its code, so U+0001 after ID_
        // reads ID_U+0001 and the line can be shown.
        const char* dropped;
    } cases[] = {
        {"AddOfNoItem", entry(Entry::Add, "draw", QString()), "Add  to draw: Missing attribute: item"},
        {"AddOfAContainerId", entry(Entry::Add, "draw", "view"), "Add view to draw: Add of a container, which AddContainer adds: view"},
        {"AddOfNoActionName", entry(Entry::Add, "draw", "NOPREFIX"),
         "Add NOPREFIX to draw: Add of a container, which AddContainer adds: NOPREFIX"},
        {"AddToTheTopLevel", entry(Entry::Add, "", "ID_A"), "Add ID_A to the top level: Missing attribute: container"},
        {"MoveOfNoItem", entry(Entry::Move, "draw", QString()), "Move  from draw to draw: Missing attribute: item"},
        {"AddOfAControlCharacter", entry(Entry::Add, "draw", QStringLiteral("ID_\u0001")),
         "Add ID_U+0001 to draw: A character XML cannot hold: ID_U+0001"},
        {"RenameToANonCharacter", containerEntry(Entry::Rename, "draw", QStringLiteral("D\uFFFF")),
         "Rename draw: A character XML cannot hold: DU+FFFF"},
        {"RenameToALoneSurrogate", containerEntry(Entry::Rename, "draw", QString(QChar(0xd800))),
         "Rename draw: A character XML cannot hold: U+D800"},
        {"AddContainerOfAnActionName", containerEntry(Entry::AddContainer, "ID_M", "M"),
         "AddContainer ID_M: Container id starting with ID_, as action names do: ID_M"},
        {"AddContainerOfNoId", containerEntry(Entry::AddContainer, QString(), "M"), "AddContainer : Missing attribute: id"},
        {"AddContainerTitled", containerEntry(Entry::AddContainer, "mine", QStringLiteral("\uFFFE")),
         "AddContainer mine: A character XML cannot hold: U+FFFE"},
        {"HideOfNoId", containerEntry(Entry::Hide, QString(), QString()), "Hide : Missing attribute: id"},
    };
    const UiLayout shipped = layout(Shipped);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Names the layout that Shipped gets from layout, so the entry itself is judged and not
        // the set as a whole.
        UiLayoutChanges changes("n", 1);
        // append takes the entry as it is; the check comes when it is applied or saved.
        changes.append(c.entry);
        QStringList dropped;
        const UiLayout applied = changes.apply(shipped, &dropped);
        EXPECT_EQ(applied, shipped);
        EXPECT_EQ(dropped, QStringList{QString::fromUtf8(c.dropped)});
        // Beyond being equal to the shipped layout, the result must pass the rules that save holds
        // a layout to.
        QString fault;
        EXPECT_TRUE(applied.validate(&fault)) << fault.toStdString();
    }
}

// What no longer applies, as data: the entry's index, why, and the line.
TEST(ApplyChanges, ReportsEachDroppedOrReanchoredEntry)
{
    using Notice = UiLayoutChanges::Notice;
    using Reason = UiLayoutChanges::Reason;
    const UiLayout shipped = layout(Shipped);
    // Entry 0 applies without a notice. Each of the other five meets a different obstacle, so the
    // indices expected below start at 1.
    const UiLayoutChanges mine = changes("<Add container=\"draw\" item=\"ID_ARC\"/>"
                                         "<Add container=\"gone\" item=\"ID_ARC\"/>"
                                         "<Add container=\"draw\" item=\"ID_B\" after=\"ID_GONE\"/>"
                                         "<Remove container=\"draw\" item=\"ID_GONE\"/>"
                                         "<Add container=\"draw\" item=\"ID_LINE\"/>"
                                         "<Add container=\"home\" item=\"ID_ARC\"/>");
    // A copy with one more entry, at index 6. It is appended and not written as text because the
    // reader would refuse an id starting with ID_. mine stays readable for the check on another
    // layout further down.
    UiLayoutChanges unfit = mine;
    unfit.append(Entry::addContainer(Kind::Menu, "ID_M", "M"));
    QList<Notice> notices;
    const UiLayout applied = unfit.apply(shipped, &notices);
    // Indices count from 0 over the whole list of entries, those that applied included, so a
    // caller can find the entry a notice is about.
    const QList<Notice> expected{
        {1, Reason::NoContainer, "Add ID_ARC to gone: no container gone"},
        {2, Reason::Reanchored, "Add ID_B to draw: ID_GONE is not there: put at the end"},
        {3, Reason::NotThere, "Remove ID_GONE from draw: not there"},
        {4, Reason::AlreadyThere, "Add ID_LINE to draw: there already"},
        {5, Reason::NotAllowed, "Add ID_ARC to home: a Tab holds no actions"},
        {6, Reason::Invalid, "AddContainer ID_M: Container id starting with ID_, as action names do: ID_M"},
    };
    // Fatal, because the loop reads both lists by the same index.
    ASSERT_EQ(notices.size(), expected.size());
    for (int i = 0; i < notices.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(notices.at(i).entry, expected.at(i).entry);
        EXPECT_EQ(notices.at(i).reason, expected.at(i).reason);
        EXPECT_EQ(notices.at(i).text, expected.at(i).text);
        // Reanchored is the one reason here under which the entry still took effect, only at
        // another place.
        EXPECT_EQ(notices.at(i).isDropped(), expected.at(i).reason != Reason::Reanchored);
    }
    // The lines of the other form, and the same layout.
    QStringList dropped;
    // Both forms of apply must agree on the result, and the plain lines must be the notices' texts
    // in the same order.
    EXPECT_EQ(unfit.apply(shipped, &dropped), applied);
    QStringList texts;
    for (const Notice& notice : notices)
        texts << notice.text;
    EXPECT_EQ(dropped, texts);
    // Entry 0 put ID_ARC first and entry 2 lost its anchor, so draw ends as ID_ARC, ID_LINE,
    // ID_CIRCLE, ID_B.
    EXPECT_EQ(applied.items("draw").constLast(), Item::actionItem("ID_B"));

    UiLayoutChanges other = mine;
    other.setLayout("other");
    // Emptied first, so that the one notice counted below comes from this call.
    notices.clear();
    EXPECT_EQ(other.apply(shipped, &notices), shipped);
    ASSERT_EQ(notices.size(), 1);
    // -1, because the notice concerns the changes as a whole and not one entry.
    EXPECT_EQ(notices.at(0).entry, -1);
    EXPECT_EQ(notices.at(0).reason, Reason::OtherLayout);
    // The cast picks the overload: a bare nullptr would fit the list of lines and the list of
    // notices equally well. A null list is accepted, and the notices are then not collected.
    EXPECT_EQ(unfit.apply(shipped, static_cast<QList<Notice>*>(nullptr)), applied);
}

// One pair of layouts, the first being the shipped one in each case, with the entries that between
// should find.
struct PairCase
{
    const char* name;
    QByteArray edited;     // the shipped layout after the user's edits
    const char* entries;   // what between makes of it; null: not compared
};

// Prints the name alone, as the edited document would bury it in a failure's output.
void PrintTo(const PairCase& c, std::ostream* os)
{
    *os << c.name;
}

// QByteArray(Shipped) makes a copy, because replace works in place. Shipped is defined above in
// the same file and so is ready when this table is built. The entries pin down the form between
// chooses: a resize is a Move to the same place, so ID_CIRCLE goes after ID_LINE with size large;
// a submenu moved to another menu is one Move, while one taken to the top level is removed and
// made anew with its contents. A replace whose text no longer occurs in Shipped changes nothing,
// so edits to Shipped must be followed here.
const PairCase pairCases[] = {
    {"Equal", Shipped, ""},
    {"OneAdded", QByteArray(Shipped).replace("<Action name=\"ID_COPY\"/>", "<Action name=\"ID_COPY\"/><Action name=\"ID_ARC\"/>"),
     "<Add container=\"modify\" item=\"ID_ARC\" after=\"ID_COPY\"/>"},
    {"MovedToAnotherContainer",
     QByteArray(Shipped)
         .replace("<Action name=\"ID_LINE\"/><Action name=\"ID_CIRCLE\"/>", "<Action name=\"ID_LINE\"/>")
         .replace("<Action name=\"ID_MOVE\"/><Action name=\"ID_COPY\"/>",
                  "<Action name=\"ID_CIRCLE\"/><Action name=\"ID_MOVE\"/><Action name=\"ID_COPY\"/>"),
     "<Move container=\"draw\" item=\"ID_CIRCLE\" to=\"modify\"/>"},
    {"MovedWithin",
     QByteArray(Shipped).replace("<Action name=\"ID_MOVE\"/><Action name=\"ID_COPY\"/>", "<Action name=\"ID_COPY\"/><Action name=\"ID_MOVE\"/>"),
     "<Move container=\"modify\" item=\"ID_MOVE\" after=\"ID_COPY\"/>"},
    {"Resized", QByteArray(Shipped).replace("<Action name=\"ID_CIRCLE\"/></Group>", "<Action name=\"ID_CIRCLE\" size=\"large\"/></Group>"),
     "<Move container=\"shapes\" item=\"ID_CIRCLE\" after=\"ID_LINE\" size=\"large\"/>"},
    {"SeparatorAddedFirst", QByteArray(Shipped).replace("<Action name=\"ID_LINE\"/><Action name=\"ID_CIRCLE\"/>",
                                                          "<Separator/><Action name=\"ID_LINE\"/><Action name=\"ID_CIRCLE\"/>"),
     "<Add container=\"draw\" separator=\"true\"/>"},
    {"SeparatorRemoved", QByteArray(Shipped).replace("<Action name=\"ID_SAVE\"/><Separator/>", "<Action name=\"ID_SAVE\"/>"),
     "<Remove container=\"file\" separator=\"true\" after=\"ID_SAVE\"/>"},
    {"ItemAfterASeparatorRemoved", QByteArray(Shipped).replace("<Action name=\"ID_PRINT\"/>", ""),
     "<Remove container=\"file\" item=\"ID_PRINT\"/>"},
    {"Flags",
     QByteArray(Shipped).replace("title=\"Bar\" hidden=\"true\"", "title=\"Mine\"").replace("id=\"home\" title=\"Home\"", "id=\"home\" title=\"Home\" hidden=\"true\""),
     "<Hide id=\"home\"/><Rename id=\"bar\" title=\"Mine\"/><Show id=\"bar\"/>"},
    {"NewFilledContainer",
     QByteArray(Shipped).replace("<Toolbar", "<Menu id=\"mine\" title=\"M\" hidden=\"true\"><Action name=\"ID_A\"/><Separator/>"
                                              "<Menu id=\"sub\"><Action name=\"ID_B\"/></Menu></Menu><Toolbar"),
     "<AddContainer kind=\"Menu\" id=\"mine\" title=\"M\" after=\"ribbon\" hidden=\"true\"/>"
     "<Add container=\"mine\" item=\"ID_A\"/><AddContainer kind=\"Menu\" id=\"sub\" parent=\"mine\" after=\"ID_A\"/>"
     "<Add container=\"sub\" item=\"ID_B\"/><Add container=\"mine\" separator=\"true\" after=\"ID_A\"/>"},
    {"ContainerRemoved", QByteArray(Shipped).replace("<Menu id=\"recent\" title=\"Recent\"><Action name=\"ID_R1\"/></Menu>", ""),
     "<RemoveContainer id=\"recent\"/>"},
    {"SubmenuMovedToAnotherMenu",
     QByteArray(Shipped)
         .replace("<Menu id=\"recent\" title=\"Recent\"><Action name=\"ID_R1\"/></Menu>", "")
         .replace("<Action name=\"ID_CIRCLE\"/></Menu>", "<Action name=\"ID_CIRCLE\"/><Menu id=\"recent\" title=\"Recent\"><Action name=\"ID_R1\"/></Menu></Menu>"),
     "<Move container=\"file\" item=\"recent\" to=\"draw\" after=\"ID_CIRCLE\"/>"},
    {"SubmenuMovedToTheTop",
     QByteArray(Shipped)
         .replace("<Menu id=\"recent\" title=\"Recent\"><Action name=\"ID_R1\"/></Menu>", "")
         .replace("<Toolbar", "<Menu id=\"recent\" title=\"Recent\"><Action name=\"ID_R1\"/></Menu><Toolbar"),
     "<RemoveContainer id=\"recent\"/><AddContainer kind=\"Menu\" id=\"recent\" title=\"Recent\" after=\"ribbon\"/>"
     "<Add container=\"recent\" item=\"ID_R1\"/>"},
    {"AllReplaced", "<Menu id=\"a\"><Action name=\"ID_A\"/><Menu id=\"b\"><Action name=\"ID_B\"/></Menu></Menu>",
     "<RemoveContainer id=\"file\"/><RemoveContainer id=\"draw\"/><RemoveContainer id=\"modify\"/>"
     "<RemoveContainer id=\"ribbon\"/><RemoveContainer id=\"bar\"/><AddContainer kind=\"Menu\" id=\"a\"/>"
     "<Add container=\"a\" item=\"ID_A\"/><AddContainer kind=\"Menu\" id=\"b\" parent=\"a\" after=\"ID_A\"/>"
     "<Add container=\"b\" item=\"ID_B\"/>"},
    {"MenuMadeASubmenuOfItsSubmenu",
     QByteArray(Shipped)
         .replace("<Menu id=\"recent\" title=\"Recent\"><Action name=\"ID_R1\"/></Menu>", "")
         .replace("<Menu id=\"file\"", "<Menu id=\"recent\" title=\"Recent\"><Action name=\"ID_R1\"/><Menu id=\"file\"")
         .replace("<Menu id=\"draw\"", "</Menu><Menu id=\"draw\""),
     nullptr},
    {"TopLevelReordered",
     "<Toolbar id=\"bar\" title=\"Bar\" hidden=\"true\"><Action name=\"ID_OPEN\"/></Toolbar>"
     "<Menu id=\"draw\" title=\"&amp;Draw\"><Action name=\"ID_LINE\"/><Action name=\"ID_CIRCLE\"/></Menu>"
     "<Menu id=\"file\" title=\"&amp;File\">"
     "<Action name=\"ID_OPEN\"/><Action name=\"ID_SAVE\"/><Separator/><Action name=\"ID_PRINT\"/>"
     "<Menu id=\"recent\" title=\"Recent\"><Action name=\"ID_R1\"/></Menu>"
     "</Menu>"
     "<Menu id=\"modify\" title=\"&amp;Modify\"><Action name=\"ID_MOVE\"/><Action name=\"ID_COPY\"/></Menu>"
     "<Ribbon id=\"ribbon\"><Tab id=\"home\" title=\"Home\">"
     "<Group id=\"shapes\" title=\"Shapes\"><Action name=\"ID_LINE\" size=\"large\"/><Action name=\"ID_CIRCLE\"/></Group>"
     "</Tab></Ribbon>",
     "<Move item=\"bar\"/><Move item=\"file\" after=\"draw\"/>"},
    {"KindChanged", QByteArray(Shipped).replace("<Toolbar id=\"bar\" title=\"Bar\" hidden=\"true\"><Action name=\"ID_OPEN\"/></Toolbar>",
                                                "<Menu id=\"bar\"><Menu id=\"modify2\"/></Menu>"),
     "<RemoveContainer id=\"bar\"/><AddContainer kind=\"Menu\" id=\"bar\" after=\"ribbon\"/>"
     "<AddContainer kind=\"Menu\" id=\"modify2\" parent=\"bar\"/>"},
    {"RibbonReplaced",
     QByteArray(Shipped).replace("<Ribbon id=\"ribbon\"><Tab id=\"home\"", "<Ribbon id=\"ribbon2\"><Tab id=\"home\""),
     "<RemoveContainer id=\"ribbon\"/><AddContainer kind=\"Ribbon\" id=\"ribbon2\" after=\"modify\"/>"
     "<AddContainer kind=\"Tab\" id=\"home\" title=\"Home\" parent=\"ribbon2\"/>"
     "<AddContainer kind=\"Group\" id=\"shapes\" title=\"Shapes\" parent=\"home\"/>"
     "<Add container=\"shapes\" item=\"ID_LINE\" size=\"large\"/><Add container=\"shapes\" item=\"ID_CIRCLE\" after=\"ID_LINE\"/>"},
    {"SeparatorsShuffled",
     QByteArray(Shipped).replace("<Action name=\"ID_OPEN\"/><Action name=\"ID_SAVE\"/><Separator/><Action name=\"ID_PRINT\"/>",
                                 "<Separator/><Action name=\"ID_PRINT\"/><Action name=\"ID_OPEN\"/><Separator/><Action name=\"ID_SAVE\"/><Separator/>"),
     "<Move container=\"file\" item=\"ID_PRINT\"/><Add container=\"file\" separator=\"true\"/>"
     "<Add container=\"file\" separator=\"true\" after=\"ID_OPEN\"/>"},
    {"ActionInManyContainersMoved",
     QByteArray(Shipped)
         .replace("<Action name=\"ID_OPEN\"/></Toolbar>", "<Action name=\"ID_LINE\"/></Toolbar>")
         .replace("<Action name=\"ID_MOVE\"/>", "<Action name=\"ID_MOVE\"/><Action name=\"ID_OPEN\"/>"),
     "<Move container=\"bar\" item=\"ID_OPEN\" to=\"modify\" after=\"ID_MOVE\"/><Add container=\"bar\" item=\"ID_LINE\"/>"},
    {"Emptied", "", "<RemoveContainer id=\"file\"/><RemoveContainer id=\"draw\"/><RemoveContainer id=\"modify\"/>"
                    "<RemoveContainer id=\"ribbon\"/><RemoveContainer id=\"bar\"/>"},
};

// Names the suite; the parameter is the only thing its tests share.
class Between : public ::testing::TestWithParam<PairCase>
{
};

// Applying the difference must give the edited layout exactly, in both directions, and not merely
// without complaint.
TEST_P(Between, GivesWhatTurnsOneIntoTheOther)
{
    const PairCase& c = GetParam();
    const UiLayout shipped = layout(Shipped);
    // Made by the same helper as shipped, so name and version agree and the comparison depends on
    // the containers alone.
    const UiLayout edited = layout(c.edited);
    // The argument order matters: the entries lead from the first layout to the second.
    const UiLayoutChanges difference = UiLayoutChanges::between(shipped, edited);
    EXPECT_EQ(difference.layout(), "n");
    EXPECT_EQ(difference.base(), 1);
    QStringList dropped;
    // Prints the entries on a mismatch, since the two layouts alone do not show which step went
    // wrong.
    EXPECT_EQ(difference.apply(shipped, &dropped), edited) << "with" << ::testing::PrintToString(difference);
    // The entries come from this very layout, so each must find its container and its anchor when
    // its turn comes. An empty list rules out both dropped and re-anchored ones.
    EXPECT_EQ(dropped, QStringList());
    // Without expected entries the row checks the round trip but leaves open which way between
    // took to get there.
    if (c.entries)
        EXPECT_EQ(difference, changes(c.entries));
    // And back.
    EXPECT_EQ(UiLayoutChanges::between(edited, shipped).apply(edited), shipped);
}

// The rows run as separate tests under their own names.
INSTANTIATE_TEST_SUITE_P(Pairs, Between, ::testing::ValuesIn(pairCases),
                         [](const ::testing::TestParamInfo<PairCase>& info) { return std::string(info.param.name); });

// Round trips both ways, with nothing dropped or re-anchored.
void expectRoundTrips(const UiLayout& a, const UiLayout& b)
{
    // The two directions are different work: what one adds the other removes, and nesting too deep
    // on the way may arise in just one of them.
    for (const bool back : {false, true}) {
        SCOPED_TRACE(back ? "back" : "there");
        const UiLayout& from = back ? b : a;
        const UiLayout& to = back ? a : b;
        const UiLayoutChanges difference = UiLayoutChanges::between(from, to);
        QStringList dropped;
        // Not fatal, so the second direction is still tried after a failure in the first.
        EXPECT_EQ(difference.apply(from, &dropped), to) << "with" << ::testing::PrintToString(difference);
        EXPECT_EQ(dropped, QStringList());
    }
}

// Moving m under z2 with its 30 submenus would nest 33 deep while they are
// still in it: m is made anew instead, and the move of ID_X out of it,
// which used to read the menu once gone, is an Add.
TEST(BetweenDeepLayouts, MakesAnewWhatCannotMoveWithoutNestingTooDeep)
{
    UiLayout a;
    UiLayout b;
    FileError error;
    // The layouts are kept as files, as 30 nested menus are hard to read inside a test.
    ASSERT_TRUE(a.load(Data.filePath("deep-a.vlayout"), &error)) << error.message.toStdString();
    ASSERT_TRUE(b.load(Data.filePath("deep-b.vlayout"), &error)) << error.message.toStdString();
    // Guards the data: without the long chain of submenus the move would stay within the depth
    // limit and the test would show nothing.
    ASSERT_EQ(a.parent("d30"), "d29");
    expectRoundTrips(a, b);
}

// A layout of menus and toolbars with ids from one pool of 400, nested up to
// 32 deep (mostly under the menu made last), with actions and separators.
// Two of them share ids in unrelated places: moves across deep chains,
// removals and containers made anew, all at once.
UiLayout randomLayout(quint32 seed)
{
    // The generator's sequence is fixed by the C++ standard, so the seed shown in a failure makes
    // the same layout again with the same standard library.
    std::mt19937 random(seed);
    // A number from 0 to n - 1, or 0 when there is nothing to choose from, which also avoids a
    // remainder by zero. For a position the callers pass the count plus one, so that the end can
    // be drawn too.
    const auto below = [&random](int n) { return n <= 0 ? 0 : int(random() % quint32(n)); };
    QStringList ids;
    for (int i = 0; i < 400; ++i)
        ids << QStringLiteral("c%1").arg(i);
    // Shuffled for each seed, so the same id ends up in unrelated places in two layouts. That is
    // what gives between containers to move.
    std::shuffle(ids.begin(), ids.end(), random);
    UiLayout made("n", 1);
    // The menus made so far, the only containers used as parents. Toolbars are left out because
    // they hold no menus.
    QStringList menus;
    for (const QString& id : ids) {
        // One container in twenty is a toolbar; the others are menus.
        const bool toolbar = below(20) == 0;
        // Toolbars, the first menu and one menu in eight go to the top level. Of the rest, five in
        // six go under the menu made last, which grows long chains, and the others under a menu
        // picked at random.
        const QString parent = toolbar || menus.isEmpty() || below(8) == 0 ? QString()
            : below(6) > 0                                                ? menus.constLast()
                                                                          : menus.at(below(menus.size()));
        const Kind kind = toolbar ? Kind::Toolbar : Kind::Menu;
        // The first attempt can be refused, for instance when the parent is already 32 deep. The
        // container then goes to the end of the top level instead, and its id is skipped if that
        // is refused too.
        if (!made.addContainer(kind, id, id.toUpper(), parent, below(made.itemCount(parent) + 1))
            && !made.addContainer(kind, id, id.toUpper()))
            continue;
        if (!toolbar)
            menus << id;
        // Up to three items for each container made.
        for (int k = below(4); k > 0; --k) {
            // Half of them go into the new container and the rest into a random menu, so older
            // menus keep changing after their submenus were added.
            const QString in = below(2) || menus.isEmpty() ? id : menus.at(below(menus.size()));
            const int at = below(made.itemCount(in) + 1);
            // Three in four are actions from a pool of 60. One already in the container is
            // refused, and that is simply passed over. A separator is taken out again if it made
            // the layout invalid, as insertItem accepts two in a row and validate does not.
            if (below(4) > 0)
                made.insertItem(in, at, Item::actionItem(QStringLiteral("ID_A%1").arg(below(60))));
            else if (made.insertItem(in, at, Item::separatorItem()) && !made.validate())
                made.removeItem(in, at);
        }
    }
    // Confirms that the steps above kept the rules, so a failure later on is due to between or
    // apply and not to a broken input.
    EXPECT_TRUE(made.validate());
    return made;
}

TEST(BetweenDeepLayouts, TurnsAnyRandomDeepLayoutIntoAnother)
{
    // Measures how deep the random layouts really get, for the check after the loop.
    int deepest = 0;
    for (quint32 seed = 1; seed <= 30; ++seed) {
        SCOPED_TRACE(seed);
        const UiLayout a = randomLayout(seed);
        // Seeds 1 to 30 and 1001 to 1030 do not overlap, so no layout is compared with itself.
        const UiLayout b = randomLayout(seed + 1000);
        for (const QString& id : a.containers()) {
            // Counts the container and its ancestors up to the empty parent, so a container at the
            // top level has depth 1.
            int depth = 0;
            for (QString at = id; !at.isEmpty(); at = a.parent(at))
                ++depth;
            deepest = qMax(deepest, depth);
        }
        expectRoundTrips(a, b);
    }
    // The greatest depth must be exactly the limit. A generator changed to make flatter layouts
    // fails here instead of quietly testing less.
    EXPECT_EQ(deepest, 32);
}

// The user's changes made on version 1 of csdemo's layout, applied to
// version 2: it adds items, removes one the user had moved, renames a menu
// the user renamed too and adds a tab.
TEST(UpgradeScenario, KeepsTheUsersChangesOnTheNewShippedLayout)
{
    UiLayout v1;
    UiLayout v2;
    UiLayoutChanges mine;
    FileError error;
    ASSERT_TRUE(v1.load(Data.filePath("csdemo-v1.vlayout"), &error)) << error.message.toStdString();
    ASSERT_TRUE(v2.load(Example, &error)) << error.message.toStdString();
    ASSERT_TRUE(mine.load(Data.filePath("csdemo-v1-changes.vlayout"), &error)) << error.message.toStdString();
    // The changes name version 1 as their base, which sets the scene for applying them to version
    // 2 below.
    ASSERT_EQ(mine.base(), 1);

    // On the version they were made on they all apply, and between gives
    // them back from the result.
    QStringList dropped;
    // First on the layout they were made on, where nothing may be lost.
    const UiLayout onV1 = mine.apply(v1, &dropped);
    EXPECT_EQ(dropped, QStringList());
    // Also needs the stored file to list its entries in the order and form between produces;
    // another order with the same effect would fail here.
    EXPECT_EQ(UiLayoutChanges::between(v1, onV1), mine);

    // The base is 1 and the layout's version 2. That does not stop apply, which asks for the same
    // layout name and then judges each entry by itself.
    const UiLayout onV2 = mine.apply(v2, &dropped);
    // Version 2 no longer has ID_MOVE in edit, so the user's move has nothing to take. The other
    // entries must go through without a line.
    EXPECT_EQ(dropped, QStringList{"Move ID_MOVE from edit to mine: not there"});
    EXPECT_EQ(onV2.name(), "csdemo");
    // The result carries the version of the layout it was applied to, not the base of the changes.
    EXPECT_EQ(onV2.version(), 2);
    // Version 2's new items and tab.
    EXPECT_EQ(onV2.indexOf("draw", "ID_RECTANGLE"), 3);
    EXPECT_EQ(onV2.indexOf("group-shapes", "ID_RECTANGLE"), 0);
    EXPECT_TRUE(onV2.contains("tab-view"));
    EXPECT_EQ(onV2.items("ribbon").size(), 4);
    // The user's additions, removals, own menu and title.
    EXPECT_EQ(onV2.indexOf("standard", "ID_ROTATE"), onV2.indexOf("standard", "ID_ERASE") + 1);
    EXPECT_EQ(onV2.indexOf("modify", "ID_ERASE"), -1);
    EXPECT_EQ(onV2.items("modify").size(), 3);
    // The user's menu mine keeps its place behind view, among the containers of version 2.
    EXPECT_EQ(onV2.topLevel(), (QStringList{"file", "edit", "draw", "modify", "view", "mine", "ribbon", "standard"}));
    // The two actions that were still there to take. ID_MOVE is missing because its move was
    // dropped.
    EXPECT_EQ(onV2.items("mine"), (QList<Item>{Item::actionItem("ID_LINE"), Item::actionItem("ID_CIRCLE")}));
    // Both sides renamed this menu, and the user's title wins because the changes are applied on
    // top of the shipped layout.
    EXPECT_EQ(onV2.title("view"), "&Screen");
    // Version 2's edit menu, without the action it no longer ships there.
    EXPECT_EQ(onV2.items("edit"), (QList<Item>{Item::actionItem("ID_COPY"), Item::actionItem("ID_ERASE")}));
    // Compares the whole layout with a stored one, which catches differences the single checks
    // above do not look at.
    EXPECT_EQ(onV2, parse<UiLayout>(readFile(Data.filePath("csdemo-v2-mine.vlayout"))));
}

TEST(ChangesFile, SavesWhatItLoadsAgain)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    UiLayoutChanges mine;
    // Begins with a real changes file; the entries added below bring in fields and combinations on
    // top of it.
    ASSERT_TRUE(mine.load(Data.filePath("csdemo-v1-changes.vlayout")));
    // Set field by field, so that fields left alone have their defaults. The ids refer to no
    // existing layout, which a changes file does not require.
    Entry every[3];
    every[0].type = Entry::AddContainer;
    every[0].kind = Kind::Group;
    every[0].id = QStringLiteral("g");
    every[0].parent = QStringLiteral("tab");
    every[0].hidden = true;
    every[1].type = Entry::Move;
    every[1].container = QStringLiteral("g");
    every[1].item = QStringLiteral("ID_A");
    // A stated small size must survive the file: it is what shrinks a large action, as in the
    // MoveResizes case above.
    every[1].size = Size::Small;
    // No title is set. The reader insists on the attribute for a Rename, so the writer has to
    // write it even when it is empty.
    every[2].type = Entry::Rename;
    every[2].id = QStringLiteral("g");
    for (const Entry& entry : every)
        mine.append(entry);
    const QString path = dir.filePath("saved.vlayout");
    FileError error;
    ASSERT_TRUE(mine.save(path, &error)) << error.message.toStdString();
    UiLayoutChanges again;
    ASSERT_TRUE(again.load(path, &error)) << error.message.toStdString();
    EXPECT_EQ(again, mine);
    // Without a layout name the file could not be read back, as the reader requires that
    // attribute.
    EXPECT_FALSE(UiLayoutChanges().save(path, &error));
    EXPECT_EQ(error.message, "The changes name no layout");
}

// A file the reader would refuse is never written: the user's old one stays,
// and the message names the first entry at fault.
TEST(ChangesFile, SaveRefusesWhatItsReaderWouldRefuse)
{
    QTemporaryDir dir;
    // The old file that the refused saves must leave alone.
    const QString path = writeFile(dir, QStringLiteral("mine.vlayout"), "old");
    // Takes the item before the id, as entryOf does; the title stays empty.
    const auto make = [](Entry::Type type, const char* container, const QString& item, const QString& id) {
        return entryOf(type, QString::fromUtf8(container), item, id);
    };
    const struct
    {
        const char* name;
        Entry entry;
        // Counts entries from 1, for a person to read, whereas the index in a Notice counts from
        // 0. The entry's description stands in brackets and the reader's reason after the colon.
        const char* message;
    } cases[] = {
        {"AddWithoutContainer", make(Entry::Add, "", "ID_A", ""),
         "Entry 2 could not be read back (Add ID_A to the top level): Missing attribute: container"},
        {"AddWithoutItem", make(Entry::Add, "m", "", ""), "Entry 2 could not be read back (Add  to m): Missing attribute: item"},
        {"AddOfAContainer", make(Entry::Add, "m", "sub", ""),
         "Entry 2 could not be read back (Add sub to m): Add of a container, which AddContainer adds: sub"},
        {"RemoveWithoutItem", make(Entry::Remove, "m", "", ""),
         "Entry 2 could not be read back (Remove  from m): Missing attribute: item"},
        {"AddContainerOfAnActionName", make(Entry::AddContainer, "", "", "ID_M"),
         "Entry 2 could not be read back (AddContainer ID_M): Container id starting with ID_, as action names do: ID_M"},
        {"ShowWithoutId", make(Entry::Show, "", "", ""), "Entry 2 could not be read back (Show ): Missing attribute: id"},
        {"ControlCharacterInAnId", make(Entry::Hide, "", "", QStringLiteral("m\u0008")),
         "Entry 2 could not be read back (Hide mU+0008): A character XML cannot hold: mU+0008"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UiLayoutChanges mine("n", 1);
        // A valid entry goes first, so the message has to count to the second one and cannot
        // simply name the first.
        mine.append(make(Entry::Hide, "", "", "m"));
        mine.append(c.entry);
        FileError error;
        EXPECT_FALSE(mine.save(path, &error));
        EXPECT_EQ(error.kind, FileError::WriteError);
        EXPECT_EQ(error.message, QString::fromUtf8(c.message));
        // Checked after each refusal, so a save that empties the file before finding the fault is
        // noticed.
        EXPECT_EQ(readFile(path), "old");
    }
}

TEST(ChangesFile, LoadGivesWhereEachEntryStands)
{
    QTemporaryDir dir;
    const QString path = writeFile(dir, QStringLiteral("mine.vlayout"),
                                   "<LayoutChanges layout=\"n\" base=\"1\">\n"
                                   "  <Hide id=\"m\"/>\n"
                                   "  <!-- c --> <Add container=\"m\" item=\"ID_A\"/>\n"
                                   "</LayoutChanges>\n");
    UiLayoutChanges mine;
    FileError error;
    // Gets one place for each entry, in the order of the entries, so the two lists can be read by
    // the same index.
    QList<UiLayoutChanges::Place> places;
    ASSERT_TRUE(mine.load(path, &error, &places)) << error.message.toStdString();
    ASSERT_EQ(places.size(), 2);
    EXPECT_EQ(places.at(0).line, 2);
    // The end of the element, not its start: two spaces and the 14 characters of <Hide id="m"/>
    // make 16.
    EXPECT_EQ(places.at(0).column, 16);
    EXPECT_EQ(places.at(1).line, 3);
    // Counted from the start of the line, with the comment in front included: 2 spaces, 10
    // characters of comment, 1 space and 32 for the Add make 45.
    EXPECT_EQ(places.at(1).column, 45);
    EXPECT_EQ(mine.entries().size(), 2);

    // None after a fault.
    const QString bad = writeFile(dir, QStringLiteral("bad.vlayout"),
                                  "<LayoutChanges layout=\"n\" base=\"1\"><Hide id=\"m\"/><Hide/></LayoutChanges>");
    // The list still holds two places from the load above, and the first Hide is valid. Both the
    // old places and any gathered before the fault must be gone.
    EXPECT_FALSE(mine.load(bad, &error, &places));
    EXPECT_TRUE(places.isEmpty());
    // Both out parameters may be null.
    EXPECT_TRUE(mine.load(path, nullptr, nullptr));
}

// Each named constructor makes the entry its element in a file gives.
TEST(ChangesEntries, NamedConstructorsSayWhatTheirElementsSay)
{
    // The same entries as in made and in the same order; a new one has to go at the same position
    // in both.
    const UiLayoutChanges read = changes(
        "<Add container=\"m\" item=\"ID_A\" after=\"ID_B\" size=\"large\"/><Add container=\"m\" separator=\"true\" after=\"ID_A\"/>"
        "<Remove container=\"m\" item=\"ID_A\"/><Remove container=\"m\" separator=\"true\"/>"
        "<Move container=\"m\" item=\"ID_A\" to=\"t\" after=\"ID_C\" size=\"small\"/><Move item=\"m\"/>"
        "<AddContainer kind=\"Group\" id=\"g\" title=\"G\" parent=\"tab\" after=\"h\" hidden=\"true\"/>"
        "<RemoveContainer id=\"g\"/><Rename id=\"g\" title=\"\"/><Hide id=\"g\"/><Show id=\"g\"/>");
    // A null string stands for an attribute that is left out, as in the Move at the top level, and
    // equals an empty one, as in the Rename to an empty title.
    const QList<Entry> made{
        Entry::add("m", "ID_A", "ID_B", Size::Large),
        Entry::addSeparator("m", "ID_A"),
        Entry::remove("m", "ID_A"),
        Entry::removeSeparator("m"),
        Entry::move("m", "ID_A", "t", "ID_C", Size::Small),
        Entry::move(QString(), "m", QString()),
        Entry::addContainer(Kind::Group, "g", "G", "tab", "h", true),
        Entry::removeContainer("g"),
        Entry::rename("g", QString()),
        Entry::hide("g"),
        Entry::show("g"),
    };
    EXPECT_EQ(read.entries(), made);
}

// Values as Qt's: moved and swapped without a copy of their data.
TEST(ChangesValues, MoveAndSwap)
{
    UiLayoutChanges a = changes("<Hide id=\"x\"/>");
    UiLayoutChanges b("other", 4);
    // A copy taken before the swap, to compare with after a has been given away.
    const UiLayoutChanges first = a;
    a.swap(b);
    EXPECT_EQ(b, first);
    EXPECT_EQ(a.layout(), "other");
    UiLayoutChanges moved = std::move(b);
    EXPECT_EQ(moved, first);
    // Assigns to an object that was moved from, which has to remain usable for that.
    b = std::move(moved);
    EXPECT_EQ(b, first);

    UiLayout l = layout(Shipped);
    UiLayout other;
    const UiLayout shipped = l;
    // Called without a qualifier, so the function is found through the type of its arguments; the
    // changes above use the member instead.
    swap(l, other);
    EXPECT_EQ(other, shipped);
    // l received the empty layout that other held, so the swap went both ways.
    EXPECT_TRUE(l.isEmpty());
    UiLayout taken(std::move(other));
    EXPECT_EQ(taken, shipped);
    other = std::move(taken);
    EXPECT_EQ(other, shipped);
}

#define ROOT "<LayoutChanges layout=\"n\" base=\"1\">\n"

// Columns count up to the end of the element's tag: <Hide id="x" why="y"/> is 22 characters long.
// An element inside an entry counts from the start of the line, so 13 for the Hide and 14 for the
// Show make 27. With separator="true" it is the item that is unexpected, after belongs to
// separators alone in a Remove, and a base with a plus sign is refused.
const FaultCase faultCases[] = {
    {"LayoutRoot", "<Layout name=\"n\" version=\"1\"/>", "Unexpected element: Layout", 1, 30},
    {"MissingLayout", "<LayoutChanges base=\"1\"/>", "Missing attribute: layout", 1, 25},
    {"MissingBase", "<LayoutChanges layout=\"n\"/>", "Missing attribute: base", 1, 27},
    {"BadBase", "<LayoutChanges layout=\"n\" base=\"+1\"/>", "Invalid base: +1", 1, 37},
    {"UnknownEntry", ROOT "<Replace id=\"x\"/></LayoutChanges>", "Unexpected element: Replace", 2, 17},
    {"UnknownAttribute", ROOT "<Hide id=\"x\" why=\"y\"/></LayoutChanges>", "Unexpected attribute: why", 2, 22},
    {"AddWithoutContainer", ROOT "<Add item=\"ID_A\"/></LayoutChanges>", "Missing attribute: container", 2, 18},
    {"AddWithoutItem", ROOT "<Add container=\"m\"/></LayoutChanges>", "Missing attribute: item", 2, 20},
    {"AddOfAContainer", ROOT "<Add container=\"m\" item=\"sub\"/></LayoutChanges>",
     "Add of a container, which AddContainer adds: sub", 2, 31},
    {"ItemAndSeparator", ROOT "<Add container=\"m\" item=\"ID_A\" separator=\"true\"/></LayoutChanges>",
     "Unexpected attribute: item", 2, 49},
    {"BadSeparator", ROOT "<Remove container=\"m\" separator=\"yes\"/></LayoutChanges>", "Invalid separator: yes", 2, 39},
    {"AfterOnARemovedItem", ROOT "<Remove container=\"m\" item=\"ID_A\" after=\"ID_B\"/></LayoutChanges>",
     "Unexpected attribute: after", 2, 48},
    {"ToOnAnAdd", ROOT "<Add container=\"m\" item=\"ID_A\" to=\"n\"/></LayoutChanges>", "Unexpected attribute: to", 2, 39},
    {"SeparatorMoved", ROOT "<Move container=\"m\" separator=\"true\"/></LayoutChanges>",
     "Unexpected attribute: separator", 2, 38},
    {"BadSize", ROOT "<Move container=\"m\" item=\"ID_A\" size=\"big\"/></LayoutChanges>", "Invalid size: big", 2, 44},
    {"BadKind", ROOT "<AddContainer kind=\"Panel\" id=\"p\"/></LayoutChanges>", "Invalid kind: Panel", 2, 35},
    {"ContainerOfAnActionsName", ROOT "<AddContainer kind=\"Menu\" id=\"ID_M\"/></LayoutChanges>",
     "Container id starting with ID_, as action names do: ID_M", 2, 37},
    {"RenameWithoutTitle", ROOT "<Rename id=\"m\"/></LayoutChanges>", "Missing attribute: title", 2, 16},
    {"TitleOnAHide", ROOT "<Hide id=\"m\" title=\"t\"/></LayoutChanges>", "Unexpected attribute: title", 2, 24},
    {"MissingId", ROOT "<RemoveContainer/></LayoutChanges>", "Missing attribute: id", 2, 18},
    {"Text", ROOT "<Hide id=\"m\">x</Hide></LayoutChanges>", "Unexpected text", 2, 21},
    {"Child", ROOT "<Hide id=\"m\"><Show id=\"m\"/></Hide></LayoutChanges>", "Unexpected element: Show", 2, 27},
    {"PrefixedRoot", "<v:LayoutChanges xmlns:v=\"urn:x\" layout=\"n\" base=\"1\"/>", "Unexpected element: v:LayoutChanges",
     1, 54},
    {"EntryInADefaultNamespace", ROOT "<Hide xmlns=\"urn:x\" id=\"m\"/></LayoutChanges>", "Unexpected element: Hide", 2, 28},
};

class ChangesFault : public ::testing::TestWithParam<FaultCase>
{
};

TEST_P(ChangesFault, IsPositionedAndLeavesNoEntries)
{
    // Holds an entry beforehand, so that having none after the fault shows that load cleared it.
    UiLayoutChanges read = changes("<Hide id=\"x\"/>");
    expectFault(GetParam(), read);
}

// Runs each row as a test of its own, with the same naming function as the layout faults.
INSTANTIATE_TEST_SUITE_P(Faults, ChangesFault, ::testing::ValuesIn(faultCases), faultName);

} // namespace
