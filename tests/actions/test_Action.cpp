/*
 * Pins down how Action behaves on top of QAction: which calls emit which signals, how text and
 * icon names are stored, how clones feed their state back, and how the objects are allocated. The
 * text tests walk one table of getters and setters, and AllSignals counts emissions so that a test
 * can also prove that nothing else fired. The host text hook and the icon directory list outlive a
 * single action, so HostTextHook and IconTest put them back when their scope ends. Clones are
 * plain QActions connected in both directions, which makes the tests depend on where a signal
 * round trip stops.
 */
#include <Cs/Action.h>

#include "QtPrinters.h"
#include "MetaTypes.h"

#include <VELT/Base.h>

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QMetaMethod>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

using KALDOR::VELT::Ap::Base;
using KALDOR::VELT::Cs::Action;

namespace {

// Every signal the action declares itself, for "emits nothing" checks.
struct AllSignals
{
    // The spies count from construction on, so build this before the calls under test. Connecting
    // through Action's member pointers picks Action's signals even where QAction has one of the
    // same name.
    explicit AllSignals(Action* action)
        : enabled(action, &Action::enabledChanged)
        , checked(action, &Action::checkedChanged)
        , visible(action, &Action::visibleChanged)
        , icon(action, &Action::iconChanged)
        , ribbon(action, &Action::ribbonTextChanged)
        , menu(action, &Action::menuTextChanged)
        , shortcut(action, &Action::shortcutChanged)
        , triggered(action, &Action::triggered)
    {
    }
    // Comparing this sum with the count expected of one signal shows that the other signals stayed
    // silent.
    int total() const
    {
        return enabled.count() + checked.count() + visible.count() + icon.count() + ribbon.count()
            + menu.count() + shortcut.count() + triggered.count();
    }
    QSignalSpy enabled, checked, visible, icon, ribbon, menu, shortcut, triggered;
};

// The prefix makes the route visible: bytes "x" that pass through the hook come back as "host:x".
// The hook is registered as a bare void*, so the compiler cannot check this signature against the
// one the caller uses.
QString tagged(const char* text)
{
    return QStringLiteral("host:") + QString::fromLatin1(text);
}

// Installs a host text hook for one scope.
struct HostTextHook
{
    HostTextHook() { Base::instance()->setFunction(240, reinterpret_cast<void*>(&tagged)); }
    // Clears the entry instead of restoring an earlier function, so these scopes must not be
    // nested: the inner one would end the outer one's hook too.
    ~HostTextHook() { Base::instance()->setFunction(240, nullptr); }
};

// One row for each text property. The two setters stand for the QString and the const char*
// overload, which take different routes to the stored text.
struct TextProperty
{
    const char* name;
    std::function<void(Action&, const QString&)> set;
    std::function<void(Action&, const char*)> setBytes;
    std::function<QString(const Action&)> get;
};

// The typed lambda parameters choose the setter overload, where a plain &Action::setter would be
// ambiguous. #getter turns the getter's name into the row's name, so the failure traces show it.
#define VELT_TEXT_PROPERTY(getter, setter)                                                         \
    TextProperty                                                                                   \
    {                                                                                              \
        #getter, [](Action& a, const QString& v) { a.setter(v); },                                 \
            [](Action& a, const char* v) { a.setter(v); },                                         \
            [](const Action& a) { return a.getter(); }                                             \
    }

// A row added here is picked up by each loop over the table.
// OnlyRibbonAndMenuTextEmitAndOnlyOnChange finds its two special rows by the getter names
// "ribbonText" and "menuText".
const TextProperty textProperties[] = {
    VELT_TEXT_PROPERTY(name, setName),        VELT_TEXT_PROPERTY(type, setType),
    VELT_TEXT_PROPERTY(form, setForm),        VELT_TEXT_PROPERTY(hint, setHint),
    VELT_TEXT_PROPERTY(help, setHelp),        VELT_TEXT_PROPERTY(desc, setDesc),
    VELT_TEXT_PROPERTY(script, setScript),    VELT_TEXT_PROPERTY(widget, setWidget),
    VELT_TEXT_PROPERTY(mapper, setMapper),    VELT_TEXT_PROPERTY(options, setOptions),
    VELT_TEXT_PROPERTY(condition, setCondition), VELT_TEXT_PROPERTY(iconName, setIconName),
    VELT_TEXT_PROPERTY(ribbonText, setRibbonText), VELT_TEXT_PROPERTY(menuText, setMenuText),
};

#undef VELT_TEXT_PROPERTY

// The directory must exist already, since saving an image does not create it. A failed ASSERT
// leaves only this function: the test is marked as failed, but its body runs on.
void writePng(const QString& path)
{
    QImage image(4, 4, QImage::Format_ARGB32);
    image.fill(Qt::red);
    // The format is named because the path may have no extension to derive it from, as with
    // "v1.0/save".
    ASSERT_TRUE(image.save(path, "PNG")) << path.toStdString();
}

// Restores the process-wide icon directories after a test.
class IconTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    // Runs before dir is destroyed with the fixture, so the list never names directories already
    // deleted.
    void TearDown() override { Action::setIconDirList(QStringList()); }
    QString path(const char* relative) const { return dir.filePath(QString::fromUtf8(relative)); }

