// csdemo's command palette driven in process: keys, triggers and the recent
// list kept across sessions.

#include "Palette.h"
#include "QtPrinters.h"

#include <Cs/Action.h>
#include <Cs/ActionPool.h>
#include <Cs/ActionSearch.h>
#include <Cs/ActionSearchModel.h>

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace KALDOR::VELT::Cs;

namespace {

// Drives the command palette inside a plain window with simulated keys and clicks, and checks its
// rows, its visibility and the commands that the pool issues. The fixture gives each test a fresh
// pool of four actions, a shown window, a palette on both and a spy on the pool's signal. A test
// opens the palette with or without a search text, sends events to its line edit, then compares
// the rows, the current row and the spy's record.
class PaletteTest : public ::testing::Test
{
protected:
    PaletteTest()
    {
        // The menu texts carry & mnemonics, which the palette's rows are expected to leave out:
        // "Zoom &Extents" is listed as "Zoom Extents".
        const struct
        {
            const char* name;
            const char* menu;
            const char* script;
        } actions[] = {
            {"ID_LINE", "&Line", "line"},
            {"ID_LAYER", "&Layer Manager", "layer"},
            {"ID_ZOOM_EXTENTS", "Zoom &Extents", "zoom extents"},
            {"ID_ZOOM_WINDOW", "Zoom &Window", "zoom window"},
        };
        for (const auto& a : actions) {
            Action* action = pool.insertAction(QString::fromLatin1(a.name));
            action->setMenuText(QString::fromLatin1(a.menu));
            action->setScript(QString::fromLatin1(a.script));
            // Index 3 is the first letter after "ID_", so both zoom actions get the form "View"
            // and the other two "Draw". The palette shows the form as the category.
            action->setForm(a.name[3] == 'Z' ? "View" : "Draw");
        }
        window.resize(800, 500);
        // A child widget counts as visible only while its window is shown, so without this every
        // isVisible() check on the palette would be false.
        window.show();
    }

    // The display texts in the order of the palette's model, from the first row to the last.
    QStringList rows() const
    {
        QStringList texts;
        for (int row = 0; row < palette->model()->rowCount(); ++row)
            texts << palette->model()->index(row).data().toString();
        return texts;
    }

    // With no current row the index is invalid and this is an empty string.
    QString chosen() const { return palette->list()->currentIndex().data().toString(); }

    // With "zo" typed: Down and Up choose within the two rows, Enter runs
    // the chosen one and nothing else.
    void walkTheZoomRows()
    {
        // Opening or typing must already have chosen the first row; no key has been sent for it.
        EXPECT_EQ(chosen(), QStringLiteral("Zoom Extents"));
        // The second Down starts on the last row and must stay there, so the choice does not wrap
        // round to the top.
        const struct
        {
            Qt::Key key;
            const char* chosen;
        } steps[] = {{Qt::Key_Down, "Zoom Window"}, {Qt::Key_Down, "Zoom Window"}, {Qt::Key_Up, "Zoom Extents"}};
        for (const auto& step : steps) {
            QTest::keyClick(palette->lineEdit(), step.key);
            EXPECT_EQ(chosen(), QString::fromLatin1(step.chosen));
        }
        QTest::keyClick(palette->lineEdit(), Qt::Key_Return);
        EXPECT_FALSE(palette->isVisible());
        // Counts from the fixture's start or the last clear(), so a caller must come here with an
        // empty spy. A failing ASSERT leaves only this helper, not the calling test.
        ASSERT_EQ(issued.count(), 1);
        // The signal's first argument is the action's script, not its menu text.
        EXPECT_EQ(issued.at(0).at(0).toString(), QStringLiteral("zoom extents"));
    }

    // What the list shows of `row` under `role`.
    QVariant shown(int row, int role) const { return palette->list()->model()->index(row, 0).data(role); }

