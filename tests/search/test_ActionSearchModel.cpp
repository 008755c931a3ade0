/*
 * Checks that a list model built on an action search shows the hits of a query as rows and acts on
 * them like a menu. The fixture chains its parts by address: the pool holds four actions, the
 * search reads the pool, the model reads the search, and a model tester watches the model. A query
 * change is visible at once, whereas a change in the pool reaches the rows only after the event
 * loop has run, so those tests call settle() before they look. The last test builds its own chain,
 * to run the model without a search and past the end of one.
 */
#include <Cs/Action.h>
#include <Cs/ActionPool.h>
#include <Cs/ActionSearch.h>
#include <Cs/ActionSearchModel.h>

#include "QtPrinters.h"
#include "SearchFixture.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QIcon>
#include <QPixmap>
#include <QPointer>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace KALDOR::VELT::Cs;
using Range = ActionSearch::Range;

namespace {

// Runs whatever the model has put off to the event loop. Deferred deletes need the explicit call,
// because processEvents() does not handle them when no outer loop is running, and the last pass
// delivers what those deletions posted in turn.
void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Reads the display text of each row from the top, so a comparison covers the order and the number
// of rows too.
QStringList rows(const ActionSearchModel& model)
{
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row)
        texts << model.index(row).data().toString();
    return texts;
}

// Takes the first argument of each recorded signal, in order of emission. For commandIssued that
// is the command text.
QStringList issued(const QSignalSpy& spy)
{
    QStringList lines;
    for (const QList<QVariant>& arguments : spy)
        lines << arguments.at(0).toString();
    return lines;
}

class ModelTest : public ::testing::Test
{
protected:
    // Runs after the members below are built, so the search and the model already exist while the
    // pool is still empty. The tests then address the actions by their place in this list: 0 Zoom
    // Extents, 1 Grid, 2 Snap, 3 Zoom Window.
    ModelTest()
    {
        actions = fill(pool, {{"&Zoom Extents", "Extents", "Shows the whole drawing", "zoom_extents"},
                              ActionSpec{"Grid"}.withHint("Shows the grid").withScript("grid").withType("toggle"),
                              ActionSpec{"Snap"}.withScript("snap").withType("check_box"),
                              ActionSpec{"Zoom Window"}.withScript("zoom_window")});
        actions.at(0)->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E));
        QPixmap pixmap(8, 8);
        pixmap.fill(Qt::red);
        // The qualified call picks the QIcon setter of the base class, whatever Action itself
        // declares under that name. A filled pixmap makes the icon non-null, which the decoration
        // role is tested for.
        actions.at(0)->QAction::setIcon(QIcon(pixmap));
        actions.at(1)->setCheckable(true);
        actions.at(2)->setCheckable(true);
    }

    PinnedLocale locale;
    // The order of declaration matters: members are destroyed in reverse, so the tester goes
    // before the model, the model before the search and the search before the pool it points to.
    ActionPool pool;
    QList<Action*> actions;
    ActionSearch search{&pool};
    ActionSearchModel model{&search};
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Warning};
};