    QTemporaryDir dir;
};

} // namespace

TEST(Action, StartsEmpty)
{
    Action action;
    for (const TextProperty& p : textProperties) {
        SCOPED_TRACE(p.name);
        EXPECT_TRUE(p.get(action).isEmpty());
    }
    EXPECT_EQ(action.actionMapper(), nullptr);
    EXPECT_EQ(action.widgetMapper(), nullptr);
    EXPECT_FALSE(action.isCheckable());
}

TEST(Action, TextSettersStoreAndBytesGoThroughTheHostHook)
{
    for (const TextProperty& p : textProperties) {
        SCOPED_TRACE(p.name);
        Action action;
        p.set(action, QStringLiteral("\u00e9t\u00e9"));
        EXPECT_EQ(p.get(action), QStringLiteral("\u00e9t\u00e9"));

        // No hook: the local 8-bit encoding (UTF-8 under the test's locale).
        p.setBytes(action, "caf\xc3\xa9");
        EXPECT_EQ(p.get(action), QStringLiteral("caf\u00e9"));

        // Installed only after the check without a hook, and gone at the end of each pass, so the
        // next property again starts without one.
        HostTextHook hook;
        p.setBytes(action, "x");
        EXPECT_EQ(p.get(action), QStringLiteral("host:x"));
    }
    // The name also becomes the QObject name. The hook's scope has ended, so the bytes arrive
    // without the "host:" prefix.
    Action action;
    action.setName("ID_A");
    EXPECT_EQ(action.objectName(), QStringLiteral("ID_A"));
}

// Each property is set to "one", "one", "two": two changes and one repeat. Ribbon and menu text
// must therefore emit twice, and the other properties not at all.
TEST(Action, OnlyRibbonAndMenuTextEmitAndOnlyOnChange)
{
    for (const TextProperty& p : textProperties) {
        SCOPED_TRACE(p.name);
        Action action;
        AllSignals emitted(&action);
        p.set(action, QStringLiteral("one"));
        p.set(action, QStringLiteral("one"));
        p.set(action, QStringLiteral("two"));

        const bool ribbon = std::strcmp(p.name, "ribbonText") == 0;
        const bool menu = std::strcmp(p.name, "menuText") == 0;
        EXPECT_EQ(emitted.total(), ribbon || menu ? 2 : 0);
        if (ribbon || menu) {
            const QSignalSpy& spy = ribbon ? emitted.ribbon : emitted.menu;
            // Fatal on a mismatch, because the lines below index both recorded emissions.
            ASSERT_EQ(spy.count(), 2);
            EXPECT_EQ(spy.at(0).at(0).toString(), QStringLiteral("one"));
            EXPECT_EQ(spy.at(1).at(0).toString(), QStringLiteral("two"));
        }
    }
}

TEST(Action, StateSlotsAlwaysEmit)
{
    Action action;
    AllSignals emitted(&action);

    action.setChecked(true); // not checkable: QAction ignores it, the signal still goes
    EXPECT_FALSE(action.isChecked());
    action.setCheckable(true);
    action.setChecked(true);
    action.setChecked(true);
    EXPECT_TRUE(action.isChecked());
    // Three calls, three emissions: the ignored one, the real change and the repeat. The argument
    // is the requested value, so even the first carries true while isChecked() was still false.
    ASSERT_EQ(emitted.checked.count(), 3);
    for (const QList<QVariant>& args : emitted.checked)
        EXPECT_TRUE(args.at(0).toBool());

    // An action starts enabled, so this call changes nothing and still counts as one of the two.
    action.setEnabled(true);
    action.setEnabled(false);
    EXPECT_FALSE(action.isEnabled());
    EXPECT_EQ(emitted.enabled.count(), 2);

    action.setVisible(true);
    action.setVisible(true);
    EXPECT_EQ(emitted.visible.count(), 2);
    // 3 checked, 2 enabled and 2 visible make 7, so setCheckable() and the other signals added
    // nothing.
    EXPECT_EQ(emitted.total(), 7);
}

