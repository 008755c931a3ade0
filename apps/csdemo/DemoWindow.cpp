#include "DemoWindow.h"
#include "Canvas.h"
#include "Entities.h"

#include <Cs/Action.h>
#include <Cs/ActionPool.h>
#include <Cs/Builder.h>
#include <Cs/Command.h>
#include <Cs/CommandFactory.h>
#include <Cs/CommandLine.h>
#include <Cs/CommandLineWidget.h>
#include <Cs/CommandPalette.h>
#include <Cs/CommandPipe.h>
#include <Cs/Escaper.h>
#include <Cs/EscaperPipe.h>
#include <Cs/Factory.h>
#include <Cs/FileError.h>
#include <Cs/Parameter.h>
#include <Cs/Ribbon.h>
#include <Cs/ShortcutEditor.h>
#include <Cs/Template.h>
#include <Cs/UiLayoutBuilder.h>
#include <Cs/UiLayoutEditor.h>
#include <Cs/UserLayout.h>
#include <Cs/UserShortcutLayer.h>
#include <Cs/WidgetMapper.h>

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMap>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QStatusBar>
#include <QVBoxLayout>
#include <QWidgetAction>

using namespace KALDOR::VELT::Cs;

namespace {

const char* const ArgumentsProperty = "arguments";

// The commands that change selected objects: the escaper drops them while
// the drawing is empty.
bool needsObjects(const QString& name)
{
    static const QStringList names{QStringLiteral("move"), QStringLiteral("copy"), QStringLiteral("rotate"),
                                   QStringLiteral("erase")};
    return names.contains(name);
}

} // namespace

namespace {

// A command of the demo: it tells the window that it ran. Made per command
// line by the factory and deleted by the pipe once it has run.
class DemoCommand : public Command
{
public:
    DemoCommand(const QString& name, DemoWindow* window, bool deletable = true)
        : Command(name), m_window(window), m_deletable(deletable)
    {
    }

    bool deletable() const override { return m_deletable; }
    void execute() override { m_window->ran(objectName(), property(ArgumentsProperty).toString()); }

private:
    DemoWindow* m_window;
    bool m_deletable;
};

class DemoCommandFactory : public CommandFactory
{
public:
    explicit DemoCommandFactory(DemoWindow* window) : m_window(window) {}

    Command* createCommand(const QString& name) override
    {
        static const QStringList known{
            QStringLiteral("line"), QStringLiteral("polyline"), QStringLiteral("rectangle"), QStringLiteral("circle"),
            QStringLiteral("arc"), QStringLiteral("move"), QStringLiteral("copy"), QStringLiteral("rotate"),
            QStringLiteral("erase"), QStringLiteral("gridOn"), QStringLiteral("gridOff"), QStringLiteral("snapOn"),
            QStringLiteral("snapOff"), QStringLiteral("ortho"), QStringLiteral("layer"),
        };
        return known.contains(name) ? new DemoCommand(name, m_window) : nullptr;
    }

private:
    DemoWindow* m_window;
};

// Drops commands that change selected objects while there are none.
class SelectionEscaper : public Escaper
{
public:
    explicit SelectionEscaper(DemoWindow* window) : m_window(window) {}

    int escape(int, Command* command) override
    {
        return needsObjects(command->objectName()) && !m_window->hasObjects() ? Drop : Run;
    }

private:
    DemoWindow* m_window;
};

// Issues "layer NAME" through its action whenever a layer box changes.
class LayerMapper : public WidgetMapper
{
public:
    using WidgetMapper::WidgetMapper;

    void map(QWidget* widget) override
    {
        WidgetMapper::map(widget);
        auto* box = qobject_cast<QComboBox*>(widget);
        if (!box)
            return;
        connect(box, &QComboBox::currentTextChanged, this, [this](const QString& layer) {
            if (auto* action = qobject_cast<Action*>(parent())) {
                action->setScript(QStringLiteral("layer ") + layer);
                action->trigger();
            }
        });
    }
};

// Makes the widget and the mapper of the "widget" action ID_LAYER.
class LayerFactory : public Factory
{
public:
    QWidget* createWidget(const QString& className, QWidget* parent) override
    {
        if (className != QLatin1String("LayerComboBox"))
            return nullptr;
        auto* box = new QComboBox(parent);
        box->addItems({QStringLiteral("0"), QStringLiteral("Walls"), QStringLiteral("Doors"), QStringLiteral("Dimensions")});
        box->setMinimumWidth(120);
        return box;
    }

