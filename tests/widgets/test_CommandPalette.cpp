// The command palette driven with real keys and clicks: choosing, triggers,
// the recent list kept across sessions and fed by the command line, what it
// shows, its colours and what it tells assistive technology.

#include "QtPrinters.h"
#include "WindowChecks.h"

#include <Cs/Action.h>
#include <Cs/ActionPool.h>
#include <Cs/ActionSearch.h>
#include <Cs/ActionSearchModel.h>
#include <Cs/CommandLine.h>
#include <Cs/CommandPalette.h>
#include <Cs/PromptSession.h>
#include <Cs/Template.h>
#include <Cs/TemplatePool.h>

#include <QAction>
#include <QApplication>
#include <QImage>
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

// A pool of four actions and a palette over it in a shown window. A row's text is the action's
// menu text without its "&", and running a row makes the pool issue the action's script: "Zoom
// &Extents" shows as "Zoom Extents" and issues "zoom extents". The tests compare these two ends,
// rows and issued lines, with the keys pressed in between.
class PaletteTest : public ::testing::Test
{
protected:
    PaletteTest()
    {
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
            // The character after "ID_" picks the category: 'Z' in ID_ZOOM_EXTENTS gives "View",
            // 'L' in ID_LINE gives "Draw".
            action->setForm(a.name[3] == 'Z' ? "View" : "Draw");
        }
        window.resize(800, 500);
        window.show();
    }

    // Reads the palette's model and not the view, in the order the rows are ranked.
    QStringList rows() const
    {
        QStringList texts;
        for (int row = 0; row < palette->model()->rowCount(); ++row)
            texts << palette->model()->index(row).data().toString();
        return texts;
    }

    // With no current row the index is invalid and this returns an empty string.
    QString chosen() const { return palette->list()->currentIndex().data().toString(); }

    // With "zo" typed: Down and Up choose within the two rows, Enter runs
    // the chosen one and nothing else.
    void walkTheZoomRows()
    {
        // The first row must be chosen without any key. The caller has to come here with no line
        // issued so far, since the count below is exact.
        EXPECT_EQ(chosen(), QStringLiteral("Zoom Extents"));
        // The second Down stays on the last row: the choice does not wrap around.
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
        ASSERT_EQ(issued.count(), 1);
        EXPECT_EQ(issued.at(0).at(0).toString(), QStringLiteral("zoom extents"));
    }

    // What the list shows of `row` under `role`.
    QVariant shown(int row, int role) const { return palette->list()->model()->index(row, 0).data(role); }

    // The order of these members matters. The palette's initialiser uses the pool and the window,
    // so both come first. Destruction runs backwards: the window goes before the pool and deletes
    // the palette as its child, which therefore never outlives the actions it lists.
    ActionPool pool;
    QWidget window;
    CommandPalette* palette = new CommandPalette(&pool, &window);
    QSignalSpy issued{&pool, &ActionPool::commandIssued};
};

TEST_F(PaletteTest, TypingRanksAndKeysChooseAndTrigger)
{
    palette->open();
    EXPECT_TRUE(palette->isVisible());
    // On a platform that has not activated the window no widget can have the focus, so the check
    // then passes without it.
    EXPECT_TRUE(palette->lineEdit()->hasFocus() || !window.isActiveWindow());
    QTest::keyClicks(palette->lineEdit(), QStringLiteral("zo"));
    EXPECT_EQ(rows(), (QStringList{"Zoom Extents", "Zoom Window"}));
    walkTheZoomRows();
}

TEST_F(PaletteTest, EscapeClosesWithoutATrigger)
{
    // The text handed to open() filters just as typed text does, so a row is already chosen when
    // Escape comes. That makes the empty spy meaningful: there was something to run.
    palette->open(QStringLiteral("li"));
    EXPECT_EQ(chosen(), QStringLiteral("Line"));
    QTest::keyClick(palette->lineEdit(), Qt::Key_Escape);
    EXPECT_FALSE(palette->isVisible());
    EXPECT_TRUE(issued.isEmpty());
}

