// csdemo's window driven in process.

#include "Canvas.h"
#include "DemoWindow.h"
#include "QtPrinters.h"

#include <Cs/CommandLine.h>
#include <Cs/CommandLineWidget.h>
#include <Cs/PromptSession.h>
#include <Cs/Ribbon.h>
#include <Cs/Template.h>
#include <Cs/UiLayout.h>
#include <Cs/UiLayoutBuilder.h>
#include <Cs/UiLayoutChanges.h>
#include <Cs/UiLayoutEditor.h>
#include <Cs/UserLayout.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QLineF>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <QToolBar>

#include <gtest/gtest.h>

#include <memory>

using KALDOR::VELT::Cs::PromptSession;

namespace {

// What the status bar shows: its message and its visible labels.
QString statusText(QMainWindow& window)
{
    // A label is counted when it is really visible, which needs the window to be shown first.
    QStringList shown{window.statusBar()->currentMessage()};
    for (const QLabel* label : window.statusBar()->findChildren<QLabel*>()) {
        if (label->isVisible())
            shown << label->text();
    }
    // Joined by line breaks, so a text searched for cannot match across the end of one part and
    // the start of the next.
    return shown.join(QLatin1Char('\n'));
}

// What the window's log beside the command line holds.
QString logText(const QMainWindow& window)
{
    // Takes the first QPlainTextEdit found in the window; another one added to the window could be
    // returned in place of the log.
    return window.findChild<QPlainTextEdit*>()->toPlainText();
}

} // namespace

using namespace KALDOR::VELT::Cs;

// A status tip pushes out the current message of a status bar, so a summary shown as a plain
// message would be lost at the first entry hovered.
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
        // An entry of the menu bar without a menu has nothing to hover.
        if (!menu)
            continue;
        for (QAction* item : menu->actions()) {
            // Tips alternate, beginning with a text at 0 and an empty one at 1, since an empty tip
            // clears the message instead of replacing it.
            item->setStatusTip(hovered % 2 ? QString() : QStringLiteral("a tip"));
            item->showStatusText(window.menuBar());
            ++hovered;
        }
    }
    // At least two entries, so that both a text and an empty tip have been shown.
    ASSERT_GT(hovered, 1);
    EXPECT_TRUE(statusText(window).contains(summary)) << qPrintable(statusText(window));
}

namespace {

// The window with its command line, the actions' shortcuts of a user folder
// of the test's own.
class DemoCommandLine : public ::testing::Test
{
protected:
    DemoCommandLine()
    {
        // Has to come before the window is made, so that it finds an empty config folder and not
        // the shortcuts or layout changes of whoever runs the tests.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
        window.reset(new DemoWindow(QStringLiteral(VELT_SOURCE_DIR "/examples")));
        // A known size, so that the pixel positions used for clicks, such as 300,150, lie inside
        // the drawing.
        window->resize(1000, 640);
        window->show();
        window->activateWindow();
        // Focus checks and key presses need an active window. EXPECT is used because ASSERT cannot
        // be used in a constructor.
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        input = window->commandLineWidget()->input();
        // The cast is unchecked, so drawing() has to return a Canvas.
        canvas = static_cast<Canvas*>(window->drawing());
    }
    ~DemoCommandLine() override { qunsetenv("XDG_CONFIG_HOME"); }

    // Types each line into the command line and presses Enter.
    void type(const QStringList& lines)
    {
        for (const QString& line : lines) {
            // An empty line types nothing, leaving a bare Enter, which is how the tests end a line
            // or polyline.
            QTest::keyClicks(input, line);
            QTest::keyClick(input, Qt::Key_Return);
        }
    }
    QString running() const
    {
        // Empty when no command runs, so the tests use it both to name the running command and to
        // check that it has finished. While one command runs inside another, it names the inner
        // one.
        const PromptSession* session = window->commandLine()->session();
        return session ? session->commandTemplate()->objectName() : QString();
    }

