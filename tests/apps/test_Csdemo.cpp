// csdemo renders its window after a short session into a PNG, headless.

#include "QtPrinters.h"
#include "ToolRun.h"

#include <QColor>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Checks in the order in which the facts depend on each other: the exit code, then that the file
// loads as a PNG, then its size and content.
TEST(CsDemo, ScreenshotIsAFilledPngOfTheWindowSize)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("shot.png"));

    // Both macros must expand to string literals: QStringLiteral needs one, and the source folder
    // is joined to "/examples" by the compiler.
    const ToolRun run = runTool(QStringLiteral(CSDEMO_PATH),
                                {QStringLiteral("--screenshot"), file, QStringLiteral("--examples"),
                                 QStringLiteral(VELT_SOURCE_DIR "/examples")});

    // An ASSERT, since without a picture the checks below would only add noise; the child's error
    // output is shown as the reason.
    ASSERT_EQ(run.exitCode, 0) << qPrintable(run.err);
    QImage image;
    ASSERT_TRUE(image.load(file, "PNG"));
    EXPECT_EQ(image.size(), QSize(1000, 640));

    // Menus, ribbon icons, text and the drawing give many colours; a blank or
    // unpainted window gives one or two.
    QSet<QRgb> colours;
    // A step of two in both directions reads 500 x 320 = 160000 of the 640000 pixels, enough to
    // count colours.
    for (int y = 0; y < image.height(); y += 2) {
        for (int x = 0; x < image.width(); x += 2)
            colours.insert(image.pixel(x, y));
    }
    EXPECT_GT(colours.size(), 50);
}

// Looks at the exit code, the size of the picture and the absence of a saved shortcuts file in the
// config folder.
TEST(CsDemo, ShortcutsScreenshotShowsTheEditorOnAConflict)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("keys.png"));
    // The user's own shortcuts are read from a folder of the test's.
    const QByteArray previous = qgetenv("XDG_CONFIG_HOME");
    // Set in the test's own environment, because runTool sets none for the child and QProcess then
    // passes on the parent's.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.path()));
    const ToolRun run = runTool(QStringLiteral(CSDEMO_PATH),
                                {QStringLiteral("--screenshot"), file, QStringLiteral("--shortcuts"),
                                 QStringLiteral("--examples"), QStringLiteral(VELT_SOURCE_DIR "/examples")});
    qputenv("XDG_CONFIG_HOME", previous);

    ASSERT_EQ(run.exitCode, 0) << qPrintable(run.err);
    QImage image;
    ASSERT_TRUE(image.load(file, "PNG"));
    // The main window is 1000 x 640, so a picture of it instead of the editor would fail here.
    EXPECT_EQ(image.size(), QSize(720, 640));
    // Nothing was changed, so nothing was saved.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("csdemo/shortcuts.vkeys"))));
}

namespace {

// csdemo with its user's files read from `config` and written there.
ToolRun runWithConfig(const QString& config, const QStringList& arguments)
{
    // The variable is changed for the whole test process until the second qputenv, so nothing else
    // that depends on it may run at the same time.
    const QByteArray previous = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
    // The caller's arguments stand first, so an option at their end must already have its value;
    // otherwise it would take "--examples" for it.
    ToolRun run = runTool(QStringLiteral(CSDEMO_PATH),
                          arguments + QStringList{QStringLiteral("--examples"), QStringLiteral(VELT_SOURCE_DIR "/examples")});
    qputenv("XDG_CONFIG_HOME", previous);
    return run;
}

} // namespace

// The temporary folder serves twice, for the picture and as the config folder, so a layout saved
// by the run would turn up beside the picture.
TEST(CsDemo, CustomizeScreenshotShowsTheLayoutEditorAndSavesNothing)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("layout.png"));
    const ToolRun run = runWithConfig(dir.path(), {QStringLiteral("--screenshot"), file, QStringLiteral("--customize")});
    ASSERT_EQ(run.exitCode, 0) << qPrintable(run.err);
    QImage image;
    ASSERT_TRUE(image.load(file, "PNG"));
    // A size of its own again, unlike the main window's 1000 x 640 and the shortcut editor's 720 x
    // 640.
    EXPECT_EQ(image.size(), QSize(900, 600));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("VELT/csdemo/layout.vlayout"))));
}

