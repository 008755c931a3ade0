// What menus, ribbon tool bars and widget actions show of an action's state.
// A widget learns of a change from its QAction's ActionChanged event, not from
// the clone's properties, so these tests look at the widgets themselves.

#include <Cs/Action.h>
#include <Cs/Builder.h>
#include <Cs/Factory.h>
#include <Cs/WidgetMapper.h>

#include "QtPrinters.h"

#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QPointer>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QWidgetAction>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

using namespace KALDOR::VELT::Cs;

namespace {

// The state a tool button shows, or the state of the action it shows.
struct Shown
{
    bool enabled, visible, checked;
    QString text, toolTip;
    qint64 icon;

    bool operator==(const Shown& o) const
    {
        return enabled == o.enabled && visible == o.visible && checked == o.checked && text == o.text &&
               toolTip == o.toolTip && icon == o.icon;
    }
    bool operator!=(const Shown& o) const { return !(*this == o); }
};

void PrintTo(const Shown& s, std::ostream* os)
{
    *os << "{enabled " << s.enabled << ", visible " << s.visible << ", checked " << s.checked << ", text \""
        << s.text.toStdString() << "\", tool tip \"" << s.toolTip.toStdString() << "\", icon " << s.icon << "}";
}

Shown stateOf(const QAction* action)
{
    return {action->isEnabled(), action->isVisible(), action->isChecked(),
            action->text(),      action->toolTip(),   action->icon().cacheKey()};
}

Shown shownBy(const QToolButton* button)
{
    return {button->isEnabled(), !button->isHidden(), button->isChecked(),
            button->text(),      button->toolTip(),   button->icon().cacheKey()};
}

// What a menu shows: its size and its picture.
QImage pictureOf(QMenu& menu)
{
    menu.resize(menu.sizeHint());
    return menu.grab().toImage();
}

struct ChangeCase
{
    const char* name;
    std::function<void(Action&, const QString& iconPath)> change;
};

void PrintTo(const ChangeCase& c, std::ostream* os)
{
    *os << c.name;
}

class ShownStateTest : public ::testing::TestWithParam<ChangeCase>
{
protected:
    ShownStateTest()
    {
        action.setName(QStringLiteral("ID_GRID"));
        action.setMenuText(QStringLiteral("Grid"));
        action.setRibbonText(QStringLiteral("Show Grid"));
        action.setHint(QStringLiteral("Shows the grid"));
        action.setCheckable(true);
        QPixmap red(16, 16);
        red.fill(Qt::red);
        iconPath = dir.filePath(QStringLiteral("grid.png"));
        red.save(iconPath);
    }

    QTemporaryDir dir;
    QString iconPath;
    Action action;
};

// A ribbon tool button shows every change of its action: after each, what
// the button shows is its clone's state again.
TEST_P(ShownStateTest, RibbonToolButtonFollowsTheAction)
{
    QToolBar ribbon;
    QAction* clone = action.clone(&ribbon, 1);
    ribbon.addAction(clone);
    ribbon.show();
    auto* button = qobject_cast<QToolButton*>(ribbon.widgetForAction(clone));
    ASSERT_NE(button, nullptr);
    const Shown before = shownBy(button);
    ASSERT_EQ(before, stateOf(clone));

    GetParam().change(action, iconPath);
    QCoreApplication::processEvents(); // the tool bar hides and shows its buttons when laid out
    ASSERT_NE(stateOf(clone), before) << "the case changes nothing";
    EXPECT_EQ(shownBy(button), stateOf(clone));
}

// A menu laid out before the change looks as one laid out after it.
TEST_P(ShownStateTest, MenuEntryFollowsTheAction)
{
    QMenu menu;
    QAction* clone = action.clone(&menu, 0);
    menu.addAction(clone);
    pictureOf(menu); // laid out and painted before the change

    GetParam().change(action, iconPath);
    QMenu fresh;
    fresh.addAction(clone);
    const QImage expected = pictureOf(fresh);
    EXPECT_EQ(menu.sizeHint(), fresh.sizeHint());
    EXPECT_EQ(menu.actionGeometry(clone), fresh.actionGeometry(clone));
    EXPECT_TRUE(pictureOf(menu) == expected);
}

INSTANTIATE_TEST_SUITE_P(
    Clones, ShownStateTest,
    ::testing::Values(ChangeCase{"Disabled", [](Action& a, const QString&) { a.setEnabled(false); }},
                      ChangeCase{"Hidden", [](Action& a, const QString&) { a.setVisible(false); }},
                      ChangeCase{"Checked", [](Action& a, const QString&) { a.setChecked(true); }},
                      ChangeCase{"Texts",
                                 [](Action& a, const QString&) {
                                     a.setMenuText(QStringLiteral("Grid Of Construction Points"));
                                     a.setRibbonText(QStringLiteral("Construction Grid"));
                                 }},
                      ChangeCase{"Icon", [](Action& a, const QString& path) { a.setIcon(path); }},
                      ChangeCase{"ShortcutAndToolTip",
                                 [](Action& a, const QString&) {
                                     a.setShortcut(QKeySequence(QStringLiteral("Ctrl+G")));
                                 }}),
    [](const ::testing::TestParamInfo<ChangeCase>& info) { return std::string(info.param.name); });

class PanelFactory : public Factory
{
public:
    QWidget* createWidget(const QString&, QWidget* parent) override { return new QLabel(QStringLiteral("Layer 0"), parent); }
    QObject* createMapper(const QString&, QObject* parent) override { return new WidgetMapper(parent); }
    QObject* createObject(const QString&, QObject*) override { return nullptr; }
};

// A widget action's widget in the ribbon shows its widget action's state and
// the action's menu text as its tool tip.
TEST(ShownWidgetAction, RibbonWidgetFollowsItsWidgetAction)
{
    QPointer<PanelFactory> factory = new PanelFactory;
    Builder::appendFactory(factory);
    Action action;
    action.setType(QStringLiteral("widget"));
    action.setMenuText(QStringLiteral("Layer"));
    QToolBar ribbon;
    auto* widgetAction = qobject_cast<QWidgetAction*>(action.clone(&ribbon, 1));
    Builder::removeFactory(factory);
    ASSERT_NE(widgetAction, nullptr);
    ribbon.addAction(widgetAction);
    ribbon.show();
    QWidget* panel = ribbon.widgetForAction(widgetAction);
    ASSERT_EQ(panel, widgetAction->defaultWidget());
    EXPECT_EQ(panel->toolTip(), QStringLiteral("Layer"));
    EXPECT_FALSE(panel->isHidden());

    widgetAction->setEnabled(false);
    EXPECT_FALSE(panel->isEnabled());
    widgetAction->setVisible(false);
    QCoreApplication::processEvents();
    EXPECT_TRUE(panel->isHidden());
    widgetAction->setVisible(true);
    widgetAction->setEnabled(true);
    QCoreApplication::processEvents();
    EXPECT_FALSE(panel->isHidden());
    EXPECT_TRUE(panel->isEnabled());
}

} // namespace