    // Declared before the window, so the folder outlives it.
    QTemporaryDir config;
    std::unique_ptr<DemoWindow> window;
    // This and `canvas` are borrowed from the window and are valid while it lives.
    QLineEdit* input = nullptr;
    Canvas* canvas = nullptr;
};

struct DrawCase
{
    // Becomes the last part of the test's name, so it must be unique in the suite and made of
    // letters and digits.
    const char* name;
    // Given to type() one by one; an empty string is Enter alone.
    QStringList lines;
    int count;     // of the entities drawn
    QRectF extent; // of all of them, in drawing units
};

// GoogleTest finds this through the type's namespace and prints the case by its name; otherwise it
// would print the raw bytes of the struct.
void PrintTo(const DrawCase& c, std::ostream* os)
{
    *os << c.name;
}

class TypedDrawing : public DemoCommandLine, public ::testing::WithParamInterface<DrawCase>
{
};

// Checks the number of entities and the box around them together, as two segments and one polyline
// can have the same box.
TEST_P(TypedDrawing, DrawsTheFinishedCommandsEntities)
{
    type(GetParam().lines);
    EXPECT_TRUE(running().isEmpty()) << running().toStdString();
    // ASSERT, because the loop below asks for the bounds of that many entities.
    ASSERT_EQ(window->entityCount(), GetParam().count);
    // Starts as a null rectangle, which a union ignores. A level or upright segment has one side
    // of zero but is not null, so it counts: 0,0 to 10,0 joined with 10,0 to 10,5 gives 10 by 5.
    QRectF drawn;
    for (int i = 0; i < GetParam().count; ++i)
        drawn |= canvas->entityBounds(i);
    const QRectF& expected = GetParam().extent;
    EXPECT_NEAR(drawn.left(), expected.left(), 0.5);
    // The top of a QRectF is its smaller y, here the lower edge in drawing units.
    EXPECT_NEAR(drawn.top(), expected.top(), 0.5);
    EXPECT_NEAR(drawn.width(), expected.width(), 0.5);
    EXPECT_NEAR(drawn.height(), expected.height(), 0.5);
}

// An @ point is relative to the last one: "Line" runs 0,0 to 10,0 to 10,5. "Rectangle" goes from
// 10,10 to 50,-15, so its box starts at 10,-15 and is 40 by 25. "Circle" has radius 2 about 5,5
// and spans 3 to 7 both ways. "Arc" passes through its three points, half a circle of radius 10,
// so it is 20 wide and 10 high.
INSTANTIATE_TEST_SUITE_P(
    Cases, TypedDrawing,
    ::testing::Values(
        DrawCase{"Line", {QStringLiteral("line"), QStringLiteral("0,0"), QStringLiteral("@10,0"), QStringLiteral("@0,5"), QString()},
                 2, QRectF(0, 0, 10, 5)},
        // Undo takes back 10,0; Close draws the third segment and ends the line.
        DrawCase{"LineUndoneAndClosed",
                 {QStringLiteral("L"), QStringLiteral("0,0"), QStringLiteral("40,0"), QStringLiteral("10,0"), QStringLiteral("u"),
                  QStringLiteral("10,10"), QStringLiteral("c")},
                 3, QRectF(0, 0, 40, 10)},
        DrawCase{"Polyline", {QStringLiteral("pl"), QStringLiteral("0,0"), QStringLiteral("1"), QStringLiteral("5,5"), QString()},
                 1, QRectF(0, 0, 5, 5)},
        DrawCase{"Rectangle", {QStringLiteral("rectangle"), QStringLiteral("10,10"), QStringLiteral("@40,-25")},
                 1, QRectF(10, -15, 40, 25)},
        DrawCase{"Circle", {QStringLiteral("C"), QStringLiteral("5,5"), QStringLiteral("2")}, 1, QRectF(3, 3, 4, 4)},
        DrawCase{"Arc", {QStringLiteral("a"), QStringLiteral("-10,0"), QStringLiteral("0,10"), QStringLiteral("10,0")},
                 1, QRectF(-10, 0, 20, 10)}),
    [](const ::testing::TestParamInfo<DrawCase>& info) { return std::string(info.param.name); });

// Clicking an action and typing its command must lead to the same kind of session, so the circle
// begun by a click is finished by typing.
TEST_F(DemoCommandLine, ActionsStartTheSameSessions)
{
    ASSERT_TRUE(window->click(QStringLiteral("ID_CIRCLE")));
    EXPECT_EQ(running(), QStringLiteral("circle"));
    // The click has to hand the focus to the command line, so that the user can type the answers
    // straight away.
    EXPECT_TRUE(input->hasFocus());
    type({QStringLiteral("0,0"), QStringLiteral("3")});
    EXPECT_EQ(window->entityCount(), 1);
    // A toggle without a template of its name still runs at once.
    ASSERT_TRUE(window->click(QStringLiteral("ID_SNAP")));
    EXPECT_TRUE(running().isEmpty());
    // An action's line answers the first prompts of its command.
    ASSERT_TRUE(window->click(QStringLiteral("ID_ZOOM_EXTENTS")));
    EXPECT_TRUE(running().isEmpty());
    // The action's line is echoed in the log just as if it had been typed.
    EXPECT_TRUE(logText(*window).contains(QStringLiteral("> zoom extents"))) << qPrintable(logText(*window));
}

// Follows the preview through one segment: empty after the first pick, there once the pointer
// moves, and empty again when the command has ended.
TEST_F(DemoCommandLine, ClicksPickPointsWithARubberBandFromTheLast)
{
    type({QStringLiteral("line")});
    // Both points are in pixels of the widget; toDrawing() converts them for the comparison below.
    const QPoint first(100, 100);
    const QPoint second(300, 150);
    QTest::mouseClick(canvas, Qt::LeftButton, Qt::NoModifier, first);
    // One point picked and no movement yet: there is nothing to stretch to.
    EXPECT_FALSE(!canvas->preview().isEmpty());
    QTest::mouseMove(canvas, second);
    EXPECT_TRUE(!canvas->preview().isEmpty());
    QTest::mouseClick(canvas, Qt::LeftButton, Qt::NoModifier, second);
    // A right click is Enter.
    QTest::mouseClick(canvas, Qt::RightButton, Qt::NoModifier, second);
    EXPECT_TRUE(running().isEmpty());
    ASSERT_EQ(window->entityCount(), 1);
    const QRectF drawn = canvas->entityBounds(0);
    // Normalized, because the second point may lie left of or below the first in drawing units,
    // which would give negative sides.
    const QRectF expected = QRectF(canvas->toDrawing(first), canvas->toDrawing(second)).normalized();
    EXPECT_NEAR(drawn.width(), expected.width(), 0.01);
    EXPECT_NEAR(drawn.height(), expected.height(), 0.01);
    EXPECT_FALSE(!canvas->preview().isEmpty());
}

TEST_F(DemoCommandLine, TypingInTheDrawingEnterRepeatsEscapeCancels)
{
    // With the focus on the drawing, the keys are sent to the canvas and have to find their own
    // way to the command line.
    canvas->setFocus();
    QTest::keyClicks(canvas, QStringLiteral("circle"));
    QTest::keyClick(canvas, Qt::Key_Return);
    type({QStringLiteral("0,0"), QStringLiteral("4")});
    ASSERT_EQ(window->entityCount(), 1);
    canvas->setFocus();
    // With no command running, Enter starts the last one again.
    QTest::keyClick(canvas, Qt::Key_Return);
    EXPECT_EQ(running(), QStringLiteral("circle"));
    // The radius of the last circle is offered again.
    type({QStringLiteral("10,10")});
    // The 4 typed above comes back as the default, written with three decimals.
    EXPECT_TRUE(window->commandLine()->prompt().contains(QStringLiteral("<4.000>")))
        << window->commandLine()->prompt().toStdString();
    QTest::keyClick(input, Qt::Key_Escape);
    EXPECT_TRUE(running().isEmpty());
    // Still the first circle alone: the cancelled one left nothing.
    EXPECT_EQ(window->entityCount(), 1);
}

// Presses the first key binding of `key` (Undo is Ctrl+Z, Redo Ctrl+Shift+Z
// here) in `widget`, as the user would.
void press(QWidget* widget, QKeySequence::StandardKey key)
{
    // A platform may have several bindings for a key, or none; value(0) then gives an empty
    // sequence, which the check below catches before its first chord is read.
    const QKeySequence binding = QKeySequence::keyBindings(key).value(0);
    ASSERT_FALSE(binding.isEmpty());
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    // Qt 6 gives a chord as a type of its own with key and modifiers apart.
    const QKeyCombination chord = binding[0];
    QTest::keyClick(widget, chord.key(), chord.keyboardModifiers());
#else
    const int chord = binding[0];
    // In Qt 5 a chord is one int with the modifiers in its high bits, so the mask separates the
    // two halves.
    QTest::keyClick(widget, Qt::Key(chord & ~Qt::KeyboardModifierMask), Qt::KeyboardModifiers(chord & Qt::KeyboardModifierMask));
#endif
}

TEST_F(DemoCommandLine, UndoAndRedoWithTheStandardKeys)
{
    // The empty line ends the line command; the words after it start a new one.
    type({QStringLiteral("line"), QStringLiteral("0,0"), QStringLiteral("@10,0"), QStringLiteral("@0,5"), QString(),
          QStringLiteral("circle"), QStringLiteral("20,0"), QStringLiteral("3")});
    // Lets queued work run before the count and the action's text are read.
    QCoreApplication::processEvents();
    // Two segments and a circle.
    ASSERT_EQ(window->entityCount(), 3);
    EXPECT_EQ(window->undoAction()->text(), QStringLiteral("&Undo circle"));
    press(input, QKeySequence::Undo);
    EXPECT_EQ(window->entityCount(), 2);
    // The line's two segments are one entry.
    press(input, QKeySequence::Undo);
    EXPECT_EQ(window->entityCount(), 0);
    // The text names the entry that Redo would bring back next, here the line, as it was undone
    // last.
    EXPECT_EQ(window->redoAction()->text(), QStringLiteral("&Redo line"));
    press(input, QKeySequence::Redo);
    ASSERT_EQ(window->entityCount(), 2);
    // The union does not depend on which of the two segments comes back first.
    EXPECT_EQ(canvas->entityBounds(0) | canvas->entityBounds(1), QRectF(0, 0, 10, 5));
}

// The Undo key differs from the keyword "u" typed at a prompt: the keyword takes back one step and
// the line goes on, while the key ends the command and removes both segments together.
TEST_F(DemoCommandLine, UndoInsideALineTakesBackTheLineSoFar)
{
    type({QStringLiteral("line"), QStringLiteral("0,0"), QStringLiteral("@10,0"), QStringLiteral("@0,5")});
    ASSERT_EQ(running(), QStringLiteral("line"));
    press(input, QKeySequence::Undo);
    EXPECT_TRUE(running().isEmpty());
    EXPECT_EQ(window->entityCount(), 0);
    // The unfinished line comes back as one entry, with both segments.
    press(input, QKeySequence::Redo);
    EXPECT_EQ(window->entityCount(), 2);
}

// Escape ends a line but does not undo it: the two segments stay and form one entry for Undo.
// Compare the test before, where the Undo key removes them.
TEST_F(DemoCommandLine, EscapeKeepsTheSegmentsGiven)
{
    type({QStringLiteral("line"), QStringLiteral("0,0"), QStringLiteral("@10,0"), QStringLiteral("@0,5")});
    QTest::keyClick(input, Qt::Key_Escape);
    EXPECT_TRUE(running().isEmpty());
    QCoreApplication::processEvents();
    EXPECT_EQ(window->entityCount(), 2);
    EXPECT_EQ(window->undoAction()->text(), QStringLiteral("&Undo line"));
    // Escape before the first segment leaves nothing.
    type({QStringLiteral("line"), QStringLiteral("50,50")});
    // One point makes no segment, so the count stays at 2 and the log reports the line as
    // cancelled.
    QTest::keyClick(input, Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_EQ(window->entityCount(), 2);
    EXPECT_TRUE(logText(*window).contains(QStringLiteral("line cancelled"))) << qPrintable(logText(*window));
}

TEST_F(DemoCommandLine, TypingAfterAClickOnTheLogGoesToTheCommandLine)
{
    auto* panel = window->findChild<QPlainTextEdit*>();
    // The click goes to the viewport, the child widget that receives the mouse in a scroll area.
    QTest::mouseClick(panel->viewport(), Qt::LeftButton);
    // Without the focus on the log, the keys below would prove nothing about passing them on.
    ASSERT_TRUE(panel->hasFocus());
    QTest::keyClicks(panel, QStringLiteral("circle"));
    QTest::keyClick(panel, Qt::Key_Return);
    EXPECT_EQ(running(), QStringLiteral("circle"));
}

TEST_F(DemoCommandLine, PreviewFollowsThePointer)
{
    type({QStringLiteral("circle"), QStringLiteral("0,0")});
    // Ten units to the right of the center, so a circle through the pointer is 20 wide. Rounding
    // to whole pixels moves the pointer slightly, hence the tolerances below.
    QTest::mouseMove(canvas, canvas->toWidget(QPointF(10, 0)).toPoint());
    // The circle through the pointer, from the command's own preview.
    const QRectF shown = canvas->preview().boundingRect();
    EXPECT_NEAR(shown.width(), 20, 1);
    EXPECT_NEAR(shown.center().x(), 0, 0.5);
    EXPECT_NEAR(shown.center().y(), 0, 0.5);
    QTest::keyClick(input, Qt::Key_Escape);
    // Cancelling has to clear the preview as well, or a circle that does not exist would stay on
    // screen.
    EXPECT_TRUE(canvas->preview().isEmpty());
}

TEST_F(DemoCommandLine, ZoomTypedInsideALineAsksItsCornersThenTheLineGoesOn)
{
    // The apostrophe runs zoom inside the line instead of ending it; "w" then asks for two
    // corners, of which the first is given here.
    type({QStringLiteral("line"), QStringLiteral("0,0"), QStringLiteral("@10,0"), QStringLiteral("'zoom"), QStringLiteral("w"),
          QStringLiteral("-100,-100")});
    // The inner command is the one reported while it asks for its second corner.
    EXPECT_EQ(running(), QStringLiteral("zoom"));
    type({QStringLiteral("100,100")});
    EXPECT_EQ(running(), QStringLiteral("line"));
    canvas->grab(); // the view is fitted when painted
    // The pixel size is drawing units per pixel. The window from -100 to 100 is 200 units high and
    // is fitted into the height less 60 pixels.
    EXPECT_NEAR(canvas->pixelSize(), 200.0 / (canvas->height() - 60), 0.01);
    // The line's last point stayed: its next segment starts at 10,0.
    type({QStringLiteral("@0,5"), QString()});
    QCoreApplication::processEvents();
    ASSERT_EQ(window->entityCount(), 2);
    // From 10,0 to 10,5, hence a box without width. Had a corner of the zoom been taken as the
    // last point, it would start elsewhere.
    EXPECT_EQ(canvas->entityBounds(1), QRectF(10, 0, 0, 5));
}

// The button runs its command inside the line without an apostrophe, and the line is still the
// running command afterwards.
TEST_F(DemoCommandLine, ZoomButtonInsideALineLeavesItRunning)
{
    type({QStringLiteral("line"), QStringLiteral("0,0"), QStringLiteral("@100,0")});
    const qreal before = canvas->pixelSize();
    ASSERT_TRUE(window->click(QStringLiteral("ID_ZOOM_EXTENTS")));
    EXPECT_EQ(running(), QStringLiteral("line"));
    // Painting applies the new view, so the pixel size is read after it.
    canvas->grab();
    EXPECT_NE(canvas->pixelSize(), before);
    type({QStringLiteral("@0,50"), QString()});
    // The segments 0,0 to 100,0 and 100,0 to 100,50: the relative point still counted from the
    // line's own last point.
    EXPECT_EQ(window->entityCount(), 2);
}

TEST_F(DemoCommandLine, SnapAndOrthoActOnPicks)
{
    ASSERT_TRUE(window->click(QStringLiteral("ID_SNAP")));
    type({QStringLiteral("line")});
    // Snap rounds each coordinate by itself: 11.7 goes down to 10 and 8.6 goes up to 10.
    QTest::mouseClick(canvas, Qt::LeftButton, Qt::NoModifier, canvas->toWidget(QPointF(11.7, 8.6)).toPoint());
    ASSERT_TRUE(window->commandLine()->session()->hasLastPoint());
    EXPECT_EQ(window->commandLine()->session()->lastPoint(), QPointF(10, 10));
    // A second click turns snap off, so that ortho acts alone on the next pick. The toggles do not
    // disturb the running line.
    ASSERT_TRUE(window->click(QStringLiteral("ID_SNAP")));
    ASSERT_TRUE(window->click(QStringLiteral("ID_ORTHO")));
    // Nearer the horizontal from 10,10: the segment stays on it.
    QTest::mouseClick(canvas, Qt::LeftButton, Qt::NoModifier, canvas->toWidget(QPointF(60, 18)).toPoint());
    ASSERT_EQ(window->entityCount(), 1);
    const QRectF segment = canvas->entityBounds(0);
    // The pick at 60,18 is 50 across and 8 up from 10,10, so ortho drops the 8 and the segment
    // ends near 60,10. Its height is exactly zero; its width is off by the rounding to pixels.
    EXPECT_EQ(segment.height(), 0);
    EXPECT_NEAR(segment.width(), 50, 0.6);
}

struct ModifyCase
{
    const char* name;
    QStringList lines; // after a 10 by 10 square at 0,0 and a circle of radius 5 at 50,50
    // The bounds expected afterwards, in the order of the entities in the drawing, since they are
    // compared one by one.
    QList<QRectF> after;
};

void PrintTo(const ModifyCase& c, std::ostream* os)
{
    *os << c.name;
}

class Modifications : public DemoCommandLine, public ::testing::WithParamInterface<ModifyCase>
{
protected:
    // A copy of the bounds, so the drawing can be compared later with how it was before.
    QList<QRectF> bounds() const
    {
        QList<QRectF> all;
        for (int i = 0; i < canvas->count(); ++i)
            all << canvas->entityBounds(i);
        return all;
    }
};

// Each modification runs, then Undo gives back the drawing as it was and
// Redo the modified one.
TEST_P(Modifications, RunUndoAndRedo)
{
    type({QStringLiteral("rectangle"), QStringLiteral("0,0"), QStringLiteral("@10,10"), QStringLiteral("circle"),
          QStringLiteral("50,50"), QStringLiteral("5")});
    // The square at 0,0 and the circle's box from 45,45 to 55,55.
    const QList<QRectF> before = bounds();
    type(GetParam().lines);
    QTest::keyClick(input, Qt::Key_Escape); // ends a copy's loop; nothing else runs
    QCoreApplication::processEvents();
    // Compares opposite corners with a small tolerance, as turning a shape leaves rounding errors.
    // The sizes are compared first, which keeps the indexing below in range.
    const auto near = [](const QList<QRectF>& a, const QList<QRectF>& b) {
        if (a.size() != b.size())
            return false;
        for (int i = 0; i < a.size(); ++i) {
            if (QLineF(a.at(i).topLeft(), b.at(i).topLeft()).length() > 1e-6
                || QLineF(a.at(i).bottomRight(), b.at(i).bottomRight()).length() > 1e-6)
                return false;
        }
        return true;
    };
    EXPECT_TRUE(near(bounds(), GetParam().after)) << ::testing::PrintToString(bounds());
    // One Undo takes back the modification and leaves the square and circle, which are entries of
    // their own; a modification split into several entries would fail here.
    press(input, QKeySequence::Undo);
    EXPECT_TRUE(near(bounds(), before)) << ::testing::PrintToString(bounds());
    press(input, QKeySequence::Redo);
    EXPECT_TRUE(near(bounds(), GetParam().after)) << ::testing::PrintToString(bounds());
}

// "last" is the circle, drawn after the square, with its box at 45,45. "MoveLast" shifts it by
// 10,-5 to 55,40. The copies shift it by destination less base point: 50,50 to 100,0 is 50,-50,
// giving 95,-5, and 50,50 to 0,100 is -50,50, giving -5,95. Turning by 180 degrees negates both
// coordinates, so the box from 45 to 55 becomes one from -55 to -45. Copies come after the
// originals, so the order of the rectangles matters.
INSTANTIATE_TEST_SUITE_P(
    Cases, Modifications,
    ::testing::Values(
        ModifyCase{"MoveLast",
                   {QStringLiteral("move"), QStringLiteral("last"), QStringLiteral("0,0"), QStringLiteral("@10,-5")},
                   {QRectF(0, 0, 10, 10), QRectF(55, 40, 10, 10)}},
        ModifyCase{"MoveAll",
                   {QStringLiteral("m"), QStringLiteral("all"), QStringLiteral("0,0"), QStringLiteral("@1,1")},
                   {QRectF(1, 1, 10, 10), QRectF(46, 46, 10, 10)}},
        // Two destinations, then Escape: both copies stay, as one entry.
        ModifyCase{"CopyTwiceThenEscape",
                   {QStringLiteral("copy"), QStringLiteral("last"), QStringLiteral("50,50"), QStringLiteral("100,0"),
                    QStringLiteral("0,100")},
                   {QRectF(0, 0, 10, 10), QRectF(45, 45, 10, 10), QRectF(95, -5, 10, 10), QRectF(-5, 95, 10, 10)}},
        ModifyCase{"RotateAllAboutTheOrigin",
                   {QStringLiteral("rotate"), QStringLiteral("all"), QStringLiteral("0,0"), QStringLiteral("180")},
                   {QRectF(-10, -10, 10, 10), QRectF(-55, -55, 10, 10)}},
        ModifyCase{"EraseLast", {QStringLiteral("erase"), QStringLiteral("last")}, {QRectF(0, 0, 10, 10)}}),
    [](const ::testing::TestParamInfo<ModifyCase>& info) { return std::string(info.param.name); });

TEST_F(DemoCommandLine, PolylineUndoTakesBackAPointOfTheOneEntity)
{
    type({QStringLiteral("pl"), QStringLiteral("0,0"), QStringLiteral("1"), QStringLiteral("10,0"), QStringLiteral("10,10"),
          QStringLiteral("u"), QStringLiteral("20,0"), QString()});
    ASSERT_EQ(window->entityCount(), 1);
    // Runs from 0,0 through 10,0 to 20,0 and is flat; had 10,10 not been taken back, the box would
    // be 10 high.
    EXPECT_EQ(canvas->entityBounds(0), QRectF(0, 0, 20, 0));
}

TEST_F(DemoCommandLine, TheEscaperDropsAModificationOfAnEmptyDrawing)
{
    type({QStringLiteral("erase"), QStringLiteral("all")});
    // The log and the undo text are read after queued work has run.
    QCoreApplication::processEvents();
    EXPECT_TRUE(logText(*window).contains(QStringLiteral("escaper dropped CmdErase"))) << qPrintable(logText(*window));
    // Dropped, it left no entry to undo.
    EXPECT_EQ(window->undoAction()->text(), QStringLiteral("&Undo"));
}

TEST_F(DemoCommandLine, RunScriptPlaysTheFileChosen)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("circle.vscr"));
    QFile script(path);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // One answer a line, just as a user would type them: the command, the center and the radius.
    script.write("circle\n5,5\n2\n");
    // Closing flushes the script to disk before the window plays it.
    script.close();
    QAction* run = window->findChild<QAction*>(QStringLiteral("runScript"));
    ASSERT_NE(run, nullptr);
    // The file dialog is answered as a user would, once it is open.
    QTimer::singleShot(0, [path] {
        // The timer is set before the action is triggered, because the dialog blocks in an event
        // loop of its own and this can run nowhere but inside it.
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->selectFile(path);
        // Called by name, because accept() is protected in QFileDialog.
        QMetaObject::invokeMethod(dialog, "accept");
    });
    run->trigger();
    QCoreApplication::processEvents();
    ASSERT_EQ(window->entityCount(), 1);
    // Radius 2 about 5,5, the same box as typing the command gives.
    EXPECT_EQ(canvas->entityBounds(0), QRectF(3, 3, 4, 4));
}

