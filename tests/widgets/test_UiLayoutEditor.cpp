// The layout editor driven as a user would: choosing, clicking, typing and
// dropping; what OK saves and builds, and what Cancel leaves.

#include <Cs/ActionPool.h>
#include <Cs/UiLayout.h>
#include <Cs/UiLayoutBuilder.h>
#include <Cs/UiLayoutChanges.h>
#include <Cs/UiLayoutEditor.h>

#include "LayoutFixture.h"
#include "LayoutTesting.h"
#include "QtPrinters.h"
#include "WindowChecks.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace KALDOR::VELT::Cs;

namespace {

using Kind = UiLayout::Kind;

// Each test starts from the unchanged sample layout, a filled pool and a fresh temporary folder.
// Tests open an editor, act on its widgets through the static helpers, which find them by object
// name, and read the outcome from edited(), the status line or the saved file.
class UiLayoutEditorTest : public ::testing::Test
{
protected:
    UiLayoutEditorTest()
    {
        fillPool(pool);
        shipped = sampleLayout();
        // The folder "config" does not exist yet, so saving has to create it.
        // UnwritableFileKeepsTheDialogOpen relies on this by putting a file in its place.
        file = dir.filePath(QStringLiteral("config/layout.vlayout"));
    }

    // The editor gets a pointer to the fixture's pool, so it must not outlive the fixture; held in
    // a test body, it ends in time. It is shown at once because the helpers send real mouse and
    // key events to its widgets.
    std::unique_ptr<UiLayoutEditor> open(const UiLayoutChanges& changes = UiLayoutChanges())
    {
        auto editor = std::make_unique<UiLayoutEditor>(shipped, changes, &pool);
        editor->setChangesFile(file);
        editor->show();
        return editor;
    }

    static void click(UiLayoutEditor& editor, const char* button)
    {
        // The search is for the common base class, so the same helper serves push buttons, tool
        // buttons and the check box "large".
        auto* found = editor.findChild<QAbstractButton*>(QString::fromLatin1(button));
        ASSERT_NE(found, nullptr) << button;
        // A disabled button would swallow the click, and a test that expects no change would then
        // pass for the wrong reason. A failed assertion here leaves only this helper, not the test
        // that called it.
        ASSERT_TRUE(found->isEnabled()) << button;
        QTest::mouseClick(found, Qt::LeftButton);
    }

    static void trigger(UiLayoutEditor& editor, const char* entry)
    {
        auto* found = editor.findChild<QAction*>(QString::fromLatin1(entry));
        ASSERT_NE(found, nullptr) << entry;
        // QAction::trigger() does nothing on a disabled action, so that has to be ruled out first.
        // The entry is triggered directly, without opening the menu it belongs to.
        ASSERT_TRUE(found->isEnabled()) << entry;
        found->trigger();
    }

    // Chooses the actions `names` in the list of actions.
    static void choose(UiLayoutEditor& editor, const QStringList& names)
    {
        auto* list = editor.findChild<QListWidget*>(QStringLiteral("actions"));
        // Earlier choices are dropped, so exactly the rows named here end up selected. A name that
        // the list does not show, for example because of the filter, is passed over silently.
        list->clearSelection();
        for (int row = 0; row < list->count(); ++row) {
            if (names.contains(list->item(row)->data(Qt::UserRole).toString()))
                list->item(row)->setSelected(true);
        }
    }

    static QStringList listed(UiLayoutEditor& editor)
    {
        auto* list = editor.findChild<QListWidget*>(QStringLiteral("actions"));
        QStringList names;
        // Actions are identified by the name stored with the row, not by the text shown, and come
        // in the order of the list.
        for (int row = 0; row < list->count(); ++row)
            names << list->item(row)->data(Qt::UserRole).toString();
        return names;
    }

    // Types `text` into the filter. The filter's clear button fades in and
    // out through an animation that only the event loop ends and deletes:
    // it is let run out, so that nothing is left at the end of the test.
    static void type(QLineEdit* filter, const QString& text)
    {
        // Clearing and typing each start a fade of their own, so the first is waited out before
        // the second begins.
        if (!filter->text().isEmpty()) {
            filter->clear();
            settle(filter);
        }
        QTest::keyClicks(filter, text);
        settle(filter);
    }

