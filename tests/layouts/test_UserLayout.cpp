#include <Cs/FileError.h>
#include <Cs/UiLayout.h>
#include <Cs/UiLayoutChanges.h>
#include <Cs/UserLayout.h>

#include "LayoutTesting.h"
#include "QtPrinters.h"
#include "TestFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace KALDOR::VELT::Cs;

using Entry = UiLayoutChanges::Entry;
using Reason = UiLayoutChanges::Reason;

namespace {

const QDir Data(QStringLiteral(VELT_TEST_DATA));
const QString Example = QDir(QStringLiteral(VELT_SOURCE_DIR)).filePath(QStringLiteral("examples/layout/csdemo.vlayout"));

class UserLayoutFiles : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    QTemporaryDir dir;
};

// The user's changes made on version 1, over the shipped version 2: all but
// one apply, and the one that does not is told as data and as a line.
TEST_F(UserLayoutFiles, LaysTheUsersChangesOverTheShippedLayout)
{
    UserLayout user(Example, Data.filePath("csdemo-v1-changes.vlayout"));
    UiLayout v2;
    ASSERT_TRUE(v2.load(Example));
    UiLayoutChanges mine;
    ASSERT_TRUE(mine.load(Data.filePath("csdemo-v1-changes.vlayout")));
    EXPECT_EQ(user.shipped(), v2);
    EXPECT_EQ(user.changes(), mine);
    EXPECT_EQ(user.layout(), mine.apply(v2));
    EXPECT_EQ(user.shippedFile(), Example);
    EXPECT_EQ(user.userFile(), Data.filePath("csdemo-v1-changes.vlayout"));
    EXPECT_TRUE(user.faults().isEmpty());
    ASSERT_EQ(user.notices().size(), 1);
    EXPECT_EQ(user.notices().at(0).reason, Reason::NotThere);
    EXPECT_EQ(mine.entries().at(user.notices().at(0).entry).item, "ID_MOVE");
    EXPECT_EQ(user.problems(), QStringList{"not applied: Move ID_MOVE from edit to mine: not there"});
}

TEST_F(UserLayoutFiles, WithoutAUsersFileShowsTheShippedLayout)
{
    UserLayout user(Example, dir.filePath("none/layout.vlayout"));
    EXPECT_EQ(user.layout(), user.shipped());
    EXPECT_EQ(user.changes(), UiLayoutChanges("csdemo", 2));
    EXPECT_TRUE(user.faults().isEmpty());
    EXPECT_TRUE(user.problems().isEmpty());
}

// A user's file with a fault is not applied in part, and is told.
TEST_F(UserLayoutFiles, LeavesAFaultyUsersFileAlone)
{
    const QString bad = writeFile(dir, QStringLiteral("layout.vlayout"),
                                  "<LayoutChanges layout=\"csdemo\" base=\"2\">\n<Hide id=\"draw\"/>\n<Hide/>\n</LayoutChanges>");
    UserLayout user(Example, bad);
    EXPECT_EQ(user.layout(), user.shipped());
    EXPECT_TRUE(user.changes().isEmpty());
    ASSERT_EQ(user.faults().size(), 1);
    EXPECT_EQ(user.faults().at(0).message, "Missing attribute: id");
    EXPECT_EQ(user.problems(), QStringList{bad + ":3:7: Missing attribute: id"});

    UserLayout none(dir.filePath("missing.vlayout"), bad);
    EXPECT_EQ(none.faults().size(), 2);
    EXPECT_EQ(none.faults().at(0).kind, FileError::OpenError);
    EXPECT_TRUE(none.layout().isEmpty());

    // The next save replaces the file: what the user wrote stays in a copy,
    // made once however often the file is read.
    const QByteArray written = readFile(bad);
    UserLayout again(Example, bad);
    EXPECT_EQ(readFile(bad + ".unreadable"), written);
    EXPECT_FALSE(QFileInfo::exists(bad + ".unreadable.1"));
    ASSERT_TRUE(again.save(UiLayoutChanges("csdemo", 2)));
    EXPECT_EQ(readFile(bad + ".unreadable"), written);
}

TEST_F(UserLayoutFiles, SavesAndTakesNewChanges)
{
    const QString file = dir.filePath("config/sub/layout.vlayout");
    UserLayout user(Example, file);
    QSignalSpy changed(&user, &UserLayout::layoutChanged);
    UiLayoutChanges hidden = user.changes();
    hidden.append(Entry::hide("draw"));
    FileError error;
    ASSERT_TRUE(user.save(hidden, &error)) << error.message.toStdString();
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(user.layout().isHidden("draw"));
    EXPECT_EQ(UserLayout(Example, file).changes(), hidden);

    // The same again, or changes that leave the layout as it is: no signal.
    user.setChanges(hidden);
    UiLayoutChanges again = hidden;
    again.append(Entry::hide("draw"));
    user.setChanges(again);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(user.changes(), again);

    // A folder that cannot be made: nothing changes.
    writeFile(dir, QStringLiteral("taken"), "x");
    UserLayout blocked(Example, dir.filePath("taken/layout.vlayout"));
    QSignalSpy blockedChanged(&blocked, &UserLayout::layoutChanged);
    EXPECT_FALSE(blocked.save(hidden, &error));
    EXPECT_EQ(error.kind, FileError::WriteError);
    EXPECT_TRUE(blocked.changes().isEmpty());
    EXPECT_EQ(blockedChanged.count(), 0);
}

TEST(UserLayoutFile, StandsInTheApplicationsConfigFolder)
{
    EXPECT_EQ(UserLayout::standardUserFile(),
              QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)).filePath("layout.vlayout"));
}

} // namespace