    QObject* createMapper(const QString& className, QObject* parent) override
    {
        return className == QLatin1String("LayerMapper") ? new LayerMapper(parent) : nullptr;
    }

    QObject* createObject(const QString&, QObject*) override { return nullptr; }
};

} // namespace

DemoWindow::DemoWindow(const QString& examples, QWidget* parent)
    : QMainWindow(parent)
{
    setWindowTitle(tr("csdemo - VELT command system"));
    const QDir dir(examples);

    // Registered before the actions are cloned: the ribbon's layer box is
    // made through it.
    static bool factoryAppended = Builder::appendFactory(new LayerFactory);
    Q_UNUSED(factoryAppended);
    Action::setIconDirList({dir.filePath(QStringLiteral("actions/icons"))});
    m_actions.reset(ActionPool::fromFolder(dir.filePath(QStringLiteral("actions"))));
    connect(m_actions.data(), &ActionPool::commandIssued, this, &DemoWindow::onCommandIssued);

    m_templates.appendDirectory(dir.filePath(QStringLiteral("templates")));
    m_templates.load();

    m_factory.reset(new DemoCommandFactory(this));
    m_commands.attachCommandFactory(m_factory.get());
    // One command is registered rather than made on demand; it outlives its runs.
    m_zoom.reset(new DemoCommand(QStringLiteral("zoom"), this, false));
    m_commands.attachCommand(m_zoom.get());
    m_escaper.reset(new SelectionEscaper(this));
    m_invoker.escaperPipe(0)->postEscaper(m_escaper.get());

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* splitter = new QSplitter(Qt::Vertical, central);
    m_canvas = new Canvas(splitter);
    // Under the drawing: the command line, and beside it what the command
    // system did with each command.
    auto* bottom = new QSplitter(Qt::Horizontal, splitter);
    m_log = new QPlainTextEdit(bottom);
    m_log->setReadOnly(true);
    QFont fixed(QStringLiteral("monospace"));
    fixed.setStyleHint(QFont::Monospace);
    m_log->setFont(fixed);
    buildCommandLine(dir);
    m_commandLineWidget = new CommandLineWidget(m_commandLine.get(), bottom);
    m_commandLineWidget->setObjectName(QStringLiteral("commandLine"));
    m_commandLineWidget->takeTypingFrom(m_canvas);
    bottom->insertWidget(0, m_commandLineWidget);
    bottom->setStretchFactor(0, 3);
    bottom->setStretchFactor(1, 2);
    splitter->addWidget(m_canvas);
    splitter->addWidget(bottom);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 0);
    splitter->setSizes({330, 170});
    layout->addWidget(splitter, 1);
    setCentralWidget(central);

    m_palette = new CommandPalette(m_actions.data(), this);
    // A command typed at the command line counts as a use of its action.
    m_palette->countCommandsOf(m_commandLine.get());
    makeOwnActions();
    m_layout.reset(new UserLayout(dir.filePath(QStringLiteral("layout/csdemo.vlayout")), UserLayout::standardUserFile()));
    m_layoutBuilder.reset(new UiLayoutBuilder(m_actions.data()));
    connect(m_layoutBuilder.get(), &UiLayoutBuilder::built, this, &DemoWindow::addOwnActions);
    m_layoutBuilder->build(m_layout->layout(), this);
    // Clones follow a shortcut set after they are made.
    m_shortcuts.reset(new UserShortcutLayer(m_actions.data(), dir.filePath(QStringLiteral("shortcuts/defaults.vkeys")),
                                            UserShortcutLayer::standardUserFile()));
    // The window's own commands are no actions of the pool; the editor must
    // not hand out their keys.
    for (const QAction* own : qAsConst(m_fileActions)) {
        if (!own->shortcut().isEmpty())
            m_shortcuts->reserve(own->shortcut(), own->text().remove(QLatin1Char('&')).remove(QChar(0x2026)));
    }
    if (const Action* grid = m_actions->action(QStringLiteral("ID_GRID")))
        m_canvas->setGrid(grid->isChecked());
    // Inside the current folder, the shorter path reads better.
    const QString templates = dir.filePath(QStringLiteral("templates"));
    const QString shown = QDir::current().relativeFilePath(templates);
    // A permanent widget: a menu entry's status tip, shown on hover and
    // cleared on leaving, would wipe a plain status message for good.
    auto* summary = new QLabel(tr("%1 actions, templates from %2")
                                   .arg(m_actions->actions().size())
                                   .arg(QDir::toNativeSeparators(shown.startsWith(QLatin1String("..")) ? templates : shown)),
                               statusBar());
    summary->setObjectName(QStringLiteral("summary"));
    statusBar()->addPermanentWidget(summary);
    log(tr("Loaded %1 actions. Click a command: each line it issues goes to the command manager,")
            .arg(m_actions->actions().size()));
    log(tr("its template's session asks at the command line, and the invoker runs the finished"));
    log(tr("command through pipe 0. Type a command, or its alias, below the drawing."));
    for (const FileError& fault : m_shortcuts->faults())
        log(tr("Shortcuts: %1").arg(fault.toString()));
    for (const QString& problem : m_layout->problems())
        log(tr("Layout: %1").arg(problem));
    for (const QString& name : m_layoutBuilder->missingActions())
        log(tr("Layout: no action %1 among the examples; left out").arg(name));
    // As in CAD programs, typing goes to the command line from the start.
    m_commandLineWidget->setFocus();
}