TEST_F(PaletteTest, DisabledCommandsStayOpen)
{
    // A disabled action is still listed, but Enter neither runs it nor closes the palette.
    pool.action(QStringLiteral("ID_LINE"))->setEnabled(false);
    palette->open(QStringLiteral("line"));
    ASSERT_EQ(rows(), (QStringList{"Line"}));
    QTest::keyClick(palette->lineEdit(), Qt::Key_Enter);
    EXPECT_TRUE(palette->isVisible());
    EXPECT_TRUE(issued.isEmpty());
}

TEST_F(PaletteTest, RecentCommandsComeFirstAndOutliveTheSession)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QSettings settings(dir.filePath(QStringLiteral("csdemo.ini")), QSettings::IniFormat);
    palette->keepRecentIn(&settings);
    // Triggered through the pool, not the palette, and still counted as recent.
    pool.action(QStringLiteral("ID_ZOOM_WINDOW"))->trigger();
    palette->open(QStringLiteral("layer"));
    QTest::keyClick(palette->lineEdit(), Qt::Key_Return);
    palette->open();
    // The two used actions lead, the newest first, and the others follow by their text: "Line"
    // before "Zoom Extents".
    EXPECT_EQ(rows(), (QStringList{"Layer Manager", "Zoom Window", "Line", "Zoom Extents"}));
    // Writes the recent names to the ini file before a second QSettings opens it.
    settings.sync();

    // The next session: another window and palette over the same actions.
    QSettings again(dir.filePath(QStringLiteral("csdemo.ini")), QSettings::IniFormat);
    // Declared after the settings it uses, so this window and the palette it owns are destroyed
    // before them.
    QWidget other;
    auto* next = new CommandPalette(&pool, &other);
    next->keepRecentIn(&again);
    // What is kept are the actions' names, not their texts, so the new palette can find them in
    // the pool.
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
    // Each name also serves as menu text and script, so an issued line would tell which shortcut
    // fired. No name contains a "z", which keeps the two zoom rows alone for "zo".
    for (const auto& h : held) {
        Action* action = pool.insertAction(QString::fromLatin1(h.name));
        action->setMenuText(QString::fromLatin1(h.name));
        action->setScript(QString::fromLatin1(h.name));
        // Clones follow the shortcuts set after they are made.
        window.addAction(action->clone(&window, 0));
        action->setShortcut(QKeySequence(h.key));
    }
    // Window shortcuts fire only in the active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // The keys are shortcuts while the palette is closed.
    QTest::keyClick(&window, Qt::Key_Return);
    // Shows that the held shortcuts really work; the spy is then emptied because walkTheZoomRows()
    // expects exactly one issued line.
    ASSERT_EQ(issued.count(), 1);
    issued.clear();

    palette->open(QStringLiteral("zo"));
    ASSERT_TRUE(palette->lineEdit()->hasFocus());
    walkTheZoomRows();

    palette->open(QStringLiteral("li"));
    QTest::keyClick(palette->lineEdit(), Qt::Key_Escape);
    EXPECT_FALSE(palette->isVisible());
    // The one line is still that of the walk, so Escape issued nothing, neither from the palette
    // nor from ID_HELD_ESCAPE.
    EXPECT_EQ(issued.count(), 1);
}

TEST_F(PaletteTest, ClosesOnAClickOutsideOrWhenFocusGoes)
{
    // A sheet beneath the palette that takes no focus, and a field that does.
    auto* sheet = new QWidget(&window);
    sheet->setGeometry(0, 420, 800, 80);
    auto* field = new QLineEdit(&window);
    field->setGeometry(0, 0, 100, 20);
    sheet->show();
    field->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    palette->open(QStringLiteral("zo"));
    QTest::mouseClick(palette->lineEdit(), Qt::LeftButton);
    EXPECT_TRUE(palette->isVisible()) << "a click inside keeps it";
    QTest::mouseClick(sheet, Qt::LeftButton);
    EXPECT_FALSE(palette->isVisible());

    palette->open(QStringLiteral("zo"));
    ASSERT_TRUE(palette->lineEdit()->hasFocus());
    // The opposite case: the focus goes away with no click at all.
    field->setFocus();
    EXPECT_FALSE(palette->isVisible());
    EXPECT_TRUE(issued.isEmpty());
}

