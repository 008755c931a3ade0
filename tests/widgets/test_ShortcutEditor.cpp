// The "Keyboard Shortcuts" editor over the example actions and their shipped
// defaults, driven with real keys and clicks: the recorder, conflicts,
// reserved keys, saving, the keyboard alone and what it tells assistive
// technology.

#include "QtPrinters.h"
#include "TestFiles.h"
#include "WindowChecks.h"

#include <Cs/Action.h>
#include <Cs/ActionPool.h>
#include <Cs/ShortcutEditor.h>
#include <Cs/ShortcutManager.h>
#include <Cs/ShortcutScheme.h>
#include <Cs/UserShortcutLayer.h>

#include <QDir>
#include <QFileInfo>
#include <QKeySequenceEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace KALDOR::VELT::Cs;

namespace {

const QString Examples = QStringLiteral(VELT_SOURCE_DIR "/examples");

// The example actions with a menu of their clones in a window, their
// shortcuts a layer whose user file lives in a folder of its own, and the
// window's own Ctrl+K reserved as an application keeps its palette's key.
class Editor : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(config.isValid());
        userFile = config.filePath(QStringLiteral("user/shortcuts.vkeys"));
    }

    void open()
    {
        window.reset();
        layer.reset();
        pool.reset(ActionPool::fromFolder(Examples + QStringLiteral("/actions")));
        window.reset(new QWidget);
        menu = new QMenu(window.get());
        for (Action* action : pool->actions())
            menu->addAction(action->clone(menu, 0));
        // Clones follow the shortcuts set after they are made.
        layer.reset(new UserShortcutLayer(pool.get(), Examples + QStringLiteral("/shortcuts/defaults.vkeys"), userFile));
        layer->reserve(QKeySequence(Qt::CTRL | Qt::Key_K), QStringLiteral("Find Command"));
        editor = new ShortcutEditor(layer.get(), window.get());
        window->show();
        editor->show();
        table = editor->findChild<QTableWidget*>(QStringLiteral("table"));
        recorder = editor->findChild<QKeySequenceEdit*>(QStringLiteral("recorder"));
        conflict = editor->findChild<QLabel*>(QStringLiteral("conflict"));
        ASSERT_TRUE(table && recorder && conflict);
        // The filter's clear button fades in and out through animations
        // without a parent; one cut short by the next is never freed, and
        // tests type faster than it fades.
        editor->findChild<QLineEdit*>(QStringLiteral("filter"))->setClearButtonEnabled(false);
    }

    QPushButton* button(const char* name) const { return editor->findChild<QPushButton*>(QString::fromLatin1(name)); }

    int rowOf(const QString& action) const
    {
        for (int row = 0; row < table->rowCount(); ++row) {
            if (table->item(row, 1)->text() == action)
                return row;
        }
        return -1;
    }

    bool isMarked(const QString& action) const { return table->item(rowOf(action), 0)->background().style() != Qt::NoBrush; }

    QString shortcutOf(const QString& action) const
    {
        return layer->manager()->shortcut(action).toString(QKeySequence::PortableText);
    }

    // The user's file as the next session reads it.
    QString saved(const QString& action, bool* present = nullptr) const
    {
        ShortcutScheme scheme;
        scheme.load(userFile);
        if (present)
            *present = scheme.contains(action);
        return scheme.shortcut(action).toString(QKeySequence::PortableText);
    }

    // The menu clone of `action`, which takes its key.
    QAction* menuClone(const QString& action) const
    {
        for (QAction* item : menu->actions()) {
            if (item->objectName() == action)
                return item;
        }
        return nullptr;
    }

    void showEditorAgain() { editor->show(); }

    QTemporaryDir config;
    QString userFile;
    // In this order, so that the window and the editor go first, then the
    // layer, then the actions.
    std::unique_ptr<ActionPool> pool;
    std::unique_ptr<UserShortcutLayer> layer;
    std::unique_ptr<QWidget> window;
    QMenu* menu = nullptr;
    ShortcutEditor* editor = nullptr;
    QTableWidget* table = nullptr;
    QKeySequenceEdit* recorder = nullptr;
    QLabel* conflict = nullptr;
};