TEST_F(DemoCommandLine, WheelZoomsAboutThePointerMiddleButtonPans)
{
    const QPoint at(200, 150);
    // The drawing point under the pointer, which both halves of the test follow: zooming must keep
    // it in place and panning must carry it along.
    const QPointF under = canvas->toDrawing(at);
    const qreal before = canvas->pixelSize();
    // A vertical angle of 120 is one notch of an ordinary wheel.
    QWheelEvent wheel(at, canvas->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
    QCoreApplication::sendEvent(canvas, &wheel);
    // Fewer drawing units to a pixel: the view has zoomed in.
    EXPECT_LT(canvas->pixelSize(), before);
    EXPECT_NEAR(QLineF(canvas->toDrawing(at), under).length(), 0, 1e-9);
    QTest::mousePress(canvas, Qt::MiddleButton, Qt::NoModifier, at);
    // QTest moves the pointer without a button held; a drag is sent as such.
    QMouseEvent drag(QEvent::MouseMove, at + QPoint(40, -30), canvas->mapToGlobal(at + QPoint(40, -30)), Qt::NoButton,
                     Qt::MiddleButton, Qt::NoModifier);
    QCoreApplication::sendEvent(canvas, &drag);
    QTest::mouseRelease(canvas, Qt::MiddleButton, Qt::NoModifier, at + QPoint(40, -30));
    // The pointer moved by 40,-30 pixels, and the point it held is still under it.
    EXPECT_NEAR(QLineF(canvas->toDrawing(at + QPoint(40, -30)), under).length(), 0, 1e-9);
}

// The user's config folder, a fresh one for each test.
class UserConfig
{
public:
    // The old value is read before the body overwrites it, and `m_dir` already exists by then. An
    // object of this class has to be made before the window, which looks for the user's files.
    UserConfig() : m_previous(qgetenv("XDG_CONFIG_HOME")) { qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir.path())); }
    ~UserConfig() { qputenv("XDG_CONFIG_HOME", m_previous); }

