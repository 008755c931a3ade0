/*
 * Drives a CommandLineWidget with key events sent mostly to its line edit and checks what a user
 * would see: the line's text, the prompt, the log and the list of completions. The fixture puts
 * the widget below a focusable plain widget in a shown, active window. Beside the visible state
 * the tests look at the session, history and signals of the CommandLine behind it, and one feeds
 * that object directly to fill the log fast. Two aliases are added to the commands the base
 * fixture offers, so the expected names, their order and their number hold for that set alone.
 */
#include "CommandLineFixture.h"
#include "WindowChecks.h"

#include <Cs/CommandLineWidget.h>
#include <Cs/PromptSession.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

using KALDOR::VELT::Cs::CommandLine;
using KALDOR::VELT::Cs::CommandLineWidget;

namespace {

class CommandLineWidgetTest : public CommandLineFixture
{
protected:
    // Builds the window in the order the tests rely on: the widget is created, shown, and only
    // then focused, because hasFocus() is true only in an active window. The wait is checked with
    // EXPECT since ASSERT cannot be used in a constructor.
    CommandLineWidgetTest()
    {
        // The aliases are upper case while the tests type them in lower case, which shows whether
        // the case typed is kept.
        commandLine.setAliases({{QStringLiteral("C"), QStringLiteral("circle")}, {QStringLiteral("Z"), QStringLiteral("zoom")}});
        auto* layout = new QVBoxLayout(&window);
        drawing = new QWidget(&window);
        // A plain QWidget takes no focus by default; the tests that type in the drawing need it
        // to.
        drawing->setFocusPolicy(Qt::StrongFocus);
        drawing->setMinimumSize(200, 100);
        widget = new CommandLineWidget(&commandLine, &window);
        layout->addWidget(drawing);
        layout->addWidget(widget);
        input = widget->input();
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        input->setFocus();
    }

    void type(const QString& text) { QTest::keyClicks(input, text); }
    void press(Qt::Key key) { QTest::keyClick(input, key); }
    QString log() const { return widget->log()->toPlainText(); }
    QString prompt() const { return widget->promptLabel()->text(); }
    // Looked up by object name at each call, so renaming the list in the widget makes this return
    // null.
    QListWidget* list() const { return widget->findChild<QListWidget*>(QStringLiteral("completions")); }

