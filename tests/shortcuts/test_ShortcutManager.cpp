/*
 * Checks how shortcuts are layered, edited, compared and put on actions. An action's keys come
 * from the user's scheme, else from the defaults, else from what code set on the action, and an
 * empty entry in a scheme counts as a choice of "no keys". Schemes are handed over with
 * setDefaults() and setUser() and reach the actions through apply(), whereas setShortcut(),
 * reset() and resetAll() change the actions directly. Conflicts are then worked out from the
 * effective keys. The last tests cover a manager whose pool is null or gone, and the seeding of
 * the hash for key sequences.
 */
#include <Cs/Action.h>
#include <Cs/ActionPool.h>
#include <Cs/ShortcutManager.h>
#include <Cs/ShortcutScheme.h>

#include "QtPrinters.h"
#include "shortcuts/KeySequences.h"

#include <QPointer>
#include <QScopedPointer>
#include <QSignalSpy>

#include <gtest/gtest.h>

using KALDOR::VELT::Cs::Action;
using KALDOR::VELT::Cs::ActionPool;
using KALDOR::VELT::Cs::ShortcutManager;
using KALDOR::VELT::Cs::ShortcutScheme;

namespace {

// Reads portable text, so the result does not depend on the platform's names for keys. "" gives
// the empty sequence.
QKeySequence keys(const char* text)
{
    return QKeySequence::fromString(QString::fromUtf8(text), QKeySequence::PortableText);
}

QString portable(const QKeySequence& sequence)
{
    return sequence.toString(QKeySequence::PortableText);
}

// One layer's entry: absent, an explicit "none" (""), or a sequence.
struct Layer
{
    // When false, keys is not read and the scheme gets no entry at all, which lets the layer below
    // show through.
    bool present;
    const char* keys;
};
const Layer absent{false, ""};
Layer entry(const char* text)
{
    return Layer{true, text};
}

// One row of the table. code is set on the action before the manager sees it; effective is the
// outcome of the three layers, byDefault the outcome without the user's, and modified says whether
// the two differ.
struct LayeringCase
{
    const char* name;
    const char* code;
    Layer defaults;
    Layer user;
    const char* effective;
    const char* byDefault;
    bool modified;
};

// Take "UserNone": the user's empty entry hides Ctrl+B, so effective is "", byDefault stays Ctrl+B
// and modified is true. In "UserEqualToDefault" an entry does exist, but it names the same keys in
// another case, so it does not count as a change.
const LayeringCase layeringCases[] = {
    {"CodeOnly", "Ctrl+A", absent, absent, "Ctrl+A", "Ctrl+A", false},
    {"NothingAnywhere", "", absent, absent, "", "", false},
    {"DefaultOverCode", "Ctrl+A", entry("Ctrl+B"), absent, "Ctrl+B", "Ctrl+B", false},
    {"DefaultNoneHidesCode", "Ctrl+A", entry(""), absent, "", "", false},
    {"UserOverDefault", "Ctrl+A", entry("Ctrl+B"), entry("Ctrl+C"), "Ctrl+C", "Ctrl+B", true},
    {"UserOverCode", "Ctrl+A", absent, entry("Ctrl+C"), "Ctrl+C", "Ctrl+A", true},
    {"UserNone", "", entry("Ctrl+B"), entry(""), "", "Ctrl+B", true},
    // Left in the user's file from a session whose defaults differed.
    {"UserEqualToDefault", "", entry("Ctrl+B"), entry("ctrl+b"), "Ctrl+B", "Ctrl+B", false},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// LayeringCase. Without it a failure would print the struct's raw bytes.
void PrintTo(const LayeringCase& c, std::ostream* os)
{
    *os << c.name;
}

class Layering : public ::testing::TestWithParam<LayeringCase>
{
};

TEST_P(Layering, GivesEffectiveDefaultAndModified)
{
    const LayeringCase& c = GetParam();
    ActionPool pool;
    Action* action = pool.insertAction("ID_A");
    action->setShortcut(keys(c.code));
    ShortcutScheme defaults;
    ShortcutScheme user;
    if (c.defaults.present)
        defaults.setShortcut("ID_A", keys(c.defaults.keys));
    if (c.user.present)
        user.setShortcut("ID_A", keys(c.user.keys));

    ShortcutManager manager(&pool);
    manager.setDefaults(defaults);
    manager.setUser(user);
    // Overwrites the action's own shortcut with the effective one. The manager must have
    // remembered the code layer by then, or a second apply() would take its own result for it.
    manager.apply();
    EXPECT_EQ(portable(manager.shortcut("ID_A")), c.effective);
    EXPECT_EQ(portable(manager.defaultShortcut("ID_A")), c.byDefault);
    EXPECT_EQ(manager.isModified("ID_A"), c.modified);
    EXPECT_EQ(portable(action->shortcut()), c.effective);
    // Applying again changes nothing: the code layer was kept aside.
    manager.apply();
    EXPECT_EQ(portable(manager.defaultShortcut("ID_A")), c.byDefault);
    EXPECT_EQ(portable(action->shortcut()), c.effective);
}

// The case name becomes part of the test's name, so it must be unique in the table and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, Layering, ::testing::ValuesIn(layeringCases),
                         [](const ::testing::TestParamInfo<LayeringCase>& info) { return std::string(info.param.name); });

class Manager : public ::testing::Test
{
protected:
    // Starts each test from the same state: ID_LINE has Ctrl+L, ID_CIRCLE the two chords Ctrl+K,
    // Ctrl+C, and ID_ARC and ID_OFFSET have no keys. There are no user entries yet.
    void SetUp() override
    {
        for (const char* name : {"ID_ARC", "ID_CIRCLE", "ID_LINE", "ID_OFFSET"})
            pool.insertAction(name);
        defaults.setShortcut("ID_LINE", keys("Ctrl+L"));
        defaults.setShortcut("ID_CIRCLE", keys("Ctrl+K, Ctrl+C"));
        manager.setDefaults(defaults);
        manager.apply();
    }

