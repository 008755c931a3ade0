/*
 * Checks a pool that files actions under their names, finds them by name or script, and turns a
 * triggered action into a commandIssued signal carrying its script. Tests fill their own pool
 * through insertAction and read the outcome from its lists or from a QSignalSpy on that signal.
 * Others settle ownership: which actions die with the pool, and how it forgets one destroyed
 * elsewhere. Function 240 of Base::instance() is shared by the whole process, so a test that
 * installs a hook there sets it back to null.
 */
#include <Cs/Action.h>
#include <Cs/ActionPool.h>

#include "QtPrinters.h"

#include <VELT/Base.h>

#include <QMetaMethod>
#include <QPointer>
#include <QSignalSpy>

#include <memory>

#include <gtest/gtest.h>

using KALDOR::VELT::Ap::Base;
using KALDOR::VELT::Cs::Action;
using KALDOR::VELT::Cs::ActionPool;

namespace {

// The pool makes the action here, so it becomes the pool's child and is already connected when its
// script and type are set. Lookups and triggers still see the values set afterwards.
Action* addAction(ActionPool& pool, const QString& name, const QString& script,
                  const QString& type = QString())
{
    Action* action = pool.insertAction(name);
    action->setScript(script);
    action->setType(type);
    return action;
}

QStringList names(const QList<Action*>& actions)
{
    QStringList result;
    for (const Action* action : actions)
        result << action->name();
    return result;
}

QStringList issued(const QSignalSpy& spy)
{
    QStringList lines;
    for (const QList<QVariant>& args : spy)
        lines << args.at(0).toString();
    return lines;
}

// Installed as the hook through a void pointer, so the compiler cannot check that this signature
// matches the one it is called with.
QString upper(const char* text)
{
    return QString::fromLatin1(text).toUpper();
}

} // namespace

TEST(ActionPool, EmptyPool)
{
    ActionPool pool;
    EXPECT_EQ(pool.parent(), nullptr);
    EXPECT_TRUE(pool.actions().isEmpty());
    EXPECT_TRUE(pool.scriptList().isEmpty());
    EXPECT_EQ(pool.action(QStringLiteral("ID_A")), nullptr);
    EXPECT_EQ(pool.action(QStringLiteral("")), nullptr);
    EXPECT_EQ(pool.removeAction(QStringLiteral("ID_A")), nullptr);
}

TEST(ActionPool, ListsInCaseSensitiveNameOrder)
{
    ActionPool pool;
    addAction(pool, QStringLiteral("ID_b"), QStringLiteral("second"));
    addAction(pool, QStringLiteral("ID_C"), QString());
    addAction(pool, QStringLiteral("ID_A"), QStringLiteral("first"));
    // Upper case sorts before lower case by code: A is 65, C is 67 and b is 98, so ID_b comes last
    // although b lies between A and C in the alphabet.
    EXPECT_EQ(names(pool.actions()),
              (QStringList{QStringLiteral("ID_A"), QStringLiteral("ID_C"), QStringLiteral("ID_b")}));
    EXPECT_EQ(pool.scriptList(), (QStringList{QStringLiteral("first"), QString(), QStringLiteral("second")}));
    EXPECT_EQ(pool.actions().first()->parent(), &pool);
}

