// csdemo: the command system library at work in a small CAD-like window.

#include "DemoWindow.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QPixmap>

#include <cstdio>

namespace {

// The examples folder: as given, else installed beside the program, else the
// source tree's.
QString findExamples(const QString& given)
{
    if (!given.isEmpty())
        return given;
    const QString installed = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(CSDEMO_INSTALLED_EXAMPLES));
    if (QFileInfo(installed).isDir())
        return QDir::cleanPath(installed);
    return QStringLiteral(CSDEMO_SOURCE_EXAMPLES);
}

// A short session, so that a screenshot shows the system at work.
void playSession(DemoWindow& window)
{
    window.click(QStringLiteral("ID_ERASE"));
    window.click(QStringLiteral("ID_LINE"));
    window.click(QStringLiteral("ID_CIRCLE"));
    window.chooseLayer(QStringLiteral("Walls"));
    window.click(QStringLiteral("ID_RECTANGLE"));
    window.click(QStringLiteral("ID_POLYLINE"));
    window.click(QStringLiteral("ID_SNAP"));
    window.click(QStringLiteral("ID_ZOOM_EXTENTS"));
    window.click(QStringLiteral("ID_LINE"));
    window.showRibbonTab(QStringLiteral("View"));
}

// Headless, Qt warns about what a picture does not need (a runtime folder,
// window size hints); only serious messages are let through.
void screenshotMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "csdemo: %s\n", qPrintable(message));
}

} // namespace

int main(int argc, char* argv[])
{
    // A screenshot is taken without a display.
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "--screenshot") == 0 || qstrncmp(argv[i], "--screenshot=", 13) == 0) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
            qInstallMessageHandler(screenshotMessages);
        }
    }
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("csdemo"));
    QCoreApplication::setApplicationVersion(QStringLiteral(CSDEMO_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("The VELT command system library at work."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption screenshot(QStringLiteral("screenshot"),
                                        QStringLiteral("Render the window after a short session to <file> (PNG) and exit."),
                                        QStringLiteral("file"));
    const QCommandLineOption examples(QStringLiteral("examples"),
                                      QStringLiteral("The folder with the \"actions\" and \"templates\" examples."),
                                      QStringLiteral("dir"));
    parser.addOption(screenshot);
    parser.addOption(examples);
    if (!parser.parse(QCoreApplication::arguments())) {
        std::fprintf(stderr, "csdemo: %s\n", qPrintable(parser.errorText()));
        return 2;
    }
    if (parser.isSet(QStringLiteral("help")))
        parser.showHelp(0);
    if (parser.isSet(QStringLiteral("version")))
        parser.showVersion();

    const QString examplesDir = findExamples(parser.value(examples));
    if (!QFileInfo(QDir(examplesDir).filePath(QStringLiteral("actions"))).isDir()) {
        std::fprintf(stderr, "csdemo: no examples in %s; use --examples DIR\n", qPrintable(examplesDir));
        return 2;
    }

    DemoWindow window(examplesDir);
    window.resize(1000, 640);
    window.show();
    if (!parser.isSet(screenshot))
        return app.exec();

    QCoreApplication::processEvents();
    playSession(window);
    QCoreApplication::processEvents();
    const QString file = parser.value(screenshot);
    if (!window.grab().save(file, "PNG")) {
        std::fprintf(stderr, "csdemo: cannot write %s\n", qPrintable(file));
        return 1;
    }
    return 0;
}