DemoWindow::~DemoWindow()
{
    // The invoker's pipes may still name the registered command.
    m_commands.detachCommand(m_zoom.get());
}

void DemoWindow::makeOwnActions()
{
    QAction* find = m_palette->openAction();
    find->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    QAction* keys = new QAction(tr("&Keyboard Shortcuts…"), this);
    keys->setObjectName(QStringLiteral("keyboardShortcuts"));
    connect(keys, &QAction::triggered, this, &DemoWindow::showShortcutEditor);
    auto* line = new QAction(this);
    line->setSeparator(true);
    QAction* quit = new QAction(tr("&Quit"), this);
    quit->setShortcut(QKeySequence::Quit);
    connect(quit, &QAction::triggered, this, &QWidget::close);
    m_fileActions = {find, keys, line, quit};
    m_customize = new QAction(tr("C&ustomize…"), this);
    m_customize->setObjectName(QStringLiteral("customize"));
    connect(m_customize, &QAction::triggered, this, &DemoWindow::showLayoutEditor);
}

// After each build: the window's own commands go first into the File menu
// the layout has (else into one of the window's own, first in the bar), and
// Customize at the end of View (of File, when the user removed View).
void DemoWindow::addOwnActions()
{
    QMenu* file = m_layoutBuilder->menu(QStringLiteral("file"));
    if (file) {
        if (m_ownFile)
            menuBar()->removeAction(m_ownFile->menuAction());
    } else {
        if (!m_ownFile)
            m_ownFile = new QMenu(tr("&File"), this);
        m_ownFile->clear();
        menuBar()->insertMenu(menuBar()->actions().value(0), m_ownFile);
        file = m_ownFile;
    }
    QAction* first = file->actions().value(0);
    file->insertActions(first, m_fileActions);
    if (first)
        file->insertSeparator(first);
    QMenu* view = m_layoutBuilder->menu(QStringLiteral("view"));
    if (!view)
        view = file;
    view->addSeparator();
    view->addAction(m_customize);
}

UiLayoutEditor* DemoWindow::showLayoutEditor()
{
    if (!m_layoutEditor) {
        // Made afresh each time, from the changes as saved.
        auto* editor = new UiLayoutEditor(m_layout->shipped(), m_layout->changes(), m_actions.data(), this);
        editor->setAttribute(Qt::WA_DeleteOnClose);
        editor->setChangesFile(m_layout->userFile());
        editor->setTarget(m_layoutBuilder.get(), this);
        connect(editor, &UiLayoutEditor::applied, this, [this, editor] {
            m_layout->setChanges(editor->changes());
            log(tr("Layout: the menus, ribbon and toolbar were built again; changes saved to %1")
                    .arg(QDir::toNativeSeparators(m_layout->userFile())));
        });
        m_layoutEditor = editor;
    }
    m_layoutEditor->show();
    m_layoutEditor->raise();
    return m_layoutEditor;
}

UiLayoutBuilder* DemoWindow::layoutBuilder() const
{
    return m_layoutBuilder.get();
}

UserLayout* DemoWindow::layout() const
{
    return m_layout.get();
}

KALDOR::VELT::Cs::ShortcutEditor* DemoWindow::showShortcutEditor()
{
    if (!m_shortcutEditor)
        m_shortcutEditor = new ShortcutEditor(m_shortcuts.get(), this);
    m_shortcutEditor->show();
    m_shortcutEditor->raise();
    return m_shortcutEditor;
}

UserShortcutLayer* DemoWindow::shortcuts() const
{
    return m_shortcuts.get();
}