TEST(ActionPool, IdPrefixLooksUpNamesOtherTextLooksUpScripts)
{
    ActionPool pool;
    Action* named = addAction(pool, QStringLiteral("LINE"), QStringLiteral("other"));
    Action* z = addAction(pool, QStringLiteral("ID_Z"), QStringLiteral("LINE"));
    Action* y = addAction(pool, QStringLiteral("ID_Y"), QStringLiteral("LINE"));
    addAction(pool, QStringLiteral("ID_W"), QStringLiteral("ID_GHOST"));

    EXPECT_EQ(pool.action(QStringLiteral("ID_Z")), z);
    EXPECT_EQ(pool.action(QStringLiteral("LINE")), y); // first by name, not the action named LINE
    EXPECT_EQ(pool.action(QStringLiteral("other")), named);
    EXPECT_EQ(pool.action(QStringLiteral("ID_GHOST")), nullptr); // a name lookup, not a script one
    // The prefix test is case-sensitive: id_Z counts as script text, and no action has that
    // script.
    EXPECT_EQ(pool.action(QStringLiteral("id_Z")), nullptr);
    EXPECT_EQ(pool.action("ID_Y"), y);
    EXPECT_EQ(pool.action("LINE"), y);

    // The hook turns id_z into ID_Z before the prefix is tested, so what would have been a script
    // lookup becomes a name lookup.
    Base::instance()->setFunction(240, reinterpret_cast<void*>(&upper));
    EXPECT_EQ(pool.action("id_z"), z); // the hook's text decides the rule
    Base::instance()->setFunction(240, nullptr);
}

TEST(ActionPool, ByteOverloadsGoThroughTheHostHook)
{
    ActionPool pool;
    Base::instance()->setFunction(240, reinterpret_cast<void*>(&upper));
    Action* action = pool.insertAction("id_a");
    EXPECT_EQ(action->name(), QStringLiteral("ID_A"));
    EXPECT_EQ(pool.removeAction("id_a"), action);
    Base::instance()->setFunction(240, nullptr);
    // Without a hook the bytes are read as UTF-8: C3 A9 gives the one character U+00E9, where
    // Latin-1 would give two.
    EXPECT_EQ(pool.insertAction("\xc3\xa9")->name(), QStringLiteral("\u00e9"));
}

TEST(ActionPool, TriggeredActionsIssueTheirScript)
{
    ActionPool pool;
    QSignalSpy spy(&pool, &ActionPool::commandIssued);
    Action* toggle = addAction(pool, QStringLiteral("ID_GRID"), QStringLiteral("GRID"), QStringLiteral("toggle"));
    toggle->setCheckable(true);
    Action* checkBox = addAction(pool, QStringLiteral("ID_SNAP"), QStringLiteral("SNAP"), QStringLiteral("check_box"));
    checkBox->setCheckable(true);
    checkBox->setChecked(true);
    Action* empty = addAction(pool, QStringLiteral("ID_NONE"), QString());
    // The type is compared case-sensitively, so Toggle gets no On or Off suffix.
    Action* upperToggle = addAction(pool, QStringLiteral("ID_T"), QStringLiteral("T"), QStringLiteral("Toggle"));

    // The suffix comes from the checked state at the trigger: checked gives GRIDOn, unchecked
    // gives GRIDOff. A checked check_box issues its bare script.
    toggle->setChecked(true);
    toggle->trigger();
    toggle->setChecked(false);
    toggle->trigger();
    checkBox->trigger();
    empty->trigger();
    upperToggle->trigger();
    EXPECT_EQ(issued(spy), (QStringList{QStringLiteral("GRIDOn"), QStringLiteral("GRIDOff"),
                                        QStringLiteral("SNAP"), QString(), QStringLiteral("T")}));
}

TEST(ActionPool, ToggleIssuesTheStateAfterACloneToggledIt)
{
    ActionPool pool;
    QSignalSpy spy(&pool, &ActionPool::commandIssued);
    Action* toggle = addAction(pool, QStringLiteral("ID_GRID"), QStringLiteral("GRID"), QStringLiteral("toggle"));
    toggle->setCheckable(true);
    // Wired the way a clone is: its state reaches the action before its trigger.
    QAction clone;
    clone.setCheckable(true);
    QObject::connect(&clone, SIGNAL(changed()), toggle, SLOT(onChanged()));
    QObject::connect(&clone, SIGNAL(triggered()), toggle, SLOT(onTriggered()));

    // QAction flips a checkable clone and emits changed before triggered, so the first trigger
    // reaches the action as checked and the second as unchecked.
    clone.trigger();
    clone.trigger();
    EXPECT_EQ(issued(spy), (QStringList{QStringLiteral("GRIDOn"), QStringLiteral("GRIDOff")}));
}

