// csdemo: the command system library at work in a small CAD-like window.

#include "ProgramArguments.h"
#include "DemoWindow.h"

#include <Cs/CommandLine.h>
#include <Cs/CommandPalette.h>
#include <Cs/FileError.h>
#include <Cs/ShortcutEditor.h>
#include <Cs/Translations.h>
#include <Cs/UiLayoutEditor.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QKeySequenceEdit>
#include <QLibraryInfo>
#include <QListWidget>
#include <QPixmap>
#include <QPalette>
#include <QSettings>
#include <QStyleFactory>
#include <QTranslator>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <vector>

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

// A short session, so that a screenshot shows the system at work: actions
// start their commands' sessions, which the inputs typed after them answer.
void playSession(DemoWindow& window)
{
    const auto type = [&window](std::initializer_list<const char*> lines) {
        for (const char* line : lines)
            window.commandLine()->enter(QString::fromLatin1(line));
    };
    window.click(QStringLiteral("ID_ERASE"));
    window.click(QStringLiteral("ID_LINE"));
    type({"0,0", "@60,30", "@40,-30", ""});
    window.click(QStringLiteral("ID_CIRCLE"));
    type({"150,40", "25"});
    window.chooseLayer(QStringLiteral("Walls"));
    window.click(QStringLiteral("ID_RECTANGLE"));
    type({"200,10", "@70,50"});
    window.click(QStringLiteral("ID_POLYLINE"));
    type({"300,10", "1", "330,60", "360,20", "390,60", ""});
    window.click(QStringLiteral("ID_SNAP"));
    window.click(QStringLiteral("ID_LINE"));
    // The tab's title as the layout's catalogue gives it (the layout's name
    // is the context; named through variables, the text stays out of
    // csdemo's own catalogue).
    static const char layout[] = "csdemo";
    static const char tab[] = "View";
    window.showRibbonTab(QCoreApplication::translate(layout, tab));
}

// The shortcut editor open on a key being recorded that another action has.
QWidget* showConflict(DemoWindow& window)
{
    KALDOR::VELT::Cs::ShortcutEditor* editor = window.showShortcutEditor();
    // Tall enough for every example action.
    editor->resize(720, 640);
    editor->selectAction(QStringLiteral("ID_LINE"));
    auto* recorder = editor->findChild<QKeySequenceEdit*>(QStringLiteral("recorder"));
    recorder->setKeySequence(QKeySequence(QStringLiteral("Ctrl+E")));
    return editor;
}

// The layout editor with an action chosen in the list and an item in the tree.
QWidget* showCustomize(DemoWindow& window)
{
    KALDOR::VELT::Cs::UiLayoutEditor* editor = window.showLayoutEditor();
    editor->resize(900, 600);
    editor->selectItem(QStringLiteral("draw"), QStringLiteral("ID_CIRCLE"));
    auto* actions = editor->findChild<QListWidget*>(QStringLiteral("actions"));
    const QList<QListWidgetItem*> found = actions->findItems(QStringLiteral("Zoom Extents"), Qt::MatchExactly);
    if (!found.isEmpty())
        found.first()->setSelected(true);
    return editor;
}

// A dark palette over Qt's Fusion style, which draws every control from the
// palette (the platform's own style may not).
void useDarkPalette(QApplication& app)
{
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QPalette dark;
    const QColor window(45, 47, 51), base(30, 32, 35), text(225, 227, 230), disabled(120, 123, 128);
    dark.setColor(QPalette::Window, window);
    dark.setColor(QPalette::WindowText, text);
    dark.setColor(QPalette::Base, base);
    dark.setColor(QPalette::AlternateBase, window);
    dark.setColor(QPalette::ToolTipBase, base);
    dark.setColor(QPalette::ToolTipText, text);
    dark.setColor(QPalette::Text, text);
    dark.setColor(QPalette::PlaceholderText, QColor(150, 153, 158));
    dark.setColor(QPalette::Button, QColor(55, 58, 63));
    dark.setColor(QPalette::ButtonText, text);
    dark.setColor(QPalette::BrightText, QColor(255, 110, 100));
    dark.setColor(QPalette::Light, QColor(75, 78, 84));
    dark.setColor(QPalette::Midlight, QColor(62, 65, 70));
    dark.setColor(QPalette::Mid, QColor(40, 42, 46));
    dark.setColor(QPalette::Dark, QColor(22, 23, 26));
    dark.setColor(QPalette::Shadow, Qt::black);
    dark.setColor(QPalette::Highlight, QColor(56, 117, 196));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    dark.setColor(QPalette::Link, QColor(110, 165, 240));
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(QPalette::Disabled, role, disabled);
    app.setPalette(dark);
}

