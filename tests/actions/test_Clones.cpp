/*
 * Checks that the QActions made by Action::clone() stay in step with their action, and that a
 * change or trigger on one of them flows back to the action, the other clones and a pool. A plain
 * clone has an ActionMapper child for texts, icon and shortcut, while an action of type widget
 * gives a QWidgetAction whose panel comes from a registered factory and is listed by a
 * WidgetMapper. Lifetime tests cover which of action, clone, owner and mapper goes first. The icon
 * directory list and the registered factories are process-wide, so the fixtures that change them
 * undo it in their destructors.
 */
#include <Cs/Action.h>
#include <Cs/ActionMapper.h>
#include <Cs/ActionPool.h>
#include <Cs/Builder.h>
#include <Cs/Factory.h>
#include <Cs/WidgetMapper.h>

#include "QtPrinters.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QMetaMethod>
#include <QPointer>
#include <QScopedPointer>
#include <QShortcutEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWidget>
#include <QWidgetAction>

#include <gtest/gtest.h>

using namespace KALDOR::VELT::Cs;

namespace {

// The colour of an icon made from a one-colour image; invalid for no icon.
QColor colourOf(const QIcon& icon)
{
    // An invalid colour differs from every real one, so a missing icon can be compared like any
    // other result.
    if (icon.isNull())
        return QColor();
    return icon.pixmap(4, 4).toImage().pixelColor(0, 0);
}

// Passing such a non-null icon to clone() marks the clone as having its own icon, which several
// tests depend on. QPixmap needs a running GUI application object.
QIcon plainIcon(Qt::GlobalColor colour)
{
    QPixmap pixmap(4, 4);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

// Carries out pending deleteLater() calls at once, since no event loop runs during a test. The
// null receiver means every object of this thread, and other kinds of posted events stay queued.
void deletePostedLater()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class ClonesTest : public ::testing::Test
{
protected:
    // The menu and ribbon texts differ on purpose, so a test can tell which of the two a clone
    // shows.
    ClonesTest()
    {
        action.setName(QStringLiteral("ID_SAVE"));
        action.setScript(QStringLiteral("save"));
        action.setMenuText(QStringLiteral("Save"));
        action.setRibbonText(QStringLiteral("Save File"));
        action.setHint(QStringLiteral("Saves the drawing"));
    }

    // The owner is declared after the action and so destroyed before it: clones parented to the
    // owner are gone by the time the action is destroyed.
    Action action;
    QObject owner;
};

struct TextCase
{
    const char* name;
    int type;
    QString ownText; // empty: the action's text
    // The last text is read after both changes, not after the ribbon change alone.
    QString shown, afterMenuChange, afterRibbonChange;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TextCase. A failing case then prints its name instead of raw bytes.
void PrintTo(const TextCase& textCase, std::ostream* os)
{
    *os << textCase.name;
}

class CloneTextTest : public ClonesTest, public ::testing::WithParamInterface<TextCase>
{
};

TEST_P(CloneTextTest, ShowsAndFollowsTheTextOfItsKind)
{
    const TextCase& c = GetParam();
    QAction* clone = action.clone(&owner, QIcon(), c.ownText, c.type);
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->text(), c.shown);
    // The type is recorded as it was passed, even a value such as -3 that is neither of the named
    // kinds.
    EXPECT_EQ(clone->property("VxCsActionType"), QVariant(c.type));
    EXPECT_EQ(clone->property("VxCsCustomizedText").isValid(), !c.ownText.isEmpty());

    // The two texts change one at a time to show which one a clone listens to. A menu clone goes
    // from Save to Save As and stays there, while a ribbon clone keeps Save File until the second
    // change makes it Save Drawing.
    action.setMenuText(QStringLiteral("Save As"));
    EXPECT_EQ(clone->text(), c.afterMenuChange);
    action.setRibbonText(QStringLiteral("Save Drawing"));
    EXPECT_EQ(clone->text(), c.afterRibbonChange);
}

// The two Keep rows show that a clone with its own text ignores both changes whatever its kind.
// The function at the end names each test after its row, so row names must be unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(
    Clones, CloneTextTest,
    ::testing::Values(
        TextCase{"Menu", Action::MenuClone, QString(), QStringLiteral("Save"), QStringLiteral("Save As"), QStringLiteral("Save As")},
        TextCase{"Ribbon", Action::RibbonClone, QString(), QStringLiteral("Save File"), QStringLiteral("Save File"),
                 QStringLiteral("Save Drawing")},
        TextCase{"OtherTypeIsRibbon", -3, QString(), QStringLiteral("Save File"), QStringLiteral("Save File"),
                 QStringLiteral("Save Drawing")},
        TextCase{"OwnTextInMenu", Action::MenuClone, QStringLiteral("Keep"), QStringLiteral("Keep"), QStringLiteral("Keep"),
                 QStringLiteral("Keep")},
        TextCase{"OwnTextInRibbon", Action::RibbonClone, QStringLiteral("Keep"), QStringLiteral("Keep"), QStringLiteral("Keep"),
                 QStringLiteral("Keep")}),
    [](const ::testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

TEST_F(ClonesTest, CloneCarriesNameScriptAndStateButNotVisibilityOrShortcut)
{
    action.setCheckable(true);
    action.setChecked(true);
    action.setEnabled(false);
    action.setVisible(false);
    action.setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
    action.setToolTip(QStringLiteral("action tip"));

    // The clone is made after the action was set up, so this checks what is copied at creation,
    // not what is passed on by later signals.
    QAction* clone = action.clone(&owner, 1);
    EXPECT_EQ(clone->parent(), &owner);
    EXPECT_EQ(clone->objectName(), QStringLiteral("ID_SAVE"));
    EXPECT_EQ(clone->property("command"), QVariant(QStringLiteral("save")));
    EXPECT_TRUE(clone->isCheckable());
    EXPECT_TRUE(clone->isChecked());
    EXPECT_FALSE(clone->isEnabled());
    // Visibility and shortcut reach a clone only when they change after it was made, so a clone of
    // a hidden action starts out visible and without a shortcut.
    EXPECT_TRUE(clone->isVisible());
    EXPECT_TRUE(clone->shortcut().isEmpty());
    EXPECT_NE(clone->toolTip(), QStringLiteral("action tip"));
    EXPECT_FALSE(clone->property("VxCsCustomizedIcon").isValid());
    EXPECT_EQ(clone->findChildren<ActionMapper*>().size(), 1);
}

// Icon files in two directories; the fixture restores the process-wide list.
class CloneIconTest : public ClonesTest
{
protected:
    // Both directories lie in a temporary directory that is deleted with the fixture. They are not
    // put in the icon list here; a test that needs them there sets the list itself.
    CloneIconTest()
        : savedDirs(Action::iconDirList())
    {
        QDir(root.path()).mkpath(QStringLiteral("first"));
        QDir(root.path()).mkpath(QStringLiteral("second"));
        first = root.filePath(QStringLiteral("first"));
        second = root.filePath(QStringLiteral("second"));
    }
    ~CloneIconTest() override { Action::setIconDirList(savedDirs); }

    // Uses EXPECT because the ASSERT macros return without a value and do not compile in a
    // function that returns one. The result is a full path, usable without any directory list.
    QString writeIcon(const QString& dir, const QString& name, Qt::GlobalColor colour)
    {
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(colour);
        const QString path = QDir(dir).filePath(name);
        EXPECT_TRUE(image.save(path, "PNG"));
        return path;
    }

    const QStringList savedDirs;
    QTemporaryDir root;
    QString first, second;
};

TEST_F(CloneIconTest, CustomisedIconIsKeptAndOthersFollowTheAction)
{
    const QString green = writeIcon(first, QStringLiteral("green.png"), Qt::green);
    QAction* plain = action.clone(&owner, 0);
    QAction* own = action.clone(&owner, plainIcon(Qt::red), QString(), 0);
    EXPECT_TRUE(own->property("VxCsCustomizedIcon").isValid());
    EXPECT_FALSE(plain->property("VxCsCustomizedIcon").isValid());
    EXPECT_TRUE(plain->icon().isNull());

    // The mark left by the red icon makes that clone ignore the change, while the unmarked one
    // takes the green file.
    action.setIcon(green);
    EXPECT_EQ(colourOf(plain->icon()), QColor(Qt::green));
    EXPECT_EQ(colourOf(own->icon()), QColor(Qt::red));

    // A clone made later starts with the action's current icon.
    EXPECT_EQ(colourOf(action.clone(&owner, 1)->icon()), QColor(Qt::green));
}

struct MapperIconCase
{
    // The first two flags decide which files exist, the third whether the directories are listed
    // at all, so a file can be present and still not be found.
    const char* name;
    bool redInFirst, greenInSecond, listDirs;
    bool pathOfSecond; // the name emitted is the path of the file in the second directory
    QColor expected;   // invalid: no icon
};

void PrintTo(const MapperIconCase& iconCase, std::ostream* os)
{
    *os << iconCase.name;
}

class MapperIconTest : public CloneIconTest, public ::testing::WithParamInterface<MapperIconCase>
{
};

// The mapper looks the emitted name up in the icon directories in order.
TEST_P(MapperIconTest, LooksUpTheIconInTheDirectoryList)
{
    const MapperIconCase& c = GetParam();
    if (c.redInFirst)
        writeIcon(first, QStringLiteral("tool.png"), Qt::red);
    if (c.greenInSecond)
        writeIcon(second, QStringLiteral("tool.png"), Qt::green);
    // The order of the list is the order of the search, so a file in the first directory hides one
    // of the same name in the second.
    Action::setIconDirList(c.listDirs ? QStringList{first, second} : QStringList());

    // Blue is in neither file, so a mapper that left the icon alone would be noticed even in the
    // cases that expect none. Assigning an invalid QVariant removes the dynamic property that
    // protects the icon.
    QAction* clone = action.clone(&owner, plainIcon(Qt::blue), QString(), 0);
    // Without the customised mark the mapper acts on the clone.
    clone->setProperty("VxCsCustomizedIcon", QVariant());
    auto* mapper = clone->findChild<ActionMapper*>();
    ASSERT_NE(mapper, nullptr);
    // The slot is called directly, so the action's own icon stays out of the test.
    mapper->onIconChanged(c.pathOfSecond ? QDir(second).filePath(QStringLiteral("tool.png"))
                                         : QStringLiteral("tool.png"));
    EXPECT_EQ(colourOf(clone->icon()), c.expected);
}

// A failed lookup replaces the blue icon with none instead of keeping it. With an empty list,
// tool.png alone finds nothing although both files exist, but the full path of the second file is
// taken as it stands and gives green.
INSTANTIATE_TEST_SUITE_P(
    Clones, MapperIconTest,
    ::testing::Values(MapperIconCase{"FirstDirectoryWins", true, true, true, false, QColor(Qt::red)},
                      MapperIconCase{"FoundInSecondDirectory", false, true, true, false, QColor(Qt::green)},
                      MapperIconCase{"FoundNowhereClearsTheIcon", false, false, true, false, QColor()},
                      MapperIconCase{"EmptyListClearsTheIcon", true, true, false, false, QColor()},
                      MapperIconCase{"EmptyListTakesAnExistingFile", true, true, false, true, QColor(Qt::green)}),
    [](const ::testing::TestParamInfo<MapperIconCase>& info) { return std::string(info.param.name); });

TEST_F(ClonesTest, ShortcutGivesTheHintAndShortcutAsToolTip)
{
    QAction* plain = action.clone(&owner, 1);
    // This clone has its own icon and tip, and the action's new shortcut then changes neither its
    // tip nor its shortcut.
    QAction* own = action.clone(&owner, plainIcon(Qt::red), QString(), 1);
    own->setToolTip(QStringLiteral("own tip"));

    action.setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    // The hint and the bracketed shortcut are joined without a space between them.
    EXPECT_EQ(plain->toolTip(), QStringLiteral("Saves the drawing(Ctrl+Shift+S)"));
    EXPECT_EQ(plain->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    EXPECT_EQ(own->toolTip(), QStringLiteral("own tip"));
    EXPECT_TRUE(own->shortcut().isEmpty());

    // The hint is cleared before the shortcut because the shortcut change is what rebuilds the
    // tip. The brackets are written even around nothing, which leaves "()".
    action.setHint(QString());
    action.setShortcut(QKeySequence());
    EXPECT_EQ(plain->toolTip(), QStringLiteral("()"));
    EXPECT_TRUE(plain->shortcut().isEmpty());
}

TEST_F(ClonesTest, ActionStateReachesEveryClone)
{
    action.setCheckable(true);
    // The third clone has no owner and becomes a child of the action, so both ways of parenting
    // are covered.
    QList<QAction*> clones{action.clone(&owner, 0), action.clone(&owner, 1), action.clone(nullptr, 0)};

    action.setChecked(true);
    action.setEnabled(false);
    action.setVisible(false);
    for (QAction* clone : clones) {
        EXPECT_TRUE(clone->isChecked());
        EXPECT_FALSE(clone->isEnabled());
        EXPECT_FALSE(clone->isVisible());
    }
}

// Checking or disabling one clone spreads to the action and every other clone,
// each signal once: the changes coming back from the clones are ignored.
TEST_F(ClonesTest, CloneStateSpreadsOnceToTheActionAndTheOtherClones)
{
    action.setCheckable(true);
    QAction* menu = action.clone(&owner, 0);
    QAction* ribbon = action.clone(&owner, 1);
    QSignalSpy checkedChanged(&action, &Action::checkedChanged);
    QSignalSpy enabledChanged(&action, &Action::enabledChanged);
    QSignalSpy menuToggled(menu, &QAction::toggled);
    QSignalSpy ribbonToggled(ribbon, &QAction::toggled);
    QSignalSpy triggered(&action, &Action::triggered);

    // The change runs from the menu clone to the action and on to the ribbon clone, whose own
    // change then comes back to the action. A count of 2 in any spy would mean that this echo was
    // acted on.
    menu->setChecked(true);
    EXPECT_TRUE(action.isChecked());
    EXPECT_TRUE(ribbon->isChecked());
    EXPECT_EQ(checkedChanged.count(), 1);
    EXPECT_EQ(menuToggled.count(), 1);
    EXPECT_EQ(ribbonToggled.count(), 1);
    // QAction has a single changed() signal for all its properties, so the action must find out
    // which one differs and report only that. Setting the state is not a trigger either.
    EXPECT_EQ(enabledChanged.count(), 0);
    EXPECT_EQ(triggered.count(), 0);

    // A trigger toggles the clone first, then reaches the action once.
    ribbon->trigger();
    // The ribbon clone goes from checked to unchecked, and the others follow, which takes the
    // counts from 1 to 2.
    EXPECT_FALSE(action.isChecked());
    EXPECT_FALSE(menu->isChecked());
    EXPECT_EQ(checkedChanged.count(), 2);
    EXPECT_EQ(menuToggled.count(), 2);
    EXPECT_EQ(triggered.count(), 1);

    ribbon->setEnabled(false);
    EXPECT_FALSE(action.isEnabled());
    EXPECT_FALSE(menu->isEnabled());
    EXPECT_EQ(enabledChanged.count(), 1);
    EXPECT_EQ(checkedChanged.count(), 2);
}

// Qt reports a hidden QAction as disabled: hiding one clone must neither hide
// nor disable the others.
TEST_F(ClonesTest, HidingOneCloneLeavesTheOthersAsTheyAre)
{
    QAction* menu = action.clone(&owner, 0);
    QAction* ribbon = action.clone(&owner, 1);
    menu->setVisible(false);
    EXPECT_TRUE(action.isVisible());
    EXPECT_TRUE(ribbon->isVisible());
    EXPECT_TRUE(action.isEnabled());
    EXPECT_TRUE(ribbon->isEnabled());

    // Showing the clone again gives back the enabled state that it had lost only through being
    // hidden.
    menu->setVisible(true);
    EXPECT_TRUE(menu->isEnabled());
    EXPECT_TRUE(action.isEnabled());
}

TEST_F(ClonesTest, TriggerReachesTheActionAndThePoolOnce)
{
    ActionPool pool;
    // Inserted by pointer, the action is not owned by the pool, so the pool can go at the end of
    // the test while the fixture's action lives on.
    pool.insertAction(&action);
    QAction* clone = action.clone(&owner, 0);
    QSignalSpy triggered(&action, &Action::triggered);
    QSignalSpy issued(&pool, &ActionPool::commandIssued);

    clone->trigger();
    ASSERT_EQ(triggered.count(), 1);
    // The signal carries the action itself, which tells a receiver connected to many actions which
    // one was triggered.
    EXPECT_EQ(triggered.at(0).at(0).value<Action*>(), &action);
    ASSERT_EQ(issued.count(), 1);
    EXPECT_EQ(issued.at(0).at(0).toString(), QStringLiteral("save"));
}

// The pool reads the checked state after the clone toggled and spread it.
TEST_F(ClonesTest, ToggleCloneIssuesTheStateItLeaves)
{
    action.setType(QStringLiteral("toggle"));
    action.setCheckable(true);
    ActionPool pool;
    pool.insertAction(&action);
    QAction* menu = action.clone(&owner, 0);
    QAction* ribbon = action.clone(&owner, 1);
    QSignalSpy issued(&pool, &ActionPool::commandIssued);

    // The menu clone becomes checked and passes that on before its trigger arrives, so the pool
    // issues saveOn. The ribbon clone is checked by then, so its trigger unchecks all three and
    // gives saveOff.
    menu->trigger();
    EXPECT_TRUE(ribbon->isChecked());
    ribbon->trigger();
    EXPECT_FALSE(menu->isChecked());
    ASSERT_EQ(issued.count(), 2);
    EXPECT_EQ(issued.at(0).at(0).toString(), QStringLiteral("saveOn"));
    EXPECT_EQ(issued.at(1).at(0).toString(), QStringLiteral("saveOff"));
}

TEST_F(ClonesTest, DynamicCloneReplacesTheScript)
{
    QAction* dynamic = action.clone(&owner, 0);
    QAction* other = action.clone(&owner, 1);
    // With this mark set, a trigger copies the clone's command into the action's script before the
    // action reports it.
    dynamic->setProperty("Dynamic", true);
    dynamic->setProperty("command", QStringLiteral("save -as"));
    QSignalSpy triggered(&action, &Action::triggered);

    dynamic->trigger();
    EXPECT_EQ(action.script(), QStringLiteral("save -as"));
    // The new script stays in the action: triggering an unmarked clone does not bring back the old
    // one, even though its command property still says save.
    other->trigger();
    EXPECT_EQ(action.script(), QStringLiteral("save -as"));
    EXPECT_EQ(triggered.count(), 2);
    // Only the clone marked dynamic carries its own command; the others keep
    // the script they were made with.
    EXPECT_EQ(other->property("command"), QVariant(QStringLiteral("save")));
}

struct ShortcutCase
{
    const char* name;
    bool enabled, ambiguous;
};

void PrintTo(const ShortcutCase& shortcutCase, std::ostream* os)
{
    *os << shortcutCase.name;
}

class CloneShortcutTest : public ClonesTest, public ::testing::WithParamInterface<ShortcutCase>
{
};

// The shortcut event is consumed in every case and triggers an enabled clone only.
TEST_P(CloneShortcutTest, ShortcutEventIsConsumedAndTriggersWhenEnabled)
{
    const ShortcutCase& c = GetParam();
    const QKeySequence keys(QStringLiteral("Ctrl+S"));
    QAction* clone = action.clone(&owner, 0);
    clone->setShortcut(keys);
    clone->setEnabled(c.enabled);
    QSignalSpy triggered(&action, &Action::triggered);

    // Built by hand, so no window or keyboard focus is needed. A plain QAction only warns about an
    // ambiguous shortcut, whereas an enabled clone triggers all the same.
    QShortcutEvent event(keys, 0, c.ambiguous);
    EXPECT_TRUE(QCoreApplication::sendEvent(clone, &event));
    EXPECT_EQ(triggered.count(), c.enabled ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Clones, CloneShortcutTest,
                         ::testing::Values(ShortcutCase{"Enabled", true, false},
                                           ShortcutCase{"EnabledAmbiguous", true, true},
                                           ShortcutCase{"Disabled", false, false},
                                           ShortcutCase{"DisabledAmbiguous", false, true}),
                         [](const ::testing::TestParamInfo<ShortcutCase>& info) { return std::string(info.param.name); });

TEST(CloneLifetime, CloneWithoutParentDiesWithTheAction)
{
    auto* action = new Action;
    QPointer<QAction> clone = action->clone(nullptr, 0);
    ASSERT_FALSE(clone.isNull());
    // With no parent given, the action becomes the parent, so the clone and its mapper are deleted
    // at once, inside the action's destructor.
    EXPECT_EQ(clone->parent(), action);
    QPointer<ActionMapper> mapper = clone->findChild<ActionMapper*>();
    delete action;
    EXPECT_TRUE(clone.isNull());
    EXPECT_TRUE(mapper.isNull());
}

TEST(CloneLifetime, CloneWithParentIsDeletedLaterAfterTheAction)
{
    QObject owner;
    auto* action = new Action;
    QPointer<QAction> clone = action->clone(&owner, 1);
    QPointer<ActionMapper> mapper = clone->findChild<ActionMapper*>();
    delete action;
    // The clone is a child of the owner, so the action only schedules its deletion. It stays alive
    // until the deferred deletes are carried out.
    EXPECT_FALSE(clone.isNull());
    deletePostedLater();
    EXPECT_TRUE(clone.isNull());
    EXPECT_TRUE(mapper.isNull());
}

TEST(CloneLifetime, ActionOutlivesTheParentOfItsClone)
{
    Action action;
    auto* owner = new QObject;
    QPointer<QAction> clone = action.clone(owner, 1);
    delete owner;
    EXPECT_TRUE(clone.isNull());
    // The connections went with the clone.
    action.setRibbonText(QStringLiteral("Later"));
    // There is nothing to compare here: the calls would reach a deleted clone if a connection had
    // survived it.
    action.setChecked(true);
    action.setShortcut(QKeySequence(QStringLiteral("Ctrl+L")));
}

// Makes "Panel" widgets and, when asked for "PanelMapper", a WidgetMapper or
// (when `plainMapper` is set) a plain object.
class PanelFactory : public Factory
{
public:
    // Each flag makes one step of clone() fail: no mapper, a mapper of the wrong class, or no
    // widget.
    bool makesMapper = true, plainMapper = false, makesWidget = true;
    int mappersMade = 0;
    // Becomes null when the mapper is deleted, which lets a test see that an unsuitable one was
    // discarded.
    QPointer<QObject> lastMapper;
    QWidget* widgetParent = nullptr;

    QWidget* createWidget(const QString& className, QWidget* parent) override
    {
        if (!makesWidget || className != QLatin1String("Panel"))
            return nullptr;
        widgetParent = parent;
        return new QWidget(parent);
    }
    QObject* createMapper(const QString& className, QObject* parent) override
    {
        if (!makesMapper || className != QLatin1String("PanelMapper"))
            return nullptr;
        // Only a mapper really made is counted, so an unchanged count after a second clone means
        // that the first mapper was reused.
        ++mappersMade;
        lastMapper = plainMapper ? new QObject(parent) : new WidgetMapper(parent);
        return lastMapper;
    }
    QObject* createObject(const QString&, QObject*) override { return nullptr; }
};

// The factory is registered for one test and removed afterwards.
class WidgetCloneTest : public ClonesTest
{
protected:
    WidgetCloneTest()
        : factory(new PanelFactory)
    {
        // The type is what makes clone() build a widget action; the other two names are what it
        // asks the factories for.
        action.setType(QStringLiteral("widget"));
        action.setWidget(QStringLiteral("Panel"));
        action.setMapper(QStringLiteral("PanelMapper"));
        Builder::appendFactory(factory);
    }
    ~WidgetCloneTest() override { Builder::removeFactory(factory); }

    QPointer<PanelFactory> factory;
    // Destroyed after the factory has been removed but before the action of the base fixture, and
    // it takes the widget clones parented to it along.
    QWidget menu;
};

TEST_F(WidgetCloneTest, WidgetCloneShowsAFactoryWidgetThatTheMapperLists)
{
    QAction* first = action.clone(&menu, QIcon(), QStringLiteral("ignored"), 1);
    auto* widgetAction = qobject_cast<QWidgetAction*>(first);
    ASSERT_NE(widgetAction, nullptr);
    EXPECT_EQ(widgetAction->parent(), &menu);
    EXPECT_EQ(widgetAction->objectName(), QStringLiteral("ID_SAVE"));
    // A widget clone shows the menu text, neither the text passed in nor the ribbon text Save
    // File.
    EXPECT_EQ(widgetAction->text(), QStringLiteral("Save"));
    QWidget* panel = widgetAction->defaultWidget();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(factory->widgetParent, &menu);
    EXPECT_EQ(panel->property("action"), QVariant(QStringLiteral("ID_SAVE")));
    EXPECT_EQ(panel->toolTip(), QStringLiteral("Save"));

    WidgetMapper* mapper = action.widgetMapper();
    ASSERT_NE(mapper, nullptr);
    EXPECT_EQ(mapper->parent(), &action);

    // A parent that is no widget is not given to the widget; the mapper is reused.
    QScopedPointer<QAction> second(action.clone(nullptr, 0));
    ASSERT_NE(second, nullptr);
    // Unlike a plain clone, a widget clone made without a parent is not adopted by the action, so
    // the caller owns it and the scoped pointer has to delete it.
    EXPECT_EQ(second->parent(), nullptr);
    EXPECT_EQ(factory->widgetParent, nullptr);
    EXPECT_EQ(factory->mappersMade, 1);
    EXPECT_EQ(action.widgetMapper(), mapper);
    QWidget* secondPanel = static_cast<QWidgetAction*>(second.data())->defaultWidget();
    EXPECT_EQ(mapper->widgets(), (QList<QWidget*>{panel, secondPanel}));

    // The widget action does not follow the action nor reach it.
    QSignalSpy triggered(&action, &Action::triggered);
    action.setMenuText(QStringLiteral("Save As"));
    first->trigger();
    EXPECT_EQ(first->text(), QStringLiteral("Save"));
    EXPECT_EQ(triggered.count(), 0);

    // Destroying a widget action destroys its widget, which leaves the list.
    second.reset();
    EXPECT_EQ(mapper->widgets(), QList<QWidget*>{panel});
}

TEST_F(WidgetCloneTest, WithoutMapperFactoryNoCloneAndNextCloneTriesAgain)
{
    factory->makesMapper = false;
    EXPECT_EQ(action.clone(&menu, 0), nullptr);
    EXPECT_EQ(action.widgetMapper(), nullptr);
    // A failed clone leaves no half-built action behind in the parent.
    EXPECT_TRUE(menu.findChildren<QAction*>().isEmpty());

    factory->makesMapper = true;
    EXPECT_NE(action.clone(&menu, 0), nullptr);
    EXPECT_NE(action.widgetMapper(), nullptr);
}

TEST_F(WidgetCloneTest, MapperOfAnotherClassIsDiscarded)
{
    factory->plainMapper = true;
    EXPECT_EQ(action.clone(&menu, 0), nullptr);
    EXPECT_EQ(action.widgetMapper(), nullptr);
    // The object is already gone without any event processing, so it was deleted directly and not
    // through deleteLater().
    EXPECT_TRUE(factory->lastMapper.isNull());
    EXPECT_TRUE(action.children().isEmpty());
}

TEST_F(WidgetCloneTest, WithoutWidgetNoCloneButTheMapperStays)
{
    factory->makesWidget = false;
    EXPECT_EQ(action.clone(&menu, 0), nullptr);
    // The mapper is kept although no widget came, so a later clone can use it.
    ASSERT_NE(action.widgetMapper(), nullptr);
    EXPECT_TRUE(action.widgetMapper()->widgets().isEmpty());
    EXPECT_TRUE(menu.findChildren<QAction*>().isEmpty());
}

// The mapper belongs to its Qt parent, so the application may delete it: the
// action must forget it and let the next clone make another.
TEST_F(WidgetCloneTest, DeletedMapperIsForgottenAndMadeAgain)
{
    ASSERT_NE(action.clone(&menu, 0), nullptr);
    delete action.widgetMapper();
    EXPECT_EQ(action.widgetMapper(), nullptr);

    ASSERT_NE(action.clone(&menu, 0), nullptr);
    EXPECT_EQ(factory->mappersMade, 2);
    ASSERT_NE(action.widgetMapper(), nullptr);
    // The new mapper starts empty and lists only the second panel. The first panel still exists in
    // the menu but is not carried over.
    EXPECT_EQ(action.widgetMapper()->widgets().size(), 1);
}

TEST(MapperMetaObjects, ActionMapperHasFourPublicSlotsInOrderWidgetMapperNone)
{
    const QMetaObject& mo = ActionMapper::staticMetaObject;
    QList<QByteArray> methods;
    // Starting at methodOffset skips what QObject contributes, and the order found is the order of
    // declaration. Equal method counts for the other two classes mean that they add no signal,
    // slot or invokable method.
    for (int i = mo.methodOffset(); i < mo.methodCount(); ++i) {
        EXPECT_EQ(mo.method(i).methodType(), QMetaMethod::Slot);
        EXPECT_EQ(mo.method(i).access(), QMetaMethod::Public);
        methods << mo.method(i).methodSignature();
    }
    EXPECT_EQ(methods, (QList<QByteArray>{"onRibbonTextChanged(QString)", "onMenuTextChanged(QString)",
                                          "onIconChanged(QString)", "onShortcutChanged(QKeySequence)"}));
    EXPECT_EQ(WidgetMapper::staticMetaObject.methodCount(), QObject::staticMetaObject.methodCount());
    EXPECT_EQ(Factory::staticMetaObject.methodCount(), QObject::staticMetaObject.methodCount());
}

TEST(WidgetMapperTest, ListsEachMappingUntilTheWidgetIsDestroyed)
{
    WidgetMapper mapper(nullptr);
    QWidget kept;
    // On the heap because it has to be deleted while the mapper is still in use.
    auto* twice = new QWidget;
    mapper.map(twice);
    mapper.map(&kept);
    mapper.map(twice);
    mapper.map(nullptr);
    // Order and duplicates are kept and null is left out. Deleting the widget then removes both of
    // its entries, not just the first.
    EXPECT_EQ(mapper.widgets(), (QList<QWidget*>{twice, &kept, twice}));
    delete twice;
    EXPECT_EQ(mapper.widgets(), QList<QWidget*>{&kept});
}

} // namespace
