/*
 * Exercises reading and writing pools of actions as .vcui XML files, by loading shared data files
 * or small documents written to a temporary folder and then comparing the pool's contents.
 * Failures are checked through two channels: a captured message when the caller passes no error
 * object, and a filled FileError, or a list of them for a folder, when it does. Saving is checked
 * against a stored file, by a round trip through load, and under a forced write failure. The
 * action filter, the icon folders, the installed translator and the process file size limit
 * outlive a single pool, so they have to be put back before other tests run.
 */
#include <Cs/Action.h>
#include <Cs/ActionPool.h>
#include <Cs/FileError.h>

#include "Capture.h"
#include "QtPrinters.h"
#include "TestFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPointer>
#include <QScopedPointer>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

using KALDOR::VELT::Cs::Action;
using KALDOR::VELT::Cs::ActionPool;
using KALDOR::VELT::Cs::FileError;

namespace {

// Keeps the pool's own order, which the tests expect to be sorted by name, not by position in the
// file: full.vcui offers LINE to the filter first, yet ID_GRID leads the list.
QStringList names(const ActionPool& pool)
{
    QStringList result;
    for (const Action* action : pool.actions())
        result << action->name();
    return result;
}

// The filter is installed as a plain function pointer and can carry no state, so the ids it sees
// go into this function-local static. It lives as long as the process, so a test must clear it
// before use.
QStringList& filteredIds()
{
    static QStringList ids;
    return ids;
}
// Returning true makes load leave the action out. The id arrives without its "ID_" prefix, so the
// comparison is with "LAYER" and not "ID_LAYER".
bool recordAndSkipLayer(const QString& id)
{
    filteredIds() << id;
    return id == QLatin1String("LAYER");
}

class ActionFile : public ::testing::Test
{
protected:
    // A fatal failure here keeps the test body from running, so no test writes to a folder that
    // was not created.
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    // Filter and icon folders are static settings shared by all pools. Resetting them here also
    // covers a test that left early through a failed ASSERT, since TearDown still runs then.
    void TearDown() override
    {
        ActionPool::setActionFilter(nullptr);
        Action::setIconDirList(QStringList());
    }
    QString write(const char* name, const QByteArray& content) const
    {
        return writeFile(dir, QString::fromUtf8(name), content);
    }

    // GoogleTest builds a new fixture object per test, so every test starts with an empty folder,
    // which is deleted along with its contents when the fixture goes.
    QTemporaryDir dir;
};

} // namespace