TEST_F(Editor, MarksAConflictWhileTypingAndTakesTheKeyOnRequest)
{
    open();
    ASSERT_TRUE(editor->selectAction("ID_LINE"));
    QTest::keyClick(recorder, Qt::Key_E, Qt::ControlModifier);

    EXPECT_EQ(recorder->keySequence(), QKeySequence(QStringLiteral("Ctrl+E")));
    EXPECT_TRUE(conflict->text().contains("Zoom Extents (ID_ZOOM_EXTENTS)")) << qPrintable(conflict->text());
    EXPECT_TRUE(isMarked("ID_ZOOM_EXTENTS"));
    EXPECT_FALSE(isMarked("ID_CIRCLE"));
    EXPECT_FALSE(button("assign")->isEnabled());
    // Refused until the user takes the key: nothing changed yet.
    QTest::mouseClick(button("assign"), Qt::LeftButton);
    EXPECT_EQ(shortcutOf("ID_LINE"), "Ctrl+D, L");

    QTest::mouseClick(button("take"), Qt::LeftButton);
    EXPECT_EQ(shortcutOf("ID_LINE"), "Ctrl+E");
    EXPECT_EQ(shortcutOf("ID_ZOOM_EXTENTS"), "");
    EXPECT_TRUE(conflict->text().isEmpty());
    EXPECT_FALSE(isMarked("ID_ZOOM_EXTENTS"));
    EXPECT_TRUE(layer->manager()->conflicts().isEmpty());
    ASSERT_TRUE(menuClone("ID_LINE"));
    EXPECT_EQ(menuClone("ID_LINE")->shortcut(), QKeySequence(QStringLiteral("Ctrl+E")));
    EXPECT_EQ(table->item(rowOf("ID_ZOOM_EXTENTS"), 2)->text(), "(none)");
    EXPECT_EQ(table->item(rowOf("ID_ERASE"), 2)->text(), QKeySequence(QKeySequence::Delete).toString(QKeySequence::NativeText));

    EXPECT_FALSE(QFileInfo::exists(userFile)) << "nothing is saved before Apply";
    QTest::mouseClick(button("apply"), Qt::LeftButton);
    EXPECT_TRUE(editor->isVisible());
    bool present = false;
    EXPECT_EQ(saved("ID_LINE"), "Ctrl+E");
    EXPECT_EQ(saved("ID_ZOOM_EXTENTS", &present), "");
    EXPECT_TRUE(present) << "the removed key is an entry of its own";
}

TEST_F(Editor, KeepsTheWindowsOwnKeys)
{
    open();
    ASSERT_TRUE(editor->selectAction("ID_LINE"));
    // The palette's Ctrl+K, and a chord it would make unreachable.
    QTest::keyClick(recorder, Qt::Key_K, Qt::ControlModifier);
    for (int chord = 0; chord < 2; ++chord) {
        SCOPED_TRACE(chord);
        EXPECT_TRUE(conflict->text().contains("kept for Find Command")) << qPrintable(conflict->text());
        EXPECT_FALSE(button("assign")->isEnabled());
        EXPECT_FALSE(button("take")->isVisibleTo(editor));
        QTest::mouseClick(button("assign"), Qt::LeftButton);
        QTest::mouseClick(button("take"), Qt::LeftButton);
        EXPECT_EQ(shortcutOf("ID_LINE"), "Ctrl+D, L");
        QTest::keyClick(recorder, Qt::Key_A);
    }
}

TEST_F(Editor, MarksAPrefixOfAChord)
{
    open();
    ASSERT_TRUE(editor->selectAction("ID_MOVE"));
    QTest::keyClick(recorder, Qt::Key_D, Qt::ControlModifier);
    for (const char* chord : {"ID_ARC", "ID_CIRCLE", "ID_LINE", "ID_POLYLINE", "ID_RECTANGLE"})
        EXPECT_TRUE(isMarked(chord)) << chord;
    EXPECT_FALSE(isMarked("ID_COPY"));
}

