// csdemo's command palette driven in process: keys, triggers and the recent
// list kept across sessions.

#include "Palette.h"
#include "QtPrinters.h"

#include <Cs/Action.h>
#include <Cs/ActionPool.h>
#include <Cs/ActionSearch.h>
#include <Cs/ActionSearchModel.h>

#include <QLineEdit>
#include <QListView>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace KALDOR::VELT::Cs;

namespace {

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
        }
        window.resize(800, 500);
        window.show();
    }

    QStringList rows() const
    {
        QStringList texts;
        for (int row = 0; row < palette->model()->rowCount(); ++row)
            texts << palette->model()->index(row).data().toString();
        return texts;
    }

    QString chosen() const { return palette->list()->currentIndex().data().toString(); }

    ActionPool pool;
    QWidget window;
    Palette* palette = new Palette(&pool, &window);
    QSignalSpy issued{&pool, &ActionPool::commandIssued};
};

TEST_F(PaletteTest, TypingRanksAndKeysChooseAndTrigger)
{
    palette->open();
    EXPECT_TRUE(palette->isVisible());
    EXPECT_TRUE(palette->lineEdit()->hasFocus() || !window.isActiveWindow());
    QTest::keyClicks(palette->lineEdit(), QStringLiteral("zo"));
    EXPECT_EQ(rows(), (QStringList{"Zoom Extents", "Zoom Window"}));
    EXPECT_EQ(chosen(), QStringLiteral("Zoom Extents"));
    QTest::keyClick(palette->lineEdit(), Qt::Key_Down);
    EXPECT_EQ(chosen(), QStringLiteral("Zoom Window"));
    QTest::keyClick(palette->lineEdit(), Qt::Key_Down);
    EXPECT_EQ(chosen(), QStringLiteral("Zoom Window"));
    QTest::keyClick(palette->lineEdit(), Qt::Key_Up);
    EXPECT_EQ(chosen(), QStringLiteral("Zoom Extents"));
    QTest::keyClick(palette->lineEdit(), Qt::Key_Return);
    EXPECT_FALSE(palette->isVisible());
    ASSERT_EQ(issued.count(), 1);
    EXPECT_EQ(issued.at(0).at(0).toString(), QStringLiteral("zoom extents"));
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
    pool.action(QStringLiteral("ID_ZOOM_WINDOW"))->trigger();
    palette->open(QStringLiteral("layer"));
    QTest::keyClick(palette->lineEdit(), Qt::Key_Return);
    palette->open();
    EXPECT_EQ(rows(), (QStringList{"Layer Manager", "Zoom Window", "Line", "Zoom Extents"}));
    settings.sync();

    // The next session: another window and palette over the same actions.
    QSettings again(dir.filePath(QStringLiteral("csdemo.ini")), QSettings::IniFormat);
    QWidget other;
    auto* next = new Palette(&pool, &other);
    next->keepRecentIn(&again);
    EXPECT_EQ(next->search()->recent(), (QStringList{"ID_LAYER", "ID_ZOOM_WINDOW"}));
}

} // namespace
