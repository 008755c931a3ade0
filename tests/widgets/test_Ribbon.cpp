// The ribbon widget on its own: tabs, groups, button sizes, what it owns.

#include <Cs/Action.h>
#include <Cs/Ribbon.h>

#include "QtPrinters.h"
#include "WindowChecks.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidgetAction>

#include <gtest/gtest.h>

#include <memory>

using namespace KALDOR::VELT::Cs;

namespace {

// Carries out every pending deleteLater() at once. The tests run outside an event loop, so an
// object deleted that way could otherwise outlive the check that it is gone. The null receiver
// covers all objects, not just one.
void deletePostedLater()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Larger than both icon sizes the ribbon is tested with (32 and 16). It is filled because a new
// QPixmap starts with undefined contents.
QIcon plainIcon()
{
    QPixmap pixmap(64, 64);
    pixmap.fill(Qt::darkCyan);
    return QIcon(pixmap);
}

} // namespace

TEST(Ribbon, TabsAndGroupsAreTitled)
{
    Ribbon ribbon;
    // Connected before the first tab is added, so it may also record signals from building the
    // ribbon. That is why only the last one is compared below.
    QSignalSpy current(&ribbon, &Ribbon::currentChanged);
    EXPECT_EQ(ribbon.addTab(QStringLiteral("Home")), 0);
    EXPECT_EQ(ribbon.addTab(QStringLiteral("View")), 1);
    EXPECT_EQ(ribbon.addGroup(0, QStringLiteral("Draw")), 0);
    EXPECT_EQ(ribbon.addGroup(0, QStringLiteral("Modify")), 1);
    EXPECT_EQ(ribbon.addGroup(1, QStringLiteral("Grid")), 0);

    EXPECT_EQ(ribbon.count(), 2);
    EXPECT_EQ(ribbon.tabText(1), QStringLiteral("View"));
    EXPECT_EQ(ribbon.groupCount(0), 2);
    EXPECT_EQ(ribbon.groupTitle(0, 1), QStringLiteral("Modify"));
    // The label is what the user sees under the group.
    QStringList labels;
    // findChildren() goes through the whole widget tree and returns hidden labels too, so nothing
    // has to be shown first.
    for (const QLabel* label : ribbon.findChildren<QLabel*>())
        labels << label->text();
    EXPECT_TRUE(labels.contains(QStringLiteral("Modify"))) << qPrintable(labels.join(QLatin1Char(',')));

    EXPECT_EQ(ribbon.currentIndex(), 0);
    ribbon.setCurrentIndex(1);
    EXPECT_EQ(ribbon.currentIndex(), 1);
    // With two tabs, 7 is past the end: the call is ignored and neither clamps to the last tab nor
    // clears the choice.
    ribbon.setCurrentIndex(7);
    EXPECT_EQ(ribbon.currentIndex(), 1);
    // Stops the test here if nothing was recorded, since last() must not be called on an empty
    // list.
    ASSERT_FALSE(current.isEmpty());
    EXPECT_EQ(current.last().at(0).toInt(), 1);
}

TEST(Ribbon, WhatDoesNotExistIsRefused)
{
    Ribbon ribbon;
    QAction action(QStringLiteral("Line"), nullptr);
    // The tab is left without groups, so group 0 is already out of range for the calls below.
    ribbon.addTab(QStringLiteral("Home"));
    const struct
    {
        const char* name;
        int tab;
        int group;
        QAction* action;
    } cases[] = {
        {"no such tab", 3, 0, &action},
        {"negative tab", -1, 0, &action},
        {"no such group", 0, 0, &action},
        {"null action", 0, 0, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ribbon.addAction(c.tab, c.group, c.action), nullptr);
    }
    // Each call has its own way to say no: -1 for an index, an empty string for a text, 0 for a
    // count, an empty list for actions. Qt compares null and empty strings as equal, so either
    // passes for the texts.
    EXPECT_EQ(ribbon.addGroup(2, QStringLiteral("Draw")), -1);
    EXPECT_EQ(ribbon.tabText(2), QString());
    EXPECT_EQ(ribbon.groupTitle(0, 0), QString());
    EXPECT_EQ(ribbon.groupCount(5), 0);
    EXPECT_TRUE(ribbon.groupActions(0, 0).isEmpty());
}