    // Writes a conflict as "first = second" for equal keys and "first < second" where the first
    // action's keys are the beginning of the second's, as Ctrl+K is of Ctrl+K, Ctrl+C.
    QStringList conflictText() const
    {
        QStringList text;
        for (const ShortcutManager::Conflict& c : manager.conflicts()) {
            text << QStringLiteral("%1 %2 %3").arg(c.first->name(), c.kind == ShortcutManager::SameKeys ? "=" : "<",
                                                   c.second->name());
        }
        return text;
    }

    static QStringList names(const QList<Action*>& actions)
    {
        QStringList result;
        for (const Action* action : actions)
            result << action->name();
        return result;
    }

    ActionPool pool;
    ShortcutScheme defaults;
    ShortcutManager manager{&pool};
};

TEST_F(Manager, OverrideEqualToDefaultIsRemoved)
{
    EXPECT_TRUE(manager.setShortcut("ID_LINE", keys("Ctrl+Shift+L")));
    EXPECT_TRUE(manager.isModified("ID_LINE"));
    EXPECT_EQ(manager.user().actions(), QStringList{"ID_LINE"});
    // No apply() is needed after setShortcut(): the action has the new keys as soon as the call
    // returns.
    EXPECT_EQ(pool.action("ID_LINE")->shortcut(), keys("Ctrl+Shift+L"));

    // Typed in another case, it is still the default.
    EXPECT_TRUE(manager.setShortcut("ID_LINE", keys("ctrl+l")));
    EXPECT_FALSE(manager.isModified("ID_LINE"));
    EXPECT_TRUE(manager.user().actions().isEmpty());
    EXPECT_EQ(pool.action("ID_LINE")->shortcut(), keys("Ctrl+L"));

    // The same key twice leaves one entry.
    EXPECT_TRUE(manager.setShortcut("ID_ARC", keys("Ctrl+A")));
    EXPECT_TRUE(manager.setShortcut("ID_ARC", keys("Ctrl+A")));
    EXPECT_EQ(manager.user().actions(), QStringList{"ID_ARC"});
}

TEST_F(Manager, RemovingAShortcutIsAnOverride)
{
    // An empty sequence is stored as a user entry that hides the default Ctrl+L. To get the
    // default back, the entry has to go, which is what reset() does.
    EXPECT_TRUE(manager.setShortcut("ID_LINE", QKeySequence()));
    EXPECT_TRUE(manager.isModified("ID_LINE"));
    EXPECT_TRUE(manager.user().contains("ID_LINE"));
    EXPECT_TRUE(pool.action("ID_LINE")->shortcut().isEmpty());
}

TEST_F(Manager, RefusesBadInputAndChangesNothing)
{
    const struct
    {
        const char* name;
        QString action;
        QKeySequence keys;
    } cases[] = {
        {"unknown action", "ID_NOPE", keys("F2")},
        {"empty name", QString(), keys("F2")},
        {"name with spaces", "ID LINE", keys("F2")},
        {"markup", "<ID_LINE/>", keys("F2")},
        // Without the prefix the pool takes a name for a command line.
        {"script-like name", "line", keys("F2")},
        {"unknown key", "ID_ARC", QKeySequence(Qt::CTRL | Qt::Key_unknown)},
        {"modifier alone", "ID_ARC", QKeySequence(Qt::CTRL | Qt::Key_Control)},
    };
    // Gives the pool an action that a lookup by the command "line" could find, so the script-like
    // name is refused for its form and not for want of a match.
    pool.action("ID_LINE")->setScript("line");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(manager.setShortcut(c.action, c.keys));
        EXPECT_TRUE(manager.user().actions().isEmpty());
        EXPECT_EQ(manager.shortcut("ID_LINE"), keys("Ctrl+L"));
        EXPECT_FALSE(manager.isModified(c.action));
        // Holds for unknown names and for ID_ARC alike, since ID_ARC has no keys in any layer.
        EXPECT_TRUE(manager.shortcut(c.action).isEmpty());
    }
}

