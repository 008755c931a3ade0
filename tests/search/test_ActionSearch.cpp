/*
 * Checks ActionSearch against small pools: the order of hits, the letters marked in them, the list
 * of recent uses, and how the index keeps up with a pool that changes. Ranking and highlighting
 * are driven by tables, where a parameterised test builds a pool, searches it and compares display
 * texts or ranges. Many of the other tests search once, change the pool or its actions, and search
 * again, so that the index has to follow. Tests that expect alphabetical order hold a
 * PinnedLocale, since ties are settled by collation.
 */
#include <Cs/Action.h>
#include <Cs/ActionPool.h>
#include <Cs/ActionSearch.h>

#include "QtPrinters.h"
#include "SearchFixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QScopedPointer>
#include <QShortcutEvent>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace KALDOR::VELT::Cs;
using Range = ActionSearch::Range;

namespace {

// ---------------------------------------------------------------- ranking

struct RankCase
{
    // Becomes the last part of the test's name, so it must be unique in its table and keep to
    // letters and digits.
    const char* name;
    // Inserted in this order. Two specs with the same menu text need withName(), as both would
    // otherwise get the same derived name.
    std::vector<ActionSpec> pool;
    QString query;
    // Display texts, not names: an action found by its hint or name is still listed by its menu
    // text.
    QStringList expected;
};

// GoogleTest calls this to print the parameter; without it a failure would show the raw bytes of
// the struct.
void PrintTo(const RankCase& c, std::ostream* os)
{
    *os << c.name;
}

class RankingTest : public ::testing::TestWithParam<RankCase>
{
protected:
    // A member, so that the default locale is set before the test body builds its pool and reset
    // after it.
    PinnedLocale locale;
};

// Runs the rows of rankCases and of badCases. found() uses its default limit of 50, more than any
// of these pools holds, so an unexpected extra hit fails the case too.
TEST_P(RankingTest, FindsInOrder)
{
    const RankCase& c = GetParam();
    ActionPool pool;
    fill(pool, c.pool);
    ActionSearch search(&pool);
    EXPECT_EQ(found(search, c.query), c.expected);
}

// For "dim" six kinds of match follow one another: the whole text, its start, the initials of its
// words, letters inside a word, scattered letters, and the hint. Within a tier, position and gaps
// count: "ten" starts at 1 in "Stencil" but at 2 in "Attention", and the "c" of "mvc" comes at 5
// in "Move Copy" but no earlier than 8 in "Move Block Corner". The decomposed "E\xcc\x81" "cran"
// is split into two literals because the "c" would otherwise be read as a further hex digit.
const RankCase rankCases[] = {
    {"TiersBestFirst",
     {{"Circle"}, ActionSpec{"Scale"}.withHint("Resize dimensions"), {"Radius Information"}, {"Undim Layers"},
      {"Dynamic Input Mode"}, {"Dimension Style"}, {"Dim"}},
     "dim",
     {"Dim", "Dimension Style", "Dynamic Input Mode", "Undim Layers", "Radius Information", "Scale"}},
    {"ScriptEqualsIsTierOne", {{"Dimension Style"}, ActionSpec{"Measure"}.withScript("dim")}, "dim", {"Measure", "Dimension Style"}},
    {"InitialsFindZoomExtents", {{"Zoom Previous"}, {"Freeze Layer"}, {"Zoom Extents"}}, "ze",
     {"Zoom Extents", "Freeze Layer", "Zoom Previous"}},
    {"WordPrefixesFindZoomExtents", {{"Export Zones"}, {"Zoom Extents"}, {"Zoom"}}, "zo ex",
     {"Zoom Extents", "Export Zones"}},
    {"PrefixOfSeveralWords", {{"Zoom Window"}, {"Zoom Extents"}}, "zoom ext", {"Zoom Extents"}},
    {"WordsInAnyOrder", {{"Extents"}, {"Zoom Extents"}}, "extents zoom", {"Zoom Extents"}},
    {"EveryWordMustMatch", {{"Zoom Extents"}, {"Zoom Window"}}, "zoom win", {"Zoom Window"}},
    {"GapsCostWithinATier", {{"Move Block Corner"}, {"Move Copy"}}, "mvc", {"Move Copy", "Move Block Corner"}},
    {"LateStartCostsWithinATier", {{"Attention"}, {"Stencil"}}, "ten", {"Stencil", "Attention"}},
    {"AlphabeticalAtEqualScores", {{"List"}, {"Line"}, {"layer"}}, "l", {"layer", "Line", "List"}},
    {"SameTextByName",
     {ActionSpec{"Copy"}.withName("ID_COPY_B"), ActionSpec{"Copy"}.withName("ID_COPY_A")},
     "copy",
     {"Copy", "Copy"}},
    {"RibbonHintScriptAndName",
     {{"Open", "Open Drawing"}, ActionSpec{"Save"}.withHint("Writes the drawing"),
      ActionSpec{"Plot"}.withScript("print_drawing"),
      ActionSpec{"Quit"}.withName("ID_EXIT_DRAWING")},
     "drawing",
     {"Open", "Plot", "Quit", "Save"}},
    {"NameByWordStarts", {ActionSpec{"Quit"}.withName("ID_EXIT_PROGRAM")}, "exprog", {"Quit"}},
    {"CaseDoesNotMatter", {{"zoom in"}, {"ZOOM OUT"}}, "ZoOm", {"zoom in", "ZOOM OUT"}},
    {"AccentsOnLatinLetters", {{"Écran"}, {"Ecrire"}, {"Ærial View"}, {"Straße"}, {"Øresund"}}, "ecr",
     {"Écran", "Ecrire"}},
    {"AccentedQuery", {{"Ecran"}, {"Tree"}}, "écr", {"Ecran"}},
    {"LigatureAsTwoLetters", {{"Ærial View"}, {"Area"}}, "aer", {"Ærial View"}},
    {"SharpS", {{"Straße"}, {"Strasbourg"}}, "strasse", {"Straße"}},
    {"DecomposedAccents", {{"E\xcc\x81" "cran"}}, "ecran", {"E\xcc\x81" "cran"}},
    {"NothingMatches", {{"Line"}, {"Circle"}}, "xyz", {}},
};

// The lambda names the tests after their cases, as in Ranking/RankingTest.FindsInOrder/SharpS,
// instead of by index.
INSTANTIATE_TEST_SUITE_P(Ranking, RankingTest, ::testing::ValuesIn(rankCases),
                         [](const ::testing::TestParamInfo<RankCase>& info) { return std::string(info.param.name); });

// "Dim" must score in tier 6 and "Scale", found only by its hint, in tier 1. The six actions fall
// into six different tiers, so no tie is left to collation and no locale is pinned.
TEST(ActionSearchRanking, ScoresCarryTheTier)
{
    ActionPool pool;
    fill(pool, {{"Dim"}, {"Dimension Style"}, {"Dynamic Input Mode"}, {"Undim Layers"}, {"Radius Information"},
                ActionSpec{"Scale"}.withHint("Resize dimensions")});
    ActionSearch search(&pool);
    const QList<ActionSearch::Hit> hits = search.search(QStringLiteral("dim"));
    // Stops on a wrong count, since the tier expected below, 6 - i, only fits a list of six.
    ASSERT_EQ(hits.size(), 6);
    for (int i = 0; i < hits.size(); ++i) {
        SCOPED_TRACE(ActionSearch::displayText(hits.at(i).action).toStdString());
        // The integer division drops the part of the score that ranks within a tier: anything from
        // 600000 to 699999 gives 6.
        EXPECT_EQ(hits.at(i).score / 100000, 6 - i);
    }
}

// State outranks the match: "Line" equals the query but is disabled, so it comes after "Polyline",
// which merely contains it. The widget and the hidden action are missing from the empty query's
// list as well.
TEST(ActionSearchRanking, DisabledAfterEveryEnabledHitHiddenAndWidgetNever)
{
    PinnedLocale locale;
    ActionPool pool;
    const QList<Action*> actions
        = fill(pool, {{"Line"}, {"Linetype"}, {"Polyline"}, ActionSpec{"Line Width"}.withType("widget"), {"Lineweight"}});
    // Positions follow the specs: 0 is "Line", 4 is "Lineweight".
    actions.at(0)->setEnabled(false);
    actions.at(4)->setVisible(false);
    ActionSearch search(&pool);
    EXPECT_EQ(found(search, QStringLiteral("line")), (QStringList{"Linetype", "Polyline", "Line"}));
    EXPECT_EQ(found(search, QString()), (QStringList{"Linetype", "Polyline", "Line"}));
}

// With nothing to match, recent actions come first in their own order and the rest follow by
// collation, which puts "arc" before "Circle" despite the capital.
TEST(ActionSearchRanking, EmptyQueryListsRecentFirstThenAlphabetically)
{
    PinnedLocale locale;
    ActionPool pool;
    fill(pool, {{"Circle"}, {"arc"}, {"Line"}, {"Move"}});
    ActionSearch search(&pool);
    EXPECT_EQ(found(search, QString()), (QStringList{"arc", "Circle", "Line", "Move"}));
    // Names, most recent first; they are the ones nameFor() derived from the menu texts.
    search.setRecent({QStringLiteral("ID_MOVE"), QStringLiteral("ID_CIRCLE")});
    EXPECT_EQ(found(search, QString()), (QStringList{"Move", "Circle", "arc", "Line"}));
    EXPECT_EQ(found(search, QStringLiteral(" \t ")), found(search, QString()));
    // The limit cuts the finished order, so the two recent actions are what remains.
    EXPECT_EQ(found(search, QString(), 2), (QStringList{"Move", "Circle"}));
    for (const ActionSearch::Hit& hit : search.search(QString()))
        EXPECT_EQ(hit.score, 0);
}

TEST(ActionSearchRanking, RecentUseBreaksTiesWithinATierOnly)
{
    PinnedLocale locale;
    ActionPool pool;
    fill(pool, {{"Layer"}, {"Line"}, {"List"}, {"l"}});
    ActionSearch search(&pool);
    // "List" is the last of the three longer texts by alphabet, so its place before "Layer" comes
    // from recent use alone.
    search.setRecent({QStringLiteral("ID_LIST")});
    // "l" equals the query: a better tier than any recent use.
    EXPECT_EQ(found(search, QStringLiteral("l")), (QStringList{"l", "List", "Layer", "Line"}));
}

TEST(ActionSearchRanking, SameQueryGivesTheSameList)
{
    // Many actions share each text; only their names tell them apart.
    ActionPool pool;
    // Ten actions for each of the texts "Edit Item 0" to "Edit Item 19"; "ei" matches the initials
    // of them all.
    for (int i = 0; i < 200; ++i)
        pool.insertAction(QStringLiteral("ID_%1").arg(i))->setMenuText(QStringLiteral("Edit Item %1").arg(i % 20));
    ActionSearch search(&pool);
    // -1 lifts the limit, so that the whole order is compared and not just its top.
    const QList<ActionSearch::Hit> first = search.search(QStringLiteral("ei"), -1);
    ASSERT_EQ(first.size(), 200);
    // A second search over the same pool. The hits are compared by pointer, since equal texts
    // would hide two actions that changed places.
    ActionSearch other(&pool);
    const QList<ActionSearch::Hit> again = other.search(QStringLiteral("ei"), -1);
    ASSERT_EQ(again.size(), first.size());
    for (int i = 0; i < first.size(); ++i)
        EXPECT_EQ(first.at(i).action, again.at(i).action) << i;
}

// ----------------------------------------------------------- highlighting

struct RangeCase
{
    const char* name;
    const char* menu;
    const char* query;
    // Start and length in QChars of the display text, not of menu. The ranges go by position in
    // the text, whatever the order of the query's words.
    QList<Range> expected;
};

void PrintTo(const RangeCase& c, std::ostream* os)
{
    *os << c.name;
}

class RangesTest : public ::testing::TestWithParam<RangeCase>
{
};

// The action's hint and script let a query match outside the display text; such a hit must still
// be found, but those words mark nothing.
TEST_P(RangesTest, MarksTheMatchedLettersOfTheDisplayText)
{
    const RangeCase& c = GetParam();
    ActionPool pool;
    fill(pool, {ActionSpec{c.menu}.withHint("hint words").withScript("script_words")});
    ActionSearch search(&pool);
    const QList<ActionSearch::Hit> hits = search.search(QString::fromUtf8(c.query));
    // at(0) below needs a hit, so a miss ends the test here.
    ASSERT_EQ(hits.size(), 1);
    EXPECT_EQ(hits.at(0).ranges, c.expected);
}

// Ranges count the letters as displayed, not as compared. "aeth" has four letters but marks three,
// as "Æ" stands for two; "e" marks two, the base letter and its combining mark; a character
// outside the basic plane is a surrogate pair and takes two as well. "ext" in "Zoom &Extents"
// starts at 5, not 6, because the ampersand is not displayed. "ze" gives two ranges, as its
// letters stand apart, while "zoom extents" gives one of 12 that takes in the space.
const RangeCase rangeCases[] = {
    {"Prefix", "Zoom Extents", "zoom", {{0, 4}}},
    {"WholeText", "Zoom Extents", "zoom extents", {{0, 12}}},
    {"Initials", "Zoom Extents", "ze", {{0, 1}, {5, 1}}},
    {"WordPrefixes", "Zoom Extents", "zo ex", {{0, 2}, {5, 2}}},
    {"WordsOutOfOrder", "Zoom Extents", "ext zoom", {{0, 4}, {5, 3}}},
    {"Fuzzy", "Move Copy", "mvc", {{0, 1}, {2, 1}, {5, 1}}},
    {"WithoutMnemonic", "Zoom &Extents", "ext", {{5, 3}}},
    {"Accented", "Écran", "ecran", {{0, 5}}},
    {"DecomposedAccentTakesItsMark", "E\xcc\x81" "cran", "e", {{0, 2}}},
    {"Ligature", "Æther", "aeth", {{0, 3}}},
    {"OutsideTheDisplayText", "Line", "hint", {}},
    {"PartlyOutside", "Line", "li script", {{0, 2}}},
    {"OutsideTheBasicPlane", "Open \xf0\x9d\x90\x80pp", "\xf0\x9d\x90\x80", {{5, 2}}},
};

INSTANTIATE_TEST_SUITE_P(ActionSearch, RangesTest, ::testing::ValuesIn(rangeCases),
                         [](const ::testing::TestParamInfo<RangeCase>& info) { return std::string(info.param.name); });

// The menu text wins unless it is empty. A single ampersand is dropped, even at the end, a double
// one becomes one, and the text is cut at the tab, where the shortcut column begins. "Rock &"
// keeps its space: the result is not trimmed.
TEST(ActionSearchDisplayText, AsAMenuShowsIt)
{
    struct Case
    {
        const char* name;
        const char* menu;
        const char* ribbon;
        const char* expected;
    };
    const Case cases[] = {
        {"Mnemonic", "&File", "", "File"},
        {"MnemonicInside", "Save &As...", "", "Save As..."},
        {"Ampersand", "Fish && Chips", "", "Fish & Chips"},
        {"TrailingAmpersand", "Rock &", "", "Rock "},
        {"ShortcutColumn", "Tab\tCtrl+T", "", "Tab"},
        {"RibbonWhenNoMenuText", "", "Ribbon &Text", "Ribbon Text"},
        {"MenuBeforeRibbon", "Menu", "Ribbon", "Menu"},
        {"Nothing", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new action for each case, in no pool: displayText() needs only the action itself.
        Action action;
        action.setMenuText(QString::fromUtf8(c.menu));
        action.setRibbonText(QString::fromUtf8(c.ribbon));
        EXPECT_EQ(ActionSearch::displayText(&action), QString::fromUtf8(c.expected));
    }
    // QString compares null and empty strings as equal, so either would pass for a null action.
    EXPECT_EQ(ActionSearch::displayText(nullptr), QString());
}

// ------------------------------------------------------------- recent use

class RecentTest : public ::testing::Test
{
protected:
    // The tests refer to these by position: 0 is "Line", 1 "Circle", 2 "Arc" and 3 "Move", with
    // names from ID_LINE to ID_MOVE.
    RecentTest()
    {
        actions = fill(pool, {{"Line"}, {"Circle"}, {"Arc"}, {"Move"}});
    }

    // Belongs to the fixture, so it outlives the searches, which are local to the test bodies.
    ActionPool pool;
    QList<Action*> actions;
    // Handed to clone() for the menu and ribbon copies. As the last member it is destroyed first,
    // before the pool and its actions.
    QObject owner;
};

// The uses are Line, Circle, Arc, Line. The second use of Line moves it to the front instead of
// adding an entry, which leaves three names after four changes. A clone counts under the name of
// the action it was made from.
TEST_F(RecentTest, EveryKindOfTriggerCountsMostRecentFirstWithoutRepeats)
{
    ActionSearch search(&pool);
    QSignalSpy changed(&search, &ActionSearch::recentChanged);
    QAction* menu = actions.at(0)->clone(&owner, 0);
    QAction* ribbon = actions.at(1)->clone(&owner, 1);
    menu->trigger();
    ribbon->trigger();
    actions.at(2)->trigger();
    menu->trigger();
    EXPECT_EQ(search.recent(), (QStringList{"ID_LINE", "ID_ARC", "ID_CIRCLE"}));
    EXPECT_EQ(changed.count(), 4);

    // A shortcut reaches the clone as an event.
    QAction* keyed = actions.at(3)->clone(&owner, 0);
    // QAction::event() turns a shortcut event into a trigger, so sending one directly takes no
    // window, focus or key press.
    QShortcutEvent event(QKeySequence(QStringLiteral("Ctrl+M")), 0);
    QCoreApplication::sendEvent(keyed, &event);
    EXPECT_EQ(search.recent().value(0), QStringLiteral("ID_MOVE"));

    // The same action again changes nothing.
    keyed->trigger();
    // Four changes from before and one for the shortcut; ID_MOVE was already in front when it was
    // triggered again.
    EXPECT_EQ(changed.count(), 5);
}

// After a first search, three actions arrive in three ways: made by name, inserted from outside,
// and loaded from a file. They are triggered with no search in between, so recording a use must
// not wait for the next search.
TEST_F(RecentTest, ActionsTheSearchHasNotSeenYetCount)
{
    ActionSearch search(&pool);
    search.search(QStringLiteral("l"));
    Action* made = pool.insertAction(QStringLiteral("ID_TEXT"));
    made->clone(&owner, 0)->trigger();
    Action foreign;
    foreign.setName(QStringLiteral("ID_FOREIGN"));
    pool.insertAction(&foreign);
    foreign.trigger();

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("late.vcui"));
    {
        // The scope ends this pool before its file is loaded, so ID_LOADED reaches the other pool
        // through the file alone.
        ActionPool other;
        other.insertAction(QStringLiteral("ID_LOADED"))->setMenuText(QStringLiteral("Loaded"));
        ASSERT_TRUE(other.save(file));
    }
    ASSERT_TRUE(pool.load(file));
    pool.action(QStringLiteral("ID_LOADED"))->clone(&owner, 1)->trigger();
    EXPECT_EQ(search.recent(), (QStringList{"ID_LOADED", "ID_FOREIGN", "ID_TEXT"}));
    // foreign lives on the stack and the fixture's pool outlives it, so it is taken out before it
    // is destroyed.
    pool.removeAction(&foreign);
}

// The recent names and the order of an empty query must agree even for actions indexed only after
// their use. "Zeta" was used last, so it precedes "Beta" against the alphabet; "Circle", "Line"
// and "Move" were not used and follow by collation.
TEST_F(RecentTest, ActionsUsedBeforeTheIndexKnewThemKeepTheirPlace)
{
    PinnedLocale locale;
    ActionSearch search(&pool);
    actions.at(2)->trigger();
    // Besides its check, this search brings the index up to date, so that the two actions made
    // next are new to it.
    EXPECT_EQ(found(search, QString()).value(0), QStringLiteral("Arc"));
    // Used after "Arc", but before the index had them.
    Action* a = pool.insertAction(QStringLiteral("ID_ZETA"));
    a->setMenuText(QStringLiteral("Zeta"));
    Action* b = pool.insertAction(QStringLiteral("ID_BETA"));
    b->setMenuText(QStringLiteral("Beta"));
    b->trigger();
    a->trigger();
    ASSERT_EQ(search.recent(), (QStringList{"ID_ZETA", "ID_BETA", "ID_ARC"}));
    EXPECT_EQ(found(search, QString()), (QStringList{"Zeta", "Beta", "Arc", "Circle", "Line", "Move"}));
}

// A removed action stays alive and can still be triggered, but the search must no longer record
// it.
TEST_F(RecentTest, RemovedActionsNoLongerCount)
{
    ActionSearch search(&pool);
    pool.removeAction(actions.at(0));
    actions.at(0)->trigger();
    EXPECT_TRUE(search.recent().isEmpty());
    // Once out of the pool, the action is the test's to delete.
    delete actions.at(0);
}

// Shrinking drops the oldest uses: Move, Arc, Circle, Line becomes Move, Arc. Growing again brings
// nothing back and signals nothing. With room for three, using Line and then Circle gives Circle,
// Line, Move, and Arc falls off the end.
TEST_F(RecentTest, CapacityKeepsTheMostRecent)
{
    ActionSearch search(&pool);
    EXPECT_EQ(search.recentCapacity(), 30);
    for (Action* action : actions)
        action->trigger();
    // Created after the triggers, so that their signals are not in its count.
    QSignalSpy changed(&search, &ActionSearch::recentChanged);
    search.setRecentCapacity(2);
    EXPECT_EQ(search.recent(), (QStringList{"ID_MOVE", "ID_ARC"}));
    EXPECT_EQ(changed.count(), 1);
    search.setRecentCapacity(3);
    EXPECT_EQ(changed.count(), 1);
    actions.at(0)->trigger();
    actions.at(1)->trigger();
    EXPECT_EQ(search.recent(), (QStringList{"ID_CIRCLE", "ID_LINE", "ID_MOVE"}));

    // Zero turns recording off: the list is emptied and later triggers leave nothing in it. A
    // negative capacity is taken as zero.
    search.setRecentCapacity(0);
    EXPECT_TRUE(search.recent().isEmpty());
    actions.at(2)->trigger();
    EXPECT_TRUE(search.recent().isEmpty());
    search.setRecentCapacity(-5);
    EXPECT_EQ(search.recentCapacity(), 0);
}

// A repeated name keeps its first, most recent place: ARC, GONE, LINE, ARC and an empty name
// become ARC, LINE. Setting the list it already has is no change, so the second call gives no
// signal.
TEST_F(RecentTest, SetRecentDropsUnknownNamesAndRepeats)
{
    ActionSearch search(&pool);
    QSignalSpy changed(&search, &ActionSearch::recentChanged);
    search.setRecent({QStringLiteral("ID_ARC"), QStringLiteral("ID_GONE"), QStringLiteral("ID_LINE"),
                      QStringLiteral("ID_ARC"), QString()});
    EXPECT_EQ(search.recent(), (QStringList{"ID_ARC", "ID_LINE"}));
    EXPECT_EQ(changed.count(), 1);
    search.setRecent({QStringLiteral("ID_ARC"), QStringLiteral("ID_LINE")});
    EXPECT_EQ(changed.count(), 1);

    // A restored list goes on as if the triggers had happened here.
    actions.at(3)->trigger();
    actions.at(1)->trigger();
    EXPECT_EQ(search.recent(), (QStringList{"ID_CIRCLE", "ID_MOVE", "ID_ARC", "ID_LINE"}));

    // The capacity holds for a restored list too: the first name, being the most recent, is the
    // one kept.
    search.setRecentCapacity(1);
    search.setRecent({QStringLiteral("ID_LINE"), QStringLiteral("ID_ARC")});
    EXPECT_EQ(search.recent(), (QStringList{"ID_LINE"}));
}

// recordCommand() looks for an action whose script is exactly the command, records a use of it and
// returns whether it did. Case matters, arguments in the script rule it out, and the empty command
// does not match actions without a script, such as "Arc".
TEST_F(RecentTest, ACommandCountsForTheActionWhoseScriptIsItsName)
{
    // Two actions issue "move": the first by name counts.
    actions.at(0)->setScript(QStringLiteral("line"));
    actions.at(1)->setScript(QStringLiteral("circle 2p"));
    actions.at(3)->setScript(QStringLiteral("move"));
    // ID_RELOCATE sorts after ID_MOVE, so a "move" command counts for ID_MOVE.
    fill(pool, {ActionSpec{"Move Again"}.withScript("move").withName("ID_RELOCATE")});
    ActionSearch search(&pool);
    QSignalSpy changed(&search, &ActionSearch::recentChanged);
    // The rows run in order on one search, so each expected list continues from the row before.
    const struct
    {
        const char* command;
        bool counted;
        QStringList recent;
    } cases[] = {
        {"line", true, {"ID_LINE"}},
        {"move", true, {"ID_MOVE", "ID_LINE"}},
        {"line", true, {"ID_LINE", "ID_MOVE"}},
        // Only the whole script is the command's name.
        {"circle", false, {"ID_LINE", "ID_MOVE"}},
        {"LINE", false, {"ID_LINE", "ID_MOVE"}},
        {"", false, {"ID_LINE", "ID_MOVE"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        EXPECT_EQ(search.recordCommand(QString::fromLatin1(c.command)), c.counted);
        EXPECT_EQ(search.recent(), c.recent);
    }
    // Three commands were counted, each changing the order; the refused ones give no signal.
    EXPECT_EQ(changed.count(), 3);

    // Issued by an action, the command is that action's use alone.
    QObject::connect(&pool, &ActionPool::commandIssued, &search,
                     [&search](const QString& line) { EXPECT_FALSE(search.recordCommand(line)); });
    // "Arc" now shares its script with two other actions. The false expected in the handler keeps
    // the issued command from counting as a use of its own, so only ID_ARC is added, with Line and
    // Move in their old places behind it. Having search as its context, the connection ends before
    // the captured reference does.
    actions.at(2)->setScript(QStringLiteral("move"));
    actions.at(2)->trigger();
    EXPECT_EQ(search.recent(), (QStringList{"ID_ARC", "ID_LINE", "ID_MOVE"}));
    EXPECT_FALSE(ActionSearch(nullptr).recordCommand(QStringLiteral("line")));
}

// Without a pool no name is known, so setRecent() drops what it is given, and even the empty query
// has nothing to list.
TEST(ActionSearchRecent, WithoutAPoolNothingIsKept)
{
    ActionSearch search(nullptr);
    search.setRecent({QStringLiteral("ID_LINE")});
    EXPECT_TRUE(search.recent().isEmpty());
    EXPECT_TRUE(search.search(QString()).isEmpty());
    EXPECT_EQ(search.pool(), nullptr);
}

// -------------------------------------------------------------- freshness

TEST(ActionSearchFreshness, FollowsChangedTexts)
{
    ActionPool pool;
    const QList<Action*> actions = fill(pool, {{"Line"}, {"Circle"}});
    ActionSearch search(&pool);
    // Searches with the first texts, so that the changes below have to be noticed by an index
    // already in use.
    EXPECT_EQ(found(search, QStringLiteral("li")), (QStringList{"Line"}));

    actions.at(0)->setMenuText(QStringLiteral("Polyline"));
    EXPECT_EQ(found(search, QStringLiteral("pol")), (QStringList{"Polyline"}));
    // Texts that change without a signal are seen too.
    actions.at(1)->setHint(QStringLiteral("Draws a round thing"));
    EXPECT_EQ(found(search, QStringLiteral("round")), (QStringList{"Circle"}));
    actions.at(1)->setScript(QStringLiteral("ellipse"));
    EXPECT_EQ(found(search, QStringLiteral("ellipse")), (QStringList{"Circle"}));
    // Only the action is renamed; it is not inserted again, so the new name must be read from the
    // action itself.
    actions.at(1)->setName(QStringLiteral("ID_ROUND"));
    EXPECT_EQ(found(search, QStringLiteral("id_round")), (QStringList{"Circle"}));
    // The type is followed as well: "widget" takes the action out of the results, and clearing the
    // type brings it back for the next search.
    actions.at(1)->setType(QStringLiteral("widget"));
    EXPECT_TRUE(found(search, QStringLiteral("circle")).isEmpty());
    actions.at(1)->setType(QString());
    // The action is found by its ribbon text but still shown as "Circle"; "Round" becomes the
    // display text only when the menu text is emptied.
    actions.at(1)->setRibbonText(QStringLiteral("Round"));
    EXPECT_EQ(found(search, QStringLiteral("roun")), (QStringList{"Circle"}));
    actions.at(1)->setMenuText(QString());
    EXPECT_EQ(found(search, QStringLiteral("roun")), (QStringList{"Round"}));
}

TEST(ActionSearchFreshness, FollowsStateAndMembership)
{
    PinnedLocale locale;
    ActionPool pool;
    const QList<Action*> actions = fill(pool, {{"Line"}, {"Linetype"}});
    ActionSearch search(&pool);
    QSignalSpy outdated(&search, &ActionSearch::outdated);
    EXPECT_EQ(found(search, QStringLiteral("line")), (QStringList{"Line", "Linetype"}));
    actions.at(0)->setEnabled(false);
    EXPECT_EQ(found(search, QStringLiteral("line")), (QStringList{"Linetype", "Line"}));
    actions.at(0)->setVisible(false);
    EXPECT_EQ(found(search, QStringLiteral("line")), (QStringList{"Linetype"}));
    // Visible and enabled again, so that "Line", which equals the query, leads the next list.
    actions.at(0)->setVisible(true);
    actions.at(0)->setEnabled(true);

    pool.insertAction(QStringLiteral("ID_LINEAR"))->setMenuText(QStringLiteral("Linear"));
    pool.insertAction(QStringLiteral("ID_LINEN"))->setMenuText(QStringLiteral("Linen"));
    // The spy was there before the first search, yet the state changes and both insertions gave
    // one signal in all, not one for each change.
    EXPECT_EQ(outdated.count(), 1);
    EXPECT_EQ(found(search, QStringLiteral("line")), (QStringList{"Line", "Linear", "Linen", "Linetype"}));

    // The removed action is handed back to the caller, which lets the test insert it again.
    Action* removed = pool.removeAction(QStringLiteral("ID_LINEAR"));
    EXPECT_EQ(found(search, QStringLiteral("line")), (QStringList{"Line", "Linen", "Linetype"}));
    pool.insertAction(removed);
    // Replaced under its name by another action.
    Action replacement;
    replacement.setName(QStringLiteral("ID_LINEAR"));
    replacement.setMenuText(QStringLiteral("Linear Replaced"));
    // Same name, other action: the one listed before as ID_LINEAR must not be found any more,
    // although its text matches the query too.
    pool.insertAction(&replacement);
    EXPECT_EQ(found(search, QStringLiteral("linear")), (QStringList{"Linear Replaced"}));
    pool.removeAction(&replacement);
}

TEST(ActionSearchFreshness, FollowsLateLoads)
{
    PinnedLocale locale;
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("more.vcui"));
    {
        ActionPool other;
        fill(other, {{"Hatch"}, {"Hatch Edit"}});
        ASSERT_TRUE(other.save(file));
    }
    ActionPool pool;
    fill(pool, {{"Halt"}});
    ActionSearch search(&pool);
    EXPECT_EQ(found(search, QStringLiteral("ha")), (QStringList{"Halt"}));
    // Loading adds to the pool and "Halt" stays, so the next query finds old and new actions
    // together.
    ASSERT_TRUE(pool.load(file));
    EXPECT_EQ(found(search, QStringLiteral("ha")), (QStringList{"Halt", "Hatch", "Hatch Edit"}));
    // "he" matches the initials of "Hatch Edit"; neither "Hatch" nor "Halt" has an "e".
    EXPECT_EQ(found(search, QStringLiteral("he")), (QStringList{"Hatch Edit"}));
}

// A hit guards its action pointer, which turns null when the action is destroyed, even in a list
// the caller has kept.
TEST(ActionSearchFreshness, DestroyedActionsLeaveNoDanglingHit)
{
    ActionPool pool;
    const QList<Action*> actions = fill(pool, {{"Line"}, {"Linetype"}});
    Action foreign;
    foreign.setName(QStringLiteral("ID_LINEAR"));
    foreign.setMenuText(QStringLiteral("Linear"));
    pool.insertAction(&foreign);
    ActionSearch search(&pool);
    const QList<ActionSearch::Hit> kept = search.search(QStringLiteral("line"));
    ASSERT_EQ(kept.size(), 3);

    // Deleted while the pool still lists it, without removeAction(), so the search has to notice
    // the destruction itself.
    delete actions.at(0);
    EXPECT_EQ(found(search, QStringLiteral("line")).size(), 2);
    for (const ActionSearch::Hit& hit : kept) {
        if (ActionSearch::displayText(hit.action) == QLatin1String("Line"))
            ADD_FAILURE() << "a destroyed action is still in a kept hit";
    }
    // Of the three kept hits, only the one for "Line" has lost its action.
    EXPECT_EQ(std::count_if(kept.begin(), kept.end(), [](const ActionSearch::Hit& hit) { return hit.action.isNull(); }),
              1);

    // Its memory may well hold the next action: that one is new to the index.
    Action* next = pool.insertAction(QStringLiteral("ID_NEXT"));
    next->setMenuText(QStringLiteral("Liner"));
    EXPECT_EQ(found(search, QStringLiteral("liner")).value(0), QStringLiteral("Liner"));
}

TEST(ActionSearchFreshness, APoolDestroyedFirstLeavesAnEmptySearch)
{
    // On the heap, so that it can be destroyed while the search still exists.
    auto* pool = new ActionPool;
    fill(*pool, {{"Line"}});
    ActionSearch search(pool);
    EXPECT_EQ(found(search, QStringLiteral("l")).size(), 1);
    delete pool;
    EXPECT_EQ(search.pool(), nullptr);
    EXPECT_TRUE(search.search(QStringLiteral("l")).isEmpty());
    EXPECT_TRUE(search.search(QString()).isEmpty());
}

// insertAction() lists the action under its new name without dropping the old entry, so the pool
// counts two entries for one action. The search must go by actions, not by entries.
TEST(ActionSearchFreshness, RenamedAndInsertedAgainIsFoundOnce)
{
    ActionPool pool;
    const QList<Action*> actions = fill(pool, {{"Line"}});
    ActionSearch search(&pool);
    actions.at(0)->setName(QStringLiteral("ID_LINE_2"));
    pool.insertAction(actions.at(0));
    EXPECT_EQ(pool.actions().size(), 2);
    EXPECT_EQ(found(search, QStringLiteral("line")), (QStringList{"Line"}));
}

// The action is listed as ID_LINE and as ID_LINE_2. Losing one entry must not make the search stop
// watching it while the other remains, or its destruction would go unnoticed.
TEST(ActionSearchFreshness, ListedTwiceRemovedOnceThenDestroyedLeavesNoHit)
{
    ActionPool pool;
    const QList<Action*> actions = fill(pool, {{"Line"}, {"Linetype"}});
    ActionSearch search(&pool);
    EXPECT_EQ(found(search, QStringLiteral("line")).size(), 2);
    actions.at(0)->setName(QStringLiteral("ID_LINE_2"));
    pool.insertAction(actions.at(0));
    pool.removeAction(QStringLiteral("ID_LINE"));
    delete actions.at(0);
    EXPECT_EQ(found(search, QStringLiteral("line")), (QStringList{"Linetype"}));
}

// After the loop the pool lists the action as ID_LINE, ID_LINE_2 and ID_LINE_3, which with "Arc"
// makes four entries. Its present name fits one of them at most, and none after the last rename,
// so the search cannot tell repeated entries by name.
TEST(ActionSearchFreshness, ListedUnderNamesItNoLongerHasIsFoundOnce)
{
    PinnedLocale locale;
    ActionPool pool;
    Action line;
    line.setName(QStringLiteral("ID_LINE"));
    line.setMenuText(QStringLiteral("Line"));
    pool.insertAction(&line);
    fill(pool, {{"Arc"}});
    ActionSearch search(&pool);
    for (const char* name : {"ID_LINE_2", "ID_LINE_3"}) {
        SCOPED_TRACE(name);
        line.setName(QString::fromUtf8(name));
        pool.insertAction(&line);
        EXPECT_EQ(found(search, QString()), (QStringList{"Arc", "Line"}));
    }
    // Renamed once more and not inserted again: under none of its names.
    line.setName(QStringLiteral("ID_POLYLINE"));
    EXPECT_EQ(found(search, QString()), (QStringList{"Arc", "Line"}));
    EXPECT_EQ(pool.actions().size(), 4);
}

// Even rounds change "Alpha" and odd ones "Beta", so their last hints carry 2998 and 2999. The
// searches must go by these and not by the 1499 older hints of either action.
TEST(ActionSearchFreshness, ManyChangesKeepTheIndexRight)
{
    // Texts changed again and again: old index space is reused.
    ActionPool pool;
    const QList<Action*> actions = fill(pool, {{"Alpha"}, {"Beta"}});
    ActionSearch search(&pool);
    for (int round = 0; round < 3000; ++round) {
        actions.at(round % 2)->setHint(QStringLiteral("hint number %1 with some words to fill it").arg(round));
        // Updates the index without a search, so that the rounds are indexed one by one and not
        // just the last two.
        search.refresh();
    }
    EXPECT_EQ(found(search, QStringLiteral("2999")), (QStringList{"Beta"}));
    EXPECT_EQ(found(search, QStringLiteral("2998")), (QStringList{"Alpha"}));
    EXPECT_EQ(found(search, QStringLiteral("bet")), (QStringList{"Beta"}));
}

// ------------------------------------------------------------- bad input

// Bad input gives a sensible result.
const RankCase badCases[] = {
    {"EmptyPool", {}, QStringLiteral("line"), {}},
    {"EmptyPoolEmptyQuery", {}, QString(), {}},
    {"OnlySpaces", {{"Line"}, {"Arc"}}, QStringLiteral("   "), {"Arc", "Line"}},
    {"LongerThanAnyText", {{"Line"}, {"Arc"}}, QString(5000, QLatin1Char('l')), {}},
    {"UnpairedSurrogateQuery", {{"Line"}}, QString(QChar(0xD800)) + QStringLiteral("li"), {}},
    {"UnpairedSurrogateWord", {{"Line"}}, QStringLiteral("li ") + QChar(0xDC00), {}},
    {"RightToLeft", {{"\xd7\xa9\xd7\x9e\xd7\x95\xd7\xa8"}, {"Line"}}, QString::fromUtf8("\xd7\xa9\xd7\x9e"),
     {QString::fromUtf8("\xd7\xa9\xd7\x9e\xd7\x95\xd7\xa8")}},
    {"OnlyMarks", {{"Line"}}, QString::fromUtf8("\xcc\x81\xcc\x82"), {}},
    {"NoTextsAtAll", {ActionSpec{""}.withName("ID_BARE")}, QStringLiteral("bare"), {""}},
};

// Runs the cases above through RankingTest too, under a second prefix that keeps the test names
// apart. Spaces alone list everything, as an empty query does, but combining marks alone find
// nothing. One unpaired surrogate fails the whole query, as every word must match. ID_BARE has no
// texts, so it is found by its name and shown as an empty string.
INSTANTIATE_TEST_SUITE_P(BadInput, RankingTest, ::testing::ValuesIn(badCases),
                         [](const ::testing::TestParamInfo<RankCase>& info) { return std::string(info.param.name); });

// The unpaired surrogates stand at 2 and 5 of the menu text. "lne" can skip the first of them, and
// a query made of that one alone marks it with a range of length 1.
TEST(ActionSearchBadInput, UnpairedSurrogatesInTexts)
{
    ActionPool pool;
    Action* action = pool.insertAction(QStringLiteral("ID_ODD"));
    action->setMenuText(QStringLiteral("Li") + QChar(0xD800) + QStringLiteral("ne") + QChar(0xDC00));
    ActionSearch search(&pool);
    ASSERT_EQ(search.search(QStringLiteral("li")).size(), 1);
    EXPECT_EQ(search.search(QStringLiteral("lne")).size(), 1);
    // value(0) gives a default hit when nothing is found, so a miss shows up as a failed
    // comparison.
    EXPECT_EQ(search.search(QString(QChar(0xD800))).value(0).ranges, (QList<Range>{{2, 1}}));
}

// A limit of 0 gives nothing and -1 gives every hit. "line" finds three of the four actions: in
// the huge menu text it stands after 100000 other letters and is not matched there, while
// "xxxxxxxx" finds that text by its start. The empty query still lists all four.
TEST(ActionSearchBadInput, LimitsAndHugeTexts)
{
    ActionPool pool;
    fill(pool, {{"Line"}, {"Linetype"}, {"Polyline"}});
    Action* huge = pool.insertAction(QStringLiteral("ID_HUGE"));
    huge->setMenuText(QString(100000, QLatin1Char('x')) + QStringLiteral(" line"));
    huge->setHint(QString(100000, QLatin1Char('l')));
    ActionSearch search(&pool);
    EXPECT_TRUE(search.search(QStringLiteral("line"), 0).isEmpty());
    EXPECT_EQ(search.search(QStringLiteral("line"), 2).size(), 2);
    EXPECT_EQ(search.search(QStringLiteral("line"), -1).size(), 3);
    EXPECT_EQ(search.search(QString(), -1).size(), 4);
    EXPECT_EQ(search.search(QStringLiteral("xxxxxxxx"), -1).size(), 1);
}

} // namespace