TEST(Action, SetShortcutEmitsOnChangeAndForEveryEmptySequence)
{
    Action action;
    QSignalSpy spy(&action, &Action::shortcutChanged);
    const QKeySequence ctrlK(QStringLiteral("Ctrl+K"));

    action.setShortcut(ctrlK);
    action.setShortcut(ctrlK);
    EXPECT_EQ(action.shortcut(), ctrlK);
    EXPECT_EQ(spy.count(), 1);

    // A non-empty sequence emits only on a change, an empty one on each call. The total is 1 for
    // Ctrl+K plus 2 here, and index 2 is the empty call that changed nothing.
    action.setShortcut(QKeySequence());
    action.setShortcut(QKeySequence());
    EXPECT_TRUE(action.shortcut().isEmpty());
    ASSERT_EQ(spy.count(), 3);
    EXPECT_EQ(spy.at(0).at(0).value<QKeySequence>(), ctrlK);
    EXPECT_TRUE(spy.at(2).at(0).value<QKeySequence>().isEmpty());
}

// Triggering emits Action's own signal with the action as argument, but neither QAction's
// triggered nor toggled, and a checkable action keeps its checked state.
TEST(Action, TriggerEmitsTheActionOnlyAndAcrossQueuedConnections)
{
    Action action;
    action.setCheckable(true);
    QSignalSpy own(&action, &Action::triggered);
    QSignalSpy base(&action, &QAction::triggered);
    QSignalSpy toggled(&action, &QAction::toggled);

    // The queued connection makes Qt store the Action* argument in an event, which works only if
    // the pointer type is known to the meta-type system. The slot runs in processEvents() below,
    // not during trigger().
    Action* received = nullptr;
    QObject receiver;
    QObject::connect(&action, &Action::triggered, &receiver, [&](Action* a) { received = a; },
                     Qt::QueuedConnection);

    action.trigger();
    ASSERT_EQ(own.count(), 1);
    EXPECT_EQ(own.at(0).at(0).value<Action*>(), &action);
    EXPECT_FALSE(action.isChecked());
    EXPECT_EQ(base.count(), 0);
    EXPECT_EQ(toggled.count(), 0);

    QCoreApplication::processEvents();
    EXPECT_EQ(received, &action);
    EXPECT_TRUE(metaTypeNamed("KALDOR::VELT::Cs::Action*").isValid());
}

TEST(Action, MetaObjectListsSignalsThenSlotsInOrder)
{
    const QMetaObject& mo = Action::staticMetaObject;
    QList<QByteArray> methods;
    // Starting at methodOffset() leaves out the methods inherited from QAction and QObject. The
    // whole list is compared, so adding, renaming or reordering a signal or slot fails here.
    for (int i = mo.methodOffset(); i < mo.methodCount(); ++i)
        methods << mo.method(i).methodSignature();
    EXPECT_EQ(methods, (QList<QByteArray>{
                           "enabledChanged(bool)", "checkedChanged(bool)", "visibleChanged(bool)",
                           "iconChanged(QString)", "ribbonTextChanged(QString)",
                           "menuTextChanged(QString)", "shortcutChanged(QKeySequence)",
                           "triggered(KALDOR::VELT::Cs::Action*)", "setChecked(bool)",
                           "setEnabled(bool)", "setVisible(bool)", "onChanged()", "onTriggered()"}));
    // Being private, onChanged() cannot be named by member pointer from outside, but a SLOT()
    // string still reaches it. The clone tests connect that way.
    EXPECT_EQ(mo.method(mo.indexOfMethod("onChanged()")).access(), QMetaMethod::Private);
    EXPECT_EQ(mo.method(mo.indexOfMethod("setVisible(bool)")).access(), QMetaMethod::Public);
}