    // Waits until the clear button's fade has reached its end, which is when
    // the animation asks to be deleted.
    static void settle(QLineEdit* filter)
    {
        // The button is fully transparent beside an empty field and fully opaque beside a filled
        // one, so the text tells which value the fade is heading for.
        const qreal end = filter->text().isEmpty() ? 0.0 : 1.0;
        for (const QToolButton* button : filter->findChildren<QToolButton*>()) {
            QElapsedTimer waited;
            waited.start();
            // Tool buttons without an opacity property are not waited for. The limit of ten
            // seconds for each button keeps a fade that never arrives from hanging the test.
            while (button->property("opacity").isValid() && button->property("opacity").toReal() != end &&
                   waited.elapsed() < 10000)
                QTest::qWait(10);
        }
        // The finished animation has only asked to be deleted; this carries it out.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static QString status(UiLayoutEditor& editor)
    {
        return editor.findChild<QLabel*>(QStringLiteral("status"))->text();
    }

    ActionPool pool;
    UiLayout shipped;
    // The folder and all that was saved in it are removed with the fixture, so at the start of
    // every test the changes file does not exist.
    QTemporaryDir dir;
    QString file;
};

// Gives the items of one container in order, with "-" for a separator and a submenu by its id.
// Joined with blanks, the sample's "draw" reads "ID_LINE - more ID_MISSING_A ID_LAYER", which the
// expectations below start from.
QStringList names(const UiLayout& layout, const QString& id)
{
    QStringList all;
    for (const UiLayout::Item& item : layout.items(id))
        all << (item.type == UiLayout::Item::SeparatorItem ? QStringLiteral("-") : item.name());
    return all;
}

QString line(const char* names)
{
    return QString::fromLatin1(names);
}

} // namespace

// Each case is a pair: an edit made through the widgets, and a check of the layout that results.
// Every case opens a new editor on the shipped layout, so none depends on the one before.
TEST_F(UiLayoutEditorTest, EditsChangeTheLayoutShown)
{
    using Edit = std::function<void(UiLayoutEditor&)>;
    using Check = std::function<void(const UiLayout&)>;
    const struct
    {
        const char* name;
        Edit edit;
        Check check;
    } cases[] = {
        {"add to a container, at its end",
         [](UiLayoutEditor& e) {
             // With a container chosen and no item in it, new actions go to its end. They arrive
             // in the order of the list, not of the choice: ID_CIRCLE comes before ID_MOVE
             // although it is named second.
             e.selectItem(QStringLiteral("draw"));
             choose(e, {QStringLiteral("ID_MOVE"), QStringLiteral("ID_CIRCLE")});
             click(e, "add");
         },
         [](const UiLayout& l) {
             EXPECT_EQ(names(l, QStringLiteral("draw")).join(QLatin1Char(' ')),
                       line("ID_LINE - more ID_MISSING_A ID_LAYER ID_CIRCLE ID_MOVE"));
         }},
        {"add after the chosen item",
         [](UiLayoutEditor& e) {
             e.selectItem(QStringLiteral("draw"), QStringLiteral("ID_LINE"));
             choose(e, {QStringLiteral("ID_MOVE")});
             click(e, "add");
         },
         [](const UiLayout& l) { EXPECT_EQ(l.indexOf(QStringLiteral("draw"), QStringLiteral("ID_MOVE")), 1); }},
        {"add a separator",
         [](UiLayoutEditor& e) {
             // The neighbours on both sides of the new separator are actions; next to another
             // separator it would be refused, as WhatTheLayoutRefusesIsNotDone shows.
             e.selectItem(QStringLiteral("draw"), QStringLiteral("ID_MISSING_A"));
             click(e, "separator");
         },
         [](const UiLayout& l) {
             EXPECT_EQ(names(l, QStringLiteral("draw")).join(QLatin1Char(' ')),
                       line("ID_LINE - more ID_MISSING_A - ID_LAYER"));
         }},
        {"move an action down",
         [](UiLayoutEditor& e) {
             e.selectItem(QStringLiteral("shapes"), QStringLiteral("ID_LINE"));
             click(e, "down");
         },
         [](const UiLayout& l) {
             EXPECT_EQ(names(l, QStringLiteral("shapes")).join(QLatin1Char(' ')),
                       line("ID_CIRCLE ID_LINE ID_MISSING_B ID_LAYER"));
         }},
        {"move an action up",
         [](UiLayoutEditor& e) {
             // One step up passes one item: ID_LINE goes from index 3 to 2, over ID_MISSING_A. An
             // action that the pool lacks still counts as an item of the layout.
             e.selectItem(QStringLiteral("quick"), QStringLiteral("ID_LINE"));
             click(e, "up");
         },
         [](const UiLayout& l) {
             EXPECT_EQ(names(l, QStringLiteral("quick")).join(QLatin1Char(' ')), line("ID_MOVE - ID_LINE ID_MISSING_A"));
         }},
        {"move a menu up",
         [](UiLayoutEditor& e) {
             // With no item given, the container itself is chosen and moves among its siblings:
             // "secret" changes places with "draw" and becomes the first at the top level.
             e.selectItem(QStringLiteral("secret"));
             click(e, "up");
         },
         [](const UiLayout& l) { EXPECT_EQ(l.topLevel().value(0), QStringLiteral("secret")); }},
        {"remove an action",
         [](UiLayoutEditor& e) {
             e.selectItem(QStringLiteral("draw"), QStringLiteral("ID_LINE"));
             click(e, "remove");
         },
         [](const UiLayout& l) { EXPECT_EQ(l.indexOf(QStringLiteral("draw"), QStringLiteral("ID_LINE")), -1); }},
        {"remove a submenu",
         [](UiLayoutEditor& e) {
             e.selectItem(QStringLiteral("more"));
             click(e, "remove");
         },
         [](const UiLayout& l) {
             EXPECT_FALSE(l.contains(QStringLiteral("more")));
             // "draw" had five items. The submenu's entry goes together with the submenu, which
             // leaves four and no dangling reference.
             EXPECT_EQ(l.itemCount(QStringLiteral("draw")), 4);
         }},
        {"hide, then show",
         [](UiLayoutEditor& e) {
             // The button works as a switch: "draw" is shown and becomes hidden, "secret" is
             // hidden and becomes shown.
             e.selectItem(QStringLiteral("draw"));
             click(e, "hide");
             e.selectItem(QStringLiteral("secret"));
             click(e, "hide");
         },
         [](const UiLayout& l) {
             EXPECT_TRUE(l.isHidden(QStringLiteral("draw")));
             EXPECT_FALSE(l.isHidden(QStringLiteral("secret")));
         }},
        {"large button made small",
         [](UiLayoutEditor& e) {
             // The same control goes both ways: ID_LINE starts large and becomes small, ID_CIRCLE
             // starts small and becomes large. Their places in the group, 0 and 1, do not change.
             e.selectItem(QStringLiteral("shapes"), QStringLiteral("ID_LINE"));
             click(e, "large");
             e.selectItem(QStringLiteral("shapes"), QStringLiteral("ID_CIRCLE"));
             click(e, "large");
         },
         [](const UiLayout& l) {
             EXPECT_EQ(l.items(QStringLiteral("shapes")).value(0).size, UiLayout::Size::Small);
             EXPECT_EQ(l.items(QStringLiteral("shapes")).value(1).size, UiLayout::Size::Large);
         }},
        {"new menu after the menus",
         [](UiLayoutEditor& e) { trigger(e, "newMenu"); },
         [](const UiLayout& l) {
             // "draw" and "secret" take the places 0 and 1, so a menu added behind the menus lands
             // at 2, ahead of the top-level containers of other kinds.
             EXPECT_EQ(l.topLevel().value(2), QStringLiteral("user-menu-1"));
             EXPECT_EQ(l.kind(QStringLiteral("user-menu-1")), Kind::Menu);
         }},
        {"new submenu",
         [](UiLayoutEditor& e) {
             e.selectItem(QStringLiteral("draw"), QStringLiteral("ID_LINE"));
             trigger(e, "newSubmenu");
         },
         [](const UiLayout& l) {
             EXPECT_EQ(l.parent(QStringLiteral("user-menu-1")), QStringLiteral("draw"));
             EXPECT_EQ(l.indexOf(QStringLiteral("draw"), QStringLiteral("user-menu-1")), 1);
         }},
        {"new group after the chosen one",
         [](UiLayoutEditor& e) {
             // An action inside the group is chosen, not the group. A group can't go into a group,
             // so the new one goes beside the one that holds the action: "shapes" is at 0 in its
             // tab, the new group at 1.
             e.selectItem(QStringLiteral("shapes"), QStringLiteral("ID_CIRCLE"));
             trigger(e, "newGroup");
         },
         [](const UiLayout& l) {
             EXPECT_EQ(l.parent(QStringLiteral("user-group-1")), QStringLiteral("home"));
             EXPECT_EQ(l.indexOf(QStringLiteral("home"), QStringLiteral("user-group-1")), 1);
         }},
        {"new tab and toolbar",
         [](UiLayoutEditor& e) {
             trigger(e, "newTab");
             trigger(e, "newToolbar");
         },
         [](const UiLayout& l) {
             // A tab needs no choice beforehand, as it goes into the ribbon. A toolbar is a
             // top-level container and goes behind all the others.
             EXPECT_EQ(l.parent(QStringLiteral("user-tab-1")), QStringLiteral("ribbon"));
             EXPECT_EQ(l.kind(QStringLiteral("user-toolbar-1")), Kind::Toolbar);
             EXPECT_EQ(l.topLevel().constLast(), QStringLiteral("user-toolbar-1"));
         }},
        {"reset one container",
         [](UiLayoutEditor& e) {
             // Resetting "draw" must also bring back "more" with its contents, since the submenu
             // is one of its items. The hidden "quick" shows that other containers keep their
             // edits.
             e.selectItem(QStringLiteral("more"));
             click(e, "remove");
             e.selectItem(QStringLiteral("quick"));
             click(e, "hide");
             e.selectItem(QStringLiteral("draw"));
             click(e, "reset");
         },
         [this](const UiLayout& l) {
             EXPECT_EQ(names(l, QStringLiteral("draw")), names(shipped, QStringLiteral("draw")));
             EXPECT_EQ(names(l, QStringLiteral("more")), names(shipped, QStringLiteral("more")));
             EXPECT_TRUE(l.isHidden(QStringLiteral("quick")));
         }},
        {"reset all",
         [](UiLayoutEditor& e) {
             e.selectItem(QStringLiteral("more"));
             click(e, "remove");
             trigger(e, "newToolbar");
             click(e, "resetAll");
         },
         [this](const UiLayout& l) { EXPECT_EQ(l, shipped); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto editor = open();
        c.edit(*editor);
        c.check(editor->edited());
        // The dialog is closed as a user would close it before it is destroyed. The key goes to
        // the widget with the focus, or to the dialog itself when none has it.
        QTest::keyClick(editor->focusWidget() ? editor->focusWidget() : editor.get(), Qt::Key_Escape);
    }
}

TEST_F(UiLayoutEditorTest, WhatTheLayoutRefusesIsNotDone)
{
    auto editor = open();
    // An action is once in a container at most.
    editor->selectItem(QStringLiteral("draw"));
    // "draw" already holds ID_LINE. The button stays enabled, so the refusal comes on the click,
    // and the status line must name the action concerned.
    choose(*editor, {QStringLiteral("ID_LINE")});
    click(*editor, "add");
    EXPECT_EQ(editor->edited(), shipped);
    EXPECT_TRUE(status(*editor).contains(QStringLiteral("ID_LINE"))) << qPrintable(status(*editor));

    // No separator beside a separator; none in a ribbon group; no actions
    // in a tab.
    editor->selectItem(QStringLiteral("quick"), QStringLiteral("ID_MOVE"));
    // ID_MOVE is followed by a separator, so a new one after it would stand beside that one. This
    // too is refused on the click, while in a ribbon group the button is disabled from the start.
    click(*editor, "separator");
    EXPECT_EQ(editor->edited(), shipped);
    editor->selectItem(QStringLiteral("shapes"), QStringLiteral("ID_CIRCLE"));
    EXPECT_FALSE(editor->findChild<QPushButton*>(QStringLiteral("separator"))->isEnabled());
    editor->selectItem(QStringLiteral("home"));
    EXPECT_FALSE(editor->findChild<QPushButton*>(QStringLiteral("add"))->isEnabled());
    EXPECT_FALSE(editor->findChild<QAction*>(QStringLiteral("newSubmenu"))->isEnabled());
    EXPECT_TRUE(editor->findChild<QAction*>(QStringLiteral("newGroup"))->isEnabled());
    // A container the user made has no shipped state to go back to.
    trigger(*editor, "newToolbar");
    // A new container is chosen as soon as it is made, so the state of the reset button below is
    // the one for the new toolbar.
    EXPECT_EQ(editor->selectedContainer(), QStringLiteral("user-toolbar-1"));
    EXPECT_FALSE(editor->findChild<QPushButton*>(QStringLiteral("reset"))->isEnabled());
}

TEST_F(UiLayoutEditorTest, RenameInPlace)
{
    auto editor = open();
    ASSERT_TRUE(editor->selectItem(QStringLiteral("shapes")));
    click(*editor, "rename");
    auto* tree = editor->findChild<QTreeWidget*>(QStringLiteral("layout"));
    // The field exists only while the title is being edited, so finding one below the tree's
    // viewport shows that the button started the edit.
    auto* field = tree->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(field, nullptr);
    // The field offers the title as stored, mnemonic included, and not the text that the tree
    // shows.
    EXPECT_EQ(field->text(), QStringLiteral("&Shapes"));
    // With everything selected, the typed text replaces the old title instead of being added to
    // it.
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("Lines && Arcs"));
    QTest::keyClick(field, Qt::Key_Return);
    // The view commits the edit once control returns to the event loop.
    QCoreApplication::processEvents();
    // A doubled ampersand stands for a literal one. The layout keeps both, as typed, while the
    // tree shows the title as it will read: "Lines & Arcs".
    EXPECT_EQ(editor->edited().title(QStringLiteral("shapes")), QStringLiteral("Lines && Arcs"));
    EXPECT_EQ(tree->currentItem()->text(0), QStringLiteral("Lines & Arcs"));
}

namespace {

// Drags data of `format` onto the middle of `item` and drops it there, as
// Qt delivers a drag: entering, moving, dropping. Whether the move was taken.
bool dropOnto(QTreeWidget* tree, const QTreeWidgetItem* item, const QString& format, const QByteArray& data)
{
    // The middle of the row means "onto this item"; nearer to an edge, a view may take the
    // position as between two rows.
    const QPoint at = tree->visualItemRect(item).center();
    // The events hold only a pointer to the data, which therefore has to live until the drop has
    // been delivered.
    QMimeData mime;
    mime.setData(format, data);
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
    QDragEnterEvent enter(at, actions, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(tree->viewport(), &enter);
    QDragMoveEvent move(at, actions, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(tree->viewport(), &move);
    // A drag move event starts out ignored, so it is accepted only if the tree has agreed to take
    // the data at this place.
    const bool taken = move.isAccepted();
    // The drop is sent even when the move was refused, which Qt would not do in a real drag. The
    // refused cases thus also check that the drop by itself changes nothing.
    QDropEvent drop(QPointF(at), actions, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(tree->viewport(), &drop);
    return taken;
}

const QString ActionsFormat = QStringLiteral("application/x-velt-cs-actions");
// Data of this format is dropped empty below: what is dragged is the item chosen in the tree, so
// it must be selected first. Data of the other format carries the action's name.
const QString ItemsFormat = QStringLiteral("application/x-velt-cs-layout-items");

} // namespace

TEST_F(UiLayoutEditorTest, DropsAddAndMove)
{
    auto editor = open();
    auto* tree = editor->findChild<QTreeWidget*>(QStringLiteral("layout"));
    // Finds an item at any depth by its shown text, which has no mnemonic. The search is repeated
    // for each drop, so no item pointer is kept across an edit that may replace the tree's items.
    auto item = [&](const char* text) { return tree->findItems(QString::fromLatin1(text), Qt::MatchRecursive).value(0); };

    // Actions from the list, dropped onto a toolbar, go to its end.
    EXPECT_TRUE(dropOnto(tree, item("Quick Tools"), ActionsFormat, "ID_CIRCLE"));
    EXPECT_EQ(names(editor->edited(), QStringLiteral("quick")).join(QLatin1Char(' ')),
              line("ID_MOVE - ID_MISSING_A ID_LINE ID_CIRCLE"));

    // The chosen item, dropped onto a group, moves there.
    ASSERT_TRUE(editor->selectItem(QStringLiteral("draw"), QStringLiteral("ID_LINE")));
    EXPECT_TRUE(dropOnto(tree, item("Quiet"), ItemsFormat, QByteArray()));
    // The action must be gone from the menu as well as present in the group; a copy would fail
    // here.
    EXPECT_EQ(editor->edited().indexOf(QStringLiteral("draw"), QStringLiteral("ID_LINE")), -1);
    EXPECT_EQ(names(editor->edited(), QStringLiteral("quiet")).join(QLatin1Char(' ')), line("ID_MOVE ID_LINE"));

    // A group does not fit in a menu, nor an action in a tab: nothing changes.
    const UiLayout before = editor->edited();
    ASSERT_TRUE(editor->selectItem(QStringLiteral("shapes")));
    EXPECT_FALSE(dropOnto(tree, item("More"), ItemsFormat, QByteArray()));
    EXPECT_FALSE(dropOnto(tree, item("Later"), ActionsFormat, "ID_MOVE"));
    EXPECT_EQ(editor->edited(), before);
}

TEST_F(UiLayoutEditorTest, KeysSteerTheListAndTheTree)
{
    auto editor = open();
    auto* filter = editor->findChild<QLineEdit*>(QStringLiteral("filter"));
    auto* list = editor->findChild<QListWidget*>(QStringLiteral("actions"));
    auto* tree = editor->findChild<QTreeWidget*>(QStringLiteral("layout"));
    editor->selectItem(QStringLiteral("draw"), QStringLiteral("ID_LINE"));
    // Enter in the filter goes to the list, in the list adds: neither is OK.
    type(filter, QStringLiteral("move"));
    // Return would normally press a dialog's default button. That the editor is still visible
    // shows that the filter kept the key for itself and moved on to the first match.
    QTest::keyClick(filter, Qt::Key_Return);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(list->currentItem()->data(Qt::UserRole).toString(), QStringLiteral("ID_MOVE"));
    // The current row need not be a selected one, and adding works on the selection.
    list->currentItem()->setSelected(true);
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->edited().indexOf(QStringLiteral("draw"), QStringLiteral("ID_MOVE")), 1);
    // Delete in the tree removes the chosen item.
    QTest::keyClick(tree, Qt::Key_Delete);
    // Only the tree's own choice says what is deleted. The layout equals the shipped one again, so
    // that choice must have moved from ID_LINE to the action just added.
    EXPECT_EQ(editor->edited(), shipped);
    EXPECT_FALSE(QFileInfo::exists(file));
}

TEST_F(UiLayoutEditorTest, WorksWithTheKeyboardAloneAndTellsWhatEachControlIs)
{
    auto editor = open();
    // Focus, Tab and Alt keys depend on the window being active, so nothing below would be
    // reliable before that.
    ASSERT_TRUE(QTest::qWaitForWindowActive(editor.get()));
    ASSERT_TRUE(editor->selectItem(QStringLiteral("draw")));
    editor->findChild<QLineEdit*>(QStringLiteral("filter"))->setFocus();
    // The panes in reading order, each from the top; the dialog's buttons
    // as the platform lays them out.
    std::vector<TabStop> all{
        {"filter", QAccessible::EditableText}, {"actions", QAccessible::List},  {"add", QAccessible::Button},
        {"separator", QAccessible::Button},    {"layout", QAccessible::Tree},   {"up", QAccessible::Button},
        {"down", QAccessible::Button},         {"remove", QAccessible::Button}, {"new", QAccessible::ButtonMenu},
        {"rename", QAccessible::Button},       {"hide", QAccessible::Button},   {"large", QAccessible::CheckBox},
        {"reset", QAccessible::Button},        {"resetAll", QAccessible::Button}};
    // Compares the two buttons by position, since platforms differ on whether OK or Cancel comes
    // first. Both share a parent, so their x values can be compared directly.
    const auto x = [&editor](const char* name) { return editor->findChild<QWidget*>(QString::fromLatin1(name))->x(); };
    if (x("ok") < x("cancel"))
        all.insert(all.end(), {{"ok", QAccessible::Button}, {"cancel", QAccessible::Button}});
    else
        all.insert(all.end(), {{"cancel", QAccessible::Button}, {"ok", QAccessible::Button}});
    // Add, disabled at first, is reached: Tab into the list chooses a row.
    std::vector<TabStop> stops;
    for (const TabStop& stop : all) {
        // Tab skips disabled controls, so only those enabled for a chosen menu are expected.
        if (editor->findChild<QWidget*>(QString::fromLatin1(stop.name))->isEnabled() || qstrcmp(stop.name, "add") == 0)
            stops.push_back(stop);
    }
    // Guards against a walk over so few controls that it would prove little.
    ASSERT_GE(stops.size(), 10u);
    walkWithTab(editor.get(), stops);
    EXPECT_EQ(editor->findChild<QListWidget*>(QStringLiteral("actions"))->selectedItems().size(), 1);
    expectUniqueMnemonics(editor.get(), 12);
    expectColoursFromThePalette(editor.get());
    // The titles of the panes lead to them.
    QTest::keyClick(editor.get(), Qt::Key_T, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("layout"));
    QTest::keyClick(editor.get(), Qt::Key_A, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("filter"));
}

TEST_F(UiLayoutEditorTest, LaysOutRightToLeft)
{
    // The direction is set for the whole application, and before the editor is opened, so that it
    // is built with it.
    QApplication::setLayoutDirection(Qt::RightToLeft);
    auto editor = open();
    QCoreApplication::processEvents();
    const auto x = [&editor](const char* name) {
        QWidget* widget = editor->findChild<QWidget*>(QString::fromLatin1(name));
        // The widgets may have different parents, so their positions are first brought into the
        // dialog's coordinates.
        return widget->mapTo(editor.get(), QPoint()).x();
    };
    // The actions read first, at the right; the tree at the left, its
    // buttons left of it; the arrow of Add points to the tree.
    EXPECT_GT(x("actions"), x("add"));
    EXPECT_GT(x("add"), x("layout"));
    EXPECT_GT(x("layout"), x("up"));
    // U+2190 is the arrow pointing left, where the tree is in this direction.
    EXPECT_TRUE(editor->findChild<QPushButton*>(QStringLiteral("add"))->text().startsWith(QChar(0x2190)));
    // Later tests in the same process would otherwise run mirrored. The checks above do not end
    // the test when they fail, so this line is still reached.
    QApplication::setLayoutDirection(Qt::LeftToRight);
}

TEST_F(UiLayoutEditorTest, ListOffersEveryActionFilteredBySearch)
{
    auto editor = open();
    QStringList all = listed(*editor);
    // The order of the list is not what is tested here, so the names are sorted before they are
    // compared. ID_MISSING_A and ID_MISSING_B are in the layout but not in the pool, and so are
    // not offered.
    all.sort();
    // The widget action too, which a search never finds.
    EXPECT_EQ(all, (QStringList{QStringLiteral("ID_CIRCLE"), QStringLiteral("ID_LAYER"), QStringLiteral("ID_LINE"),
                                QStringLiteral("ID_MOVE")}));
    auto* filter = editor->findChild<QLineEdit*>(QStringLiteral("filter"));
    // A part of a word is enough, and the widget action ID_LAYER is found by the editor's filter
    // as well. A text that matches nothing must give an empty list, not the full one.
    const struct
    {
        const char* typed;
        QStringList found;
    } cases[] = {
        {"circ", {QStringLiteral("ID_CIRCLE")}},
        {"lay", {QStringLiteral("ID_LAYER")}},
        {"qqq", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // type() clears the field first, so each case is filtered by its own text alone.
        type(filter, QString::fromLatin1(c.typed));
        EXPECT_EQ(listed(*editor), c.found);
    }
}

TEST_F(UiLayoutEditorTest, OkSavesOnlyTheChangesAndBuildsTheWindow)
{
    QMainWindow window;
    UiLayoutBuilder builder(&pool);
    // The window starts with the shipped layout, so what it shows at the end can come only from
    // the editor.
    builder.build(shipped, &window);
    auto editor = open();
    editor->setTarget(&builder, &window);
    QSignalSpy applied(editor.get(), &UiLayoutEditor::applied);

    editor->selectItem(QStringLiteral("draw"), QStringLiteral("ID_LINE"));
    click(*editor, "remove");
    editor->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();

    EXPECT_EQ(editor->result(), QDialog::Accepted);
    EXPECT_TRUE(editor->errorString().isEmpty());
    EXPECT_EQ(applied.count(), 1);
    UiLayoutChanges saved;
    // The file is read back through the class that applies it. The two checks after it close the
    // circle: it holds exactly the difference from the shipped layout, and applying that gives the
    // edited layout.
    ASSERT_TRUE(saved.load(file)) << qPrintable(file);
    EXPECT_EQ(saved, UiLayoutChanges::between(shipped, editor->edited()));
    EXPECT_EQ(saved.apply(shipped), editor->edited());
    // Only the changed container is named.
    QFile text(file);
    ASSERT_TRUE(text.open(QIODevice::ReadOnly));
    const QByteArray written = text.readAll();
    EXPECT_TRUE(written.contains("draw")) << written.constData();
    EXPECT_FALSE(written.contains("quick")) << written.constData();
    EXPECT_FALSE(written.contains("shapes")) << written.constData();
    // The window shows the edited layout.
    ASSERT_NE(builder.menu(QStringLiteral("draw")), nullptr);
    // The menu is fetched again because a rebuild replaces it. With ID_LINE removed from the
    // front, the separator behind it is now the first entry.
    EXPECT_EQ(builder.menu(QStringLiteral("draw"))->actions().value(0)->isSeparator(), true);
}

TEST_F(UiLayoutEditorTest, CancelAndEscapeChangeNothing)
{
    QMainWindow window;
    UiLayoutBuilder builder(&pool);
    builder.build(shipped, &window);
    // A rebuild deletes the old menu, which would turn this pointer null; that it stays set in
    // both rounds is the sign that the window was left alone.
    QPointer<QMenu> draw = builder.menu(QStringLiteral("draw"));
    for (const bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "escape" : "cancel");
        auto editor = open();
        editor->setTarget(&builder, &window);
        editor->selectItem(QStringLiteral("draw"), QStringLiteral("ID_LINE"));
        click(*editor, "remove");
        if (escape)
            QTest::keyClick(editor->findChild<QTreeWidget*>(), Qt::Key_Escape);
        else
            editor->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
        EXPECT_EQ(editor->result(), QDialog::Rejected);
        EXPECT_FALSE(editor->isVisible());
        EXPECT_FALSE(QFileInfo::exists(file));
        EXPECT_TRUE(draw);
    }
}

TEST_F(UiLayoutEditorTest, UnwritableFileKeepsTheDialogOpen)
{
    QMainWindow window;
    UiLayoutBuilder builder(&pool);
    builder.build(shipped, &window);
    QPointer<QMenu> draw = builder.menu(QStringLiteral("draw"));
    // The folder the file should go into is a file.
    QFile blocker(dir.filePath(QStringLiteral("config")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    auto editor = open();
    editor->setTarget(&builder, &window);
    editor->selectItem(QStringLiteral("draw"), QStringLiteral("ID_LINE"));
    click(*editor, "remove");
    editor->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    // After a failed save the dialog stays open with the user's edits. The error is both kept in
    // errorString() and shown in the status line.
    EXPECT_TRUE(editor->isVisible());
    EXPECT_FALSE(editor->errorString().isEmpty());
    EXPECT_EQ(status(*editor), editor->errorString());
    // The window must not run ahead of the file: if saving fails, the old menu stays.
    EXPECT_TRUE(draw);
}

TEST_F(UiLayoutEditorTest, StartsFromTheUsersChanges)
{
    UiLayout mine = shipped;
    // Takes ID_MOVE out of the toolbar. Together with the new title below, this gives one change
    // to the items and one to the container itself.
    mine.removeItem(QStringLiteral("quick"), 0);
    mine.setTitle(QStringLiteral("draw"), QStringLiteral("&Sketch"));
    auto editor = open(UiLayoutChanges::between(shipped, mine));
    EXPECT_EQ(editor->edited(), mine);
    // The shipped layout stays the base even when the editor starts from changes, so changes()
    // still gives the full difference from it and not just what was edited in this session.
    EXPECT_EQ(editor->shipped(), shipped);
    EXPECT_TRUE(editor->changes() == UiLayoutChanges::between(shipped, mine));
}