TEST_F(PaletteTest, SaysWhenNothingMatches)
{
    palette->open(QStringLiteral("li"));
    // Taken as the measure for the empty result below, which must not make the palette taller than
    // one matching row does.
    const int oneRow = palette->height();
    // open() on a palette that is already open replaces the text and filters again.
    palette->open(QStringLiteral("qqq"));
    auto* none = palette->findChild<QLabel*>(QStringLiteral("noMatch"));
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->isVisible());
    EXPECT_EQ(none->text(), QStringLiteral("No matching command"));
    // The message needs room beneath the line edit; both heights together must fit into the
    // palette, not just be cut off by it.
    EXPECT_GT(palette->height(), palette->lineEdit()->height() + none->height());
    EXPECT_LE(palette->height(), oneRow);
    // With no row to run, Return leaves the palette open so that the text can be corrected.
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
    pool.action(QStringLiteral("ID_ZOOM_WINDOW"))->trigger();

    palette->open();
    // The one recent action comes first; the remaining four are sorted by their text.
    ASSERT_EQ(rows(), (QStringList{"Zoom Window", "Grid", "Layer Manager", "Line", "Zoom Extents"}));
    // Expected roles of the first three rows. An action that cannot be checked gives an invalid
    // QVariant as its state, so no box is drawn for it. A section title stands on the first row of
    // its section alone, which is why "Layer Manager", second among the others, has none.
    const struct
    {
        const char* text;
        const char* category;
        QVariant state;
        const char* section;
    } cases[] = {
        {"Zoom Window", "View", QVariant(), "Recently used"},
        {"Grid", "Settings", int(Qt::Checked), "Other commands"},
        {"Layer Manager", "Draw", QVariant(), ""},
    };
    for (int row = 0; row < int(std::size(cases)); ++row) {
        SCOPED_TRACE(cases[row].text);
        EXPECT_EQ(shown(row, Qt::DisplayRole).toString(), QString::fromLatin1(cases[row].text));
        EXPECT_EQ(shown(row, CommandPalette::CategoryRole).toString(), QString::fromLatin1(cases[row].category));
        EXPECT_EQ(shown(row, Qt::CheckStateRole), cases[row].state);
        EXPECT_EQ(shown(row, CommandPalette::SectionRole).toString(), QString::fromLatin1(cases[row].section));
    }

    // A disabled recent command may rank with the disabled ones: the recent
    // section is still one.
    pool.action(QStringLiteral("ID_LINE"))->trigger();
    // Disabled only after the trigger, because a disabled action does not fire and would never
    // become recent.
    pool.action(QStringLiteral("ID_LINE"))->setEnabled(false);
    palette->open();
    QStringList titles;
    for (int row = 0; row < palette->model()->rowCount(); ++row)
        titles << shown(row, CommandPalette::SectionRole).toString();
    // Without the untitled rows just the section starts are left. Were the recent rows split by
    // the disabled one, "Recently used" would turn up twice.
    titles.removeAll(QString());
    EXPECT_EQ(titles, (QStringList{"Recently used", "Other commands"})) << qPrintable(rows().join(", "));

    // Typed, the rows are one list; a toggle run from it shows its new state.
    palette->open(QStringLiteral("gri"));
    EXPECT_EQ(shown(0, CommandPalette::SectionRole).toString(), QString());
    // The action was checked, so running it unchecks it, and the reopened palette must show
    // Unchecked, a valid state unlike the empty one of actions without a check.
    QTest::keyClick(palette->lineEdit(), Qt::Key_Return);
    EXPECT_FALSE(grid->isChecked());
    palette->open(QStringLiteral("gri"));
    EXPECT_EQ(shown(0, Qt::CheckStateRole), QVariant(int(Qt::Unchecked)));
}

} // namespace