TEST_F(ModelTest, RowsAreTheHitsWithTheirRoles)
{
    EXPECT_EQ(model.rowCount(), 0);
    // Matches by the initials of the two words: "Z" at 0 and "E" at 5 of "Zoom Extents", hence the
    // ranges {0, 1} and {5, 1} below, each a start and a length. "Zoom Window" has no "e" and
    // drops out.
    model.setQuery(QStringLiteral("ze"));
    EXPECT_EQ(model.query(), QStringLiteral("ze"));
    ASSERT_EQ(rows(model), (QStringList{"Zoom Extents"}));
    const QModelIndex row = model.index(0);
    EXPECT_EQ(row.data(Qt::ToolTipRole).toString(), QStringLiteral("Shows the whole drawing"));
    EXPECT_FALSE(row.data(Qt::DecorationRole).value<QIcon>().isNull());
    EXPECT_EQ(row.data(ActionSearchModel::ShortcutRole).toString(),
              QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E).toString(QKeySequence::NativeText));
    EXPECT_EQ(row.data(ActionSearchModel::ScriptRole).toString(), QStringLiteral("zoom_extents"));
    EXPECT_EQ(row.data(ActionSearchModel::RangesRole).value<QList<Range>>(), (QList<Range>{{0, 1}, {5, 1}}));
    EXPECT_TRUE(row.data(ActionSearchModel::EnabledRole).toBool());
    EXPECT_EQ(row.data(ActionSearchModel::NameRole).toString(), QStringLiteral("ID_ZOOM_EXTENTS"));
    // Integer division leaves the points below 100000 open: any score from 400000 to 499999
    // passes.
    EXPECT_EQ(row.data(ActionSearchModel::ScoreRole).toInt() / 100000, 4);
    EXPECT_FALSE(row.data(Qt::UserRole + 100).isValid());
    EXPECT_EQ(model.action(0), actions.at(0));
    EXPECT_EQ(model.action(1), nullptr);
    EXPECT_EQ(model.action(-1), nullptr);

    // An empty query lists the whole pool by text, not in the order of insertion, and has nothing
    // to highlight.
    model.setQuery(QString());
    EXPECT_EQ(rows(model), (QStringList{"Grid", "Snap", "Zoom Extents", "Zoom Window"}));
    EXPECT_TRUE(model.index(1).data(ActionSearchModel::ShortcutRole).toString().isEmpty());
    EXPECT_TRUE(model.index(0).data(ActionSearchModel::RangesRole).value<QList<Range>>().isEmpty());

    const QHash<int, QByteArray> names = model.roleNames();
    EXPECT_EQ(names.value(Qt::DisplayRole), QByteArray("display"));
    EXPECT_EQ(names.value(ActionSearchModel::ShortcutRole), QByteArray("shortcut"));
    EXPECT_EQ(names.value(ActionSearchModel::RangesRole), QByteArray("ranges"));
    EXPECT_EQ(names.value(ActionSearchModel::ScoreRole), QByteArray("score"));
}

TEST_F(ModelTest, DisabledRowsComeLastAndAreNotEnabledItems)
{
    actions.at(3)->setEnabled(false);
    model.setQuery(QStringLiteral("zoom"));
    ASSERT_EQ(rows(model), (QStringList{"Zoom Extents", "Zoom Window"}));
    EXPECT_TRUE(model.flags(model.index(0)) & Qt::ItemIsEnabled);
    EXPECT_FALSE(model.flags(model.index(1)) & Qt::ItemIsEnabled);
    // A disabled row can still be selected, so the flags differ from the default ones in
    // ItemIsEnabled and not by being empty.
    EXPECT_TRUE(model.flags(model.index(1)) & Qt::ItemIsSelectable);
    EXPECT_FALSE(model.index(1).data(ActionSearchModel::EnabledRole).toBool());
}

TEST_F(ModelTest, LimitCapsTheRows)
{
    model.setQuery(QString());
    EXPECT_EQ(model.limit(), 50);
    model.setLimit(2);
    EXPECT_EQ(model.rowCount(), 2);
    // A negative limit lifts the cap. Both changes act on the current query at once, without
    // settle().
    model.setLimit(-1);
    EXPECT_EQ(model.rowCount(), 4);
}

TEST_F(ModelTest, TriggerActsAsAMenuClick)
{
    QSignalSpy commands(&pool, &ActionPool::commandIssued);
    model.setQuery(QStringLiteral("grid"));
    ASSERT_EQ(rows(model), (QStringList{"Grid"}));
    // Grid is a toggle, so its script "grid" gets a suffix for the new state: first "gridOn", then
    // "gridOff". Snap is a check box and issues its bare script although its state changes too.
    EXPECT_TRUE(model.trigger(0));
    model.setQuery(QStringLiteral("grid"));
    EXPECT_TRUE(model.trigger(0));
    EXPECT_FALSE(actions.at(1)->isChecked());
    model.setQuery(QStringLiteral("snap"));
    EXPECT_TRUE(model.trigger(0));
    EXPECT_TRUE(actions.at(2)->isChecked());
    model.setQuery(QStringLiteral("zoom ext"));
    EXPECT_TRUE(model.trigger(0));
    EXPECT_EQ(issued(commands), (QStringList{"gridOn", "gridOff", "snap", "zoom_extents"}));
    // Latest first, and Grid stands there once although it was triggered twice.
    EXPECT_EQ(search.recent(), (QStringList{"ID_ZOOM_EXTENTS", "ID_SNAP", "ID_GRID"}));

    // A clone in a menu follows the state the trigger gave the action.
    QObject owner;
    QAction* clone = actions.at(1)->clone(&owner, 0);
    model.setQuery(QStringLiteral("grid"));
    // Two triggers left Grid off, so this third one turns it on.
    EXPECT_TRUE(model.trigger(0));
    EXPECT_TRUE(clone->isChecked());
}