// Headless, Qt warns about what a picture does not need (a runtime folder,
// window size hints); only serious messages are let through.
void screenshotMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "csdemo: %s\n", qPrintable(message));
}

// While the application object is made, a platform that cannot start (no
// display) is fatal to Qt; the program ends with a word and a usage exit
// instead of a core dump.
QtMessageHandler previousHandler = nullptr;

void displayMessages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtFatalMsg) {
        previousHandler(type, context, message);
        return;
    }
    std::fprintf(stderr,
                 "csdemo: cannot open a display; start it on a desktop, headless with QT_QPA_PLATFORM=offscreen, "
                 "or with --screenshot FILE\n");
    std::fflush(stderr);
    std::_Exit(2);
}

// The program's options, read once the application object exists.
class DemoOptions
{
public:
    DemoOptions()
    {
        // Before the window exists: its user shortcuts and the palette's
        // settings both live under the organization's config folder.
        QCoreApplication::setOrganizationName(QStringLiteral("VELT"));
        QCoreApplication::setApplicationName(QStringLiteral("csdemo"));
        QCoreApplication::setApplicationVersion(QStringLiteral(CSDEMO_VERSION));
        m_parser.setApplicationDescription(QStringLiteral("The VELT command system library at work."));
        m_parser.addHelpOption();
        m_parser.addVersionOption();
        m_parser.addOption(m_screenshot);
        m_parser.addOption(m_examples);
        m_parser.addOption(m_palette);
        m_parser.addOption(m_shortcuts);
        m_parser.addOption(m_script);
        m_parser.addOption(m_customize);
        m_parser.addOption(m_dark);
        m_parser.addOption(m_language);
    }

    // Before the display is opened, Qt's own options (-platform ...) are
    // unknown here: help wins over them.
    void process()
    {
        processCommandLine(m_parser);
        // The palette and the editor are only drawn into a picture; a window
        // started with them alone would pass over them without a word.
        if (screenshot().isEmpty()) {
            for (const QCommandLineOption* option : {&m_palette, &m_shortcuts, &m_customize}) {
                if (m_parser.isSet(*option))
                    exitWithUsageError(m_parser, QStringLiteral("--%1 needs --screenshot FILE").arg(option->names().constFirst()));
            }
        }
        if (m_parser.isSet(m_language) && QLocale(language()).language() == QLocale::C)
            exitWithUsageError(m_parser, QStringLiteral("unknown language \"%1\"").arg(language()));
    }

    QString screenshot() const { return m_parser.value(m_screenshot); }
    QString examples() const { return m_parser.value(m_examples); }
    bool showsPalette() const { return m_parser.isSet(m_palette); }
    QString paletteQuery() const { return m_parser.value(m_palette); }
    bool shortcuts() const { return m_parser.isSet(m_shortcuts); }
    QString script() const { return m_parser.value(m_script); }
    bool customize() const { return m_parser.isSet(m_customize); }
    bool dark() const { return m_parser.isSet(m_dark); }
    QString language() const { return m_parser.value(m_language); }

private:
    QCommandLineParser m_parser;
    const QCommandLineOption m_screenshot{
        QStringLiteral("screenshot"), QStringLiteral("Render the window after a short session to <file> (PNG) and exit."),
        QStringLiteral("file")};
    const QCommandLineOption m_examples{
        QStringLiteral("examples"), QStringLiteral("The folder with the \"actions\" and \"templates\" examples."),
        QStringLiteral("dir")};
    const QCommandLineOption m_palette{
        QStringLiteral("palette"),
        QStringLiteral("With --screenshot: show the command palette (Ctrl+K) with <query> typed in."),
        QStringLiteral("query")};
    const QCommandLineOption m_shortcuts{
        QStringLiteral("shortcuts"), QStringLiteral("With --screenshot: render the Keyboard Shortcuts editor instead.")};
    const QCommandLineOption m_script{
        QStringLiteral("script"),
        QStringLiteral("Run the command line script <file> (.vscr) first; with --screenshot, instead of the short session."),
        QStringLiteral("file")};
    const QCommandLineOption m_customize{
        QStringLiteral("customize"), QStringLiteral("With --screenshot: render the Customize editor of the menus, ribbon and toolbars instead.")};
    const QCommandLineOption m_dark{
        QStringLiteral("dark"), QStringLiteral("Show every window in a dark palette (Qt's Fusion style).")};
    const QCommandLineOption m_language{
        QStringLiteral("language"),
        QStringLiteral("Show the window in <lang> (\"de\": German): the examples' texts, the library's and csdemo's own."),
        QStringLiteral("lang")};
};