TEST(Ribbon, ButtonSizeSetsStyleAndIcon)
{
    const struct
    {
        const char* name;
        Ribbon::ButtonSize size;
        Qt::ToolButtonStyle style;
        int icon;
    } cases[] = {
        {"large", Ribbon::Large, Qt::ToolButtonTextUnderIcon, 32},
        {"small", Ribbon::Small, Qt::ToolButtonTextBesideIcon, 16},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new ribbon per case, so a button of the other size cannot influence the result.
        Ribbon ribbon;
        ribbon.addTab(QStringLiteral("Home"));
        ribbon.addGroup(0, QStringLiteral("Draw"));
        QAction action(plainIcon(), QStringLiteral("Line"), nullptr);
        auto* button = qobject_cast<QToolButton*>(ribbon.addAction(0, 0, &action, c.size));
        // A failed ASSERT leaves the whole test, so the checks below never dereference a null
        // button.
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(ribbon.button(&action), button);
        EXPECT_EQ(button->defaultAction(), &action);
        EXPECT_EQ(button->toolButtonStyle(), c.style);
        EXPECT_EQ(button->iconSize(), QSize(c.icon, c.icon));
        EXPECT_EQ(button->text(), QStringLiteral("Line"));
    }
}

TEST(Ribbon, SmallButtonsStackThreeToAColumn)
{
    Ribbon ribbon;
    ribbon.addTab(QStringLiteral("Home"));
    ribbon.addGroup(0, QStringLiteral("Draw"));
    // Declared after the ribbon and therefore destroyed before it: the actions go while their
    // buttons still exist, and the ribbon has to cope with that.
    std::vector<std::unique_ptr<QAction>> actions;
    QList<QWidget*> buttons;
    // Large, three small, one small, large, small: the last small one does
    // not join the column before the large button.
    const Ribbon::ButtonSize sizes[] = {Ribbon::Large, Ribbon::Small, Ribbon::Small, Ribbon::Small,
                                        Ribbon::Small, Ribbon::Large, Ribbon::Small};
    for (const Ribbon::ButtonSize size : sizes) {
        actions.emplace_back(new QAction(QStringLiteral("Entry %1").arg(actions.size())));
        buttons << ribbon.addAction(0, 0, actions.back().get(), size);
    }
    // Positions mean nothing until the layout has run, which takes a shown ribbon and its events
    // processed.
    ribbon.resize(900, 120);
    ribbon.show();
    QCoreApplication::processEvents();

    // Measured in the ribbon's coordinates, because pos() is relative to the direct parent and
    // buttons may sit in different containers.
    auto x = [&](int i) { return buttons.at(i)->mapTo(&ribbon, QPoint()).x(); };
    auto y = [&](int i) { return buttons.at(i)->mapTo(&ribbon, QPoint()).y(); };
    EXPECT_LT(x(0), x(1));
    EXPECT_EQ(x(1), x(2));
    EXPECT_EQ(x(2), x(3));
    EXPECT_LT(y(1), y(2));
    EXPECT_LT(y(2), y(3));
    // Entries 1 to 3 fill a column, so entry 4 opens the next one, level with entry 1. Entry 5 is
    // large and closes that column though only one place is used, which puts entry 6 to its right.
    EXPECT_LT(x(3), x(4));
    EXPECT_EQ(y(4), y(1));
    EXPECT_LT(x(4), x(5));
    EXPECT_LT(x(5), x(6));
    EXPECT_GT(buttons.at(0)->height(), buttons.at(1)->height() * 2);
}