    // Owns the drawing and the widget as their parent, so the raw pointers below are never deleted
    // here. As a member of the derived class it is destroyed before the base fixture's members, so
    // the widget goes before the command line it was given.
    QWidget window;
    QWidget* drawing = nullptr;
    CommandLineWidget* widget = nullptr;
    QLineEdit* input = nullptr;
};

TEST_F(CommandLineWidgetTest, EnterFeedsTheLineAndTheLogShowsPromptsWithInputs)
{
    QSignalSpy finished(&commandLine, &CommandLine::commandFinished);
    EXPECT_EQ(prompt(), QStringLiteral("Command: "));
    // The command takes two answers, a centre and a number; "wide" is refused at the second
    // prompt, which stays open until "2" ends the command. Both Return and the keypad's Enter are
    // used on the way.
    type(QStringLiteral("circle"));
    press(Qt::Key_Return);
    EXPECT_TRUE(input->text().isEmpty());
    EXPECT_TRUE(prompt().startsWith(QStringLiteral("Specify the center point")));
    type(QStringLiteral("1,1"));
    press(Qt::Key_Enter);
    type(QStringLiteral("wide"));
    press(Qt::Key_Return);
    type(QStringLiteral("2"));
    press(Qt::Key_Return);
    ASSERT_EQ(finished.size(), 1);
    const QStringList lines = log().split(QLatin1Char('\n'));
    // Four inputs give one line each, prompt and input together, and the refusal of "wide" adds
    // the fifth at index 3.
    ASSERT_EQ(lines.size(), 5) << log().toStdString();
    EXPECT_EQ(lines.at(0), QStringLiteral("Command: circle"));
    EXPECT_TRUE(lines.at(1).startsWith(QStringLiteral("Specify the center point")));
    EXPECT_TRUE(lines.at(1).endsWith(QStringLiteral(": 1,1")));
    EXPECT_TRUE(lines.at(2).endsWith(QStringLiteral(": wide")));
    EXPECT_FALSE(lines.at(3).isEmpty()); // the refusal
    EXPECT_TRUE(lines.at(4).endsWith(QStringLiteral(": 2")));
    EXPECT_EQ(prompt(), QStringLiteral("Command: "));
}

TEST_F(CommandLineWidgetTest, TheLogIsBoundedInLinesAndInLength)
{
    // The 1100 inputs log 2200 lines and the long one below two more, 2202 in all. Keeping 2000
    // drops the oldest 202, which are 101 pairs, "nope0" to "nope100", so the log must begin with
    // "nope101".
    for (int i = 0; i < 1100; ++i)
        commandLine.enter(QStringLiteral("nope%1").arg(i)); // a line and its refusal each
    commandLine.enter(QString(100000, QLatin1Char('x')));
    // The cut counts the prompt as well: "Command: " has 9 characters, then come 990 of the input
    // and one ellipsis, 1000 together.
    const QStringList lines = log().split(QLatin1Char('\n'));
    EXPECT_EQ(lines.size(), 2000);
    EXPECT_EQ(lines.first(), QStringLiteral("Command: nope101"));
    // The long line and its refusal, each cut at 1,000 characters.
    EXPECT_EQ(lines.at(lines.size() - 2), QStringLiteral("Command: ") + QString(990, QLatin1Char('x')) + QChar(0x2026));
    EXPECT_EQ(lines.last(), QStringLiteral("Input too long: more than 4096 characters"));
    // ASSERT ends the test at the first line that is too long, where EXPECT could report up to
    // 2000 failures.
    for (const QString& line : lines)
        ASSERT_LE(line.size(), 1000);
}

TEST_F(CommandLineWidgetTest, SpaceEntersExceptAtAStringPrompt)
{
    QSignalSpy finished(&commandLine, &CommandLine::commandFinished);
    // Each space acts as Enter, so "circle", "1,1" and "2" are sent and the circle finishes.
    // "note" is still unsent in the line until the next space starts it.
    type(QStringLiteral("circle 1,1 2 note"));
    ASSERT_EQ(finished.size(), 1);
    press(Qt::Key_Space);
    ASSERT_NE(commandLine.session(), nullptr);
    // The prompt of "note" asks for a string, so the space belongs to the answer and only Return
    // sends it.
    type(QStringLiteral("two words"));
    EXPECT_EQ(input->text(), QStringLiteral("two words"));
    press(Qt::Key_Return);
    ASSERT_EQ(finished.size(), 2);
    // The signal's second argument lists the command's name followed by its inputs, the text with
    // its space as one entry.
    EXPECT_EQ(finished.at(1).at(1).toStringList(), (QStringList{QStringLiteral("note"), QStringLiteral("two words")}));
}

TEST_F(CommandLineWidgetTest, EscapeCancelsAndClears)
{
    // The trailing space sends "0,0", so Escape meets both a running command and an unsent "5,5",
    // and has to deal with the two at once.
    type(QStringLiteral("line 0,0 "));
    type(QStringLiteral("5,5"));
    press(Qt::Key_Escape);
    EXPECT_EQ(commandLine.session(), nullptr);
    EXPECT_TRUE(input->text().isEmpty());
    EXPECT_TRUE(log().endsWith(QStringLiteral("*Cancel*")));
    EXPECT_EQ(prompt(), QStringLiteral("Command: "));
    // Idle, it clears what was typed.
    type(QStringLiteral("cir"));
    press(Qt::Key_Escape);
    EXPECT_TRUE(input->text().isEmpty());
}

TEST_F(CommandLineWidgetTest, UpAndDownWalkTheHistory)
{
    // Three entries go into the history, the alias "c" under its full name "circle". The "li"
    // typed after them is an unsent draft that the walk must not lose.
    type(QStringLiteral("c 1,1 2 "));
    type(QStringLiteral("li"));
    // Up goes from the newest entry to the oldest and stays there: "2", "1,1", "circle", "circle".
    // Down comes back the same way, and past the newest entry it restores the draft "li", where a
    // further Down changes nothing.
    const std::vector<std::pair<Qt::Key, QString>> steps = {
        {Qt::Key_Up, QStringLiteral("2")},      {Qt::Key_Up, QStringLiteral("1,1")},
        {Qt::Key_Up, QStringLiteral("circle")}, {Qt::Key_Up, QStringLiteral("circle")},
        {Qt::Key_Down, QStringLiteral("1,1")},  {Qt::Key_Down, QStringLiteral("2")},
        {Qt::Key_Down, QStringLiteral("li")},   {Qt::Key_Down, QStringLiteral("li")},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        // The index tells apart the steps that press the same key and expect the same text.
        SCOPED_TRACE(i);
        press(steps[i].first);
        EXPECT_EQ(input->text(), steps[i].second);
    }
    // From the draft, three Ups reach "circle" again, so that Return shows an entry from the
    // history can be run like a typed one.
    for (int i = 0; i < 3; ++i)
        press(Qt::Key_Up);
    press(Qt::Key_Return);
    ASSERT_NE(commandLine.session(), nullptr);
    EXPECT_TRUE(prompt().startsWith(QStringLiteral("Specify the center point")));
}

// One run of the completion test: the text typed first, then the line expected after each Tab. The
// length of the list is also the number of Tabs pressed.
struct TabCase
{
    const char* name;
    QString typed;
    QStringList afterEachTab;
};

// gtest finds this by the argument's type when it prints a parameter; without it a failure would
// show the raw bytes of the struct.
void PrintTo(const TabCase& c, std::ostream* os)
{
    *os << c.name;
}

// Adds the parameter to the existing fixture, so that TEST_P can use its window and helpers.
class TabCompletion : public CommandLineWidgetTest, public ::testing::WithParamInterface<TabCase>
{
};

TEST_P(TabCompletion, TakesTheCommonStartThenCycles)
{
    const TabCase& c = GetParam();
    type(c.typed);
    for (const QString& expected : c.afterEachTab) {
        press(Qt::Key_Tab);
        EXPECT_EQ(input->text(), expected);
        // Tab normally moves the focus on, so the line has to take the key even when nothing
        // matches.
        EXPECT_TRUE(input->hasFocus());
    }
}

// With "zo" the first Tab adds the start that "zoom" and "ZoomAll" share, and the next ones cycle:
// "zoom", "ZoomAll", "zoom". "ZO" keeps the letters typed and gains only "om". The cases' names
// become parts of test names, so they may hold only letters and digits here.
INSTANTIATE_TEST_SUITE_P(
    Cases, TabCompletion,
    ::testing::Values(
        TabCase{"OneMatch", QStringLiteral("ci"), {QStringLiteral("circle"), QStringLiteral("circle")}},
        TabCase{"CommonStartThenCycle", QStringLiteral("zo"),
                {QStringLiteral("zoom"), QStringLiteral("zoom"), QStringLiteral("ZoomAll"), QStringLiteral("zoom")}},
        // What was typed names the alias "Z" already: it stays as typed.
        TabCase{"CycleWithAliases", QStringLiteral("z"),
                {QStringLiteral("z"), QStringLiteral("zoom"), QStringLiteral("ZoomAll"), QStringLiteral("z")}},
        TabCase{"KeepsTheTypedCaseOfAnAlias", QStringLiteral("c"),
                {QStringLiteral("c"), QStringLiteral("circle"), QStringLiteral("c")}},
        TabCase{"KeepsTheTypedCase", QStringLiteral("ZO"), {QStringLiteral("ZOom")}},
        // "ZOOM" would start "zoom" too, by its lower case.
        TabCase{"KeepsATemplateNameInUpperCase", QStringLiteral("ZOOM"),
                {QStringLiteral("ZOOM"), QStringLiteral("ZoomAll"), QStringLiteral("ZOOM")}},
        TabCase{"NoMatch", QStringLiteral("q"), {QStringLiteral("q")}}),
    [](const ::testing::TestParamInfo<TabCase>& info) { return std::string(info.param.name); });

TEST_F(CommandLineWidgetTest, TabOnAnEmptyLineListsEveryNameInTheLog)
{
    press(Qt::Key_Tab);
    EXPECT_TRUE(input->text().isEmpty());
    // Nine commands and the two aliases make the 11 of the heading, sorted without regard to case:
    // "C" stands before "circle" and "Z" before "zoom".
    EXPECT_EQ(log().split(QLatin1Char('\n')),
              (QStringList{QStringLiteral("Commands and aliases (11):"), QStringLiteral("  box"),
                           QStringLiteral("  C (alias of circle)"), QStringLiteral("  circle"), QStringLiteral("  erase"),
                           QStringLiteral("  line"), QStringLiteral("  note"), QStringLiteral("  offset"),
                           QStringLiteral("  pt"), QStringLiteral("  Z (alias of zoom)"), QStringLiteral("  zoom"),
                           QStringLiteral("  ZoomAll")}));
    // At a prompt Tab completes nothing and lists nothing.
    widget->log()->clear();
    type(QStringLiteral("circle "));
    // Starting "circle" wrote its own line to the log, so it is emptied again; what appears after
    // this could come from Tab alone.
    widget->log()->clear();
    press(Qt::Key_Tab);
    EXPECT_TRUE(log().isEmpty());
}

TEST_F(CommandLineWidgetTest, TheListFollowsTheLineWhileTabCycles)
{
    type(QStringLiteral("z"));
    // Both lambdas read the list afresh at each call, since its rows and current row change with
    // the keys. No current row reads as an empty string.
    const auto shown = [this] {
        QStringList names;
        for (int i = 0; i < list()->count(); ++i)
            names << list()->item(i)->text();
        return names;
    };
    const auto current = [this] { return list()->currentItem() ? list()->currentItem()->text() : QString(); };
    EXPECT_EQ(current(), QString());
    for (const char* expected : {"z", "zoom", "ZoomAll", "z"}) {
        SCOPED_TRACE(expected);
        press(Qt::Key_Tab);
        ASSERT_TRUE(list()->isVisible());
        // The rows stay those of the typed "z" although the line changes to "zoom" or "ZoomAll";
        // matching the changed line anew would lose rows. The alias shows as typed, "z" and not
        // "Z".
        EXPECT_EQ(shown(), (QStringList{QStringLiteral("z"), QStringLiteral("zoom"), QStringLiteral("ZoomAll")}));
        EXPECT_EQ(current(), QString::fromLatin1(expected));
        EXPECT_EQ(input->text(), QString::fromLatin1(expected));
    }
    // Typing ends the cycle: the list is the matches of the text again.
    type(QStringLiteral("o"));
    // The last Tab left "z" in the line, so the text is now "zo": the alias no longer matches, and
    // no row is current until Tab is pressed again.
    EXPECT_EQ(shown(), (QStringList{QStringLiteral("zoom"), QStringLiteral("ZoomAll")}));
    EXPECT_EQ(current(), QString());
}

TEST_F(CommandLineWidgetTest, ListsMatchingNamesWhileANameIsTyped)
{
    EXPECT_TRUE(list()->isHidden());
    type(QStringLiteral("z"));
    ASSERT_TRUE(list()->isVisible());
    QStringList shown;
    for (int i = 0; i < list()->count(); ++i)
        shown << list()->item(i)->text();
    // Before any Tab the alias is listed in its own case, "Z", unlike during a cycle.
    EXPECT_EQ(shown, (QStringList{QStringLiteral("Z"), QStringLiteral("zoom"), QStringLiteral("ZoomAll")}));
    // The line now reads "zoomall", which equals "ZoomAll" but for case. Two Backspaces leave
    // "zooma", only a start of that name, so the list returns.
    type(QStringLiteral("oomall"));
    EXPECT_TRUE(list()->isHidden()) << "a whole name needs no list";
    press(Qt::Key_Backspace);
    press(Qt::Key_Backspace);
    EXPECT_TRUE(list()->isVisible());
    press(Qt::Key_Escape);
    EXPECT_TRUE(list()->isHidden());
    type(QStringLiteral("circle "));
    type(QStringLiteral("c"));
    EXPECT_TRUE(list()->isHidden()) << "no names at a prompt";
}

TEST_F(CommandLineWidgetTest, OwnsItsKeysOverTheActionsShortcuts)
{
    // Gives the window actions whose shortcuts are the very keys the command line uses. Qt offers
    // a key to the focused widget before it fires a shortcut, and the line must claim it then.
    std::vector<QAction*> actions;
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape, Qt::Key_Space, Qt::Key_Up, Qt::Key_Tab}) {
        auto* action = new QAction(&window);
        action->setShortcut(QKeySequence(key));
        window.addAction(action);
        actions.push_back(action);
    }
    QSignalSpy returnSpy(actions[0], &QAction::triggered);
    // Elsewhere in the window, the shortcut fires.
    auto* other = new QLineEdit(&window);
    // Proves first that the shortcuts work at all; otherwise the silence expected further down
    // would mean nothing.
    other->show();
    other->setFocus();
    QTest::keyClick(other, Qt::Key_Return);
    ASSERT_EQ(returnSpy.size(), 1);

    input->setFocus();
    // These spies start after the Return above and so begin empty. They are held by pointer
    // because a QSignalSpy, being a QObject, can be neither copied nor moved into the vector.
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (QAction* action : actions)
        spies.push_back(std::make_unique<QSignalSpy>(action, &QAction::triggered));
    type(QStringLiteral("circle"));
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape, Qt::Key_Space, Qt::Key_Up, Qt::Key_Tab})
        press(key);
    for (std::size_t i = 0; i < spies.size(); ++i)
        EXPECT_TRUE(spies[i]->isEmpty()) << "action " << i << " fired";
    // The history shows that Return not only spared the action but reached the line and sent its
    // text.
    EXPECT_EQ(commandLine.history().value(0), QStringLiteral("circle"));
}