TEST(ActionPool, InsertingReplacesByNameAndConnectsEveryTime)
{
    ActionPool pool;
    QSignalSpy spy(&pool, &ActionPool::commandIssued);
    // Declared after the pool, so both are destroyed before it and the pool has to drop them while
    // it is still alive.
    Action first, second;
    first.setName(QStringLiteral("ID_A"));
    first.setScript(QStringLiteral("one"));
    second.setName(QStringLiteral("ID_A"));
    second.setScript(QStringLiteral("two"));

    pool.insertAction(&first);
    pool.insertAction(&second);
    pool.insertAction(static_cast<Action*>(nullptr));
    ASSERT_EQ(pool.actions(), QList<Action*>{&second});
    EXPECT_EQ(first.parent(), nullptr);

    first.trigger(); // replaced, still connected
    EXPECT_EQ(issued(spy), QStringList{QStringLiteral("one")});

    // Inserting the same action again adds a second connection but no second entry, so one trigger
    // issues the script twice.
    pool.insertAction(&second);
    spy.clear();
    second.trigger();
    EXPECT_EQ(spy.count(), 2);

    Action* made = pool.insertAction(QStringLiteral("ID_A")); // does not look for the old one
    EXPECT_NE(made, &second);
    EXPECT_EQ(pool.actions(), QList<Action*>{made});
}

TEST(ActionPool, RemovedActionSurvivesAndNoLongerReachesThePool)
{
    ActionPool pool;
    QSignalSpy spy(&pool, &ActionPool::commandIssued);
    Action* a = addAction(pool, QStringLiteral("ID_A"), QStringLiteral("A"));
    Action* b = addAction(pool, QStringLiteral("ID_B"), QStringLiteral("B"));
    int otherReceiver = 0;
    QObject::connect(a, &Action::triggered, [&] { ++otherReceiver; });

    EXPECT_EQ(pool.removeAction(QStringLiteral("ID_X")), nullptr);
    EXPECT_EQ(pool.actions().size(), 2);
    EXPECT_EQ(pool.removeAction(QStringLiteral("ID_A")), a);
    pool.removeAction(b);
    pool.removeAction(static_cast<Action*>(nullptr));
    EXPECT_TRUE(pool.actions().isEmpty());
    // Removal takes away the entry and the connections but not the ownership, so the action is
    // still destroyed with the pool.
    EXPECT_EQ(a->parent(), &pool);

    a->trigger();
    b->trigger();
    EXPECT_EQ(spy.count(), 0);
    EXPECT_EQ(otherReceiver, 1); // only the pool's connections went
}

TEST(ActionPool, DestroysOnlyTheActionsItMade)
{
    // Two actions the pool did not make: one owned by another object, one on the stack, where a
    // delete by the pool would be an error.
    QObject owner;
    Action* foreign = new Action(&owner);
    foreign->setName(QStringLiteral("ID_F"));
    Action orphan;
    orphan.setName(QStringLiteral("ID_O"));

    auto* pool = new ActionPool;
    QPointer<Action> made = pool->insertAction(QStringLiteral("ID_M"));
    QPointer<Action> removed = pool->insertAction(QStringLiteral("ID_R"));
    pool->removeAction(removed.data()); // removing does not reparent: still the pool's child
    pool->insertAction(foreign);
    pool->insertAction(&orphan);
    int destroyedMade = 0;
    QObject::connect(made.data(), &QObject::destroyed, [&] { ++destroyedMade; });

    delete pool;
    EXPECT_TRUE(made.isNull());
    EXPECT_TRUE(removed.isNull());
    EXPECT_EQ(destroyedMade, 1);
    EXPECT_EQ(foreign->parent(), &owner);
    EXPECT_EQ(foreign->name(), QStringLiteral("ID_F"));
    EXPECT_EQ(orphan.parent(), nullptr);
}