// Qt 6's QAction has an enabledChanged(bool) and a visibleChanged() of its
// own. A connection by name or by Action's member pointer reaches the action's
// signal, emitted on every call of its slot; QAction's is reached only through
// QAction's meta-object and tells of real changes, also those made past the
// action's slots.
TEST(Action, SignalsNamedLikeQActionsReachTheActionsOwn)
{
    struct Case
    {
        const char* signal;
        void (Action::*actionSignal)(bool);
        void (Action::*setter)(bool);
        // QAction's setters are not virtual, so a call through this pointer bypasses Action's slot
        // of the same name.
        void (QAction::*baseSetter)(bool);
        const char* qActionSignal; // on Qt 6
    };
    const Case cases[] = {
        {"enabledChanged(bool)", &Action::enabledChanged, &Action::setEnabled, &QAction::setEnabled,
         "enabledChanged(bool)"},
        {"visibleChanged(bool)", &Action::visibleChanged, &Action::setVisible, &QAction::setVisible,
         "visibleChanged()"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.signal);
        Action action;
        const QMetaObject& mo = Action::staticMetaObject;
        // Lookup by name starts at the most derived class, so the index must fall in Action's own
        // range and not in QAction's.
        EXPECT_EQ(mo.indexOfSignal(c.signal), mo.indexOfMethod(c.signal));
        EXPECT_GE(mo.indexOfSignal(c.signal), mo.methodOffset());

        // The "2" is the prefix that the SIGNAL() macro puts before a signature.
        QSignalSpy byName(&action, QByteArray(QByteArray("2") + c.signal).constData());
        QSignalSpy byPointer(&action, c.actionSignal);
        const int baseIndex = QAction::staticMetaObject.indexOfSignal(c.qActionSignal);
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
        ASSERT_GE(baseIndex, 0);
        EXPECT_LT(baseIndex, mo.methodOffset());
        // Spied through the QMetaMethod, because the name "enabledChanged(bool)" would resolve to
        // Action's signal.
        QSignalSpy base(&action, QAction::staticMetaObject.method(baseIndex));
#else
        EXPECT_EQ(baseIndex, -1);
#endif
        ASSERT_TRUE(byName.isValid());

        (action.*c.setter)(true); // no change: the action's signal only
        EXPECT_EQ(byName.count(), 1);
        EXPECT_EQ(byPointer.count(), 1);
        (action.*c.baseSetter)(false); // QAction's own: the action does not tell
        EXPECT_EQ(byName.count(), 1);
        EXPECT_EQ(byPointer.count(), 1);
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
        // One emission from two calls: setting true changed nothing, and only the later false was
        // a real change.
        EXPECT_EQ(base.count(), 1);
#endif
    }
}

// The clone side is played by plain QActions wired the way clones are.
TEST(Action, ChangedCloneSpreadsCheckedAndEnabledOnce)
{
    Action action;
    action.setCheckable(true);
    QAction first, second;
    // Each clone is wired both ways: the action's signals set the clone, and the clone's changed()
    // calls back into the action. The circle ends because QAction emits changed() only when
    // something really changes.
    for (QAction* clone : {&first, &second}) {
        clone->setCheckable(true);
        QObject::connect(&action, &Action::checkedChanged, clone, &QAction::setChecked);
        QObject::connect(&action, &Action::enabledChanged, clone, &QAction::setEnabled);
        QObject::connect(clone, SIGNAL(changed()), &action, SLOT(onChanged()));
    }
    QSignalSpy checked(&action, &Action::checkedChanged);
    QSignalSpy enabled(&action, &Action::enabledChanged);

    // The first clone's change reaches the action, which emits once and so checks the second
    // clone. That clone's own changed() comes back to onChanged(), but the action already agrees,
    // so the count stays at 1.
    first.setChecked(true);
    EXPECT_TRUE(action.isChecked());
    EXPECT_TRUE(second.isChecked());
    ASSERT_EQ(checked.count(), 1);
    EXPECT_TRUE(checked.at(0).at(0).toBool());

    // Starts from the other clone, to show that the direction does not depend on the order of
    // connection.
    second.setEnabled(false);
    EXPECT_FALSE(action.isEnabled());
    EXPECT_FALSE(first.isEnabled());
    EXPECT_EQ(enabled.count(), 1);
    EXPECT_EQ(checked.count(), 1);

    first.setText(QStringLiteral("unrelated change")); // changed() with equal state
    EXPECT_EQ(checked.count() + enabled.count(), 2);
}

TEST(Action, DynamicCloneReplacesTheScriptForGood)
{
    Action action;
    action.setScript(QStringLiteral("LINE"));
    QAction dynamic, plain;
    dynamic.setProperty("Dynamic", true);
    dynamic.setProperty("command", QStringLiteral("LINE -width 2"));
    plain.setProperty("Dynamic", false);
    plain.setProperty("command", QStringLiteral("ignored"));
    for (QAction* clone : {&dynamic, &plain})
        QObject::connect(clone, SIGNAL(triggered()), &action, SLOT(onTriggered()));
    QStringList issued;
    // The script is read during the emission, so the list shows that a dynamic clone's command is
    // stored before listeners are told.
    QObject::connect(&action, &Action::triggered, [&](Action* a) { issued << a->script(); });

    // The first plain trigger issues "LINE", as its own "command" is not used. The dynamic one
    // overwrites the script, so the last plain trigger issues "LINE -width 2" as well.
    plain.trigger();
    dynamic.trigger();
    plain.trigger();
    EXPECT_EQ(issued, (QStringList{QStringLiteral("LINE"), QStringLiteral("LINE -width 2"),
                                   QStringLiteral("LINE -width 2")}));
}