bool DemoWindow::click(const QString& name)
{
    Ribbon* ribbon = m_layoutBuilder->ribbon();
    for (int tab = 0; ribbon && tab < ribbon->count(); ++tab) {
        for (int group = 0; group < ribbon->groupCount(tab); ++group) {
            for (QAction* clone : ribbon->groupActions(tab, group)) {
                if (clone->objectName() == name && !qobject_cast<QWidgetAction*>(clone)) {
                    ribbon->setCurrentIndex(tab);
                    clone->trigger();
                    return true;
                }
            }
        }
    }
    return false;
}

void DemoWindow::showRibbonTab(const QString& title)
{
    Ribbon* ribbon = m_layoutBuilder->ribbon();
    for (int tab = 0; ribbon && tab < ribbon->count(); ++tab) {
        if (ribbon->tabText(tab).remove(QLatin1Char('&')) == title)
            ribbon->setCurrentIndex(tab);
    }
}

bool DemoWindow::chooseLayer(const QString& layer)
{
    for (QComboBox* box : findChildren<QComboBox*>()) {
        if (box->property("action").toString() == QLatin1String("ID_LAYER")) {
            box->setCurrentText(layer);
            return box->currentText() == layer;
        }
    }
    return false;
}

void DemoWindow::buildCommandLine(const QDir& examples)
{
    m_commandLine.reset(new CommandLine(&m_templates));
    FileError error;
    const QString aliases = examples.filePath(QStringLiteral("aliases/csdemo.valias"));
    if (QFileInfo::exists(aliases) && !m_commandLine->loadAliases(aliases, &error))
        log(tr("Aliases: %1").arg(error.toString()));
    connect(m_commandLine.get(), &CommandLine::sessionStarted, this, &DemoWindow::onSessionStarted);
    connect(m_commandLine.get(), &CommandLine::commandFinished, this, &DemoWindow::onCommandFinished);
    connect(m_commandLine.get(), &CommandLine::promptChanged, this, &DemoWindow::followSession);

    m_canvas->picked = [this](const QPointF& point) {
        if (m_session && m_session->parameter() && m_session->parameter()->type() == Parameter::Entity) {
            // A click at an object prompt takes the last object drawn.
            m_session->answer(QStringLiteral("last"), QStringLiteral("last"));
            return;
        }
        if (m_session)
            m_commandLine->pick(point);
    };
    m_canvas->hovered = [this](const QPointF& point) {
        if (m_session)
            m_session->setCursor(point);
    };
    m_canvas->confirmed = [this] { m_commandLine->enter(QString()); };
}

// Objects are chosen by typing "last" or "all" (or clicking: the last one);
// the demo keeps no selection of its own.
static bool resolveObjects(const Parameter& parameter, const QString& input, PromptSession::Answer* answer,
                           QString* error)
{
    const QString word = input.trimmed().toLower();
    for (const QString& choice : {QStringLiteral("last"), QStringLiteral("all")}) {
        if (!word.isEmpty() && choice.startsWith(word)) {
            answer->value = choice;
            answer->text = choice;
            return true;
        }
    }
    Q_UNUSED(parameter);
    *error = DemoWindow::tr("Type Last or All, or click the drawing for the last object");
    return false;
}

void DemoWindow::onSessionStarted(PromptSession* session)
{
    m_session = session;
    session->setResolver(resolveObjects);
    // The loop's keywords are the application's: Close ends the figure
    // (the drawing closes it), Undo takes back a point (the drawing drops
    // it) and asks again.
    connect(session, &PromptSession::triggered, this, [session] {
        const QList<PromptSession::Answer> answers = session->answers();
        if (!answers.isEmpty() && answers.last().keyword == QLatin1String("Close"))
            session->finish();
    });
}

void DemoWindow::followSession()
{
    const Parameter* asked = m_session ? m_session->parameter() : nullptr;
    const QString name = m_session && m_session->commandTemplate() ? m_session->commandTemplate()->objectName() : QString();
    m_canvas->setPreview(asked ? entityOf(name, m_session->answers()).path : QPainterPath());
    const bool band = asked && m_session->hasLastPoint()
        && (asked->type() == Parameter::Point || asked->type() == Parameter::Distance);
    if (!band) {
        m_canvas->setBand(Canvas::Band::None);
        return;
    }
    const QString echo = m_session->commandTemplate()->textPropertyString("echo");
    const Canvas::Band shape = echo == QLatin1String("rubber_rect") ? Canvas::Band::Rectangle
        : echo == QLatin1String("rubber_circle")                     ? Canvas::Band::Circle
                                                                     : Canvas::Band::Line;
    m_canvas->setBand(shape, m_session->lastPoint());
}

