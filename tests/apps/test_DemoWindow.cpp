// csdemo's window driven in process.

#include "Canvas.h"
#include "DemoWindow.h"
#include "QtPrinters.h"
#include "UserLayout.h"

#include <Cs/CommandLine.h>
#include <Cs/CommandLineWidget.h>
#include <Cs/PromptSession.h>
#include <Cs/Ribbon.h>
#include <Cs/Template.h>
#include <Cs/UiLayout.h>
#include <Cs/UiLayoutBuilder.h>
#include <Cs/UiLayoutChanges.h>
#include <Cs/UiLayoutEditor.h>

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

#include <memory>

using KALDOR::VELT::Cs::PromptSession;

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

using namespace KALDOR::VELT::Cs;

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

namespace {

// The window with its command line, the actions' shortcuts of a user folder
// of the test's own.
class DemoCommandLine : public ::testing::Test
{
protected:
    DemoCommandLine()
    {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
        window.reset(new DemoWindow(QStringLiteral(VELT_SOURCE_DIR "/examples")));
        window->resize(1000, 640);
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        input = window->commandLineWidget()->input();
        canvas = static_cast<Canvas*>(window->drawing());
    }
    ~DemoCommandLine() override { qunsetenv("XDG_CONFIG_HOME"); }

    // Types each line into the command line and presses Enter.
    void type(const QStringList& lines)
    {
        for (const QString& line : lines) {
            QTest::keyClicks(input, line);
            QTest::keyClick(input, Qt::Key_Return);
        }
    }
    QString running() const
    {
        const PromptSession* session = window->commandLine()->session();
        return session ? session->commandTemplate()->objectName() : QString();
    }