    ActionPool pool;
    QWidget window;
    // Takes the addresses of the pool and the window, so both must be declared above it. Members
    // are destroyed in reverse order, the window before the pool.
    Palette* palette = new Palette(&pool, &window);
    // Records the arguments of each emission from here on. It connects to the pool and so has to
    // follow it in this list.
    QSignalSpy issued{&pool, &ActionPool::commandIssued};
};

TEST_F(PaletteTest, TypingRanksAndKeysChooseAndTrigger)
{
    palette->open();
    EXPECT_TRUE(palette->isVisible());
    // Focus is demanded only when the window is active, since some platforms do not activate a
    // test's window.
    EXPECT_TRUE(palette->lineEdit()->hasFocus() || !window.isActiveWindow());
    QTest::keyClicks(palette->lineEdit(), QStringLiteral("zo"));
    EXPECT_EQ(rows(), (QStringList{"Zoom Extents", "Zoom Window"}));
    walkTheZoomRows();
}

TEST_F(PaletteTest, EscapeClosesWithoutATrigger)
{
    palette->open(QStringLiteral("li"));
    EXPECT_EQ(chosen(), QStringLiteral("Line"));
    QTest::keyClick(palette->lineEdit(), Qt::Key_Escape);
    EXPECT_FALSE(palette->isVisible());
    EXPECT_TRUE(issued.isEmpty());
}

TEST_F(PaletteTest, DisabledCommandsStayOpen)
{
    pool.action(QStringLiteral("ID_LINE"))->setEnabled(false);
    palette->open(QStringLiteral("line"));
    ASSERT_EQ(rows(), (QStringList{"Line"}));
    // Key_Enter is the key on the number pad, a different code from the Key_Return used elsewhere.
    // A disabled command is listed, but running it neither closes the palette nor issues anything.
    QTest::keyClick(palette->lineEdit(), Qt::Key_Enter);
    EXPECT_TRUE(palette->isVisible());
    EXPECT_TRUE(issued.isEmpty());
}

TEST_F(PaletteTest, RecentCommandsComeFirstAndOutliveTheSession)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // An INI file in the temporary directory keeps the test away from the user's own settings.
    QSettings settings(dir.filePath(QStringLiteral("csdemo.ini")), QSettings::IniFormat);
    palette->keepRecentIn(&settings);
    // Triggered on the action itself, not through the palette; it must count as recent all the
    // same.
    pool.action(QStringLiteral("ID_ZOOM_WINDOW"))->trigger();
    palette->open(QStringLiteral("layer"));
    QTest::keyClick(palette->lineEdit(), Qt::Key_Return);
    palette->open();
    // The newest comes first: the layer command just run, then the zoom. The commands never run
    // follow in alphabetical order.
    EXPECT_EQ(rows(), (QStringList{"Layer Manager", "Zoom Window", "Line", "Zoom Extents"}));
    // Writes pending changes out before a second QSettings object reads the same file.
    settings.sync();

    // The next session: another window and palette over the same actions.
    QSettings again(dir.filePath(QStringLiteral("csdemo.ini")), QSettings::IniFormat);
    // Declared after the settings, so it is destroyed before them.
    QWidget other;
    auto* next = new Palette(&pool, &other);
    next->keepRecentIn(&again);
    // The list holds action names, not menu texts, and keeps the newest first.
    EXPECT_EQ(next->search()->recent(), (QStringList{"ID_LAYER", "ID_ZOOM_WINDOW"}));
}

TEST_F(PaletteTest, KeepsItsKeysWhateverTheActionsHold)
{
    const struct
    {
        const char* name;
        Qt::Key key;
    } held[] = {{"ID_HELD_RETURN", Qt::Key_Return}, {"ID_HELD_ESCAPE", Qt::Key_Escape}, {"ID_HELD_UP", Qt::Key_Up},
                {"ID_HELD_DOWN", Qt::Key_Down}};
    // Each action holds one of the palette's own keys as its shortcut, and its clone sits in the
    // window where that shortcut can fire.
    for (const auto& h : held) {
        Action* action = pool.insertAction(QString::fromLatin1(h.name));
        action->setMenuText(QString::fromLatin1(h.name));
        action->setScript(QString::fromLatin1(h.name));
        // Clones follow the shortcuts set after they are made.
        window.addAction(action->clone(&window, 0));
        action->setShortcut(QKeySequence(h.key));
    }
    // Shortcuts fire only in an active window, so the key press below needs this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // The keys are shortcuts while the palette is closed.
    QTest::keyClick(&window, Qt::Key_Return);
    // Proves that the held shortcut really works; otherwise the checks with the palette open would
    // prove nothing.
    ASSERT_EQ(issued.count(), 1);
    // walkTheZoomRows() expects exactly one command in the spy.
    issued.clear();

    palette->open(QStringLiteral("zo"));
    ASSERT_TRUE(palette->lineEdit()->hasFocus());
    walkTheZoomRows();

    palette->open(QStringLiteral("li"));
    QTest::keyClick(palette->lineEdit(), Qt::Key_Escape);
    EXPECT_FALSE(palette->isVisible());
    // Still the one command from the walk: Escape closed the palette without firing the action
    // that holds it.
    EXPECT_EQ(issued.count(), 1);
}