// Takes two pictures that differ in the --palette option alone and compares them pixel by pixel,
// so no reference picture has to be kept with the tests.
TEST(CsDemo, PaletteScreenshotShowsItOpenOverTheWindow)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString closed = dir.filePath(QStringLiteral("closed.png"));
    const QString open = dir.filePath(QStringLiteral("open.png"));
    const QString examples = QStringLiteral(VELT_SOURCE_DIR "/examples");

    // The picture without the palette comes first; both runs use the same examples folder, so what
    // differs between the pictures comes from the palette.
    ASSERT_EQ(runTool(QStringLiteral(CSDEMO_PATH), {QStringLiteral("--screenshot"), closed, QStringLiteral("--examples"), examples})
                  .exitCode,
              0);
    const ToolRun run = runTool(QStringLiteral(CSDEMO_PATH), {QStringLiteral("--screenshot"), open, QStringLiteral("--palette"),
                                                              QStringLiteral("ze"), QStringLiteral("--examples"), examples});
    ASSERT_EQ(run.exitCode, 0) << qPrintable(run.err);
    QImage withPalette;
    QImage without;
    ASSERT_TRUE(withPalette.load(open, "PNG"));
    ASSERT_TRUE(without.load(closed, "PNG"));
    EXPECT_EQ(withPalette.size(), QSize(1000, 640));

    // The palette and its shadow cover the top middle of the window; the
    // rest is as before.
    int changedInside = 0;
    // Differences outside the box are counted as well: a palette that repainted or moved the rest
    // of the window would raise this count.
    int changedOutside = 0;
    for (int y = 0; y < withPalette.height(); y += 2) {
        for (int x = 0; x < withPalette.width(); x += 2) {
            // The bounds are exclusive. With even coordinates x runs from 152 to 848 and y from 26
            // to 198, which makes 349 x 87 = 30363 sampled points in the box.
            const bool inside = x > 150 && x < 850 && y > 25 && y < 200;
            if (withPalette.pixel(x, y) != without.pixel(x, y))
                ++(inside ? changedInside : changedOutside);
        }
    }
    // 2000 of the 30363 sampled points is about 7 percent, so a few changed pixels do not pass for
    // an open palette.
    EXPECT_GT(changedInside, 2000);
    // The limit grows with the change inside and uses whole-number division: 2001 changed points
    // inside allow at most 99 outside, as 2001 / 20 is 100.
    EXPECT_LT(changedOutside, changedInside / 20);
}

TEST(CsDemo, MissingExamplesAreAUsageError)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The folder exists but is empty, so the refusal is about its content and not about a wrong
    // path.
    const ToolRun run = runTool(QStringLiteral(CSDEMO_PATH),
                                {QStringLiteral("--screenshot"), dir.filePath(QStringLiteral("shot.png")),
                                 QStringLiteral("--examples"), dir.path()});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.contains(QStringLiteral("no examples"))) << qPrintable(run.err);
}

namespace {

// As started from a console without a desktop.
ToolRun runWithoutDisplay(const QStringList& arguments)
{
    // The empty string leaves the working directory alone: runTool sets one only when it is given.
    return runTool(QStringLiteral(CSDEMO_PATH), arguments, QString(),
                   {QStringLiteral("DISPLAY"), QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("QT_QPA_PLATFORM"),
                    QStringLiteral("XDG_SESSION_TYPE")});
}

} // namespace

// Help and version must be answered before a display is opened, so that they work in a bare
// console.
TEST(CsDemo, HelpAndVersionNeedNoDisplay)
{
    // VELT_VERSION is joined to the text by the compiler, so the program must report the version
    // the tests were built with.
    const struct
    {
        const char* argument;
        const char* printed;
    } cases[] = {
        {"--help", "--screenshot <file>"},
        {"-h", "Usage:"},
        {"--version", "csdemo " VELT_VERSION},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.argument);
        const ToolRun run = runWithoutDisplay({QString::fromLatin1(c.argument)});
        EXPECT_EQ(run.exitCode, 0) << qPrintable(run.err);
        // Help that was asked for goes to standard output, unlike the usage text after a wrong
        // argument, which goes to standard error.
        EXPECT_TRUE(run.out.contains(QLatin1String(c.printed))) << qPrintable(run.out);
    }
}

TEST(CsDemo, WithoutADisplaySaysSoAndExitsWithUsageError)
{
    // The examples folder is a good one, so the display is the one thing left to fail on.
    const ToolRun run = runWithoutDisplay({QStringLiteral("--examples"), QStringLiteral(VELT_SOURCE_DIR "/examples")});
    EXPECT_EQ(run.exitCode, 2) << qPrintable(run.err);
    EXPECT_TRUE(run.err.contains(QStringLiteral("cannot open a display"))) << qPrintable(run.err);
    // The message must also name the way out, the variable setting that lets the program run
    // without a display.
    EXPECT_TRUE(run.err.contains(QStringLiteral("QT_QPA_PLATFORM=offscreen"))) << qPrintable(run.err);
}

