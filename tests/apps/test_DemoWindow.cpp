// csdemo's window driven in process.

#include "DemoWindow.h"
#include "QtPrinters.h"

#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>

#include <gtest/gtest.h>

namespace {

// What the status bar shows: its message and its visible labels.
QString statusText(QMainWindow& window)
{
    QStringList shown{window.statusBar()->currentMessage()};
    for (const QLabel* label : window.statusBar()->findChildren<QLabel*>()) {
        if (label->isVisible())
            shown << label->text();
    }
    return shown.join(QLatin1Char('\n'));
}

} // namespace

TEST(DemoWindow, SummaryStaysAfterHoveringMenuEntries)
{
    DemoWindow window(QStringLiteral(VELT_SOURCE_DIR "/examples"));
    window.show();
    const QString summary = QStringLiteral("14 actions, templates from");
    ASSERT_TRUE(statusText(window).contains(summary)) << qPrintable(statusText(window));

    // Hovering an entry shows its status tip (empty for the clones) through
    // the menu bar that opened the menu, as QMenu does; the tip replaces the
    // status message until the next one.
    int hovered = 0;
    for (QAction* entry : window.menuBar()->actions()) {
        QMenu* menu = entry->menu();
        if (!menu)
            continue;
        for (QAction* item : menu->actions()) {
            item->setStatusTip(hovered % 2 ? QString() : QStringLiteral("a tip"));
            item->showStatusText(window.menuBar());
            ++hovered;
        }
    }
    ASSERT_GT(hovered, 1);
    EXPECT_TRUE(statusText(window).contains(summary)) << qPrintable(statusText(window));
}