TEST_F(ActionFile, LoadReadsEveryElementAndAppliesItByType)
{
    QImage icon(2, 2, QImage::Format_ARGB32);
    icon.fill(Qt::blue);
    // The picture has to exist, and its folder has to be set, before the load: a name that matches
    // no icon is dropped, as ID_LAYER shows further down.
    ASSERT_TRUE(icon.save(dir.filePath(QStringLiteral("line.png"))));
    Action::setIconDirList({dir.path()});

    ActionPool pool; // no filter installed: every action is read
    MessageCapture capture;
    ASSERT_TRUE(pool.load(dataPath("full.vcui")));
    EXPECT_TRUE(capture.messages().isEmpty());
    EXPECT_EQ(names(pool), (QStringList{QStringLiteral("ID_GRID"), QStringLiteral("ID_LAYER"),
                                        QStringLiteral("ID_LINE"), QStringLiteral("ID_ORTHO"),
                                        QStringLiteral("ID_SNAP")}));

    const Action* line = pool.action(QStringLiteral("ID_LINE"));
    ASSERT_TRUE(line);
    // The pool becomes the parent of the actions it loads, so they are destroyed with it and the
    // pointers fetched here must not outlive it.
    EXPECT_EQ(line->parent(), &pool);
    EXPECT_EQ(line->type(), QString());
    EXPECT_EQ(line->form(), QStringLiteral("Draw"));
    EXPECT_EQ(line->ribbonText(), QStringLiteral("Line"));
    EXPECT_EQ(line->menuText(), QStringLiteral("Line & polyline\u2026"));
    EXPECT_EQ(line->iconName(), QStringLiteral("line"));
    EXPECT_FALSE(line->icon().isNull());
    EXPECT_EQ(line->hint(), QStringLiteral("Draws a line"));
    EXPECT_EQ(line->help(), QStringLiteral("line.html"));
    EXPECT_EQ(line->desc(), QStringLiteral("A line between two points"));
    EXPECT_EQ(line->script(), QStringLiteral("LINE -continue")); // the later one wins
    EXPECT_EQ(line->condition(), QStringLiteral("hasDocument"));
    // Comparing with QString() accepts a null and an empty string alike, so these checks say that
    // no text was kept, not which of the two forms is returned.
    EXPECT_EQ(line->widget(), QString());
    EXPECT_EQ(line->mapper(), QString());
    EXPECT_EQ(line->options(), QString());
    EXPECT_FALSE(line->isCheckable());

    const Action* layer = pool.action(QStringLiteral("ID_LAYER"));
    EXPECT_EQ(layer->widget(), QStringLiteral("LayerCombo"));
    EXPECT_EQ(layer->mapper(), QStringLiteral("LayerMapper"));
    EXPECT_EQ(layer->options(), QString());
    EXPECT_FALSE(layer->isChecked());
    EXPECT_EQ(layer->iconName(), QString()); // an icon found nowhere is not kept
    EXPECT_TRUE(layer->icon().isNull());

    const Action* grid = pool.action(QStringLiteral("ID_GRID"));
    EXPECT_TRUE(grid->isCheckable());
    EXPECT_TRUE(grid->isChecked());
    EXPECT_EQ(grid->options(), QStringLiteral("step=10"));
    EXPECT_EQ(grid->widget(), QString());
    EXPECT_EQ(grid->mapper(), QString());

    const Action* ortho = pool.action(QStringLiteral("ID_ORTHO"));
    EXPECT_TRUE(ortho->isCheckable());
    EXPECT_FALSE(ortho->isChecked()); // only exactly "true" checks

    // A checkable action need not be a checked one: this one ends up checkable but unchecked.
    const Action* snap = pool.action(QStringLiteral("ID_SNAP"));
    EXPECT_TRUE(snap->isCheckable());
    EXPECT_FALSE(snap->isChecked());
}