// The catalogues of a language, installed before any file is read: the
// library translates the texts of action, template and layout files as it
// reads them. Each is found by the locale's UI languages; those missing
// leave their texts English. Qt's own (dialog buttons) come when installed.
std::vector<std::unique_ptr<QTranslator>> installCatalogues(const QLocale& locale)
{
    KALDOR::VELT::Cs::loadTranslations(locale);
    std::vector<std::unique_ptr<QTranslator>> installed;
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    const QString qtCatalogues = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#else
    const QString qtCatalogues = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
#endif
    const QPair<QString, QString> catalogues[] = {
        {QStringLiteral("examples"), QStringLiteral(":/csdemo/translations")},
        {QStringLiteral("csdemo"), QStringLiteral(":/csdemo/translations")},
        {QStringLiteral("qtbase"), qtCatalogues},
    };
    for (const auto& catalogue : catalogues) {
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(locale, catalogue.first, QStringLiteral("_"), catalogue.second)) {
            QCoreApplication::installTranslator(translator.get());
            installed.push_back(std::move(translator));
        }
    }
    return installed;
}

bool isArgument(const char* argument, std::initializer_list<const char*> names)
{
    for (const char* name : names) {
        if (qstrcmp(argument, name) == 0)
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char* argv[])
{
    // Help and version are text only: they are answered without a display.
    for (int i = 1; i < argc; ++i) {
        if (isArgument(argv[i], {"-h", "--help", "-?", "--help-all", "-v", "--version"})) {
            QCoreApplication app(argc, argv);
            DemoOptions().process();
        }
    }
    // A screenshot is taken without a display.
    bool screenshot = false;
    for (int i = 1; i < argc; ++i)
        screenshot = screenshot || qstrcmp(argv[i], "--screenshot") == 0 || qstrncmp(argv[i], "--screenshot=", 13) == 0;
    if (screenshot) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qInstallMessageHandler(screenshotMessages);
    }
    previousHandler = qInstallMessageHandler(displayMessages);
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    // Icons with @2x twins stay sharp on a screen of two device pixels a
    // point (QT_SCALE_FACTOR=2); Qt 6 always uses them.
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
#endif
    QApplication app(argc, argv);
    qInstallMessageHandler(previousHandler);

    DemoOptions options;
    options.process();
    if (options.dark())
        useDarkPalette(app);
    const QString examplesDir = findExamples(options.examples());
    if (!QFileInfo(QDir(examplesDir).filePath(QStringLiteral("actions"))).isDir()) {
        std::fprintf(stderr, "csdemo: no examples in %s; use --examples DIR\n", qPrintable(examplesDir));
        return 2;
    }

    const auto catalogues = options.language().isEmpty() ? decltype(installCatalogues(QLocale()))()
                                                         : installCatalogues(QLocale(options.language()));
    DemoWindow window(examplesDir);
    window.resize(1000, 640);
    window.show();
    const QString file = options.screenshot();
    const QString script = options.script();
    if (!script.isEmpty()) {
        KALDOR::VELT::Cs::FileError fault;
        if (!window.runScript(script, &fault)) {
            // As cstool reports it, the severity before the message.
            const bool unreadable = fault.kind == KALDOR::VELT::Cs::FileError::OpenError;
            KALDOR::VELT::Cs::FileError shown = fault;
            shown.message = (unreadable ? QStringLiteral("error: cannot read: ") : QStringLiteral("error: ")) + fault.message;
            std::fprintf(stderr, "%s\n", qPrintable(shown.toString()));
            if (unreadable)
                return 2;
            if (!file.isEmpty())
                return 1;
        }
    }
    if (file.isEmpty()) {
        // The palette's recent commands outlive the session; a screenshot's
        // session is not the user's and leaves them alone.
        QSettings settings;
        window.palette()->keepRecentIn(&settings);
        return app.exec();
    }

    QCoreApplication::processEvents();
    if (script.isEmpty())
        playSession(window);
    // The picture shows what was drawn, whatever the script left in view;
    // inside a running command, the zoom runs within it.
    window.commandLine()->issue(QStringLiteral("zoom extents"));
    if (options.showsPalette())
        window.palette()->open(options.paletteQuery());
    QCoreApplication::processEvents();
    QWidget* shown = &window;
    if (options.shortcuts()) {
        shown = showConflict(window);
        QCoreApplication::processEvents();
    } else if (options.customize()) {
        shown = showCustomize(window);
        QCoreApplication::processEvents();
    }
    if (!shown->grab().save(file, "PNG")) {
        std::fprintf(stderr, "csdemo: cannot write %s\n", qPrintable(file));
        return 1;
    }
    return 0;
}
