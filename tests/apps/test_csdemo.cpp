// csdemo renders its window after a short session into a PNG, headless.

#include "QtPrinters.h"
#include "ToolRun.h"

#include <QImage>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(CsDemo, ScreenshotIsAFilledPngOfTheWindowSize)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("shot.png"));

    const ToolRun run = runTool(QStringLiteral(CSDEMO_PATH),
                                {QStringLiteral("--screenshot"), file, QStringLiteral("--examples"),
                                 QStringLiteral(VELT_SOURCE_DIR "/examples")});

    ASSERT_EQ(run.exitCode, 0) << qPrintable(run.err);
    QImage image;
    ASSERT_TRUE(image.load(file, "PNG"));
    EXPECT_EQ(image.size(), QSize(1000, 640));

    // Menus, ribbon icons, text and the drawing give many colours; a blank or
    // unpainted window gives one or two.
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 2) {
        for (int x = 0; x < image.width(); x += 2)
            colours.insert(image.pixel(x, y));
    }
    EXPECT_GT(colours.size(), 50);
}

TEST(CsDemo, MissingExamplesAreAUsageError)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const ToolRun run = runTool(QStringLiteral(CSDEMO_PATH),
                                {QStringLiteral("--screenshot"), dir.filePath(QStringLiteral("shot.png")),
                                 QStringLiteral("--examples"), dir.path()});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.contains(QStringLiteral("no examples"))) << qPrintable(run.err);
}