void DemoWindow::onCommandFinished(const QString& name)
{
    m_finished = m_session ? m_session->answers() : QList<PromptSession::Answer>();
    QStringList texts;
    for (const PromptSession::Answer& answer : qAsConst(m_finished))
        texts << answer.text;
    log(QStringLiteral("> %1 %2").arg(name, texts.join(QLatin1Char(' '))).trimmed());
    runCommand(name, texts.join(QLatin1Char(' ')));
    m_finished.clear();
}

void DemoWindow::onCommandIssued(const QString& line)
{
    const QString name = line.section(QLatin1Char(' '), 0, 0);
    const QString arguments = line.section(QLatin1Char(' '), 1);
    // A command with a template asks for its input at the command line; the
    // rest of the action's line answers its first prompts.
    if (m_templates.getTemplate(name)) {
        m_commandLine->start(name);
        for (const QString& word : arguments.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (!m_commandLine->session())
                break;
            m_commandLine->enter(word);
        }
        m_commandLineWidget->setFocus();
        return;
    }
    // A toggle issues its script with "On" or "Off": it runs at once.
    log(QStringLiteral("> ") + line);
    runCommand(name, arguments);
}

void DemoWindow::runCommand(const QString& name, const QString& arguments)
{
    Command* command = m_commands.command(name);
    if (!command) {
        log(QStringLiteral("    no command \"%1\"").arg(name));
        return;
    }
    command->setProperty(ArgumentsProperty, arguments);
    const QString posted = command->objectName();
    m_invoker.commandPipe(0)->postCommand(command);
    bool ranAny = false;
    while (m_invoker.invoke())
        ranAny = true;
    if (!ranAny)
        log(QStringLiteral("    escaper dropped %1: nothing to work on").arg(posted));
}

void DemoWindow::ran(const QString& name, const QString& arguments)
{
    log(tr("    ran %1%2").arg(name, arguments.isEmpty() ? QString() : QLatin1Char(' ') + arguments));
    QList<QPointF> points;
    bool all = false;
    double angle = 0;
    QString keyword;
    for (const PromptSession::Answer& answer : qAsConst(m_finished)) {
        if (answer.type == Parameter::Point && answer.keyword.isEmpty())
            points << answer.value.toPointF();
        else if (answer.type == Parameter::Entity)
            all = answer.value.toString() == QLatin1String("all");
        else if (answer.type == Parameter::Angle)
            angle = answer.value.toDouble();
        if (!answer.keyword.isEmpty())
            keyword = answer.keyword;
    }
    if (name == QLatin1String("gridOn") || name == QLatin1String("gridOff")) {
        m_canvas->setGrid(name == QLatin1String("gridOn"));
    } else if (name == QLatin1String("layer")) {
        m_canvas->setLayer(arguments);
    } else if (name == QLatin1String("erase")) {
        m_canvas->eraseEntities(all);
    } else if (name == QLatin1String("move") && points.size() >= 2) {
        m_canvas->moveEntities(all, points.at(1) - points.at(0));
    } else if (name == QLatin1String("copy")) {
        for (int i = 1; i < points.size(); ++i)
            m_canvas->copyEntities(all, points.at(i) - points.at(0));
    } else if (name == QLatin1String("rotate") && !points.isEmpty()) {
        m_canvas->rotateEntities(all, points.first(), angle);
    } else if (name == QLatin1String("zoom") && keyword == QLatin1String("extents")) {
        m_canvas->zoomExtents();
    } else if (isDrawingCommand(name)) {
        const DrawnEntity entity = entityOf(name, m_finished);
        if (!entity.path.isEmpty())
            m_canvas->addEntity(entity.path, entity.width);
    }
}

CommandLine* DemoWindow::commandLine() const
{
    return m_commandLine.get();
}

CommandLineWidget* DemoWindow::commandLineWidget() const
{
    return m_commandLineWidget;
}

QWidget* DemoWindow::drawing() const
{
    return m_canvas;
}

int DemoWindow::entityCount() const
{
    return m_canvas->count();
}

bool DemoWindow::runScript(const QString& path, FileError* error)
{
    FileError fault;
    const bool ran = m_commandLine->runScript(path, &fault);
    if (!ran)
        log(tr("Script %1").arg(fault.toString()));
    if (error)
        *error = fault;
    return ran;
}

CommandPalette* DemoWindow::palette() const
{
    return m_palette;
}

bool DemoWindow::hasObjects() const
{
    return !m_canvas->isEmpty();
}

void DemoWindow::log(const QString& line)
{
    m_log->appendPlainText(line);
}