TEST_F(Editor, AssignsResetsAndResetsAll)
{
    open();
    ASSERT_TRUE(editor->selectAction("ID_MOVE"));
    EXPECT_FALSE(button("reset")->isEnabled());
    QTest::keyClick(recorder, Qt::Key_F9);
    EXPECT_TRUE(conflict->text().isEmpty());
    QTest::mouseClick(button("assign"), Qt::LeftButton);
    EXPECT_EQ(shortcutOf("ID_MOVE"), "F9");
    EXPECT_TRUE(table->item(rowOf("ID_MOVE"), 2)->font().bold());
    EXPECT_EQ(table->item(rowOf("ID_MOVE"), 3)->text(), QKeySequence(QStringLiteral("Ctrl+M")).toString(QKeySequence::NativeText));
    QTest::mouseClick(button("apply"), Qt::LeftButton);
    EXPECT_EQ(saved("ID_MOVE"), "F9");

    ASSERT_TRUE(button("reset")->isEnabled());
    QTest::mouseClick(button("reset"), Qt::LeftButton);
    EXPECT_EQ(shortcutOf("ID_MOVE"), "Ctrl+M");
    EXPECT_FALSE(table->item(rowOf("ID_MOVE"), 2)->font().bold());
    QTest::mouseClick(button("apply"), Qt::LeftButton);
    bool present = true;
    saved("ID_MOVE", &present);
    EXPECT_FALSE(present);

    ASSERT_TRUE(editor->selectAction("ID_SNAP"));
    QTest::mouseClick(button("clear"), Qt::LeftButton);
    EXPECT_EQ(shortcutOf("ID_SNAP"), "");
    // Asked first; only Reset resets.
    for (const QMessageBox::StandardButton answer : {QMessageBox::Cancel, QMessageBox::Reset}) {
        SCOPED_TRACE(answer);
        QTest::mouseClick(button("resetAll"), Qt::LeftButton);
        auto* question = editor->findChild<QMessageBox*>(QStringLiteral("confirmResetAll"));
        ASSERT_TRUE(question);
        EXPECT_TRUE(question->isVisible());
        EXPECT_EQ(shortcutOf("ID_SNAP"), "");
        QTest::mouseClick(question->button(answer), Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_EQ(shortcutOf("ID_SNAP"), "F3");
    EXPECT_TRUE(layer->manager()->user().actions().isEmpty());
}

// Keys typed into the recorder for ID_MOVE (Ctrl+M by default), one after
// the other.
struct Typed
{
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

TEST_F(Editor, RecorderStepsWithEscapeBackspaceEnterAndTab)
{
    const struct
    {
        const char* name;
        QVector<Typed> keys;
        const char* recorded; // what the keys box shows at the end
        const char* shortcut; // ID_MOVE's keys at the end
        bool open;            // whether the dialog is still open
    } cases[] = {
        {"escape cancels the recording", {{Qt::Key_F9}, {Qt::Key_Escape}}, "Ctrl+M", "Ctrl+M", true},
        {"typing alone assigns nothing", {{Qt::Key_F9}}, "F9", "Ctrl+M", true},
        {"enter assigns", {{Qt::Key_F9}, {Qt::Key_Return}}, "F9", "F9", true},
        {"keypad enter assigns", {{Qt::Key_F9}, {Qt::Key_Enter, Qt::KeypadModifier}}, "F9", "F9", true},
        {"backspace empties, enter assigns none", {{Qt::Key_F9}, {Qt::Key_Backspace}, {Qt::Key_Return}}, "", "", true},
        {"tab moves on", {{Qt::Key_Tab}}, "Ctrl+M", "Ctrl+M", true},
        {"with a modifier return is a key", {{Qt::Key_Return, Qt::ControlModifier}, {Qt::Key_Return}}, "Ctrl+Return",
         "Ctrl+Return", true},
        {"with a modifier escape is a key", {{Qt::Key_Escape, Qt::ShiftModifier}, {Qt::Key_Return}}, "Shift+Esc",
         "Shift+Esc", true},
        {"with a modifier backspace is a key", {{Qt::Key_Backspace, Qt::ControlModifier}, {Qt::Key_Return}},
         "Ctrl+Backspace", "Ctrl+Backspace", true},
        {"with a modifier tab is a key", {{Qt::Key_Tab, Qt::ControlModifier}, {Qt::Key_Return}}, "Ctrl+Tab", "Ctrl+Tab",
         true},
        {"escape with nothing recorded cancels the dialog", {{Qt::Key_F9}, {Qt::Key_Return}, {Qt::Key_Escape}}, "Ctrl+M",
         "Ctrl+M", false},
        {"enter with nothing recorded confirms the dialog", {{Qt::Key_F9}, {Qt::Key_Return}, {Qt::Key_Return}}, "F9", "F9",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open();
        ASSERT_TRUE(editor->selectAction("ID_MOVE"));
        recorder->setFocus();
        for (const Typed& typed : c.keys)
            QTest::keyClick(recorder, typed.key, typed.modifiers);
        EXPECT_EQ(recorder->keySequence().toString(QKeySequence::PortableText), c.recorded);
        EXPECT_EQ(shortcutOf("ID_MOVE"), c.shortcut);
        EXPECT_EQ(editor->isVisible(), c.open);
        // Saved only when the dialog was confirmed with a change.
        const bool confirmed = !c.open && QString::fromLatin1(c.shortcut) != "Ctrl+M";
        EXPECT_EQ(saved("ID_MOVE"), confirmed ? c.shortcut : "");
        QFile::remove(userFile);
    }
}

TEST_F(Editor, CancelPutsBackWhatOkSaved)
{
    open();
    ASSERT_TRUE(editor->selectAction("ID_MOVE"));
    QTest::keyClick(recorder, Qt::Key_F9);
    QTest::keyClick(recorder, Qt::Key_Return);
    // Tried at once in the window, saved on OK.
    EXPECT_EQ(menuClone("ID_MOVE")->shortcut(), QKeySequence(Qt::Key_F9));
    QTest::mouseClick(button("ok"), Qt::LeftButton);
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(saved("ID_MOVE"), "F9");

    showEditorAgain();
    ASSERT_TRUE(editor->selectAction("ID_MOVE"));
    QTest::mouseClick(button("clear"), Qt::LeftButton);
    ASSERT_TRUE(editor->selectAction("ID_GRID"));
    QTest::keyClick(recorder, Qt::Key_F10);
    QTest::keyClick(recorder, Qt::Key_Return);
    EXPECT_EQ(shortcutOf("ID_GRID"), "F10");
    QTest::mouseClick(button("cancel"), Qt::LeftButton);
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(shortcutOf("ID_MOVE"), "F9");
    EXPECT_EQ(shortcutOf("ID_GRID"), "F7");
    EXPECT_EQ(menuClone("ID_GRID")->shortcut(), QKeySequence(Qt::Key_F7));
    EXPECT_EQ(saved("ID_MOVE"), "F9");
    bool present = true;
    saved("ID_GRID", &present);
    EXPECT_FALSE(present);
    // Open again, it shows what is in force.
    showEditorAgain();
    EXPECT_EQ(table->item(rowOf("ID_GRID"), 2)->text(), "F7");
    EXPECT_FALSE(button("apply")->isEnabled());
}

TEST_F(Editor, AFileThatCannotBeWrittenKeepsTheDialogOpen)
{
    const QString file = userFile;
    const QString folder = QFileInfo(file).absolutePath();
    const struct
    {
        const char* name;
        std::function<bool()> spoil;
        const char* why; // part of the reason the status line gives
    } cases[] = {
        {"a folder where the file should be", [&] { return QDir().mkpath(file); }, "directory"},
        {"a file where its folder should be",
         [&] { return QDir().mkpath(QFileInfo(folder).absolutePath()) && writeFile(folder, "not a folder"); },
         "cannot make the folder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.spoil());
        open();
        ASSERT_TRUE(editor->selectAction("ID_MOVE"));
        QTest::keyClick(recorder, Qt::Key_F9);
        QTest::mouseClick(button("ok"), Qt::LeftButton);
        EXPECT_TRUE(editor->isVisible());
        EXPECT_EQ(shortcutOf("ID_MOVE"), "F9") << "the keys typed are assigned on OK";
        auto* status = editor->findChild<QLabel*>(QStringLiteral("status"));
        EXPECT_TRUE(status->text().startsWith("Cannot save")) << qPrintable(status->text());
        EXPECT_TRUE(status->text().contains(c.why)) << qPrintable(status->text());
        EXPECT_TRUE(button("apply")->isEnabled());
        QDir(folder).removeRecursively();
        QFile::remove(folder);
    }
}

TEST_F(Editor, FilteringAwayTheSelectedRowLeavesNothingToEdit)
{
    open();
    auto* filter = editor->findChild<QLineEdit*>(QStringLiteral("filter"));
    ASSERT_TRUE(editor->selectAction("ID_MOVE"));
    EXPECT_TRUE(button("assign")->isEnabled());
    QTest::keyClicks(filter, QStringLiteral("circ"));
    EXPECT_EQ(editor->selectedAction(), "");
    EXPECT_TRUE(recorder->keySequence().isEmpty());
    for (const char* name : {"assign", "clear", "reset"})
        EXPECT_FALSE(button(name)->isEnabled()) << name;
    EXPECT_FALSE(recorder->isEnabled());
    QTest::mouseClick(button("clear"), Qt::LeftButton);
    EXPECT_EQ(shortcutOf("ID_MOVE"), "Ctrl+M");
    filter->clear();
}

// Opened with no row chosen, as an application opens it: Tab from the
// filter into the table chooses the first row shown, so that the next Tab
// reaches the keys instead of passing a disabled box by.
TEST_F(Editor, TabIntoTheTableChoosesARow)
{
    open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editor));
    editor->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(editor));
    ASSERT_EQ(editor->selectedAction(), "");
    auto* filter = editor->findChild<QLineEdit*>(QStringLiteral("filter"));
    filter->setFocus();
    QTest::keyClicks(filter, QStringLiteral("circ"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), table);
    EXPECT_EQ(editor->selectedAction(), "ID_CIRCLE");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(recorder->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == recorder);
    EXPECT_EQ(recorder->keySequence().toString(QKeySequence::PortableText), "Ctrl+D, C");

    // A row the user chose stays chosen when the focus comes back.
    filter->clear();
    ASSERT_TRUE(editor->selectAction("ID_MOVE"));
    filter->setFocus();
    QTest::keyClick(filter, Qt::Key_Tab);
    EXPECT_EQ(editor->selectedAction(), "ID_MOVE");
}

TEST_F(Editor, FiltersByTextNameOrKeys)
{
    open();
    auto* filter = editor->findChild<QLineEdit*>(QStringLiteral("filter"));
    ASSERT_TRUE(filter);
    const struct
    {
        const char* typed;
        QStringList shown;
    } cases[] = {
        {"circ", {"ID_CIRCLE"}},
        {"id_zoom", {"ID_ZOOM_EXTENTS"}},
        {"F7", {"ID_GRID"}},
        {"nothing like it", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        filter->clear();
        QTest::keyClicks(filter, QString::fromLatin1(c.typed));
        QStringList shown;
        for (int row = 0; row < table->rowCount(); ++row) {
            if (!table->isRowHidden(row))
                shown << table->item(row, 1)->text();
        }
        EXPECT_EQ(shown, c.shown);
    }
    filter->clear();
    EXPECT_EQ(rowOf("ID_ARC"), 0);
    EXPECT_FALSE(table->isRowHidden(0));
}

TEST_F(Editor, UserLayerIsAppliedAtStart)
{
    // Left by an earlier session: one change, one entry equal to the default
    // and one for an action the examples do not have.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(userFile).absolutePath()));
    ASSERT_TRUE(writeFile(userFile,
                          "<Shortcuts><Shortcut action=\"ID_GRID\">F10</Shortcut>"
                          "<Shortcut action=\"ID_SNAP\">F3</Shortcut>"
                          "<Shortcut action=\"ID_SPLINE\">F11</Shortcut></Shortcuts>"));
    open();
    EXPECT_EQ(shortcutOf("ID_GRID"), "F10");
    EXPECT_TRUE(layer->manager()->isModified("ID_GRID"));
    EXPECT_FALSE(layer->manager()->isModified("ID_SNAP"));
    ASSERT_TRUE(menuClone("ID_GRID"));
    EXPECT_EQ(menuClone("ID_GRID")->shortcut(), QKeySequence(QStringLiteral("F10")));
    EXPECT_TRUE(layer->faults().isEmpty());

    // A change keeps the entry for the action that is not there.
    ASSERT_TRUE(editor->selectAction("ID_GRID"));
    QTest::mouseClick(button("reset"), Qt::LeftButton);
    QTest::mouseClick(button("ok"), Qt::LeftButton);
    EXPECT_FALSE(layer->manager()->isModified("ID_GRID"));
    bool present = false;
    EXPECT_EQ(saved("ID_SPLINE", &present), "F11");
    EXPECT_TRUE(present);
}

} // namespace

namespace {

TEST_F(Editor, TheConflictLineHasItsRoomFromTheStart)
{
    open();
    ASSERT_TRUE(editor->selectAction("ID_MOVE"));
    QList<QWidget*> around{recorder, button("assign"), button("clear"), button("resetAll"), button("ok"), table};
    const auto places = [&] {
        QList<QRect> rects;
        for (QWidget* widget : around)
            rects << QRect(widget->mapTo(editor, QPoint()), widget->size());
        return rects;
    };
    QCoreApplication::processEvents();
    const QList<QRect> before = places();
    EXPECT_TRUE(conflict->text().isEmpty());
    // Five actions begin with Ctrl+D: the line names some and counts the rest.
    QTest::keyClick(recorder, Qt::Key_D, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_TRUE(conflict->text().contains(QStringLiteral("2 more"))) << qPrintable(conflict->text());
    EXPECT_TRUE(button("take")->isVisible());
    // The actions' texts are shown as they are, a "%2" in them too.
    QTest::keyClick(recorder, Qt::Key_Escape);
    for (Action* action : pool->actions())
        action->setMenuText(action->menuText() + QStringLiteral(" 50%2"));
    QTest::keyClick(recorder, Qt::Key_D, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(conflict->text().count(QStringLiteral(" 50%2 (ID_")), 3) << qPrintable(conflict->text());
    EXPECT_TRUE(conflict->text().contains(QStringLiteral("and 2 more"))) << qPrintable(conflict->text());
    EXPECT_EQ(places(), before);
    QTest::keyClick(recorder, Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_TRUE(conflict->text().isEmpty());
    EXPECT_EQ(places(), before);
}

TEST_F(Editor, WorksWithTheKeyboardAlone)
{
    open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editor));
    editor->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(editor));
    ASSERT_TRUE(editor->selectAction("ID_MOVE"));
    auto* filter = editor->findChild<QLineEdit*>(QStringLiteral("filter"));
    filter->setFocus();
    // The dialog's buttons come in the order the platform lays them out.
    QList<QPushButton*> box{button("ok"), button("apply"), button("cancel")};
    std::sort(box.begin(), box.end(), [](QPushButton* a, QPushButton* b) { return a->x() < b->x(); });
    // Apply is disabled until there is something to save.
    box.removeOne(button("apply"));
    std::vector<TabStop> stops{{"filter", QAccessible::EditableText}, {"table", QAccessible::Table},
                               {"recorder", QAccessible::EditableText}, {"assign", QAccessible::Button},
                               {"clear", QAccessible::Button}, {"resetAll", QAccessible::Button}};
    for (QPushButton* b : box)
        stops.push_back({b == button("ok") ? "ok" : "cancel", QAccessible::Button});
    walkWithTab(editor, stops);
    expectColoursFromThePalette(editor);

    // The mnemonics of the labels and buttons.
    QTest::keyClick(editor, Qt::Key_K, Qt::AltModifier);
    EXPECT_TRUE(recorder->isAncestorOf(QApplication::focusWidget())) << "Alt+K: the keys";
    QTest::keyClick(editor, Qt::Key_F, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), filter) << "Alt+F: the filter";
    // A button's mnemonic clicks it a moment later, as the eye can follow.
    const auto mnemonic = [this](Qt::Key key) {
        QTest::keyClick(editor, key, Qt::AltModifier);
        QTest::qWait(250);
    };
    mnemonic(Qt::Key_L);
    EXPECT_EQ(shortcutOf("ID_MOVE"), "") << "Alt+L: clear";
    mnemonic(Qt::Key_R);
    EXPECT_EQ(shortcutOf("ID_MOVE"), "Ctrl+M") << "Alt+R: reset";
    mnemonic(Qt::Key_E);
    auto* question = editor->findChild<QMessageBox*>(QStringLiteral("confirmResetAll"));
    ASSERT_TRUE(question) << "Alt+E: reset all";
    QTest::keyClick(question, Qt::Key_Escape);
    expectUniqueMnemonics(editor, 6);

    // Names and descriptions of what is not walked to.
    for (const char* name : {"reset", "take", "apply"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(accessibleName(button(name)).isEmpty());
    }
    EXPECT_FALSE(accessibleDescription(button("take")).isEmpty());
}

TEST_F(Editor, LaysOutRightToLeft)
{
    QApplication::setLayoutDirection(Qt::RightToLeft);
    open();
    // Chosen before the table is laid out, as an application does at once.
    ASSERT_TRUE(editor->selectAction("ID_MOVE"));
    EXPECT_EQ(editor->selectedAction(), "ID_MOVE");
    EXPECT_TRUE(button("clear")->isEnabled());
    QCoreApplication::processEvents();
    EXPECT_EQ(editor->layoutDirection(), Qt::RightToLeft);
    // The keys row reads from the right: the recorder right of its buttons.
    EXPECT_GT(recorder->mapTo(editor, QPoint()).x(), button("assign")->mapTo(editor, QPoint()).x());
    EXPECT_GT(button("assign")->mapTo(editor, QPoint()).x(), button("clear")->mapTo(editor, QPoint()).x());
    QApplication::setLayoutDirection(Qt::LeftToRight);
}

} // namespace