private:
    QTemporaryDir m_dir;
    QByteArray m_previous;
};

// Names the entries in the order shown, with "-" for a separator. A null menu gives an empty list,
// so a missing menu shows up as a failed comparison and not as a crash.
QStringList entries(const QMenu* menu)
{
    QStringList names;
    if (menu) {
        for (const QAction* entry : menu->actions())
            names << (entry->isSeparator() ? QStringLiteral("-") : entry->objectName());
    }
    return names;
}

} // namespace

// Changes made on version 1 of the shipped layout, then the demo started
// with version 2: what both brought shows, and the change that no longer
// fits is told.
TEST(DemoWindow, UsersChangesOutliveAnUpgradeOfTheLayout)
{
    UserConfig config;
    UiLayout v1;
    ASSERT_TRUE(v1.load(QStringLiteral(VELT_SOURCE_DIR "/tests/layouts/data/csdemo-v1.vlayout")));
    ASSERT_EQ(v1.version(), 1);
    // A copy to edit; `v1` stays as loaded, because the changes saved below are the difference
    // between the two.
    UiLayout mine = v1;
    // An index of -1 appends.
    ASSERT_TRUE(mine.insertItem(QStringLiteral("edit"), -1, UiLayout::Item::actionItem(QStringLiteral("ID_ZOOM_EXTENTS"))));
    // The place is looked up at the moment of removal, so the insertion before it cannot make it
    // wrong.
    ASSERT_TRUE(mine.removeItem(QStringLiteral("edit"), mine.indexOf(QStringLiteral("edit"), QStringLiteral("ID_COPY"))));
    // Version 2 no longer has ID_MOVE in Edit: this move cannot apply.
    ASSERT_TRUE(mine.moveItem(QStringLiteral("edit"), mine.indexOf(QStringLiteral("edit"), QStringLiteral("ID_MOVE")),
                              QStringLiteral("draw"), 0));
    ASSERT_TRUE(mine.addContainer(UiLayout::Kind::Toolbar, QStringLiteral("mine"), QStringLiteral("My Tools")));
    ASSERT_TRUE(mine.insertItem(QStringLiteral("mine"), -1, UiLayout::Item::actionItem(QStringLiteral("ID_ARC"))));
    ASSERT_TRUE(mine.setTitle(QStringLiteral("draw"), QStringLiteral("&Sketch")));
    const QString userFile = UserLayout::standardUserFile();
    // The config folder is new and empty, so the directories leading to the file have to be made
    // first.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(userFile).absolutePath()));
    // Saves the differences alone and not the edited layout, which is what lets them be applied to
    // version 2 below.
    ASSERT_TRUE(UiLayoutChanges::between(v1, mine).save(userFile));

    // Made after the file is saved, as the window reads the user's changes when it is built.
    DemoWindow window(QStringLiteral(VELT_SOURCE_DIR "/examples"));
    const UiLayoutBuilder* built = window.layoutBuilder();
    // Makes sure that the changes really meet a newer layout than the one they were made on.
    ASSERT_EQ(window.layout()->shipped().version(), 2);
    // Version 2's new items and tab.
    EXPECT_TRUE(entries(built->menu(QStringLiteral("draw"))).contains(QStringLiteral("ID_RECTANGLE")));
    ASSERT_NE(built->ribbon(), nullptr);
    // The last tab, which came with version 2.
    EXPECT_EQ(built->ribbon()->tabText(built->ribbon()->count() - 1), QStringLiteral("View"));
    EXPECT_EQ(built->menu(QStringLiteral("view"))->title(), QStringLiteral("&View"));
    // The user's addition, removal, own toolbar and title.
    EXPECT_EQ(entries(built->menu(QStringLiteral("edit"))),
              (QStringList{QStringLiteral("undo"), QStringLiteral("redo"), QStringLiteral("-"), QStringLiteral("ID_ERASE"),
                           QStringLiteral("ID_ZOOM_EXTENTS")}));
    ASSERT_NE(built->toolBar(QStringLiteral("mine")), nullptr);
    EXPECT_EQ(built->toolBar(QStringLiteral("mine"))->windowTitle(), QStringLiteral("My Tools"));
    EXPECT_EQ(built->toolBar(QStringLiteral("mine"))->actions().value(0)->objectName(), QStringLiteral("ID_ARC"));
    EXPECT_EQ(built->menu(QStringLiteral("draw"))->title(), QStringLiteral("&Sketch"));
    // The move was dropped as a whole: its item does not turn up at the destination either.
    EXPECT_FALSE(entries(built->menu(QStringLiteral("draw"))).contains(QStringLiteral("ID_MOVE")));
    // The move that no longer applies is told, naming what it moved.
    EXPECT_TRUE(logText(window).contains(QStringLiteral("Layout: not applied:"))) << qPrintable(logText(window));
    EXPECT_TRUE(logText(window).contains(QStringLiteral("ID_MOVE"))) << qPrintable(logText(window));
}