TEST_F(ModelTest, TriggerRefusesWhatCannotBeClicked)
{
    QSignalSpy commands(&pool, &ActionPool::commandIssued);
    model.setQuery(QStringLiteral("zoom"));
    ASSERT_EQ(model.rowCount(), 2);
    // Disabled after the rows were made, with no settle() between: the old row 1 is still there,
    // and trigger() has to look at the action's present state. Rows 2 and -1 lie outside the list.
    actions.at(3)->setEnabled(false);
    EXPECT_FALSE(model.trigger(1));
    EXPECT_FALSE(model.trigger(2));
    EXPECT_FALSE(model.trigger(-1));
    actions.at(0)->setVisible(false);
    EXPECT_FALSE(model.trigger(0));
    EXPECT_TRUE(commands.isEmpty());
    EXPECT_TRUE(search.recent().isEmpty());
}

TEST_F(ModelTest, RowsFollowThePool)
{
    model.setQuery(QStringLiteral("zoom"));
    ASSERT_EQ(model.rowCount(), 2);
    // Made after the first query, so the reset of that query is not in the count at the end.
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);

    // A destroyed action's row answers nothing at once, and goes soon after.
    delete actions.at(3);
    EXPECT_FALSE(model.index(1).data().isValid());
    EXPECT_EQ(model.action(1), nullptr);
    EXPECT_FALSE(model.trigger(1));
    settle();
    EXPECT_EQ(rows(model), (QStringList{"Zoom Extents"}));

    // A row's text changes, an action is made: one run each time.
    actions.at(0)->setMenuText(QStringLiteral("Zoom All"));
    settle();
    EXPECT_EQ(rows(model), (QStringList{"Zoom All"}));
    // Two insertions and two text changes before one settle() make a single reset. With the
    // deletion and the renaming before them that gives the three counted below.
    pool.insertAction(QStringLiteral("ID_ZOOM_IN"))->setMenuText(QStringLiteral("Zoom In"));
    pool.insertAction(QStringLiteral("ID_ZOOM_OUT"))->setMenuText(QStringLiteral("Zoom Out"));
    settle();
    EXPECT_EQ(rows(model), (QStringList{"Zoom All", "Zoom In", "Zoom Out"}));
    EXPECT_EQ(reset.count(), 3);
}

TEST_F(ModelTest, RecentUseReordersTheEmptyQuery)
{
    model.setQuery(QString());
    // Triggered on the action itself and not through the model: the search notes the use all the
    // same, and Zoom Window moves ahead of Grid.
    actions.at(3)->trigger();
    settle();
    EXPECT_EQ(rows(model).value(0), QStringLiteral("Zoom Window"));
}

TEST(ActionSearchModelLifetime, WithoutASearchTheModelIsEmpty)
{
    ActionSearchModel none(nullptr);
    none.setQuery(QStringLiteral("a"));
    EXPECT_EQ(none.rowCount(), 0);
    EXPECT_FALSE(none.trigger(0));

    ActionPool pool;
    fill(pool, {{"Line"}});
    // On the heap, so that it can be deleted while the model lives on.
    auto* search = new ActionSearch(&pool);
    ActionSearchModel model(search);
    model.setQuery(QStringLiteral("l"));
    EXPECT_EQ(model.rowCount(), 1);
    EXPECT_EQ(model.search(), search);
    delete search;
    settle();
    EXPECT_EQ(model.search(), nullptr);
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.rowCount(model.index(0)), 0);
}

} // namespace