// The command line has the focus most of the time, so an empty line must not
// keep the actions' chords for its editing keys (Ctrl+K deletes to the end
// of a line edit's text): there is nothing to edit.
TEST_F(CommandLineWidgetTest, AnEmptyLineLeavesChordsToTheActions)
{
    std::vector<QAction*> actions;
    for (const QKeySequence& keys : {QKeySequence(Qt::CTRL | Qt::Key_K), QKeySequence(QKeySequence::SelectAll),
                                     QKeySequence(QKeySequence::Paste), QKeySequence(Qt::ALT | Qt::Key_D)}) {
        auto* action = new QAction(&window);
        action->setShortcut(keys);
        window.addAction(action);
        actions.push_back(action);
    }
    input->setFocus();
    // Nothing is typed between the chords, so the line stays empty for all four. The spy is made
    // anew in each turn and must count exactly one trigger.
    for (QAction* action : actions) {
        SCOPED_TRACE(action->shortcut().toString().toStdString());
        QSignalSpy spy(action, &QAction::triggered);
        const QKeySequence keys = action->shortcut();
        QTest::keySequence(input, keys);
        EXPECT_EQ(spy.size(), 1);
    }
}

TEST_F(CommandLineWidgetTest, TypingInTheDrawingGoesToTheCommandLine)
{
    widget->takeTypingFrom(drawing);
    drawing->setFocus();
    // keyClicks() sends all six keys to the drawing, even after the focus has moved to the line,
    // so each one has to be passed on by itself. The same holds for Return and Escape below.
    QTest::keyClicks(drawing, QStringLiteral("circle"));
    EXPECT_EQ(input->text(), QStringLiteral("circle"));
    EXPECT_TRUE(input->hasFocus());
    QTest::keyClick(drawing, Qt::Key_Return);
    ASSERT_NE(commandLine.session(), nullptr);
    QTest::keyClick(drawing, Qt::Key_Escape);
    EXPECT_EQ(commandLine.session(), nullptr);
    // Keys with Ctrl stay with the drawing.
    QTest::keyClick(drawing, Qt::Key_A, Qt::ControlModifier);
    EXPECT_TRUE(input->text().isEmpty());
}