TEST(DemoWindow, CustomizeBuildsTheWindowAgainKeepingItsOwnCommands)
{
    UserConfig config;
    DemoWindow window(QStringLiteral(VELT_SOURCE_DIR "/examples"));
    window.show();
    const UiLayoutBuilder* built = window.layoutBuilder();
    // The window's own commands stand among those of the layout and have to be put in again each
    // time the menus are built.
    EXPECT_EQ(entries(built->menu(QStringLiteral("view"))).constLast(), QStringLiteral("customize"));
    EXPECT_EQ(entries(built->menu(QStringLiteral("file"))).value(1), QStringLiteral("keyboardShortcuts"));

    UiLayoutEditor* editor = window.showLayoutEditor();
    ASSERT_TRUE(editor->selectItem(QStringLiteral("edit"), QStringLiteral("ID_COPY")));
    // The buttons act on the selection, so selectItem() has to succeed before each click.
    QTest::mouseClick(editor->findChild<QPushButton*>(QStringLiteral("remove")), Qt::LeftButton);
    ASSERT_TRUE(editor->selectItem(QStringLiteral("view")));
    QTest::mouseClick(editor->findChild<QPushButton*>(QStringLiteral("hide")), Qt::LeftButton);
    // Ok saves the changes and builds the window again. The menus are replaced, so they are asked
    // for anew from `built` below and no earlier QMenu pointer is kept.
    editor->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();

    EXPECT_EQ(entries(built->menu(QStringLiteral("edit"))),
              (QStringList{QStringLiteral("undo"), QStringLiteral("redo"), QStringLiteral("-"), QStringLiteral("ID_ERASE")}));
    // With View hidden, Customize goes to File, after the window's commands.
    EXPECT_EQ(built->menu(QStringLiteral("view")), nullptr);
    EXPECT_EQ(entries(built->menu(QStringLiteral("file"))).value(1), QStringLiteral("keyboardShortcuts"));
    EXPECT_EQ(entries(built->menu(QStringLiteral("file"))).constLast(), QStringLiteral("customize"));
    EXPECT_TRUE(QFileInfo::exists(UserLayout::standardUserFile()));
    // Opened again, the editor starts from what was saved.
    QCoreApplication::processEvents();
    // The pointer to the closed editor is replaced here and not used again.
    editor = window.showLayoutEditor();
    // Removed items are gone from the edited layout, while the hidden View is still there, marked
    // as hidden, so the user can bring it back.
    EXPECT_EQ(editor->edited().indexOf(QStringLiteral("edit"), QStringLiteral("ID_COPY")), -1);
    EXPECT_TRUE(editor->edited().isHidden(QStringLiteral("view")));

    // With File hidden too, the window keeps a File menu of its own, first.
    ASSERT_TRUE(editor->selectItem(QStringLiteral("file")));
    QTest::mouseClick(editor->findChild<QPushButton*>(QStringLiteral("hide")), Qt::LeftButton);
    editor->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    EXPECT_EQ(built->menu(QStringLiteral("file")), nullptr);
    // Found by its place in the menu bar, because this menu is the window's own and the builder
    // does not know it.
    QMenu* first = window.menuBar()->actions().value(0)->menu();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->title(), QStringLiteral("&File"));
    // The same places as in the layout's File menu: the shortcuts second and Customize last, so
    // the user can still open the editor with both menus hidden.
    EXPECT_EQ(entries(first).value(1), QStringLiteral("keyboardShortcuts"));
    EXPECT_EQ(entries(first).constLast(), QStringLiteral("customize"));
}
