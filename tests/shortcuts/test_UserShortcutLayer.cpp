// The user's layer of shortcuts: the two files read over a pool, their
// faults as data, the keys reserved for the application and the save.

#include <Cs/Action.h>
#include <Cs/ActionPool.h>
#include <Cs/FileError.h>
#include <Cs/ShortcutManager.h>
#include <Cs/ShortcutScheme.h>
#include <Cs/UserShortcutLayer.h>

#include "QtPrinters.h"
#include "TestFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace KALDOR::VELT::Cs;

namespace {

// Gives each test a fresh temporary folder, a pool of three actions and a defaults file binding
// two of them; ID_MOVE has no default, so a binding on it can only come from the user's layer.
// Nothing is written at the user path here, and a test that wants a user file must make its folder
// first.
class UserLayerTest : public ::testing::Test
{
protected:
    UserLayerTest()
    {
        for (const char* name : {"ID_ARC", "ID_LINE", "ID_MOVE"})
            pool.insertAction(QString::fromLatin1(name));
        defaults = dir.filePath(QStringLiteral("defaults.vkeys"));
        user = dir.filePath(QStringLiteral("config/app/shortcuts.vkeys"));
        writeFile(defaults, "<Shortcuts><Shortcut action=\"ID_ARC\">Ctrl+A</Shortcut>"
                            "<Shortcut action=\"ID_LINE\">Ctrl+L</Shortcut></Shortcuts>");
    }

    // Reads the key from the pooled action itself, not from the layer, so it shows what is really
    // in force. The name must be one of the pooled ones, as the result is used unchecked. Portable
    // text keeps the expected strings the same on every platform.
    QString shortcutOf(const char* action) const
    {
        return pool.action(QString::fromLatin1(action))->shortcut().toString(QKeySequence::PortableText);
    }