TEST_F(Manager, ResetRestoresTheDefault)
{
    manager.setShortcut("ID_LINE", keys("F3"));
    manager.setShortcut("ID_ARC", keys("F4"));
    manager.reset("ID_LINE");
    // Resetting a name the pool does not know is ignored and leaves the entry of ID_ARC alone.
    manager.reset("ID_NOPE");
    EXPECT_FALSE(manager.isModified("ID_LINE"));
    EXPECT_EQ(pool.action("ID_LINE")->shortcut(), keys("Ctrl+L"));
    EXPECT_EQ(manager.user().actions(), QStringList{"ID_ARC"});
    manager.resetAll();
    EXPECT_TRUE(manager.user().actions().isEmpty());
    EXPECT_TRUE(pool.action("ID_ARC")->shortcut().isEmpty());
}

TEST_F(Manager, KeepsEntriesForActionsLoadedLater)
{
    ShortcutScheme user;
    user.setShortcut("ID_LATER", keys("F7"));
    manager.setUser(user);
    manager.apply();
    // The entry is kept, but a name without an action answers with no keys. Once the action is
    // inserted, the same call finds F7 even before apply(), which is what puts the keys on the
    // action itself.
    EXPECT_TRUE(manager.shortcut("ID_LATER").isEmpty());
    Action* later = pool.insertAction("ID_LATER");
    EXPECT_EQ(manager.shortcut("ID_LATER"), keys("F7"));
    manager.apply();
    EXPECT_EQ(later->shortcut(), keys("F7"));
    EXPECT_EQ(manager.user().actions(), QStringList{"ID_LATER"});
}

