#include "WindowChecks.h"
#include "QtPrinters.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

QWidget* focused()
{
    return QApplication::focusWidget();
}

QString nameOf(const QWidget* widget)
{
    return widget ? widget->objectName() : QStringLiteral("(none)");
}

void expectStop(const TabStop& stop)
{
    QWidget* widget = focused();
    ASSERT_TRUE(widget) << "no focus for " << stop.name;
    EXPECT_EQ(nameOf(widget), QString::fromLatin1(stop.name));
    EXPECT_TRUE(widget->isVisible() && widget->hasFocus()) << stop.name;
    EXPECT_FALSE(accessibleName(widget).isEmpty()) << stop.name << " has no accessible name";
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    ASSERT_TRUE(face) << stop.name;
    EXPECT_EQ(face->role(), stop.role) << stop.name;
}

} // namespace

void walkWithTab(QWidget* window, const std::vector<TabStop>& stops)
{
    ASSERT_FALSE(stops.empty());
    ASSERT_TRUE(window->isActiveWindow());
    {
        SCOPED_TRACE("start");
        expectStop(stops.front());
    }
    for (std::size_t i = 1; i <= stops.size(); ++i) {
        const TabStop& stop = stops[i % stops.size()];
        SCOPED_TRACE(stop.name);
        QTest::keyClick(focused(), Qt::Key_Tab);
        expectStop(stop);
    }
    for (std::size_t i = stops.size(); i-- > 0;) {
        SCOPED_TRACE(std::string("back to ") + stops[i].name);
        QTest::keyClick(focused(), Qt::Key_Backtab, Qt::ShiftModifier);
        expectStop(stops[i]);
    }
}

QString accessibleName(QWidget* widget)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QString();
}

QString accessibleDescription(QWidget* widget)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Description) : QString();
}