TEST_F(ActionFile, SilentCasesLoad)
{
    struct Case
    {
        const char* name;
        QByteArray content;
        QStringList names;
    };
    // In the last case {QString()} is a list holding one empty name, unlike {} which holds none:
    // an Action without a name attribute is still added, under the empty name.
    const Case cases[] = {
        {"empty root", "<?xml version=\"1.0\"?>\n<!-- nothing yet -->\n<Actions/>\n", {}},
        {"text between actions", "<Actions>stray<Action name=\"ID_A\"/>text</Actions>", {QStringLiteral("ID_A")}},
        {"missing attributes", "<Actions><Action><Script>S</Script></Action></Actions>", {QString()}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ActionPool pool;
        MessageCapture capture;
        EXPECT_TRUE(pool.load(write("silent.vcui", c.content)));
        EXPECT_EQ(names(pool), c.names);
        EXPECT_TRUE(capture.messages().isEmpty());
    }
    // Loads the case without attributes again to look at more than the names. The index 2 is tied
    // to the order of the table, so a case inserted before it would change what is tested here.
    ActionPool pool;
    ASSERT_TRUE(pool.load(write("silent.vcui", cases[2].content)));
    EXPECT_EQ(pool.scriptList(), QStringList{QStringLiteral("S")});
    EXPECT_EQ(pool.actions().at(0)->type(), QString());
}

TEST_F(ActionFile, BadInputFailsWithThePositionAndKeepsWhatWasRead)
{
    struct Case
    {
        const char* name;
        QByteArray content;
        // Lines count from 1. The column is the number of characters read on that line when the
        // error is noticed: after "<Group/>" it is 8, and after "<Form>x<b/>" it is 6 + 1 + 4 =
        // 11. Input that ends right after a line break gives column 0 of the next line, hence 4, 0
        // for the unclosed case.
        qint64 line;
        qint64 column;
        QString message;
        QStringList names; // after the action "ID_PRE" that was in the pool before
    };
    const QString characterData = QStringLiteral("Expected character data.");
    const Case cases[] = {
        {"empty file", "", 1, 0, QStringLiteral("Premature end of document."), {}},
        {"not XML", "just words\n", 1, 1, QStringLiteral("Start tag expected."), {}},
        {"unclosed", "<Actions>\n<Action name=\"ID_A\"><Script>A</Script></Action>\n<Action name=\"ID_B\">\n",
         4, 0, QStringLiteral("Premature end of document."), {QStringLiteral("ID_A"), QStringLiteral("ID_B")}},
        {"mismatched tag", "<Actions>\n<Action name=\"ID_A\"></Actoin>\n</Actions>\n", 2, 29,
         QStringLiteral("Opening and ending tag mismatch."), {QStringLiteral("ID_A")}},
        {"wrong root", "<?xml version=\"1.0\"?>\n<Menus><Action name=\"ID_A\"/></Menus>\n", 2, 7,
         QStringLiteral("Unexpected element: Menus"), {}},
        {"foreign element in the root", "<Actions>\n<Action name=\"ID_A\"/>\n<Group/>\n<Action name=\"ID_B\"/>\n</Actions>",
         3, 8, QStringLiteral("Unexpected element: Group"), {QStringLiteral("ID_A")}},
        {"element inside a text", "<Actions>\n<Action name=\"ID_A\"><Script>A</Script>\n<Form>x<b/></Form><Hint>never</Hint></Action>\n</Actions>",
         3, 11, characterData, {QStringLiteral("ID_A")}},
        {"element inside a ribbon text", "<Actions><Action name=\"ID_A\"><Text><Ribbon><i>R</i></Ribbon></Text></Action></Actions>",
         1, 46, characterData, {QStringLiteral("ID_A")}},
        {"second root", "<Actions/>\n<Actions/>\n", 2, 10, QStringLiteral("Extra content at end of document."), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = write("bad.vcui", c.content);
        ActionPool pool;
        // An action that is there beforehand shows that a failed load neither clears the pool nor
        // rolls back: the old action stays beside those read before the error.
        pool.insertAction(QStringLiteral("ID_PRE"));
        MessageCapture capture;
        EXPECT_FALSE(pool.load(path));
        // Fatal because at(0) below needs an entry. It also rules out a second message for the
        // same failure.
        ASSERT_EQ(capture.messages().size(), 1);
        // The text is compared literally, double spaces and quotes included, so rewording the
        // message means changing it here too. It names the file without its folder, while
        // FileError::fileName below holds the full path.
        EXPECT_EQ(capture.messages().at(0),
                  QStringLiteral("An error has occurred while loading  \"bad.vcui\"  at line  %1 , column  %2 :  \"%3\"")
                      .arg(c.line)
                      .arg(c.column)
                      .arg(c.message));
        QStringList expected = c.names;
        expected << QStringLiteral("ID_PRE");
        // The pool lists its actions sorted by name, so the expected list has to be sorted after
        // ID_PRE is appended.
        expected.sort();
        EXPECT_EQ(names(pool), expected);

        // The structured form: same facts, no message.
        ActionPool quiet;
        FileError error;
        EXPECT_FALSE(quiet.load(path, &error));
        // The capture is still active, so the count of 1 is the message of the first load. A
        // message from the load with an error object would make it 2.
        EXPECT_EQ(capture.messages().size(), 1);
        EXPECT_EQ(error.kind, FileError::ContentError);
        EXPECT_EQ(error.fileName, path);
        EXPECT_EQ(error.line, c.line);
        EXPECT_EQ(error.column, c.column);
        EXPECT_EQ(error.message, c.message);
    }
}

// Elements are applied as they are read. Script and Checked come before the faulty Form and keep
// their effect, while Hint after it and the whole action ID_B are never reached. A caller that
// sees false may therefore hold a half-filled action.
TEST_F(ActionFile, ReadingStopsInsideTheActionThatFailed)
{
    ActionPool pool;
    MessageCapture capture;
    EXPECT_FALSE(pool.load(write("bad.vcui", "<Actions><Action name=\"ID_A\" type=\"toggle\"><Script>A</Script>"
                                             "<Checked>true</Checked><Form>x<b/></Form><Hint>never</Hint>"
                                             "</Action><Action name=\"ID_B\"/></Actions>")));
    const Action* a = pool.action(QStringLiteral("ID_A"));
    ASSERT_TRUE(a);
    EXPECT_EQ(a->script(), QStringLiteral("A"));
    EXPECT_TRUE(a->isChecked());
    EXPECT_EQ(a->hint(), QString());
    EXPECT_EQ(pool.action(QStringLiteral("ID_B")), nullptr);
}

TEST_F(ActionFile, MissingFileFailsSilently)
{
    ActionPool pool;
    MessageCapture capture;
    const QString path = dir.filePath(QStringLiteral("missing.vcui"));
    EXPECT_FALSE(pool.load(path));
    // The const char* overload takes the path in the local 8-bit encoding and has to behave like
    // the QString one, here by failing without a message.
    EXPECT_FALSE(pool.load(path.toLocal8Bit().constData()));
    EXPECT_TRUE(capture.messages().isEmpty());

    FileError error;
    EXPECT_FALSE(pool.load(path, &error));
    EXPECT_EQ(error.kind, FileError::OpenError);
    EXPECT_EQ(error.fileName, path);
    // Nothing was parsed, so there is no position and the line stays 0. The text is only checked
    // for being present, not for its wording.
    EXPECT_EQ(error.line, 0);
    EXPECT_FALSE(error.message.isEmpty());

    // The same error object still holds the OpenError from above, so this shows that a successful
    // load resets it and callers may reuse one object for several loads.
    ASSERT_TRUE(pool.load(dataPath("full.vcui"), &error));
    EXPECT_FALSE(error.hasError());
    EXPECT_TRUE(pool.load(dataPath("full.vcui").toLocal8Bit().constData()));
}

TEST_F(ActionFile, FilterSkipsWholeActionsAndSeesTheNameWithoutItsPrefix)
{
    filteredIds().clear();
    ActionPool::setActionFilter(&recordAndSkipLayer);
    EXPECT_EQ(ActionPool::filter, &recordAndSkipLayer);
    ActionPool pool;
    ASSERT_TRUE(pool.load(dataPath("full.vcui")));
    // The ids come in file order, not in the sorted order of the pool, and each action is offered
    // once, including the one that is then skipped.
    EXPECT_EQ(filteredIds(), (QStringList{QStringLiteral("LINE"), QStringLiteral("LAYER"),
                                          QStringLiteral("GRID"), QStringLiteral("ORTHO"),
                                          QStringLiteral("SNAP")}));
    EXPECT_EQ(pool.action(QStringLiteral("ID_LAYER")), nullptr);
    EXPECT_EQ(pool.actions().size(), 4);
    // Skipping consumed the whole element: the next action reads normally.
    EXPECT_EQ(pool.action(QStringLiteral("ID_GRID"))->options(), QStringLiteral("step=10"));

    // The filter takes effect during load, so a second pool is needed to see its removal: 5
    // actions now against 4 with LAYER skipped.
    ActionPool::setActionFilter(nullptr);
    ActionPool all;
    ASSERT_TRUE(all.load(dataPath("full.vcui")));
    EXPECT_EQ(all.actions().size(), 5);
}

TEST_F(ActionFile, LaterFileReplacesActionsOfTheSameName)
{
    ActionPool pool;
    // A QPointer turns null when its object is destroyed, which makes it possible to ask
    // afterwards whether the replaced action still exists. Code holding a pointer to the earlier
    // action relies on that.
    QPointer<Action> first = pool.insertAction(QStringLiteral("ID_GRID"));
    ASSERT_TRUE(pool.load(dataPath("full.vcui")));
    EXPECT_EQ(pool.action(QStringLiteral("ID_GRID"))->script(), QStringLiteral("GRID"));
    EXPECT_FALSE(first.isNull()); // replaced, not destroyed
}

TEST_F(ActionFile, TranslatedElementsUseTheActionNameAsContext)
{
    QTranslator translator;
    ASSERT_TRUE(translator.load(QStringLiteral(VELT_TEST_TRANSLATION)));
    ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
    ActionPool pool;
    // The result is kept and asserted only after the translator is removed, because a failed
    // ASSERT leaves the function at once. The checks below run without the translator, so they
    // also show that texts are translated while loading, not when they are read.
    const bool loaded = pool.load(dataPath("translation.vcui"));
    QCoreApplication::removeTranslator(&translator);
    ASSERT_TRUE(loaded);

    const Action* open = pool.action(QStringLiteral("ID_OPEN"));
    EXPECT_EQ(open->ribbonText(), QStringLiteral("\u00d6ffnen"));
    EXPECT_EQ(open->menuText(), QStringLiteral("Datei \u00f6ffnen..."));
    EXPECT_EQ(open->hint(), QStringLiteral("\u00d6ffnet eine Datei"));
    EXPECT_EQ(open->desc(), QStringLiteral("\u00d6ffnet eine Zeichnungsdatei"));
    // The translator knows these too, but they are not translated texts.
    EXPECT_EQ(open->help(), QStringLiteral("open.html"));
    EXPECT_EQ(open->script(), QStringLiteral("OPEN"));
    EXPECT_EQ(open->form(), QStringLiteral("File"));
    // Another action's context has no translation.
    EXPECT_EQ(pool.action(QStringLiteral("ID_CLOSE"))->ribbonText(), QStringLiteral("Open"));

    // Loading the same file without the translator gives the source text, which proves that the
    // German texts above came from the translator and not from the file.
    ActionPool untranslated;
    ASSERT_TRUE(untranslated.load(dataPath("translation.vcui")));
    EXPECT_EQ(untranslated.action(QStringLiteral("ID_OPEN"))->ribbonText(), QStringLiteral("Open"));
}

namespace {

// One action of each kind the writer treats differently.
void fillForSaving(ActionPool& pool)
{
    Action* line = pool.insertAction(QStringLiteral("ID_LINE"));
    line->setForm(QStringLiteral("Draw"));
    line->setRibbonText(QStringLiteral("Line"));
    // Contains characters that XML must escape and one outside ASCII, so both the escaping and the
    // encoding of the saved file are tested.
    line->setMenuText(QStringLiteral("Line & <polyline> \u2026"));
    line->setIconName(QStringLiteral("line"));
    line->setHint(QStringLiteral("Draws a \"line\""));
    line->setHelp(QStringLiteral("line.html"));
    line->setDesc(QStringLiteral("A line"));
    line->setScript(QStringLiteral("LINE"));
    // Widget and options are set on an action without a type to show that save leaves them out.
    // The same marker on ID_GRID's mapper does this for a toggle.
    line->setWidget(QStringLiteral("not written"));
    line->setOptions(QStringLiteral("not written"));
    line->setCondition(QStringLiteral("hasDocument"));

    Action* layer = pool.insertAction(QStringLiteral("ID_LAYER"));
    // Widget and mapper are saved for the type "widget", options and the checked state for
    // "toggle".
    layer->setType(QStringLiteral("widget"));
    layer->setScript(QStringLiteral("LAYER"));
    layer->setWidget(QStringLiteral("LayerCombo"));
    layer->setMapper(QStringLiteral("LayerMapper"));

    Action* grid = pool.insertAction(QStringLiteral("ID_GRID"));
    grid->setType(QStringLiteral("toggle"));
    grid->setCheckable(true);
    grid->setChecked(true);
    grid->setScript(QStringLiteral("GRID"));
    grid->setOptions(QStringLiteral("step=10"));
    grid->setMapper(QStringLiteral("not written"));

    Action* ortho = pool.insertAction(QStringLiteral("ID_ORTHO"));
    ortho->setType(QStringLiteral("toggle"));
    ortho->setCheckable(true);

    Action* snap = pool.insertAction(QStringLiteral("ID_SNAP"));
    // A check_box is checkable again after loading because of its type, but its checked state is
    // not restored, although it is set here.
    snap->setType(QStringLiteral("check_box"));
    snap->setCheckable(true);
    snap->setChecked(true);
}

} // namespace

TEST_F(ActionFile, SaveWritesTheGoldenFile)
{
    ActionPool pool;
    fillForSaving(pool);
    const QString path = dir.filePath(QStringLiteral("saved.vcui"));
    // Puts a file in the way first, so the test also covers replacing existing contents rather
    // than only creating a new file.
    write("saved.vcui", "old contents that must go");
    ASSERT_TRUE(pool.save(path));
    // Compares the whole contents, so a change in element order or indentation fails here even if
    // the file would still load the same.
    EXPECT_EQ(readFile(path), readFile(dataPath("saved.vcui")));
    // The comparison above would pass if the stored file itself contained a condition, so its
    // absence is checked separately.
    EXPECT_FALSE(readFile(path).contains("condition"));
    EXPECT_TRUE(pool.save(path.toLocal8Bit().constData()));
    EXPECT_EQ(readFile(path), readFile(dataPath("saved.vcui")));
}

TEST_F(ActionFile, SaveThenLoadGivesTheSameActions)
{
    ActionPool original;
    fillForSaving(original);
    const QString path = dir.filePath(QStringLiteral("round.vcui"));
    ASSERT_TRUE(original.save(path));
    ActionPool copy;
    ASSERT_TRUE(copy.load(path));

    // Fatal because the loop looks up every original name in the copy and uses the result without
    // a null check.
    ASSERT_EQ(names(copy), names(original));
    for (const Action* before : original.actions()) {
        SCOPED_TRACE(before->name().toStdString());
        const Action* after = copy.action(before->name());
        const bool widget = before->type() == QLatin1String("widget");
        const bool toggle = before->type() == QLatin1String("toggle");
        // The icon name is left out of the comparison: no icon folder is set in this test, and
        // load drops a name it finds no icon for.
        EXPECT_EQ(after->type(), before->type());
        EXPECT_EQ(after->form(), before->form());
        EXPECT_EQ(after->ribbonText(), before->ribbonText());
        EXPECT_EQ(after->menuText(), before->menuText());
        EXPECT_EQ(after->hint(), before->hint());
        EXPECT_EQ(after->help(), before->help());
        EXPECT_EQ(after->desc(), before->desc());
        EXPECT_EQ(after->script(), before->script());
        EXPECT_EQ(after->widget(), widget ? before->widget() : QString());
        EXPECT_EQ(after->mapper(), widget ? before->mapper() : QString());
        EXPECT_EQ(after->options(), toggle ? before->options() : QString());
        EXPECT_EQ(after->isCheckable(), before->isCheckable());
        // Works out as true for ID_GRID, false for ID_ORTHO, which was never checked, and false
        // for ID_SNAP, which was checked but is not a toggle.
        EXPECT_EQ(after->isChecked(), toggle && before->isChecked());
        EXPECT_EQ(after->condition(), QString()); // never written
    }
}

TEST_F(ActionFile, FailedSaveKeepsTheOldFile)
{
    ActionPool pool;
    fillForSaving(pool);
    EXPECT_FALSE(pool.save(dir.filePath(QStringLiteral("no/such/dir/a.vcui"))));

    // Makes the output larger than the limit set below: each action adds at least "ID_0" and
    // "SCRIPT 0", 12 characters, so 500 of them exceed 4096 bytes even without markup.
    for (int i = 0; i < 500; ++i)
        pool.insertAction(QStringLiteral("ID_%1").arg(i))->setScript(QStringLiteral("SCRIPT %1").arg(i));
    const QString path = write("kept.vcui", "old contents");

    // Writes beyond 4 KiB fail part way through the file.
    rlimit limit {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
    const rlimit old = limit;
    // Lowers only the soft limit. The hard limit stays, so the process may raise the soft one
    // again without special rights.
    limit.rlim_cur = 4096;
    // Going over the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets the
    // write fail with an error that save can report, so this must come before the limit is
    // lowered.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    // The limit applies to every file the process writes, so the result is only stored here and
    // checked once limit and signal handler are restored.
    const bool saved = pool.save(path);
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(saved);
    EXPECT_EQ(readFile(path), QByteArray("old contents"));
    // A partly written helper file left behind by the failed save would show up as a second entry.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("kept.vcui")});
}

TEST_F(ActionFile, FromFolderReadsActionFilesInCaseInsensitiveOrder)
{
    MessageCapture capture;
    // The pool is returned without a parent, so the caller owns it and the scoped pointer deletes
    // it.
    QScopedPointer<ActionPool> pool(ActionPool::fromFolder(dataPath("folder")));
    ASSERT_TRUE(pool);
    EXPECT_EQ(pool->parent(), nullptr);
    // "B.VCUI" sorts after "a.vcui" only without regard to case.
    EXPECT_EQ(pool->action(QStringLiteral("ID_SHARED"))->script(), QStringLiteral("from B"));
    // The broken file keeps what it read; the other files and folders are not read.
    EXPECT_EQ(names(*pool), (QStringList{QStringLiteral("ID_A"), QStringLiteral("ID_B"), QStringLiteral("ID_C"),
                                         QStringLiteral("ID_CX"), QStringLiteral("ID_SHARED")}));
    ASSERT_EQ(capture.messages().size(), 1);
    EXPECT_TRUE(capture.messages().at(0).contains(QStringLiteral("\"c_broken.vcui\"")));

    // A missing folder still gives a pool object, just an empty one, not null.
    QScopedPointer<ActionPool> empty(ActionPool::fromFolder(dir.filePath(QStringLiteral("missing"))));
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->actions().isEmpty());
}

TEST_F(ActionFile, FromFolderGivesEachFilesFaultWhenAsked)
{
    MessageCapture capture;
    QList<FileError> faults;
    QScopedPointer<ActionPool> pool(ActionPool::fromFolder(dataPath("folder"), &faults));
    ASSERT_TRUE(pool);
    // The same pool as without the list, and no message.
    EXPECT_EQ(names(*pool), (QStringList{QStringLiteral("ID_A"), QStringLiteral("ID_B"), QStringLiteral("ID_C"),
                                         QStringLiteral("ID_CX"), QStringLiteral("ID_SHARED")}));
    EXPECT_EQ(capture.messages(), QStringList());
    // Only files that failed get an entry, so the list is not parallel to the files in the folder.
    ASSERT_EQ(faults.size(), 1);
    EXPECT_EQ(faults.at(0).kind, FileError::ContentError);
    EXPECT_EQ(QFileInfo(faults.at(0).fileName).fileName(), QStringLiteral("c_broken.vcui"));
    EXPECT_GT(faults.at(0).line, 0);

    // A file that cannot be opened is a fault too, not passed over.
    ASSERT_EQ(::symlink("missing.vcui", QFile::encodeName(dir.filePath(QStringLiteral("dangling.vcui"))).constData()), 0);
    // The link's target does not exist, so the folder lists a .vcui entry that cannot be opened.
    // Unlike removing read permission, this also works when the tests run as root.
    QList<FileError> unreadable;
    QScopedPointer<ActionPool> none(ActionPool::fromFolder(dir.path(), &unreadable));
    ASSERT_EQ(unreadable.size(), 1);
    EXPECT_EQ(unreadable.at(0).kind, FileError::OpenError);
    EXPECT_EQ(unreadable.at(0).fileName, dir.filePath(QStringLiteral("dangling.vcui")));

    // A folder that is not there gives an empty pool, as buildMap gives an empty map.
    QList<FileError> missing;
    QScopedPointer<ActionPool> empty(ActionPool::fromFolder(dir.filePath(QStringLiteral("missing")), &missing));
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->actions().isEmpty());
    // No fault is reported for the folder itself, so a caller that must tell a missing folder from
    // an empty one has to check for it separately.
    EXPECT_TRUE(missing.isEmpty());
}