    QTemporaryDir config;
    std::unique_ptr<DemoWindow> window;
    QLineEdit* input = nullptr;
    Canvas* canvas = nullptr;
};

struct DrawCase
{
    const char* name;
    QStringList lines;
    QRectF extent; // of the entity drawn, in drawing units
};

void PrintTo(const DrawCase& c, std::ostream* os)
{
    *os << c.name;
}

class TypedDrawing : public DemoCommandLine, public ::testing::WithParamInterface<DrawCase>
{
};

TEST_P(TypedDrawing, DrawsTheFinishedCommandsEntity)
{
    type(GetParam().lines);
    EXPECT_TRUE(running().isEmpty()) << running().toStdString();
    ASSERT_EQ(window->entityCount(), 1);
    const QRectF drawn = canvas->entityBounds(0);
    const QRectF& expected = GetParam().extent;
    EXPECT_NEAR(drawn.left(), expected.left(), 0.5);
    EXPECT_NEAR(drawn.top(), expected.top(), 0.5);
    EXPECT_NEAR(drawn.width(), expected.width(), 0.5);
    EXPECT_NEAR(drawn.height(), expected.height(), 0.5);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TypedDrawing,
    ::testing::Values(
        DrawCase{"Line", {QStringLiteral("line"), QStringLiteral("0,0"), QStringLiteral("@10,0"), QStringLiteral("@0,5"), QString()},
                 QRectF(0, 0, 10, 5)},
        DrawCase{"LineUndoneAndClosed",
                 {QStringLiteral("L"), QStringLiteral("0,0"), QStringLiteral("40,0"), QStringLiteral("10,0"), QStringLiteral("u"),
                  QStringLiteral("10,10"), QStringLiteral("c")},
                 QRectF(0, 0, 40, 10)},
        DrawCase{"Polyline", {QStringLiteral("pl"), QStringLiteral("0,0"), QStringLiteral("1"), QStringLiteral("5,5"), QString()},
                 QRectF(0, 0, 5, 5)},
        DrawCase{"Rectangle", {QStringLiteral("rectangle"), QStringLiteral("10,10"), QStringLiteral("@40,-25")},
                 QRectF(10, -15, 40, 25)},
        DrawCase{"Circle", {QStringLiteral("C"), QStringLiteral("5,5"), QStringLiteral("2")}, QRectF(3, 3, 4, 4)},
        DrawCase{"Arc", {QStringLiteral("a"), QStringLiteral("-10,0"), QStringLiteral("0,10"), QStringLiteral("10,0")},
                 QRectF(-10, 0, 20, 10)}),
    [](const ::testing::TestParamInfo<DrawCase>& info) { return std::string(info.param.name); });

TEST_F(DemoCommandLine, ActionsStartTheSameSessions)
{
    ASSERT_TRUE(window->click(QStringLiteral("ID_CIRCLE")));
    EXPECT_EQ(running(), QStringLiteral("circle"));
    EXPECT_TRUE(input->hasFocus());
    type({QStringLiteral("0,0"), QStringLiteral("3")});
    EXPECT_EQ(window->entityCount(), 1);
    // A toggle without a template of its name still runs at once.
    ASSERT_TRUE(window->click(QStringLiteral("ID_SNAP")));
    EXPECT_TRUE(running().isEmpty());
    // An action's line answers the first prompts of its command.
    ASSERT_TRUE(window->click(QStringLiteral("ID_ZOOM_EXTENTS")));
    EXPECT_TRUE(running().isEmpty());
    const QStringList history = window->commandLine()->history();
    EXPECT_EQ(history.mid(history.size() - 2),
              (QStringList{QStringLiteral("zoom"), QStringLiteral("extents")}));
}

TEST_F(DemoCommandLine, ClicksPickPointsWithARubberBandFromTheLast)
{
    type({QStringLiteral("line")});
    const QPoint first(100, 100);
    const QPoint second(300, 150);
    QTest::mouseClick(canvas, Qt::LeftButton, Qt::NoModifier, first);
    EXPECT_FALSE(canvas->previewShown());
    QTest::mouseMove(canvas, second);
    EXPECT_TRUE(canvas->previewShown());
    QTest::mouseClick(canvas, Qt::LeftButton, Qt::NoModifier, second);
    // A right click is Enter.
    QTest::mouseClick(canvas, Qt::RightButton, Qt::NoModifier, second);
    EXPECT_TRUE(running().isEmpty());
    ASSERT_EQ(window->entityCount(), 1);
    const QRectF drawn = canvas->entityBounds(0);
    const QRectF expected = QRectF(canvas->toDrawing(first), canvas->toDrawing(second)).normalized();
    EXPECT_NEAR(drawn.width(), expected.width(), 0.01);
    EXPECT_NEAR(drawn.height(), expected.height(), 0.01);
    EXPECT_FALSE(canvas->previewShown());
}

TEST_F(DemoCommandLine, TypingInTheDrawingEnterRepeatsEscapeCancels)
{
    canvas->setFocus();
    QTest::keyClicks(canvas, QStringLiteral("circle"));
    QTest::keyClick(canvas, Qt::Key_Return);
    type({QStringLiteral("0,0"), QStringLiteral("4")});
    ASSERT_EQ(window->entityCount(), 1);
    canvas->setFocus();
    QTest::keyClick(canvas, Qt::Key_Return);
    EXPECT_EQ(running(), QStringLiteral("circle"));
    // The radius of the last circle is offered again.
    type({QStringLiteral("10,10")});
    EXPECT_TRUE(window->commandLine()->prompt().contains(QStringLiteral("<4.000>")))
        << window->commandLine()->prompt().toStdString();
    QTest::keyClick(input, Qt::Key_Escape);
    EXPECT_TRUE(running().isEmpty());
    EXPECT_EQ(window->entityCount(), 1);
}

// The user's config folder, a fresh one for each test.
class UserConfig
{
public:
    UserConfig() : m_previous(qgetenv("XDG_CONFIG_HOME")) { qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir.path())); }
    ~UserConfig() { qputenv("XDG_CONFIG_HOME", m_previous); }

private:
    QTemporaryDir m_dir;
    QByteArray m_previous;
};

QStringList entries(const QMenu* menu)
{
    QStringList names;
    if (menu) {
        for (const QAction* entry : menu->actions())
            names << (entry->isSeparator() ? QStringLiteral("-") : entry->objectName());
    }
    return names;
}

