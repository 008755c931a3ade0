// first-app: a small drawing program on the command system library. Its
// menus and ribbon come from ui/first-app.vlayout, its commands' prompts
// from ui/templates; the command line runs each command from the user's
// input to its undo entry. docs/first-app.md walks through it.

#include "Commands.h"
#include "Drawing.h"

#include <Cs/Action.h>
#include <Cs/ActionPool.h>
#include <Cs/CommandInvoker.h>
#include <Cs/CommandLine.h>
#include <Cs/CommandLineWidget.h>
#include <Cs/CommandManager.h>
#include <Cs/FileError.h>
#include <Cs/Parameter.h>
#include <Cs/TemplatePool.h>
#include <Cs/UiLayout.h>
#include <Cs/UiLayoutBuilder.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QMainWindow>
#include <QSplitter>
#include <QUndoStack>

#include <cstdio>
#include <memory>

using namespace KALDOR::VELT::Cs;

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("first-app"));
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption script(QStringLiteral("script"), QStringLiteral("Play the script <file> first."),
                                    QStringLiteral("file"));
    const QCommandLineOption screenshot(QStringLiteral("screenshot"),
                                        QStringLiteral("Save the window to <file> (PNG), print what was drawn and exit."),
                                        QStringLiteral("file"));
    parser.addOptions({script, screenshot});
    parser.process(app);

    // The application's files: templates, actions and their icons, the layout.
    const QDir ui(QStringLiteral(FIRST_APP_UI));
    TemplatePool templates;
    templates.appendDirectory(ui.filePath(QStringLiteral("templates")));
    templates.load();
    Action::setIconDirList({ui.filePath(QStringLiteral("icons"))});
    const std::unique_ptr<ActionPool> actions(ActionPool::fromFolder(ui.filePath(QStringLiteral("actions"))));
    actions->action(QStringLiteral("ID_UNDO"))->setShortcut(QKeySequence::Undo);
    actions->action(QStringLiteral("ID_REDO"))->setShortcut(QKeySequence::Redo);

    // The command system: the command line makes each command through the
    // manager, runs it through the invoker and keeps it on the undo stack.
    QUndoStack undoStack;
    CommandManager manager;
    CommandInvoker invoker;
    CommandLine commandLine(&templates);
    commandLine.setCommandManager(&manager);
    commandLine.setInvoker(&invoker);
    commandLine.setUndoStack(&undoStack);
    commandLine.follow(actions.get());

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("first-app"));
    auto* splitter = new QSplitter(Qt::Vertical, &window);
    auto* drawing = new Drawing(splitter);
    auto* commandLineWidget = new CommandLineWidget(&commandLine, splitter);
    commandLineWidget->takeTypingFrom(drawing);
    splitter->setStretchFactor(0, 1);
    splitter->setSizes({420, 140});
    window.setCentralWidget(splitter);
    Commands commands(drawing, &commandLine);
    manager.attachCommandFactory(&commands);

    // The drawing's part: picks, the pointer, a right click as Enter, and
    // the running command's preview.
    commandLine.setPicker([drawing](const Parameter& parameter, const QPointF& point, PromptSession::Answer* answer,
                                    QString* error) {
        const int id = parameter.type() == Parameter::Entity ? drawing->entityAt(point) : 0;
        if (!id) {
            *error = QCoreApplication::translate("first-app", "No object there");
            return false;
        }
        answer->value = id;
        answer->text = QStringLiteral("#%1").arg(id);
        return true;
    });
    // A pick is logged as "#ID"; a script (or the user) types it so again.
    commandLine.setResolver([drawing](const Parameter&, const QString& input, PromptSession::Answer* answer,
                                      QString* error) {
        const int id = input.startsWith(QLatin1Char('#')) ? input.mid(1).toInt() : 0;
        if (!drawing->ids().contains(id)) {
            *error = QCoreApplication::translate("first-app", "Pick an object, or type its #ID");
            return false;
        }
        answer->value = id;
        answer->text = input;
        return true;
    });
    QObject::connect(drawing, &Drawing::picked, &commandLine, [&commandLine](const QPointF& point) {
        if (commandLine.session()) // idle, a click asks nothing
            commandLine.pick(point);
    });
    QObject::connect(drawing, &Drawing::hovered, &commandLine, &CommandLine::setCursor);
    QObject::connect(drawing, &Drawing::confirmed, &commandLine, [&commandLine] { commandLine.enter(QString()); });
    QObject::connect(&commandLine, &CommandLine::previewChanged, drawing, &Drawing::setPreview);

    UiLayout layout;
    layout.load(ui.filePath(QStringLiteral("first-app.vlayout")));
    UiLayoutBuilder builder(actions.get());
    builder.build(layout, &window);
    window.resize(900, 640);
    window.show();
    commandLineWidget->setFocus();

    FileError fault;
    if (parser.isSet(script) && !commandLine.runScript(parser.value(script), &fault)) {
        FileError shown = fault;
        shown.message = QStringLiteral("error: ") + fault.message;
        std::fprintf(stderr, "%s\n", qPrintable(shown.toString()));
    }
    if (!parser.isSet(screenshot))
        return app.exec();
    // The last command runs from the event loop.
    QCoreApplication::processEvents();
    if (!window.grab().save(parser.value(screenshot), "PNG"))
        return 1;
    // What a test compares: the entities' bounds and the undo entries.
    for (const int id : drawing->ids()) {
        const QRectF box = drawing->path(id).boundingRect();
        std::printf("entity %d: %g,%g %gx%g\n", id, box.x(), box.y(), box.width(), box.height());
    }
    for (int i = 0; i < undoStack.count(); ++i)
        std::printf("undo %s%s\n", qPrintable(undoStack.text(i)), i < undoStack.index() ? "" : " (undone)");
    return fault.hasError() ? 1 : 0;
}