    QTemporaryDir dir;
    ActionPool pool;
    QString defaults;
    QString user;
};

TEST_F(UserLayerTest, ReadsBothFilesWhenThereAndLaysThemOverThePool)
{
    {
        // No user file yet: the defaults alone, and no fault.
        UserShortcutLayer layer(&pool, defaults, user);
        EXPECT_EQ(shortcutOf("ID_LINE"), "Ctrl+L");
        EXPECT_TRUE(layer.faults().isEmpty());
        EXPECT_TRUE(layer.manager()->user().actions().isEmpty());
        EXPECT_EQ(layer.userFile(), user);
        EXPECT_EQ(layer.defaultsFile(), defaults);
        EXPECT_FALSE(QFileInfo::exists(user)) << "nothing is written before a save";
    }
    ASSERT_TRUE(QDir().mkpath(QFileInfo(user).absolutePath()));
    // ID_ARC has an element without text, which is not the same as no element: it takes away the
    // default Ctrl+A, and that counts as a modification below.
    ASSERT_TRUE(writeFile(user, "<Shortcuts><Shortcut action=\"ID_LINE\">F2</Shortcut>"
                                "<Shortcut action=\"ID_ARC\"/></Shortcuts>"));
    UserShortcutLayer layer(&pool, defaults, user);
    EXPECT_EQ(shortcutOf("ID_LINE"), "F2");
    EXPECT_EQ(shortcutOf("ID_ARC"), "");
    EXPECT_TRUE(layer.manager()->isModified("ID_ARC"));
    // Without a defaults file, the user's layer over the keys set in code.
    UserShortcutLayer bare(&pool, QString(), user);
    // An empty defaults path means that there is no such file, so it raises no fault.
    EXPECT_TRUE(bare.faults().isEmpty());
    EXPECT_TRUE(bare.manager()->defaults().actions().isEmpty());
}

TEST_F(UserLayerTest, FaultsAreDataWithTheirPlaceAndKeepWhatWasRead)
{
    ASSERT_TRUE(writeFile(defaults, "<Shortcuts>\n<Shortcut action=\"ID_ARC\">Ctrl+A</Shortcut>\n"
                                    "<Shortcut action=\"ID_LINE\">Ctrl+Foo</Shortcut>\n</Shortcuts>"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(user).absolutePath()));
    ASSERT_TRUE(writeFile(user, "<Shortcuts><Bad/></Shortcuts>"));
    UserShortcutLayer layer(&pool, defaults, user);
    const QList<FileError> faults = layer.faults();
    // Stops the test on a wrong count, since the at() calls below need both entries. The defaults
    // file is read first, so its fault comes first.
    ASSERT_EQ(faults.size(), 2);
    EXPECT_EQ(faults.at(0).fileName, defaults);
    EXPECT_EQ(faults.at(0).kind, FileError::ContentError);
    EXPECT_EQ(faults.at(0).line, 3);
    EXPECT_TRUE(faults.at(0).message.contains(QStringLiteral("Ctrl+Foo"))) << qPrintable(faults.at(0).message);
    EXPECT_EQ(faults.at(1).fileName, user);
    EXPECT_EQ(faults.at(1).message, QStringLiteral("Unexpected element: Bad"));
    // The entry before the fault is in force.
    EXPECT_EQ(shortcutOf("ID_ARC"), "Ctrl+A");
    // A save writes what was read: the user's whole file stays in a copy.
    ASSERT_TRUE(layer.save());
    // The copy must hold the old bytes exactly, since the saved file has only what could be read
    // from them.
    EXPECT_EQ(readFile(user + ".unreadable"), QByteArray("<Shortcuts><Bad/></Shortcuts>"));
    EXPECT_FALSE(QFileInfo::exists(defaults + ".unreadable")) << "the defaults are the application's";
}

TEST_F(UserLayerTest, ReservedKeysAnswerForThemselvesTheirPrefixesAndLongerChords)
{
    UserShortcutLayer layer(&pool, defaults, user);
    layer.reserve(QKeySequence(QStringLiteral("Ctrl+K")), QStringLiteral("Find Command"));
    layer.reserve(QKeySequence(QStringLiteral("Ctrl+Q")), QStringLiteral("Quit"));
    layer.reserve(QKeySequence(QStringLiteral("Ctrl+X, Ctrl+Q")), QStringLiteral("Quit Too"));
    // Reserving an empty sequence must have no effect; the last case below, with empty keys, would
    // otherwise find an owner.
    layer.reserve(QKeySequence(), QStringLiteral("Nothing"));
    // Keys clash when one sequence begins with the other. Ctrl+K, A starts with the reserved
    // Ctrl+K, and Ctrl+X starts the reserved Ctrl+X, Ctrl+Q. Ctrl+Q alone answers only Quit,
    // because in the longer chord it comes second.
    const struct
    {
        const char* keys;
        QStringList owners;
    } cases[] = {
        {"Ctrl+K", {"Find Command"}},
        {"Ctrl+K, A", {"Find Command"}},
        {"Ctrl+X", {"Quit Too"}},
        {"Ctrl+X, Ctrl+Q", {"Quit Too"}},
        {"Ctrl+Q", {"Quit"}},
        {"K", {}},
        {"Ctrl+Shift+K", {}},
        {"", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        EXPECT_EQ(layer.reservedFor(QKeySequence(QString::fromLatin1(c.keys))), c.owners);
    }
}

TEST_F(UserLayerTest, SaveMakesTheFolderAndWritesOnlyTheUsersLayer)
{
    UserShortcutLayer layer(&pool, defaults, user);
    ASSERT_TRUE(layer.manager()->setShortcut(QStringLiteral("ID_MOVE"), QKeySequence(QStringLiteral("F9"))));
    FileError error;
    ASSERT_TRUE(layer.save(&error)) << qPrintable(error.message);
    // Reads the file back through a separate scheme: ID_ARC and ID_LINE have defaults in force,
    // yet only ID_MOVE may appear.
    ShortcutScheme saved;
    ASSERT_TRUE(saved.load(user));
    EXPECT_EQ(saved.actions(), QStringList{QStringLiteral("ID_MOVE")});

    // Where the folder should be, a file: the save fails, telling why.
    const QString blocked = dir.filePath(QStringLiteral("blocked"));
    // A plain file at this path keeps a folder of the same name from being made.
    ASSERT_TRUE(writeFile(blocked, "a file"));
    UserShortcutLayer elsewhere(&pool, defaults, blocked + QStringLiteral("/shortcuts.vkeys"));
    EXPECT_FALSE(elsewhere.save(&error));
    EXPECT_EQ(error.kind, FileError::WriteError);
    EXPECT_TRUE(error.message.startsWith(QStringLiteral("cannot make the folder"))) << qPrintable(error.message);
    // The error argument is optional, also when the save fails.
    EXPECT_FALSE(elsewhere.save());
    // A folder where the file should be.
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("taken/shortcuts.vkeys"))));
    UserShortcutLayer taken(&pool, defaults, dir.filePath(QStringLiteral("taken/shortcuts.vkeys")));
    // The parent folder exists here, so the failure comes from the file step. Only the kind is
    // fixed, and the message just has to say something.
    EXPECT_FALSE(taken.save(&error));
    EXPECT_EQ(error.kind, FileError::WriteError);
    EXPECT_FALSE(error.message.isEmpty());
}

TEST(UserShortcutLayer, StandardUserFileIsInTheApplicationsConfigFolder)
{
    const QString file = UserShortcutLayer::standardUserFile();
    EXPECT_TRUE(file.endsWith(QStringLiteral("/shortcuts.vkeys"))) << qPrintable(file);
    EXPECT_TRUE(QFileInfo(file).isAbsolute());
}

} // namespace