// A refusal has three parts: exit code 2, the fault together with the usage text on standard
// error, and an empty standard output.
TEST(CsDemo, UnknownOptionOrArgumentIsAUsageError)
{
    const struct
    {
        QStringList arguments;
        const char* fault;
    } cases[] = {
        {{QStringLiteral("--bogus")}, "Unknown option 'bogus'"},
        {{QStringLiteral("drawing.dwg")}, "unexpected argument 'drawing.dwg'"},
        // Without a picture to draw it in, the palette would be ignored.
        {{QStringLiteral("--palette"), QStringLiteral("ze")}, "--palette needs --screenshot FILE"},
        {{QStringLiteral("--shortcuts")}, "--shortcuts needs --screenshot FILE"},
        {{QStringLiteral("--customize")}, "--customize needs --screenshot FILE"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(qPrintable(c.arguments.join(QLatin1Char(' '))));
        // A good examples folder is added to each case, so the refusal can come only from the
        // case's own arguments.
        const ToolRun run = runTool(QStringLiteral(CSDEMO_PATH),
                                    c.arguments + QStringList{QStringLiteral("--examples"), QStringLiteral(VELT_SOURCE_DIR "/examples")});
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.err.contains(QLatin1String(c.fault))) << qPrintable(run.err);
        EXPECT_TRUE(run.err.contains(QStringLiteral("Usage:"))) << qPrintable(run.err);
        EXPECT_TRUE(run.out.isEmpty()) << qPrintable(run.out);
    }
}

// Counts the pixels of one exact colour, so the script must have run and its result must have been
// painted before the picture was taken.
TEST(CsDemo, ScriptScreenshotShowsWhatTheScriptDrew)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("house.png"));
    const QString examples = QStringLiteral(VELT_SOURCE_DIR "/examples");
    const ToolRun run = runTool(QStringLiteral(CSDEMO_PATH), {QStringLiteral("--screenshot"), file, QStringLiteral("--script"),
                                                              examples + QStringLiteral("/scripts/house.vscr"),
                                                              QStringLiteral("--examples"), examples});
    ASSERT_EQ(run.exitCode, 0) << qPrintable(run.err);
    QImage image;
    ASSERT_TRUE(image.load(file, "PNG"));
    // The walls are drawn in the colour of their layer, which only the
    // script's commands use.
    int walls = 0;
    // Reads each pixel, as a line one pixel wide on an odd row or column would slip through a step
    // of two. Pixels blended with the background do not match the colour and are not counted.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            walls += image.pixel(x, y) == qRgb(180, 60, 40) ? 1 : 0;
    }
    EXPECT_GT(walls, 500);
}

// Tells a script that goes wrong while it runs, exit code 1, from one that cannot be read at all,
// exit code 2.
TEST(CsDemo, ScriptFaultIsPrintedInCompilerForm)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString script = dir.filePath(QStringLiteral("bad.vscr"));
    QFile out(script);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    // "nowhere" on the second line answers the circle's question for a point, hence the position
    // 2:1 expected below.
    out.write("circle\nnowhere\n");
    // Closed before the run, because the text may still be in QFile's buffer and the child would
    // then read an empty script.
    out.close();
    const QString examples = QStringLiteral(VELT_SOURCE_DIR "/examples");
    // Ends with the bare --script, so each run appends just the path that belongs to it.
    const QStringList common{QStringLiteral("--screenshot"), dir.filePath(QStringLiteral("shot.png")),
                             QStringLiteral("--examples"), examples, QStringLiteral("--script")};
    const ToolRun bad = runTool(QStringLiteral(CSDEMO_PATH), common + QStringList{script});
    EXPECT_EQ(bad.exitCode, 1);
    EXPECT_TRUE(bad.err.startsWith(script + QStringLiteral(":2:1: error: Invalid point"))) << qPrintable(bad.err);
    const ToolRun missing = runTool(QStringLiteral(CSDEMO_PATH), common + QStringList{dir.filePath(QStringLiteral("none.vscr"))});
    EXPECT_EQ(missing.exitCode, 2);
}

namespace {

// The mean lightness of a band of `image`'s rows, from 0 (black) to 255.
int lightness(const QImage& image, int top, int bottom)
{
    // Rows run from top up to, but not including, bottom, and each second pixel is read in both
    // directions.
    qint64 sum = 0;
    qint64 count = 0;
    for (int y = top; y < bottom; y += 2) {
        for (int x = 0; x < image.width(); x += 2) {
            sum += QColor(image.pixel(x, y)).lightness();
            ++count;
        }
    }
    // An empty band gives 0 instead of a division by zero.
    return count ? int(sum / count) : 0;
}

} // namespace

