// Menus, ribbon and toolbars built from a layout: what each shows, what a
// rebuild and the builder's end leave behind, and missing actions.

#include <Cs/Action.h>
#include <Cs/ActionPool.h>
#include <Cs/Ribbon.h>
#include <Cs/UiLayout.h>
#include <Cs/UiLayoutBuilder.h>

#include "LayoutFixture.h"
#include "QtPrinters.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSignalSpy>
#include <QToolBar>
#include <QToolButton>
#include <QTranslator>
#include <QWidgetAction>

#include <gtest/gtest.h>

#include <memory>

using namespace KALDOR::VELT::Cs;

namespace {

// Deferred deletes wait in the event queue, and a test body runs no event loop that would deliver
// them. Sending that one event type for all receivers ends every object on which deleteLater() was
// called, so a check that something is gone can follow at once.
void deletePostedLater()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// What a menu or toolbar shows, entry by entry: a clone's text, "-" for a
// separator, "NAME>" for a submenu, "[ID]" for a widget.
QStringList shown(const QWidget* widget)
{
    QStringList entries;
    for (QAction* entry : widget->actions()) {
        // The order of the questions matters, since the first match names the entry. A plain text
        // is the last resort, so a widget action can't pass for an ordinary clone.
        if (entry->isSeparator())
            entries << QStringLiteral("-");
        else if (entry->menu())
            entries << entry->text() + QLatin1Char('>');
        else if (qobject_cast<QWidgetAction*>(entry))
            entries << QLatin1Char('[') + entry->objectName() + QLatin1Char(']');
        else
            entries << entry->text();
    }
    return entries;
}

// What the ribbon shows: "Tab/Group: entries", a large button marked "+".
QStringList shown(const Ribbon* ribbon)
{
    QStringList groups;
    for (int tab = 0; tab < ribbon->count(); ++tab) {
        // A tab without groups adds no line, so its presence can't be seen in the result. A group
        // without entries still gives its title, with nothing after the colon.
        for (int group = 0; group < ribbon->groupCount(tab); ++group) {
            QStringList entries;
            for (QAction* action : ribbon->groupActions(tab, group)) {
                const QToolButton* button = ribbon->button(action);
                // An action without a tool button is taken for one that shows its own widget, and
                // is named by its object name. For the others a 32 pixel icon marks the large
                // size, so "Line+" is a large button and "Circle" a small one.
                if (!button)
                    entries << QLatin1Char('[') + action->objectName() + QLatin1Char(']');
                else
                    entries << button->text() + (button->iconSize().width() == 32 ? QStringLiteral("+") : QString());
            }
            groups << ribbon->tabText(tab) + QLatin1Char('/') + ribbon->groupTitle(tab, group) + QStringLiteral(": ") +
                          entries.join(QLatin1Char(','));
        }
    }
    return groups;
}

// Every clone of the pool's actions shown in `window`.
QList<QPointer<QAction>> clonesIn(const QMainWindow& window)
{
    // The pointers are guarded: each turns null when its clone is deleted. A caller can therefore
    // collect them, rebuild or destroy, and then ask which are left without touching freed memory.
    QList<QPointer<QAction>> clones;
    for (QAction* action : window.findChildren<QAction*>()) {
        // The search goes through all levels below the window, and the prefix tells clones from
        // other actions there, such as the File menu's entry or one that a test adds itself.
        if (action->objectName().startsWith(QLatin1String("ID_")))
            clones << action;
    }
    return clones;
}

// Each test gets its own filled pool and its own window. The window is declared after the pool and
// so is destroyed before it, and a builder local to a test body ends before both.
class UiLayoutBuilderTest : public ::testing::Test
{
protected:
    UiLayoutBuilderTest()
    {
        fillPool(pool);
        // This menu is in the bar before any build, so tests can tell what the builder adds from
        // what was already there: it must stay first, and must outlast clear().
        file = window.menuBar()->addMenu(QStringLiteral("&File"));
    }

    ActionPool pool;
    QMainWindow window;
    QMenu* file = nullptr;
};

} // namespace