TEST_F(PaletteTest, ClosesOnAClickOutsideOrWhenFocusGoes)
{
    // A sheet beneath the palette that takes no focus, and a field that does.
    auto* sheet = new QWidget(&window);
    // A strip along the bottom of the 800x500 window. mouseClick() aims at a widget's centre, here
    // 400,460 in the window, and the field lies in the top left corner.
    sheet->setGeometry(0, 420, 800, 80);
    auto* field = new QLineEdit(&window);
    field->setGeometry(0, 0, 100, 20);
    // Children created after their window was shown stay hidden until they are shown themselves.
    sheet->show();
    field->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    palette->open(QStringLiteral("zo"));
    QTest::mouseClick(palette->lineEdit(), Qt::LeftButton);
    EXPECT_TRUE(palette->isVisible()) << "a click inside keeps it";
    // A plain QWidget has no focus policy, so the click moves no focus and the palette has to
    // notice the click itself.
    QTest::mouseClick(sheet, Qt::LeftButton);
    EXPECT_FALSE(palette->isVisible());

    palette->open(QStringLiteral("zo"));
    ASSERT_TRUE(palette->lineEdit()->hasFocus());
    // The opposite case: focus moves without any click.
    field->setFocus();
    EXPECT_FALSE(palette->isVisible());
    EXPECT_TRUE(issued.isEmpty());
}

TEST_F(PaletteTest, SaysWhenNothingMatches)
{
    palette->open(QStringLiteral("li"));
    // The height with one matching row, the yardstick for the empty list below.
    const int oneRow = palette->height();
    palette->open(QStringLiteral("qqq"));
    auto* none = palette->findChild<QLabel*>(QStringLiteral("noMatch"));
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->isVisible());
    EXPECT_EQ(none->text(), QStringLiteral("No matching command"));
    // The message must fit under the line edit without being cut off, yet take no more room than
    // one row would.
    EXPECT_GT(palette->height(), palette->lineEdit()->height() + none->height());
    EXPECT_LE(palette->height(), oneRow);
    // With no row to run, Return leaves the palette open.
    QTest::keyClick(palette->lineEdit(), Qt::Key_Return);
    EXPECT_TRUE(palette->isVisible());
    palette->open(QStringLiteral("li"));
    EXPECT_FALSE(none->isVisible());
}

TEST_F(PaletteTest, ShowsCategoriesTogglesAndTheRecentSection)
{
    Action* grid = pool.insertAction(QStringLiteral("ID_GRID"));
    grid->setMenuText(QStringLiteral("&Grid"));
    grid->setScript(QStringLiteral("grid"));
    grid->setType(QStringLiteral("toggle"));
    grid->setForm(QStringLiteral("Settings"));
    grid->setCheckable(true);
    grid->setChecked(true);
    // Makes this the only recent command, so the first section below has a single row.
    pool.action(QStringLiteral("ID_ZOOM_WINDOW"))->trigger();

    palette->open();
    ASSERT_EQ(rows(), (QStringList{"Zoom Window", "Grid", "Layer Manager", "Line", "Zoom Extents"}));
    const struct
    {
        const char* text;
        const char* category;
        // An invalid QVariant for a command that is no toggle, so that no check box is drawn for
        // it.
        QVariant state;
        // The title is set on the first row of a section only; the rows after it have an empty
        // one.
        const char* section;
    } cases[] = {
        {"Zoom Window", "View", QVariant(), "Recently used"},
        {"Grid", "Settings", int(Qt::Checked), "Other commands"},
        {"Layer Manager", "Draw", QVariant(), ""},
    };
    // Three of the five rows are enough: the recent one, the first of the other section, and one
    // that follows inside it.
    for (int row = 0; row < int(std::size(cases)); ++row) {
        SCOPED_TRACE(cases[row].text);
        EXPECT_EQ(shown(row, Qt::DisplayRole).toString(), QString::fromLatin1(cases[row].text));
        EXPECT_EQ(shown(row, Palette::CategoryRole).toString(), QString::fromLatin1(cases[row].category));
        EXPECT_EQ(shown(row, Qt::CheckStateRole), cases[row].state);
        EXPECT_EQ(shown(row, Palette::SectionRole).toString(), QString::fromLatin1(cases[row].section));
    }

    // A disabled recent command may rank with the disabled ones: the recent
    // section is still one.
    pool.action(QStringLiteral("ID_LINE"))->trigger();
    pool.action(QStringLiteral("ID_LINE"))->setEnabled(false);
    palette->open();
    QStringList titles;
    for (int row = 0; row < palette->model()->rowCount(); ++row)
        titles << shown(row, Palette::SectionRole).toString();
    // Drops the rows without a title. A section broken in two would leave its title in the list
    // twice.
    titles.removeAll(QString());
    EXPECT_EQ(titles, (QStringList{"Recently used", "Other commands"})) << qPrintable(rows().join(", "));

    // Typed, the rows are one list; a toggle run from it shows its new state.
    palette->open(QStringLiteral("gri"));
    EXPECT_EQ(shown(0, Palette::SectionRole).toString(), QString());
    QTest::keyClick(palette->lineEdit(), Qt::Key_Return);
    // The action started out checked, so running it once switches it off.
    EXPECT_FALSE(grid->isChecked());
    palette->open(QStringLiteral("gri"));
    EXPECT_EQ(shown(0, Qt::CheckStateRole), QVariant(int(Qt::Unchecked)));
}

} // namespace