TEST(Ribbon, ButtonFollowsItsActionAndGoesWithIt)
{
    Ribbon ribbon;
    ribbon.addTab(QStringLiteral("Home"));
    ribbon.addGroup(0, QStringLiteral("Draw"));
    // On the heap, so that it can be deleted while the ribbon lives. The second action stays, to
    // show that only the deleted one leaves the group.
    auto* action = new QAction(QStringLiteral("Line"), nullptr);
    QAction other(QStringLiteral("Arc"), nullptr);
    ribbon.addAction(0, 0, &other);
    QPointer<QToolButton> button = qobject_cast<QToolButton*>(ribbon.addAction(0, 0, action));
    // isVisible() is false for a child until its window is shown, so the visibility checks depend
    // on this.
    ribbon.show();
    ASSERT_TRUE(button);
    EXPECT_TRUE(button->isVisible());
    action->setVisible(false);
    EXPECT_FALSE(button->isVisible());
    action->setVisible(true);
    EXPECT_TRUE(button->isVisible());
    action->setText(QStringLiteral("Straight Line"));
    EXPECT_EQ(button->text(), QStringLiteral("Straight Line"));

    delete action;
    // Makes the check hold whether the ribbon deletes the button at once or through deleteLater().
    deletePostedLater();
    EXPECT_FALSE(button);
    EXPECT_EQ(ribbon.groupActions(0, 0), QList<QAction*>{&other});
}

TEST(Ribbon, RibbonCloneShowsTheRibbonText)
{
    Action action;
    action.setName(QStringLiteral("ID_LINE"));
    action.setMenuText(QStringLiteral("&Line"));
    action.setRibbonText(QStringLiteral("Line"));
    // Declared outside the block, so it can still be asked after the ribbon is gone. A QPointer
    // turns null when its object is destroyed.
    QPointer<QAction> clone;
    {
        Ribbon ribbon;
        ribbon.addTab(QStringLiteral("Home"));
        ribbon.addGroup(0, QStringLiteral("Draw"));
        clone = action.clone(&ribbon, 1);
        auto* button = qobject_cast<QToolButton*>(ribbon.addAction(0, 0, clone, Ribbon::Large));
        ASSERT_NE(button, nullptr);
        // The menu text is "&Line", so the exact comparison tells the two texts apart.
        EXPECT_EQ(button->text(), QStringLiteral("Line"));
        action.setRibbonText(QStringLiteral("Straight"));
        EXPECT_EQ(button->text(), QStringLiteral("Straight"));
    }
    // Parented to the ribbon, the clone went with it.
    EXPECT_FALSE(clone);
}

TEST(Ribbon, WidgetOfAWidgetActionGoesBackOnClear)
{
    // Outlives the ribbon in the block below. It owns its default widget, so the ribbon may borrow
    // the box but must not delete it.
    QWidgetAction action(nullptr);
    QPointer<QComboBox> box = new QComboBox;
    action.setDefaultWidget(box);
    QPointer<QWidget> page;
    {
        Ribbon ribbon;
        ribbon.addTab(QStringLiteral("View"));
        ribbon.addGroup(0, QStringLiteral("Layer"));
        EXPECT_EQ(ribbon.addAction(0, 0, &action), box.data());
        EXPECT_TRUE(ribbon.isAncestorOf(box));
        EXPECT_EQ(ribbon.button(&action), nullptr);
        EXPECT_EQ(ribbon.groupActions(0, 0), QList<QAction*>{&action});
        // Deleting a widget deletes its children, so the box has to be taken out of its group
        // before the group goes.
        ribbon.clear();
        EXPECT_EQ(ribbon.count(), 0);
        ASSERT_TRUE(box);
        EXPECT_FALSE(ribbon.isAncestorOf(box));

        // Shown again, then the ribbon goes first: the widget stays the action's.
        ribbon.addTab(QStringLiteral("View"));
        ribbon.addGroup(0, QStringLiteral("Layer"));
        EXPECT_EQ(ribbon.addAction(0, 0, &action), box.data());
    }
    ASSERT_TRUE(box);
    // No parent is left: the box was released before the ribbon's destructor could delete it as a
    // child.
    EXPECT_EQ(box->parentWidget(), nullptr);
}

