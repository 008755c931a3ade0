#include "DemoWindow.h"
#include "Canvas.h"
#include "DemoCommands.h"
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
#include <QFileDialog>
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

#include <cmath>

using namespace KALDOR::VELT::Cs;

namespace {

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

    m_templates.appendDirectory(dir.filePath(QStringLiteral("templates")));
    m_templates.load();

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
    // A click on the log beside it, to read or copy, loses no typing either.
    m_commandLineWidget->takeTypingFrom(m_log);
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
    for (const QAction* own : m_fileActions + QList<QAction*>{m_undo, m_redo}) {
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
    QAction* script = new QAction(tr("Run &Script…"), this);
    script->setObjectName(QStringLiteral("runScript"));
    connect(script, &QAction::triggered, this, &DemoWindow::chooseScript);
    auto* line = new QAction(this);
    line->setSeparator(true);
    QAction* quit = new QAction(tr("&Quit"), this);
    quit->setShortcut(QKeySequence::Quit);
    connect(quit, &QAction::triggered, this, &QWidget::close);
    m_fileActions = {find, keys, script, line, quit};
    // Through the command line, which first ends a running command as
    // Escape does (its segments are one entry); the entries' texts follow.
    m_undo = new QAction(tr("&Undo"), this);
    m_undo->setObjectName(QStringLiteral("undo"));
    m_undo->setShortcut(QKeySequence::Undo);
    connect(m_undo, &QAction::triggered, this, [this] { m_commandLine->undo(); });
    m_redo = new QAction(tr("&Redo"), this);
    m_redo->setObjectName(QStringLiteral("redo"));
    m_redo->setShortcut(QKeySequence::Redo);
    connect(m_redo, &QAction::triggered, this, [this] { m_commandLine->redo(); });
    connect(&m_undoStack, &QUndoStack::undoTextChanged, m_undo, [this](const QString& text) {
        m_undo->setText(text.isEmpty() ? tr("&Undo") : tr("&Undo %1").arg(text));
    });
    connect(&m_undoStack, &QUndoStack::redoTextChanged, m_redo, [this](const QString& text) {
        m_redo->setText(text.isEmpty() ? tr("&Redo") : tr("&Redo %1").arg(text));
    });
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
    // Undo and Redo first in Edit (in File, when the user removed Edit).
    QMenu* edit = m_layoutBuilder->menu(QStringLiteral("edit"));
    if (!edit)
        edit = file;
    QAction* firstEdit = edit->actions().value(0);
    edit->insertActions(firstEdit, {m_undo, m_redo});
    if (firstEdit)
        edit->insertSeparator(firstEdit);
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

// Objects are chosen by typing "last" or "all" (or clicking: the last one);
// the demo keeps no selection of its own.
static bool resolveObjects(const Parameter&, const QString& input, PromptSession::Answer* answer, QString* error)
{
    const QString word = input.trimmed().toLower();
    for (const QString& choice : {QStringLiteral("last"), QStringLiteral("all")}) {
        if (!word.isEmpty() && choice.startsWith(word)) {
            answer->value = choice;
            answer->text = choice;
            return true;
        }
    }
    *error = DemoWindow::tr("Type Last or All, or click the drawing for the last object");
    return false;
}

void DemoWindow::buildCommandLine(const QDir& examples)
{
    m_commandLine.reset(new CommandLine(&m_templates));
    FileError error;
    const QString aliases = examples.filePath(QStringLiteral("aliases/csdemo.valias"));
    if (QFileInfo::exists(aliases) && !m_commandLine->loadAliases(aliases, &error))
        log(tr("Aliases: %1").arg(error.toString()));

    // The command line makes each command through the manager, runs it
    // through the invoker's pipe 0 (under the escaper) and keeps it for undo.
    const DemoContext context{m_canvas, [this](const QString& line) { log(line); }};
    m_factory.reset(new DemoCommandFactory(context));
    m_commands.attachCommandFactory(m_factory.get());
    // One command is registered rather than made on demand; it outlives its runs.
    m_zoom.reset(newZoomCommand(context));
    m_commands.attachCommand(m_zoom.get());
    m_escaper.reset(new SelectionEscaper(context));
    m_invoker.escaperPipe(0)->postEscaper(m_escaper.get());
    m_commandLine->setCommandManager(&m_commands);
    m_commandLine->setInvoker(&m_invoker);
    m_commandLine->setUndoStack(&m_undoStack);
    m_commandLine->follow(m_actions.data());
    connect(m_commandLine.get(), &CommandLine::previewChanged, m_canvas, &Canvas::setPreview);
    connect(m_commandLine.get(), &CommandLine::commandCompleted, this,
            [this](const QString& name, const QList<PromptSession::Answer>& answers) {
                QStringList texts{QStringLiteral(">"), name};
                for (const PromptSession::Answer& answer : answers)
                    texts << answer.text;
                log(texts.join(QLatin1Char(' ')));
            });
    connect(m_commandLine.get(), &CommandLine::commandCancelled, this,
            [this](const QString& name) { log(tr("    %1 cancelled: nothing done").arg(name)); });
    // Objects are chosen by typing "last" or "all", or by a click: the last one.
    m_commandLine->setResolver(resolveObjects);
    m_commandLine->setPicker([](const Parameter&, const QPointF&, PromptSession::Answer* answer, QString*) {
        answer->value = QStringLiteral("last");
        answer->text = QStringLiteral("last");
        return true;
    });

    m_canvas->picked = [this](const QPointF& point) {
        if (m_commandLine->session())
            m_commandLine->pick(aided(point));
    };
    m_canvas->hovered = [this](const QPointF& point) { m_commandLine->setCursor(aided(point)); };
    m_canvas->confirmed = [this] { m_commandLine->enter(QString()); };
}

QPointF DemoWindow::aided(const QPointF& point) const
{
    const Action* snap = m_actions->action(QStringLiteral("ID_SNAP"));
    const Action* ortho = m_actions->action(QStringLiteral("ID_ORTHO"));
    QPointF aided = snap && snap->isChecked() ? m_canvas->snapToGrid(point) : point;
    const PromptSession* session = m_commandLine->session();
    // Orthogonal: along the axis nearer to the pointer, from the last point.
    if (ortho && ortho->isChecked() && session && session->hasLastPoint()) {
        const QPointF from = session->lastPoint();
        if (std::abs(aided.x() - from.x()) >= std::abs(aided.y() - from.y()))
            aided.setY(from.y());
        else
            aided.setX(from.x());
    }
    return aided;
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

void DemoWindow::chooseScript()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("Run Script"), QString(),
                                                      tr("Command line scripts (*.vscr);;All files (*)"));
    if (!path.isEmpty() && runScript(path))
        log(tr("Script %1 played").arg(QDir::toNativeSeparators(path)));
    m_commandLineWidget->setFocus();
}

QAction* DemoWindow::undoAction() const
{
    return m_undo;
}

QAction* DemoWindow::redoAction() const
{
    return m_redo;
}

CommandPalette* DemoWindow::palette() const
{
    return m_palette;
}

void DemoWindow::log(const QString& line)
{
    m_log->appendPlainText(line);
}