QString logText(const QMainWindow& window)
{
    return window.findChild<QPlainTextEdit*>()->toPlainText();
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
    UiLayout mine = v1;
    ASSERT_TRUE(mine.insertItem(QStringLiteral("edit"), -1, UiLayout::Item::actionItem(QStringLiteral("ID_ZOOM_EXTENTS"))));
    ASSERT_TRUE(mine.removeItem(QStringLiteral("edit"), mine.indexOf(QStringLiteral("edit"), QStringLiteral("ID_COPY"))));
    // Version 2 no longer has ID_MOVE in Edit: this move cannot apply.
    ASSERT_TRUE(mine.moveItem(QStringLiteral("edit"), mine.indexOf(QStringLiteral("edit"), QStringLiteral("ID_MOVE")),
                              QStringLiteral("draw"), 0));
    ASSERT_TRUE(mine.addContainer(UiLayout::Kind::Toolbar, QStringLiteral("mine"), QStringLiteral("My Tools")));
    ASSERT_TRUE(mine.insertItem(QStringLiteral("mine"), -1, UiLayout::Item::actionItem(QStringLiteral("ID_ARC"))));
    ASSERT_TRUE(mine.setTitle(QStringLiteral("draw"), QStringLiteral("&Sketch")));
    const QString userFile = UserLayout::standardUserFile();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(userFile).absolutePath()));
    ASSERT_TRUE(UiLayoutChanges::between(v1, mine).save(userFile));

    DemoWindow window(QStringLiteral(VELT_SOURCE_DIR "/examples"));
    const UiLayoutBuilder* built = window.layoutBuilder();
    ASSERT_EQ(window.layout()->shipped().version(), 2);
    // Version 2's new items and tab.
    EXPECT_TRUE(entries(built->menu(QStringLiteral("draw"))).contains(QStringLiteral("ID_RECTANGLE")));
    ASSERT_NE(built->ribbon(), nullptr);
    EXPECT_EQ(built->ribbon()->tabText(built->ribbon()->count() - 1), QStringLiteral("View"));
    EXPECT_EQ(built->menu(QStringLiteral("view"))->title(), QStringLiteral("&View"));
    // The user's addition, removal, own toolbar and title.
    EXPECT_EQ(entries(built->menu(QStringLiteral("edit"))), (QStringList{QStringLiteral("ID_ERASE"), QStringLiteral("ID_ZOOM_EXTENTS")}));
    ASSERT_NE(built->toolBar(QStringLiteral("mine")), nullptr);
    EXPECT_EQ(built->toolBar(QStringLiteral("mine"))->windowTitle(), QStringLiteral("My Tools"));
    EXPECT_EQ(built->toolBar(QStringLiteral("mine"))->actions().value(0)->objectName(), QStringLiteral("ID_ARC"));
    EXPECT_EQ(built->menu(QStringLiteral("draw"))->title(), QStringLiteral("&Sketch"));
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
    EXPECT_EQ(entries(built->menu(QStringLiteral("view"))).constLast(), QStringLiteral("customize"));
    EXPECT_EQ(entries(built->menu(QStringLiteral("file"))).value(1), QStringLiteral("keyboardShortcuts"));

    UiLayoutEditor* editor = window.showLayoutEditor();
    ASSERT_TRUE(editor->selectItem(QStringLiteral("edit"), QStringLiteral("ID_COPY")));
    QTest::mouseClick(editor->findChild<QPushButton*>(QStringLiteral("remove")), Qt::LeftButton);
    ASSERT_TRUE(editor->selectItem(QStringLiteral("view")));
    QTest::mouseClick(editor->findChild<QPushButton*>(QStringLiteral("hide")), Qt::LeftButton);
    editor->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();

    EXPECT_EQ(entries(built->menu(QStringLiteral("edit"))), QStringList{QStringLiteral("ID_ERASE")});
    // With View hidden, Customize goes to File, after the window's commands.
    EXPECT_EQ(built->menu(QStringLiteral("view")), nullptr);
    EXPECT_EQ(entries(built->menu(QStringLiteral("file"))).value(1), QStringLiteral("keyboardShortcuts"));
    EXPECT_EQ(entries(built->menu(QStringLiteral("file"))).constLast(), QStringLiteral("customize"));
    EXPECT_TRUE(QFileInfo::exists(UserLayout::standardUserFile()));
    // Opened again, the editor starts from what was saved.
    QCoreApplication::processEvents();
    editor = window.showLayoutEditor();
    EXPECT_EQ(editor->edited().indexOf(QStringLiteral("edit"), QStringLiteral("ID_COPY")), -1);
    EXPECT_TRUE(editor->edited().isHidden(QStringLiteral("view")));

    // With File hidden too, the window keeps a File menu of its own, first.
    ASSERT_TRUE(editor->selectItem(QStringLiteral("file")));
    QTest::mouseClick(editor->findChild<QPushButton*>(QStringLiteral("hide")), Qt::LeftButton);
    editor->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    EXPECT_EQ(built->menu(QStringLiteral("file")), nullptr);
    QMenu* first = window.menuBar()->actions().value(0)->menu();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->title(), QStringLiteral("&File"));
    EXPECT_EQ(entries(first).value(1), QStringLiteral("keyboardShortcuts"));
    EXPECT_EQ(entries(first).constLast(), QStringLiteral("customize"));
}