// Runs the same window under options a user may need and compares each picture with that of the
// first, plain case.
TEST(CsDemo, ScreenshotsForEveryUser)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const struct
    {
        const char* name;
        QStringList arguments;
        QByteArray scale; // QT_SCALE_FACTOR, empty for none
        QSize size;
        bool dark; // the menus and ribbon in a dark palette
    } cases[] = {
        {"light", {}, {}, {1000, 640}, false},
        {"dark", {QStringLiteral("--dark")}, {}, {1000, 640}, true},
        {"right to left", {QStringLiteral("-reverse")}, {}, {1000, 640}, false},
        {"two pixels a point", {}, "2", {2000, 1280}, false},
    };
    // Filled by the first case, so "light" must stay at the head of the table for the later
    // comparisons to mean anything.
    QImage light;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = dir.filePath(QString::fromLatin1(c.name) + QStringLiteral(".png"));
        const QByteArray previous = qgetenv("QT_SCALE_FACTOR");
        if (!c.scale.isEmpty())
            qputenv("QT_SCALE_FACTOR", c.scale);
        // "-reverse" is one of Qt's own options for right-to-left layout, so it goes on the
        // command line; the scale goes through the environment.
        const ToolRun run = runWithConfig(dir.path(), QStringList{QStringLiteral("--screenshot"), file} + c.arguments);
        qputenv("QT_SCALE_FACTOR", previous);
        ASSERT_EQ(run.exitCode, 0) << qPrintable(run.err);
        QImage image;
        ASSERT_TRUE(image.load(file, "PNG"));
        // The size is in pixels: a scale factor of 2 turns 1000 x 640 into 2000 x 1280.
        EXPECT_EQ(image.size(), c.size);
        // The menu bar and the ribbon, above the drawing.
        const int chrome = lightness(image, 0, image.height() / 4);
        // Checked both ways: a dark case must lie below 110 and a light one must not. The band is
        // the top quarter, 160 rows of 640 or 320 of 1280.
        EXPECT_EQ(chrome < 110, c.dark) << chrome;
        // A scaled picture is left out of the comparison, because its size alone makes it differ
        // from the first.
        if (light.isNull())
            light = image;
        else if (c.scale.isEmpty())
            EXPECT_NE(image, light) << "the option changed nothing";
    }
}

// In German the examples' commands and keywords are typed in German, the
// written forms still run, and the refusals are the library's German ones.
TEST(CsDemo, GermanReadsGermanCommandsAndKeywords)
{
    // One script is run three times: in German, without a language option, and with a language
    // that does not exist.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString script = dir.filePath(QStringLiteral("de.vscr"));
    QFile out(script);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    // Close needs two segments: the lines have them.
    out.write("kreis\n0,0\n5\nlinie\n0,0\n10,0\nzur\n20,0\n20,20\n_Close\nline\n0,0\n5,5\n5,0\nschl\nkreis\nnirgends\n");
    out.close();
    const QStringList common{QStringLiteral("--screenshot"), dir.filePath(QStringLiteral("shot.png")),
                             QStringLiteral("--examples"), QStringLiteral(VELT_SOURCE_DIR "/examples"),
                             QStringLiteral("--script"), script};
    const ToolRun german = runTool(QStringLiteral(CSDEMO_PATH), common + QStringList{QStringLiteral("--language"),
                                                                                     QStringLiteral("de")});
    EXPECT_EQ(german.exitCode, 1);
    // The umlaut needs this source to be compiled as UTF-8 and the child to print UTF-8, which is
    // how runTool decodes it.
    EXPECT_TRUE(german.err.startsWith(script + QStringLiteral(":17:1: error: Ungültiger Punkt"))) << qPrintable(german.err);
    // In English the first German word is unknown.
    const ToolRun english = runTool(QStringLiteral(CSDEMO_PATH), common);
    EXPECT_TRUE(english.err.startsWith(script + QStringLiteral(":1:1: error: Unknown command: kreis")))
        << qPrintable(english.err);
    const ToolRun unknown = runTool(QStringLiteral(CSDEMO_PATH), common + QStringList{QStringLiteral("--language"),
                                                                                      QStringLiteral("xx-nowhere")});
    // An unknown language is refused as a usage error; the program does not fall back to English.
    EXPECT_EQ(unknown.exitCode, 2);
}