TEST(Ribbon, ReachedByTabAndToldToAssistiveTechnology)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* ribbon = new Ribbon(&window);
    layout->addWidget(ribbon);
    const int tab = ribbon->addTab(QStringLiteral("&Home"));
    const int group = ribbon->addGroup(tab, QStringLiteral("&Draw"));
    QAction line(QStringLiteral("&Line"));
    line.setObjectName(QStringLiteral("ID_LINE"));
    line.setShortcut(QKeySequence(QStringLiteral("Ctrl+L")));
    line.setStatusTip(QStringLiteral("Draws a line"));
    QAction circle(QStringLiteral("Circle && Arc\u2026"));
    circle.setObjectName(QStringLiteral("ID_CIRCLE"));
    ribbon->addAction(tab, group, &line, Ribbon::Large);
    ribbon->addAction(tab, group, &circle, Ribbon::Large);
    window.show();
    // Keyboard focus only moves within an active window, so the walk cannot start earlier.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    ribbon->findChild<QTabBar*>()->setFocus();
    walkWithTab(&window, {{"ribbonTabBar", QAccessible::PageTabList},
                          {"ID_LINE", QAccessible::Button},
                          {"ID_CIRCLE", QAccessible::Button}});

    // The native form differs by platform, so the expected text is computed instead of written
    // out.
    const QString shortcut = QKeySequence(QStringLiteral("Ctrl+L")).toString(QKeySequence::NativeText);
    EXPECT_EQ(accessibleName(ribbon->button(&line)), QStringLiteral("Line"));
    EXPECT_TRUE(accessibleDescription(ribbon->button(&line)).contains(shortcut));
    EXPECT_TRUE(accessibleDescription(ribbon->button(&line)).contains(QStringLiteral("Draws a line")));
    // The doubled ampersand stands for a real one and is kept as "&", while a single one only
    // marks the mnemonic and is dropped, as in "&Line". The trailing ellipsis is dropped too.
    EXPECT_EQ(accessibleName(ribbon->button(&circle)), QStringLiteral("Circle & Arc"));
    // A shortcut given later is told too.
    circle.setShortcut(QKeySequence(QStringLiteral("F9")));
    EXPECT_TRUE(accessibleDescription(ribbon->button(&circle)).contains(QStringLiteral("F9")));
}

TEST(Ribbon, FollowsThePaletteAndTheDirection)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    // Neither palette nor direction is set on the ribbon itself: both reach it from the window.
    auto* ribbon = new Ribbon(&window);
    layout->addWidget(ribbon);
    const int tab = ribbon->addTab(QStringLiteral("Home"));
    const int group = ribbon->addGroup(tab, QStringLiteral("Draw"));
    QAction first(QStringLiteral("First")), second(QStringLiteral("Second"));
    ribbon->addAction(tab, group, &first, Ribbon::Large);
    ribbon->addAction(tab, group, &second, Ribbon::Large);
    QPalette dark = window.palette();
    dark.setColor(QPalette::Window, QColor(40, 40, 40));
    dark.setColor(QPalette::PlaceholderText, QColor(160, 160, 160));
    window.setPalette(dark);
    window.resize(400, 120);
    window.show();
    QLabel* title = nullptr;
    for (QLabel* label : ribbon->findChildren<QLabel*>()) {
        if (label->text() == QLatin1String("Draw"))
            title = label;
    }
    ASSERT_TRUE(title);
    expectColoursFromThePalette(ribbon);
    // Set after the group was made: the title follows.
    EXPECT_EQ(title->palette().color(title->foregroundRole()), QColor(160, 160, 160));

    // The same window is switched while shown, so the second round tests a change of direction and
    // not just a first layout. Left to right, the first button must have the smaller x; right to
    // left, it must not.
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        window.setLayoutDirection(direction);
        QCoreApplication::processEvents();
        const int a = ribbon->button(&first)->mapTo(&window, QPoint()).x();
        const int b = ribbon->button(&second)->mapTo(&window, QPoint()).x();
        EXPECT_EQ(a < b, direction == Qt::LeftToRight);
    }
}