TEST_F(IconTest, BareNameIsFoundWithPngInTheFirstDirectoryThatHasIt)
{
    QDir(dir.path()).mkpath(QStringLiteral("one"));
    QDir(dir.path()).mkpath(QStringLiteral("two"));
    // Only the second directory gets the file, so the search has to go on past the first.
    writePng(path("two/open.png"));
    Action::setIconDirList({path("one"), path("two")});
    EXPECT_EQ(Action::iconDirList(), (QStringList{path("one"), path("two")}));

    Action action;
    QSignalSpy spy(&action, &Action::iconChanged);
    action.setIcon(QStringLiteral("open"));
    // The action keeps the name as it was given, while the signal carries the full path that was
    // found.
    EXPECT_EQ(action.iconName(), QStringLiteral("open"));
    EXPECT_FALSE(action.icon().isNull());
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toString(), QDir(path("two")).filePath(QStringLiteral("open.png")));
}

TEST_F(IconTest, ResolutionCases)
{
    QDir(dir.path()).mkpath(QStringLiteral("v1.0"));
    writePng(path("v1.0/save"));     // no extension: found only when none is appended
    writePng(path("v1.0/save.png")); // must not be picked for "v1.0/save"
    writePng(path("direct.png"));
    Action::setIconDirList({dir.path()});

    struct Case
    {
        const char* name;
        QString argument;
        QString expectedPath; // empty: nothing changes
    };
    // In "v1.0/save" the only full stop belongs to the directory, yet the name is tried as it
    // stands and the file without extension wins over save.png.
    const Case cases[] = {
        {"absolute path", path("direct.png"), path("direct.png")},
        {"full stop in the directory part", QStringLiteral("v1.0/save"), path("v1.0/save")},
        {"found nowhere", QStringLiteral("missing"), QString()},
        {"empty name", QString(), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Action action;
        // A name set beforehand tells "left alone" from "cleared" when the lookup fails. Setting
        // it loads no icon, which is why icon() is still null in those cases.
        action.setIconName(QStringLiteral("kept"));
        QSignalSpy spy(&action, &Action::iconChanged);
        action.setIcon(c.argument);
        if (c.expectedPath.isEmpty()) {
            EXPECT_EQ(spy.count(), 0);
            EXPECT_EQ(action.iconName(), QStringLiteral("kept"));
            EXPECT_TRUE(action.icon().isNull());
        } else {
            ASSERT_EQ(spy.count(), 1);
            EXPECT_EQ(spy.at(0).at(0).toString(), c.expectedPath);
            EXPECT_EQ(action.iconName(), c.argument);
            EXPECT_FALSE(action.icon().isNull());
        }
    }
}

namespace {
// Larger than an action: must come from the global heap, not a pool chunk.
class BigAction : public Action
{
public:
    using Action::Action;
    char payload[4096];
};
} // namespace

TEST(ActionMemory, FreedChunkIsReusedAndLargerClassesUseTheHeap)
{
    Action* first = new Action;
    void* chunk = first;
    delete first;

    // Under AddressSanitizer a big object in a small chunk would overflow.
    BigAction* big = new BigAction;
    // Writes the whole payload, so that too small an allocation is really overrun and can be
    // noticed.
    std::memset(big->payload, 0x5a, sizeof big->payload);
    // The freed chunk is still available at this point, so an allocator that ignored the requested
    // size could have handed it out here.
    EXPECT_NE(static_cast<void*>(big), chunk);

    Action* second = new Action;
    // Expects the chunk freed last to be handed out first, so no other Action may be created
    // between the delete and this one.
    EXPECT_EQ(static_cast<void*>(second), chunk);

    QPointer<Action> guard(big);
    QObject* asObject = big;
    // QObject's virtual destructor makes this delete a whole BigAction, so its memory must go back
    // to the heap it came from and not into the pool.
    delete asObject; // through the base, as Qt parents delete
    EXPECT_TRUE(guard.isNull());
    delete second;

    // Many actions at once grow the pool beyond its first block.
    std::vector<Action*> many;
    // All 100 are alive together, so none can take over another's chunk. They are then freed in
    // the order of creation, not in reverse.
    for (int i = 0; i < 100; ++i)
        many.push_back(new Action);
    for (Action* a : many)
        delete a;
}