namespace {

// The pixels of `image` in `area` that differ clearly from `background`.
int inkIn(const QImage& image, const QRect& area, const QColor& background)
{
    int ink = 0;
    // QRect's bottom() and right() belong to the rectangle, hence <= in both loops.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // Lightness runs from 0 to 255. On the dark base (30, 30, 32), lightness 31, the text
            // colour (230, 230, 230) differs by 199 and counts, while the alternate base (45, 45,
            // 48), lightness 46, differs by 15 and does not. Faint edges of smoothed letters stay
            // below the limit too.
            if (std::abs(pixel.lightness() - background.lightness()) > 60)
                ++ink;
        }
    }
    return ink;
}

// Base, Highlight and the text colours lie far enough apart for the drawing test to tell them by
// single pixels and by inkIn().
QPalette darkPalette()
{
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(45, 45, 48));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    dark.setColor(QPalette::Base, QColor(30, 30, 32));
    dark.setColor(QPalette::AlternateBase, QColor(45, 45, 48));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    dark.setColor(QPalette::Button, QColor(55, 55, 58));
    dark.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    dark.setColor(QPalette::Highlight, QColor(40, 90, 160));
    dark.setColor(QPalette::HighlightedText, QColor(255, 255, 255));
    dark.setColor(QPalette::PlaceholderText, QColor(150, 150, 155));
    return dark;
}

TEST_F(PaletteTest, OpensByItsActionOnceTheApplicationGivesItAKey)
{
    QAction* opener = palette->openAction();
    ASSERT_TRUE(opener);
    // The action is in the window's list from the start but has no key, so giving it a shortcut is
    // all an application has to do.
    EXPECT_TRUE(opener->shortcut().isEmpty());
    EXPECT_TRUE(window.actions().contains(opener));
    auto* field = new QLineEdit(&window);
    field->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    field->setFocus();
    opener->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    // Sent to the field, not the window: the shortcut has to work while another widget has the
    // focus, and that widget is the one to get it back.
    QTest::keyClick(field, Qt::Key_K, Qt::ControlModifier);
    ASSERT_TRUE(palette->isVisible());
    EXPECT_TRUE(palette->lineEdit()->hasFocus());

    // Keyboard alone: type, choose, run; the focus goes back where it was.
    QTest::keyClicks(palette->lineEdit(), QStringLiteral("zo"));
    // Down leaves the first match, "Zoom Extents", for the second, which is why "zoom window" is
    // issued.
    QTest::keyClick(palette->lineEdit(), Qt::Key_Down);
    QTest::keyClick(palette->lineEdit(), Qt::Key_Return);
    ASSERT_EQ(issued.count(), 1);
    EXPECT_EQ(issued.at(0).at(0).toString(), QStringLiteral("zoom window"));
    EXPECT_FALSE(palette->isVisible());
    EXPECT_TRUE(field->hasFocus());
    // Once more, now left with Escape: the focus must return after a cancelled visit as well.
    QTest::keyClick(field, Qt::Key_K, Qt::ControlModifier);
    QTest::keyClick(palette->lineEdit(), Qt::Key_Escape);
    EXPECT_FALSE(palette->isVisible());
    EXPECT_TRUE(field->hasFocus());
}

// The commands of the test templates: "line", "circle", "note", "zoom" and
// "ZoomAll".
class PaletteAndCommandLine : public PaletteTest
{
protected:
    // Ties the two together in both directions: commands started on the command line count in the
    // palette, and a line issued by an action starts its command. Only the first word is passed
    // on, so "zoom extents" starts "zoom". That start reaches the palette again, and the test
    // below checks that it is not counted a second time for ID_ZOOM.
    PaletteAndCommandLine()
    {
        templates.load(QStringLiteral(VELT_COMMANDLINE_DATA "/templates"));
        Action* zoom = pool.insertAction(QStringLiteral("ID_ZOOM"));
        zoom->setMenuText(QStringLiteral("&Zoom"));
        zoom->setScript(QStringLiteral("zoom"));
        palette->countCommandsOf(&commandLine);
        // As an application does: an action's line starts its command.
        QObject::connect(&pool, &ActionPool::commandIssued, &commandLine,
                         [this](const QString& line) { commandLine.start(line.section(QLatin1Char(' '), 0, 0)); });
    }