TEST_F(CommandLineWidgetTest, TypingAfterAClickOnTheLogGoesToTheLine)
{
    // Mouse events of a scroll area go to its viewport, hence the click there and the keys to the
    // log itself.
    QTest::mouseClick(widget->log()->viewport(), Qt::LeftButton);
    widget->log()->setFocus();
    QTest::keyClicks(widget->log(), QStringLiteral("circle"));
    EXPECT_EQ(input->text(), QStringLiteral("circle"));
    EXPECT_TRUE(input->hasFocus());
    // Copying from the log stays the log's.
    widget->log()->setFocus();
    // The line still holds "circle": neither a "c" was added nor the focus change lost any text.
    QTest::keyClick(widget->log(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(input->text(), QStringLiteral("circle"));
}

TEST_F(CommandLineWidgetTest, TheKeyboardReachesTheLogAndTheLineTellsItsPrompt)
{
    // Tab completes in the line; Shift+Tab leaves it for the log above,
    // and Tab comes back.
    QTest::keyClick(input, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), widget->log());
    QTest::keyClick(widget->log(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), input);

    // The list is checked while hidden, since the line is empty here; its name and role must not
    // depend on its being shown.
    const struct
    {
        QWidget* widget;
        QAccessible::Role role;
    } parts[] = {{input, QAccessible::EditableText}, {widget->log(), QAccessible::EditableText}, {list(), QAccessible::List}};
    for (const auto& part : parts) {
        SCOPED_TRACE(part.widget->objectName().toStdString());
        EXPECT_FALSE(accessibleName(part.widget).isEmpty());
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(part.widget);
        ASSERT_TRUE(face);
        EXPECT_EQ(face->role(), part.role);
    }
    // The log and the line share the role EditableText, so this state is what tells them apart for
    // assistive technology.
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(widget->log())->state().readOnly);
    expectColoursFromThePalette(widget);
    // What the line asks is its description, prompt by prompt.
    EXPECT_EQ(accessibleDescription(input), QStringLiteral("Command:"));
    type(QStringLiteral("circle "));
    // The visible prompt ends in a space that separates it from the input; the description leaves
    // it out.
    EXPECT_EQ(accessibleDescription(input), prompt().trimmed());
    EXPECT_TRUE(accessibleDescription(input).startsWith(QStringLiteral("Specify the center point")));
}

TEST_F(CommandLineWidgetTest, LaysOutRightToLeft)
{
    window.setLayoutDirection(Qt::RightToLeft);
    window.resize(400, 300);
    // Lets the pending layout events run, so that the positions read next are those of the new
    // direction and size.
    QCoreApplication::processEvents();
    // The prompt reads first: at the right, the line to its left.
    EXPECT_GT(widget->promptLabel()->x(), input->x());
    type(QStringLiteral("z"));
    // QRect::right() is left + width - 1, so the line's own right edge is taken at width - 1 too,
    // and mapped to the widget's coordinates: both sides then name the same column of pixels.
    ASSERT_TRUE(list()->isVisible());
    // The list opens over the line's start.
    EXPECT_EQ(list()->geometry().right(), input->mapTo(widget, QPoint(input->width() - 1, 0)).x());
    window.setLayoutDirection(Qt::LeftToRight);
}

} // namespace
