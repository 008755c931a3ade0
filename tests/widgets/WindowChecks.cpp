/*
 * Drives a window with Tab key events and reads its widgets' state, so that tests of different
 * windows can share one set of keyboard, mnemonic, palette and accessibility checks. The walk
 * sends each key to whatever has the focus, then compares the widget focused afterwards with the
 * expected stop. Results go through gtest's macros and not through return values, and a failed
 * ASSERT leaves only the function it stands in.
 */
#include "WindowChecks.h"
#include "QtPrinters.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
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
    // The index runs up to stops.size() and wraps: with 3 stops it takes 1, 2, then 3 % 3 = 0, so
    // the last Tab must return to the first stop.
    for (std::size_t i = 1; i <= stops.size(); ++i) {
        const TabStop& stop = stops[i % stops.size()];
        SCOPED_TRACE(stop.name);
        QTest::keyClick(focused(), Qt::Key_Tab);
        expectStop(stop);
    }
    // The forward walk ended on stop 0, so the first Shift+Tab must wrap to the last stop. The
    // test runs before the decrement takes effect in the body: with 3 stops it sees 2, 1, 0, and
    // the unsigned index never wraps inside it.
    for (std::size_t i = stops.size(); i-- > 0;) {
        SCOPED_TRACE(std::string("back to ") + stops[i].name);
        QTest::keyClick(focused(), Qt::Key_Backtab, Qt::ShiftModifier);
        expectStop(stops[i]);
    }
}

void expectUniqueMnemonics(QWidget* window, int least)
{
    QStringList keys;
    const auto mark = [&keys](const QString& text) {
        // "&&" is an ampersand shown, no mnemonic.
        for (int at = text.indexOf(QLatin1Char('&')); at >= 0 && at + 1 < text.size(); at = text.indexOf(QLatin1Char('&'), at + 2)) {
            if (text.at(at + 1) != QLatin1Char('&')) {
                // Upper case makes "&Save" and "Clo&se" both yield "S" and so count as a clash.
                keys << text.mid(at + 1, 1).toUpper();
                return;
            }
        }
    };
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (button->isVisibleTo(window))
            mark(button->text());
    }
    for (QLabel* label : window->findChildren<QLabel*>()) {
        // A label passes its mnemonic on to its buddy; without one the letter moves no focus.
        if (label->isVisibleTo(window) && label->buddy())
            mark(label->text());
    }
    QStringList unique = keys;
    unique.removeDuplicates();
    EXPECT_EQ(keys.size(), unique.size()) << qPrintable(keys.join(QLatin1Char(' ')));
    EXPECT_GE(keys.size(), least) << qPrintable(keys.join(QLatin1Char(' ')));
}

void expectColoursFromThePalette(QWidget* window)
{
    QList<QWidget*> parts = window->findChildren<QWidget*>();
    // findChildren() leaves out the window itself.
    parts.prepend(window);
    for (QWidget* part : parts) {
        SCOPED_TRACE(part->metaObject()->className() + std::string(" ") + part->objectName().toStdString());
        EXPECT_TRUE(part->styleSheet().isEmpty());
        // The attribute marks a palette set on the widget itself; an inherited one does not set
        // it.
        EXPECT_FALSE(part->testAttribute(Qt::WA_SetPalette));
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