TEST_F(UiLayoutBuilderTest, EachContainerShowsItsItems)
{
    UiLayoutBuilder builder(&pool);
    QSignalSpy built(&builder, &UiLayoutBuilder::built);
    builder.build(sampleLayout(), &window);
    EXPECT_EQ(built.count(), 1);
    EXPECT_EQ(builder.window(), &window);

    // Menus after what the bar held; the hidden one is not there.
    EXPECT_EQ(shown(window.menuBar()), (QStringList{QStringLiteral("&File>"), QStringLiteral("&Draw>")}));
    ASSERT_NE(builder.menu(QStringLiteral("draw")), nullptr);
    EXPECT_EQ(builder.menu(QStringLiteral("secret")), nullptr);
    // The sample's menu "draw" holds ID_LINE, a separator, "more", ID_MISSING_A and ID_LAYER. The
    // last two give no entry, which leaves the three expected here. In "quick", ID_MISSING_A drops
    // out between the separator and ID_LINE in the same way.
    const struct
    {
        const char* name;
        QWidget* widget;
        QStringList entries;
    } cases[] = {
        // Menu clones show the menu text; the widget action has no menu form.
        {"menu", builder.menu(QStringLiteral("draw")),
         {QStringLiteral("&Line"), QStringLiteral("-"), QStringLiteral("&More>")}},
        {"submenu", builder.menu(QStringLiteral("more")), {QStringLiteral("&Circle")}},
        // Ribbon clones show the ribbon text; a toolbar shows widgets too.
        {"toolbar", builder.toolBar(QStringLiteral("quick")),
         {QStringLiteral("Move"), QStringLiteral("-"), QStringLiteral("Line")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // shown() dereferences the widget, so a container that was not built has to end the test
        // here.
        ASSERT_NE(c.widget, nullptr);
        EXPECT_EQ(shown(c.widget), c.entries);
    }
    ASSERT_NE(builder.ribbon(), nullptr);
    EXPECT_TRUE(window.isAncestorOf(builder.ribbon()));
    // The whole list is compared, so any further group in the ribbon would fail this too. The tab
    // keeps its mnemonic, while the group's title has lost it.
    EXPECT_EQ(shown(builder.ribbon()), QStringList{QStringLiteral("&Home/Shapes: Line+,Circle,[ID_LAYER]")});
    // The entry [ID_LAYER] proves only that the action is there; the combo box proves that its
    // widget was made inside the ribbon.
    EXPECT_NE(builder.ribbon()->findChild<QComboBox*>(), nullptr);

    // Toolbars are titled without the mnemonic; the ribbon's bar is above.
    EXPECT_EQ(builder.toolBar(QStringLiteral("quick"))->windowTitle(), QStringLiteral("Quick Tools"));
    EXPECT_EQ(window.toolBarArea(builder.toolBar(QStringLiteral("quick"))), Qt::TopToolBarArea);
    // A break before the toolbar puts it on a line of its own instead of beside the ribbon's bar.
    EXPECT_TRUE(window.toolBarBreak(builder.toolBar(QStringLiteral("quick"))));
}

// Two actions with the same key and window-wide context in one window make the key ambiguous to
// Qt, which then triggers neither. So one clone of ID_LINE answers in the whole window, and the
// others only while their own widget has the focus. All of them still carry the key for display.
TEST_F(UiLayoutBuilderTest, OneCloneOfAnActionTakesItsKey)
{
    UiLayoutBuilder builder(&pool);
    builder.build(sampleLayout(), &window);
    const struct
    {
        const char* name;
        QWidget* widget;
        Qt::ShortcutContext context;
    } cases[] = {
        {"menu, built first", builder.menu(QStringLiteral("draw")), Qt::WindowShortcut},
        {"ribbon", builder.ribbon(), Qt::WidgetShortcut},
        {"toolbar", builder.toolBar(QStringLiteral("quick")), Qt::WidgetShortcut},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QAction* line = nullptr;
        // Only direct children count, so this also checks that each container owns its clone
        // itself.
        for (QAction* clone : c.widget->findChildren<QAction*>(QStringLiteral("ID_LINE"), Qt::FindDirectChildrenOnly))
            line = clone;
        ASSERT_NE(line, nullptr);
        // Made after the key was set, the clone has it all the same.
        EXPECT_EQ(line->shortcut().toString(), QStringLiteral("Ctrl+L"));
        EXPECT_EQ(line->toolTip(), QStringLiteral("Draws a line(Ctrl+L)"));
        EXPECT_EQ(line->shortcutContext(), c.context);
    }
}

TEST_F(UiLayoutBuilderTest, MissingActionsAreSkippedAndNamedOnce)
{
    UiLayoutBuilder builder(&pool);
    builder.build(sampleLayout(), &window);
    // ID_MISSING_A stands in both "draw" and "quick" but is listed once. ID_LAYER is not listed,
    // although the menu shows nothing for it: the pool has that action, it just has no menu form.
    EXPECT_EQ(builder.missingActions(), (QStringList{QStringLiteral("ID_MISSING_A"), QStringLiteral("ID_MISSING_B")}));

    // Without a pool every action is missing, and no clone is made.
    UiLayoutBuilder empty(nullptr);
    QMainWindow other;
    empty.build(sampleLayout(), &other);
    // The order is that of the first meeting, going down into submenus on the way: "draw" gives
    // ID_LINE, then ID_CIRCLE from "more", then ID_MISSING_A and ID_LAYER. The group adds
    // ID_MISSING_B, and "quick" adds ID_MOVE.
    EXPECT_EQ(empty.missingActions(),
              (QStringList{QStringLiteral("ID_LINE"), QStringLiteral("ID_CIRCLE"), QStringLiteral("ID_MISSING_A"),
                           QStringLiteral("ID_LAYER"), QStringLiteral("ID_MISSING_B"), QStringLiteral("ID_MOVE")}));
    EXPECT_TRUE(clonesIn(other).isEmpty());
    EXPECT_EQ(shown(empty.menu(QStringLiteral("draw"))), (QStringList{QStringLiteral("-"), QStringLiteral("&More>")}));

    // The list belongs to the latest build: a layout with nothing in it leaves it empty, not with
    // the names from before.
    builder.build(UiLayout(QStringLiteral("test"), 1), &window);
    EXPECT_TRUE(builder.missingActions().isEmpty());
}

TEST_F(UiLayoutBuilderTest, RebuildingLeavesNoCloneBehind)
{
    const int actionChildren = pool.action(QStringLiteral("ID_LINE"))->children().size();
    UiLayoutBuilder builder(&pool);
    builder.build(sampleLayout(), &window);
    const QList<QPointer<QAction>> first = clonesIn(window);
    // The sample gives seven clones: one in the menu, one in the submenu, three in the ribbon and
    // two in the toolbar. Without this check an empty list would let the loop below pass without
    // testing anything.
    ASSERT_GT(first.size(), 6);
    QPointer<QMenu> draw = builder.menu(QStringLiteral("draw"));
    QPointer<QMenu> more = builder.menu(QStringLiteral("more"));
    QPointer<Ribbon> ribbon = builder.ribbon();
    QPointer<QToolBar> quick = builder.toolBar(QStringLiteral("quick"));
    QPointer<QComboBox> box = ribbon->findChild<QComboBox*>();

    // A clone added by the application is not the builder's; it stays.
    QAction* own = new QAction(QStringLiteral("Customize"), &window);
    // Adding an action to a widget does not hand over ownership. The action remains the window's
    // child, so it must survive the deletion of the menu.
    draw->addAction(own);

    builder.build(sampleLayout(), &window);
    deletePostedLater();
    for (const QPointer<QAction>& clone : first)
        EXPECT_TRUE(clone.isNull()) << qPrintable(clone ? clone->objectName() : QString());
    EXPECT_FALSE(draw);
    EXPECT_FALSE(more);
    EXPECT_FALSE(ribbon);
    EXPECT_FALSE(quick);
    EXPECT_FALSE(box);
    EXPECT_EQ(clonesIn(window).size(), first.size());
    // One is the bar that holds the ribbon, the other is "quick"; a third would be a leftover of
    // the first build.
    EXPECT_EQ(window.findChildren<QToolBar*>().size(), 2);
    EXPECT_EQ(window.menuBar()->actions().size(), 2);
    EXPECT_EQ(own->parent(), &window);
    // No clone went to the action itself.
    EXPECT_EQ(pool.action(QStringLiteral("ID_LINE"))->children().size(), actionChildren);

    builder.clear();
    // No deferred deletes are delivered between clear() and these checks, so clones and toolbars
    // must have left the window by the time it returns.
    EXPECT_TRUE(clonesIn(window).isEmpty());
    EXPECT_EQ(shown(window.menuBar()), QStringList{QStringLiteral("&File>")});
    EXPECT_TRUE(window.findChildren<QToolBar*>().isEmpty());
    EXPECT_EQ(builder.ribbon(), nullptr);
    EXPECT_EQ(builder.menu(QStringLiteral("draw")), nullptr);
}

TEST_F(UiLayoutBuilderTest, WhicheverGoesFirstNothingIsLeftOrDeletedTwice)
{
    {
        auto builder = std::make_unique<UiLayoutBuilder>(&pool);
        builder->build(sampleLayout(), &window);
        builder.reset();
        EXPECT_TRUE(clonesIn(window).isEmpty());
        EXPECT_EQ(window.menuBar()->actions().size(), 1);
    }
    {
        // Here the window dies first. The builder must drop its pointers to it and to the ribbon,
        // since its own destructor still runs at the end of the block.
        UiLayoutBuilder builder(&pool);
        auto other = std::make_unique<QMainWindow>();
        builder.build(sampleLayout(), other.get());
        const QList<QPointer<QAction>> clones = clonesIn(*other);
        other.reset();
        EXPECT_EQ(builder.window(), nullptr);
        EXPECT_EQ(builder.ribbon(), nullptr);
        for (const QPointer<QAction>& clone : clones)
            EXPECT_TRUE(clone.isNull());
        // A null window must be tolerated. Nothing is checked afterwards; the call only has to
        // return.
        builder.build(sampleLayout(), nullptr);
    }
    {
        // The builder as the window's child goes with it.
        auto other = std::make_unique<QMainWindow>();
        auto* builder = new UiLayoutBuilder(&pool, other.get());
        builder->build(sampleLayout(), other.get());
        QPointer<UiLayoutBuilder> guard = builder;
        other.reset();
        EXPECT_FALSE(guard);
    }
    // The pool goes before the builder: its actions take their clones along.
    {
        auto own = std::make_unique<ActionPool>();
        own->insertAction(QStringLiteral("ID_LINE"));
        QMainWindow other;
        UiLayoutBuilder builder(own.get());
        builder.build(sampleLayout(), &other);
        // ID_LINE is the only action in this pool, so its clones in the menu, the ribbon and the
        // toolbar are the ones that must vanish. The builder outlives the pool and must report
        // null, not a dangling pointer.
        own.reset();
        deletePostedLater();
        EXPECT_TRUE(clonesIn(other).isEmpty());
        EXPECT_EQ(builder.pool(), nullptr);
    }
}

namespace {

class UpperTranslator : public QTranslator
{
public:
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        // Only texts in the context "test" are changed. A null string means "not found", so Qt
        // goes on to its other translators or to the source text.
        return QLatin1String(context) == QLatin1String("test") ? QString::fromUtf8(source).toUpper() : QString();
    }
    // Without a loaded file a QTranslator counts as empty, and for an empty one
    // installTranslator() returns false and sends no language change event.
    bool isEmpty() const override { return false; }
};

} // namespace

TEST_F(UiLayoutBuilderTest, TitlesAreTranslated)
{
    UpperTranslator translator;
    QCoreApplication::installTranslator(&translator);
    UiLayoutBuilder builder(&pool);
    builder.build(sampleLayout(), &window);
    // The titles are looked up during build(), so the translator is needed no longer than this.
    // The checks below read what the containers have kept.
    QCoreApplication::removeTranslator(&translator);
    EXPECT_EQ(builder.menu(QStringLiteral("draw"))->title(), QStringLiteral("&DRAW"));
    EXPECT_EQ(builder.toolBar(QStringLiteral("quick"))->windowTitle(), QStringLiteral("QUICK TOOLS"));
    EXPECT_EQ(builder.ribbon()->tabText(0), QStringLiteral("&HOME"));
    EXPECT_EQ(builder.ribbon()->groupTitle(0, 0), QStringLiteral("SHAPES"));
}