    QStringList recent() const { return palette->search()->recent(); }

    // Declared before the command line, whose initialiser takes its address, and thus destroyed
    // after it.
    KALDOR::VELT::Cs::TemplatePool templates;
    KALDOR::VELT::Cs::CommandLine commandLine{&templates};
};

TEST_F(PaletteAndCommandLine, ATypedCommandCountsForTheActionWithItsScript)
{
    // The cases build on each other, the newest name first. "LINE" finds the script "line" despite
    // its case and moves ID_LINE to the front again, without listing it twice.
    const struct
    {
        const char* typed;
        QStringList recent;
    } cases[] = {
        {"line", {"ID_LINE"}},
        {"zoom", {"ID_ZOOM", "ID_LINE"}},
        // No action has "note" or "circle" as its script.
        {"note", {"ID_ZOOM", "ID_LINE"}},
        {"circle", {"ID_ZOOM", "ID_LINE"}},
        {"LINE", {"ID_LINE", "ID_ZOOM"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        ASSERT_TRUE(commandLine.enter(QString::fromLatin1(c.typed)));
        // Ends the command just started; otherwise the next case's text would answer its prompt
        // instead of naming a command.
        commandLine.cancel();
        EXPECT_EQ(recent(), c.recent);
    }
    // Started by its action, "zoom" counts for that action alone.
    pool.action(QStringLiteral("ID_ZOOM_EXTENTS"))->trigger();
    ASSERT_TRUE(commandLine.session());
    EXPECT_EQ(commandLine.session()->commandTemplate()->objectName(), QStringLiteral("zoom"));
    // ID_ZOOM_EXTENTS goes to the front while ID_ZOOM keeps its last place, although the command
    // that ran is the one its script names.
    EXPECT_EQ(recent(), (QStringList{"ID_ZOOM_EXTENTS", "ID_LINE", "ID_ZOOM"}));
    commandLine.cancel();
    // Another command line takes the place of the first.
    KALDOR::VELT::Cs::CommandLine other(&templates);
    palette->countCommandsOf(&other);
    // The first command line still works but is no longer counted, so the front stays as it was
    // until the same command is entered on the other one.
    ASSERT_TRUE(commandLine.enter(QStringLiteral("line")));
    EXPECT_EQ(recent().value(0), QStringLiteral("ID_ZOOM_EXTENTS"));
    ASSERT_TRUE(other.enter(QStringLiteral("line")));
    EXPECT_EQ(recent().value(0), QStringLiteral("ID_LINE"));
}

TEST_F(PaletteTest, RowsTellTheirTextCategoryAndShortcut)
{
    // Only the first of the two rows gets a shortcut, so the descriptions are checked both with
    // and without one.
    pool.action(QStringLiteral("ID_ZOOM_EXTENTS"))->setShortcut(QKeySequence(QStringLiteral("Ctrl+E")));
    pool.action(QStringLiteral("ID_ZOOM_EXTENTS"))->setStatusTip(QStringLiteral("Shows the whole drawing"));
    palette->open(QStringLiteral("zo"));
    EXPECT_FALSE(accessibleName(palette->lineEdit()).isEmpty());
    EXPECT_FALSE(accessibleDescription(palette->lineEdit()).isEmpty());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(palette->lineEdit())->role(), QAccessible::EditableText);
    EXPECT_FALSE(accessibleName(palette->list()).isEmpty());
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(palette->list());
    ASSERT_TRUE(list);
    EXPECT_EQ(list->role(), QAccessible::List);
    // The native form differs by platform, so the expected text is built by the same conversion
    // and not written out.
    const QString shortcut = QKeySequence(QStringLiteral("Ctrl+E")).toString(QKeySequence::NativeText);
    const struct
    {
        const char* text;
        QStringList described;
    } rows[] = {
        {"Zoom Extents", {"View", shortcut}},
        {"Zoom Window", {"View"}},
    };
    // Each row must be one child of the accessible list, and the loop relies on this count when it
    // takes children by row.
    ASSERT_EQ(list->childCount(), int(std::size(rows)));
    for (int row = 0; row < int(std::size(rows)); ++row) {
        SCOPED_TRACE(rows[row].text);
        QAccessibleInterface* item = list->child(row);
        ASSERT_TRUE(item);
        EXPECT_EQ(item->role(), QAccessible::ListItem);
        EXPECT_EQ(item->text(QAccessible::Name), QString::fromLatin1(rows[row].text));
        const QString description = item->text(QAccessible::Description);
        for (const QString& part : rows[row].described)
            EXPECT_TRUE(description.contains(part)) << qPrintable(description);
    }
    EXPECT_EQ(palette->list()->model()->index(0, 0).data(ActionSearchModel::ShortcutRole).toString(), shortcut);
    const auto ranges = palette->list()->model()->index(0, 0).data(ActionSearchModel::RangesRole).value<QList<ActionSearch::Range>>();
    // One range from 0 with 2 covers "Zo" in "Zoom Extents", the letters matched by the typed
    // "zo".
    EXPECT_EQ(ranges, (QList<ActionSearch::Range>{{0, 2}}));
}

TEST_F(PaletteTest, DrawsInThePalettesColoursAndMirrorsRightToLeft)
{
    expectColoursFromThePalette(palette);
    pool.action(QStringLiteral("ID_LINE"))->setShortcut(QKeySequence(QStringLiteral("Ctrl+L")));
    pool.action(QStringLiteral("ID_LAYER"))->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+Y")));
    const QPalette dark = darkPalette();
    // Set on the window alone. It reaches the palette by inheritance, which works only as long as
    // no part sets colours of its own, as checked above.
    window.setPalette(dark);
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        SCOPED_TRACE(direction == Qt::LeftToRight ? "left to right" : "right to left");
        window.setLayoutDirection(direction);
        palette->open(QStringLiteral("l"));
        // The checks compare a chosen row with one that is not, so two rows are needed.
        ASSERT_GE(palette->model()->rowCount(), 2);
        QWidget* viewport = palette->list()->viewport();
        const QImage image = viewport->grab().toImage();
        // visualRect() gives viewport coordinates, the same in which the image was grabbed.
        const QRect chosen = palette->list()->visualRect(palette->list()->model()->index(0, 0));
        const QRect other = palette->list()->visualRect(palette->list()->model()->index(1, 0));
        // The chosen row in the highlight, the others on the base.
        EXPECT_EQ(image.pixelColor(chosen.center().x(), chosen.top() + 1), dark.color(QPalette::Highlight));
        // One pixel inside the row's edge, where the background shows and no text is expected.
        EXPECT_EQ(image.pixelColor(other.center().x(), other.bottom() - 1), dark.color(QPalette::Base));
        EXPECT_GT(inkIn(image, other, dark.color(QPalette::Base)), 30) << "light text on the dark base";
        // No icon: the row's start is empty, its end holds the shortcut.
        const int edge = 24;
        // The upper half of the row, where the shortcut is looked for.
        const QRect firstLine(other.left(), other.top(), other.width(), other.height() / 2);
        const QRect start = QStyle::visualRect(direction, firstLine, QRect(firstLine.left(), firstLine.top(), edge, firstLine.height()));
        const QRect end = QStyle::visualRect(direction, firstLine, QRect(firstLine.right() - edge, firstLine.top(), edge, firstLine.height()));
        EXPECT_EQ(inkIn(image, start, dark.color(QPalette::Base)), 0);
        EXPECT_GT(inkIn(image, end, dark.color(QPalette::Base)), 0);
        // Closed so that the next turn opens the palette anew under the other direction.
        palette->hide();
    }
}

} // namespace