TEST_F(Manager, FindsConflicts)
{
    // The expected pairs follow from the defaults of the fixture. Ctrl+C is merely the second
    // chord of ID_CIRCLE, so it is no beginning of that sequence and conflicts with nothing.
    const struct
    {
        const char* name;
        const char* action;
        const char* keys;
        QStringList expected;
    } cases[] = {
        {"none", "ID_ARC", "Ctrl+A", {}},
        {"same keys", "ID_OFFSET", "Ctrl+L", {"ID_LINE = ID_OFFSET"}},
        {"prefix of another", "ID_ARC", "Ctrl+K", {"ID_ARC < ID_CIRCLE"}},
        {"another is a prefix", "ID_OFFSET", "Ctrl+L, Ctrl+O", {"ID_LINE < ID_OFFSET"}},
        {"chord order matters", "ID_ARC", "Ctrl+C", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the override of the case before, which would otherwise add pairs of its own.
        manager.resetAll();
        ASSERT_TRUE(manager.setShortcut(c.action, keys(c.keys)));
        EXPECT_EQ(conflictText(), c.expected);
        // The second argument names an action to leave out. The keys have just been given to that
        // very action, so it would otherwise be counted as a conflict with itself.
        EXPECT_EQ(names(manager.conflictsWith(keys(c.keys), c.action)).size(), c.expected.size());
    }
}

TEST_F(Manager, ListsEveryPairOnceInNameOrder)
{
    manager.setShortcut("ID_ARC", keys("Ctrl+L"));
    manager.setShortcut("ID_OFFSET", keys("Ctrl+L"));
    // Four actions now begin with Ctrl+L, which makes 4 * 3 / 2 = 6 pairs: three with equal keys
    // and three where Ctrl+L begins the keys of ID_CIRCLE. The shorter sequence comes first even
    // against the alphabet, as in "ID_OFFSET < ID_CIRCLE"; the list is then sorted by the first
    // name and the second.
    manager.setShortcut("ID_CIRCLE", keys("Ctrl+L, Ctrl+C"));
    EXPECT_EQ(conflictText(), (QStringList{"ID_ARC < ID_CIRCLE", "ID_ARC = ID_LINE", "ID_ARC = ID_OFFSET",
                                           "ID_LINE < ID_CIRCLE", "ID_LINE = ID_OFFSET", "ID_OFFSET < ID_CIRCLE"}));
    EXPECT_EQ(names(manager.conflictsWith(keys("Ctrl+L"), "ID_LINE")),
              (QStringList{"ID_ARC", "ID_CIRCLE", "ID_OFFSET"}));
    // An empty sequence is formally the beginning of any other, so it needs this rule of its own.
    EXPECT_TRUE(manager.conflictsWith(QKeySequence()).isEmpty());
}

TEST_F(Manager, AnActionListedTwiceCountsOnce)
{
    // Renamed and inserted again: listed under its old name and its new one.
    Action* line = pool.action("ID_LINE");
    line->setName("ID_POLYLINE");
    pool.insertAction(line);
    ASSERT_TRUE(manager.setShortcut("ID_POLYLINE", keys("F2")));
    // The action is met under both names here. The default Ctrl+L belonging to the old name must
    // not replace the F2 of the current one.
    manager.apply();
    EXPECT_EQ(line->shortcut(), keys("F2"));
    EXPECT_TRUE(conflictText().isEmpty());
    EXPECT_EQ(names(manager.conflictsWith(keys("F2"))), QStringList{"ID_POLYLINE"});
    manager.setShortcut("ID_ARC", keys("F2"));
    EXPECT_EQ(conflictText(), QStringList{"ID_ARC = ID_POLYLINE"});
}

TEST_F(Manager, HiddenActionsCountAndResetClears)
{
    pool.action("ID_OFFSET")->setVisible(false);
    manager.setShortcut("ID_OFFSET", keys("Ctrl+L"));
    EXPECT_EQ(conflictText(), QStringList{"ID_LINE = ID_OFFSET"});
    manager.reset("ID_OFFSET");
    EXPECT_TRUE(conflictText().isEmpty());
    // Actions without a shortcut never conflict, with each other or anything.
    manager.setShortcut("ID_LINE", QKeySequence());
    EXPECT_TRUE(manager.conflictsWith(keys("Ctrl+L")).isEmpty());
}

TEST_F(Manager, ClonesFollowAnAppliedShortcut)
{
    Action* line = pool.action("ID_LINE");
    line->setHint("Draw a line");
    QScopedPointer<QObject> menu(new QObject);
    // The clone belongs to the menu object and is deleted with it; the QPointer would turn null if
    // it went earlier.
    QPointer<QAction> clone = line->clone(menu.data(), 0);
    ASSERT_TRUE(clone);
    QSignalSpy changed(line, &Action::shortcutChanged);
    manager.setShortcut("ID_LINE", keys("Ctrl+Shift+L"));
    // One change of keys sends one signal, although the layers, the action and the clone are all
    // updated.
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(clone->shortcut(), keys("Ctrl+Shift+L"));
    // The tooltip is the hint followed directly by the keys in brackets, so it has to be rebuilt
    // whenever the keys change.
    EXPECT_EQ(clone->toolTip(), "Draw a line(Ctrl+Shift+L)");
    manager.resetAll();
    EXPECT_EQ(clone->shortcut(), keys("Ctrl+L"));
    EXPECT_EQ(clone->toolTip(), "Draw a line(Ctrl+L)");
}

TEST(ShortcutManagerPool, NullOrDestroyedPoolKnowsNoAction)
{
    ShortcutManager none(nullptr);
    none.apply();
    none.resetAll();
    EXPECT_FALSE(none.setShortcut("ID_A", keys("F1")));
    EXPECT_TRUE(none.conflicts().isEmpty());
    EXPECT_EQ(none.pool(), nullptr);

    auto* pool = new ActionPool;
    pool->insertAction("ID_A")->setShortcut(keys("F1"));
    ShortcutManager manager(pool);
    // Without schemes and without apply(), the keys set in code are the answer.
    EXPECT_EQ(manager.shortcut("ID_A"), keys("F1"));
    delete pool;
    EXPECT_EQ(manager.pool(), nullptr);
    EXPECT_TRUE(manager.shortcut("ID_A").isEmpty());
    // Must do nothing now: the manager outlives its pool and has no action left to write to.
    manager.apply();
    EXPECT_TRUE(manager.conflictsWith(keys("F1")).isEmpty());
}

TEST(ShortcutKeys, HashMixesInTheWholeSeedOfTheQtInUse)
{
    // Qt 5 seeds with a uint, Qt 6 with a size_t. Taken only through Qt's
    // fallback, or cut short, the seed would just flip bits of one value
    // for every key: keys colliding under one seed would under all.
    using Seed = decltype(qHash(0));
    KALDOR::VELT::Cs::KeySequences::Keys line;
    KALDOR::VELT::Cs::KeySequences::Keys arc;
    line.chords[0] = Qt::Key_L;
    arc.chords[0] = Qt::Key_A;
    // Sets the top bit alone, bit 63 for a 64-bit seed. A hash that narrowed the seed to 32 bits
    // would see 0 and fail the next check.
    const Seed highest = Seed(1) << (sizeof(Seed) * 8 - 1);
    static_assert(std::is_same_v<decltype(qHash(line, highest)), Seed>);
    EXPECT_NE(qHash(line, highest), qHash(line, Seed(0)));
    // If the seed were just XORed on to a finished hash, it would cancel out here: (a ^ s) ^ (b ^
    // s) is a ^ b for any s, and the two sides would be equal.
    EXPECT_NE(qHash(line, highest) ^ qHash(arc, highest), qHash(line, Seed(0)) ^ qHash(arc, Seed(0)));
}

} // namespace