TEST(ActionPool, ForgetsAnActionDestroyedElsewhere)
{
    ActionPool pool;
    auto* gone = new Action;
    gone->setName(QStringLiteral("ID_G"));
    gone->setScript(QStringLiteral("G"));
    pool.insertAction(gone);
    addAction(pool, QStringLiteral("ID_K"), QStringLiteral("K"));

    delete gone;
    EXPECT_EQ(names(pool.actions()), QStringList{QStringLiteral("ID_K")});
    EXPECT_EQ(pool.action(QStringLiteral("G")), nullptr);
    EXPECT_EQ(pool.scriptList(), QStringList{QStringLiteral("K")});

    // A replaced action takes only its own entry with it, not its successor's.
    auto* replaced = new Action;
    replaced->setName(QStringLiteral("ID_K"));
    // Inserting replaced takes the name ID_K from successor, and inserting successor again takes
    // it back. The deletion must therefore be matched by the action itself, since matching by name
    // would remove successor's entry.
    Action* successor = pool.action(QStringLiteral("ID_K"));
    pool.insertAction(replaced);
    pool.insertAction(successor);
    delete replaced;
    EXPECT_EQ(pool.actions(), QList<Action*>{successor});
}

TEST(ActionPool, ForgetsAnActionListedTwiceWhenDestroyedAfterARemoval)
{
    // Renamed and inserted again, the action is listed under both names;
    // removing one of them disconnects it from the pool.
    ActionPool pool;
    Action* twice = pool.insertAction(QStringLiteral("ID_OLD"));
    twice->setName(QStringLiteral("ID_NEW"));
    pool.insertAction(twice);
    // An entry keeps the name it was inserted under, while names() reads the current one, so both
    // entries print ID_NEW.
    ASSERT_EQ(names(pool.actions()), (QStringList{"ID_NEW", "ID_NEW"}));
    EXPECT_EQ(pool.removeAction(QStringLiteral("ID_OLD")), twice);
    EXPECT_EQ(pool.actions(), QList<Action*>{twice});

    // The removal above cut the pool's connections but left one entry, so the pool must learn of
    // the deletion in a way that does not depend on them.
    delete twice;
    EXPECT_TRUE(pool.actions().isEmpty());
    EXPECT_EQ(pool.action(QStringLiteral("ID_NEW")), nullptr);
}

TEST(ActionPool, EveryPoolForgetsAnActionBeforeItsDestroyedSignal)
{
    ActionPool first;
    auto second = std::make_unique<ActionPool>();
    auto* shared = new Action;
    shared->setName(QStringLiteral("ID_S"));
    // Connected before the action joins a pool: by the destroyed signal the
    // action's own part is gone, so no pool may hand it out any more.
    Action* seen = shared;
    QObject::connect(shared, &QObject::destroyed, [&] { seen = first.action(QStringLiteral("ID_S")); });
    first.insertAction(shared);
    second->insertAction(shared);
    first.insertAction(shared); // watched once however often inserted
    auto* foreign = new Action;
    foreign->setName(QStringLiteral("ID_F"));
    second->insertAction(foreign);
    second.reset(); // a pool gone first is not told of its actions' end
    delete foreign;

    delete shared;
    // It started out non-null, so null proves that the slot ran and that the pool had already
    // dropped the action.
    EXPECT_EQ(seen, nullptr);
    EXPECT_TRUE(first.actions().isEmpty());
}

TEST(ActionPool, MetaObjectHasTheSignalThenThePrivateSlot)
{
    const QMetaObject& mo = ActionPool::staticMetaObject;
    // Counting from methodOffset leaves out the methods inherited from QObject. Signals come
    // before slots in a meta-object.
    ASSERT_EQ(mo.methodCount() - mo.methodOffset(), 2);
    EXPECT_EQ(mo.method(mo.methodOffset()).methodSignature(), QByteArray("commandIssued(QString)"));
    const QMetaMethod slot = mo.method(mo.methodOffset() + 1);
    EXPECT_EQ(slot.methodSignature(), QByteArray("onTriggered(KALDOR::VELT::Cs::Action*)"));
    EXPECT_EQ(slot.access(), QMetaMethod::Private);
}
