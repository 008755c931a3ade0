#include "DemoWindow.h"
#include "Palette.h"

#include "ShortcutEditor.h"
#include "UserShortcuts.h"

#include <Cs/Action.h>
#include <Cs/ActionPool.h>
#include <Cs/Builder.h>
#include <Cs/Command.h>
#include <Cs/CommandFactory.h>
#include <Cs/CommandPipe.h>
#include <Cs/Escaper.h>
#include <Cs/EscaperPipe.h>
#include <Cs/Factory.h>
#include <Cs/Parameter.h>
#include <Cs/Template.h>
#include <Cs/WidgetMapper.h>

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QMap>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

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

QColor layerColour(const QString& layer)
{
    static const QMap<QString, QColor> colours{
        {QStringLiteral("0"), QColor(40, 60, 90)},
        {QStringLiteral("Walls"), QColor(180, 60, 40)},
        {QStringLiteral("Doors"), QColor(40, 140, 80)},
        {QStringLiteral("Dimensions"), QColor(120, 80, 170)},
    };
    return colours.value(layer, QColor(40, 60, 90));
}

} // namespace

// A sheet that shows what the drawing commands "drew": canned shapes, one
// more each time a command runs, in the colour of the current layer.
class Canvas : public QWidget
{
public:
    explicit Canvas(QWidget* parent) : QWidget(parent)
    {
        setMinimumSize(320, 200);
        setAutoFillBackground(false);
    }

    void add(const QString& kind)
    {
        const int n = int(m_shapes.size());
        const QPointF at(60 + (n % 5) * 180, 40 + (n / 5) * 120);
        QPainterPath path;
        if (kind == QLatin1String("line")) {
            path.moveTo(at);
            path.lineTo(at + QPointF(110, 70));
        } else if (kind == QLatin1String("polyline")) {
            path.moveTo(at + QPointF(0, 70));
            path.lineTo(at + QPointF(35, 0));
            path.lineTo(at + QPointF(70, 50));
            path.lineTo(at + QPointF(110, 10));
        } else if (kind == QLatin1String("rectangle")) {
            path.addRect(QRectF(at, QSizeF(110, 70)));
        } else if (kind == QLatin1String("circle")) {
            path.addEllipse(at + QPointF(55, 35), 40, 40);
        } else if (kind == QLatin1String("arc")) {
            path.arcMoveTo(QRectF(at, QSizeF(110, 110)), 0);
            path.arcTo(QRectF(at, QSizeF(110, 110)), 0, 180);
        } else {
            return;
        }
        m_shapes.append({path, layerColour(m_layer)});
        update();
    }

    void copyLast()
    {
        if (m_shapes.isEmpty())
            return;
        Shape copy = m_shapes.last();
        copy.path.translate(30, 30);
        m_shapes.append(copy);
        update();
    }

    void moveLast(qreal dx, qreal dy)
    {
        if (m_shapes.isEmpty())
            return;
        m_shapes.last().path.translate(dx, dy);
        update();
    }

    void eraseLast()
    {
        if (!m_shapes.isEmpty())
            m_shapes.removeLast();
        update();
    }

    bool isEmpty() const { return m_shapes.isEmpty(); }
    void setGrid(bool on) { m_grid = on; update(); }
    void setLayer(const QString& layer) { m_layer = layer; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), QColor(250, 251, 253));
        if (m_grid) {
            p.setPen(QPen(QColor(200, 206, 216), 1.5));
            for (int x = 20; x < width(); x += 20) {
                for (int y = 20; y < height(); y += 20)
                    p.drawPoint(x, y);
            }
        }
        p.setRenderHint(QPainter::Antialiasing);
        for (const Shape& shape : qAsConst(m_shapes)) {
            p.setPen(QPen(shape.colour, 2));
            p.drawPath(shape.path);
        }
    }

private:
    struct Shape
    {
        QPainterPath path;
        QColor colour;
    };
    QList<Shape> m_shapes;
    QString m_layer = QStringLiteral("0");
    bool m_grid = true;
};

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
    setWindowTitle(QStringLiteral("csdemo - VELT command system"));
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
    m_ribbon = new QTabWidget(central);
    m_ribbon->setDocumentMode(true);
    layout->addWidget(m_ribbon);
    auto* splitter = new QSplitter(Qt::Vertical, central);
    m_canvas = new Canvas(splitter);
    m_log = new QPlainTextEdit(splitter);
    m_log->setReadOnly(true);
    QFont fixed(QStringLiteral("monospace"));
    fixed.setStyleHint(QFont::Monospace);
    m_log->setFont(fixed);
    splitter->addWidget(m_canvas);
    splitter->addWidget(m_log);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({300, 240});
    layout->addWidget(splitter, 1);
    setCentralWidget(central);

    m_palette = new Palette(m_actions.data(), this);
    buildMenus();
    buildRibbon();
    // Clones follow a shortcut set after they are made.
    m_shortcuts.reset(new UserShortcuts(m_actions.data(), dir.filePath(QStringLiteral("shortcuts/defaults.vkeys")),
                                        UserShortcuts::standardUserFile()));
    // The window's own commands, those of the File menu, are no actions of
    // the pool; the editor must not hand out their keys.
    const QList<QAction*> menus = menuBar()->actions();
    if (!menus.isEmpty() && menus.first()->menu()) {
        for (const QAction* own : menus.first()->menu()->actions()) {
            if (!own->shortcut().isEmpty())
                m_shortcuts->reserve(own->shortcut(), own->text().remove(QLatin1Char('&')).remove(QStringLiteral("...")));
        }
    }
    if (const Action* grid = m_actions->action(QStringLiteral("ID_GRID")))
        m_canvas->setGrid(grid->isChecked());
    // Inside the current folder, the shorter path reads better.
    const QString templates = dir.filePath(QStringLiteral("templates"));
    const QString shown = QDir::current().relativeFilePath(templates);
    // A permanent widget: a menu entry's status tip, shown on hover and
    // cleared on leaving, would wipe a plain status message for good.
    auto* summary = new QLabel(QStringLiteral("%1 actions, templates from %2")
                                   .arg(m_actions->actions().size())
                                   .arg(QDir::toNativeSeparators(shown.startsWith(QLatin1String("..")) ? templates : shown)),
                               statusBar());
    summary->setObjectName(QStringLiteral("summary"));
    statusBar()->addPermanentWidget(summary);
    log(QStringLiteral("Loaded %1 actions. Click a command: each line it issues goes to the command manager,")
            .arg(m_actions->actions().size()));
    log(QStringLiteral("its template's prompts are shown, and the invoker runs it through pipe 0."));
    for (const QString& problem : m_shortcuts->problems())
        log(QStringLiteral("Shortcuts: ") + problem);
}

DemoWindow::~DemoWindow()
{
    // The invoker's pipes may still name the registered command.
    m_commands.detachCommand(m_zoom.get());
}

// The forms of the actions, in the order of their first action.
static QStringList formsOf(const QList<Action*>& actions)
{
    QStringList forms{QStringLiteral("Draw"), QStringLiteral("Modify"), QStringLiteral("View")};
    for (const Action* action : actions) {
        if (!action->form().isEmpty() && !forms.contains(action->form()))
            forms << action->form();
    }
    return forms;
}

void DemoWindow::buildMenus()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    QAction* find = file->addAction(QStringLiteral("Find &Command..."));
    find->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    connect(find, &QAction::triggered, m_palette, [this] { m_palette->open(); });
    QAction* keys = file->addAction(QStringLiteral("&Keyboard Shortcuts\u2026"));
    keys->setObjectName(QStringLiteral("keyboardShortcuts"));
    connect(keys, &QAction::triggered, this, &DemoWindow::showShortcutEditor);
    file->addSeparator();
    // Shortcut set apart: the overload taking it is gone from Qt 6.
    QAction* quit = file->addAction(QStringLiteral("&Quit"));
    quit->setShortcut(QKeySequence::Quit);
    connect(quit, &QAction::triggered, this, &QWidget::close);
    const QList<Action*> actions = m_actions->actions();
    for (const QString& form : formsOf(actions)) {
        QMenu* menu = menuBar()->addMenu(QLatin1Char('&') + form);
        for (Action* action : actions) {
            // A widget action shows its widget in the ribbon only.
            if (action->form() == form && action->type() != QLatin1String("widget")) {
                if (QAction* clone = action->clone(menu, 0))
                    menu->addAction(clone);
            }
        }
    }
}

void DemoWindow::buildRibbon()
{
    const QList<Action*> actions = m_actions->actions();
    for (const QString& form : formsOf(actions)) {
        auto* bar = new QToolBar(form, m_ribbon);
        bar->setIconSize(QSize(24, 24));
        bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        for (Action* action : actions) {
            if (action->form() != form)
                continue;
            if (action->type() == QLatin1String("widget"))
                bar->addWidget(new QLabel(QStringLiteral("  %1 ").arg(action->ribbonText()), bar));
            if (QAction* clone = action->clone(bar, 1)) {
                // The menu clone takes the key; two in one window would make
                // it ambiguous, and neither would fire.
                clone->setShortcutContext(Qt::WidgetShortcut);
                bar->addAction(clone);
            }
        }
        m_ribbon->addTab(bar, form);
    }
}

ShortcutEditor* DemoWindow::showShortcutEditor()
{
    if (!m_shortcutEditor)
        m_shortcutEditor = new ShortcutEditor(m_shortcuts.get(), this);
    m_shortcutEditor->show();
    m_shortcutEditor->raise();
    return m_shortcutEditor;
}

UserShortcuts* DemoWindow::shortcuts() const
{
    return m_shortcuts.get();
}

bool DemoWindow::click(const QString& name)
{
    for (int i = 0; i < m_ribbon->count(); ++i) {
        for (QAction* clone : m_ribbon->widget(i)->actions()) {
            if (clone->objectName() == name) {
                m_ribbon->setCurrentIndex(i);
                clone->trigger();
                return true;
            }
        }
    }
    return false;
}

void DemoWindow::showRibbonTab(const QString& form)
{
    for (int i = 0; i < m_ribbon->count(); ++i) {
        if (m_ribbon->tabText(i) == form)
            m_ribbon->setCurrentIndex(i);
    }
}

bool DemoWindow::chooseLayer(const QString& layer)
{
    for (QComboBox* box : m_ribbon->findChildren<QComboBox*>()) {
        if (box->property("action").toString() == QLatin1String("ID_LAYER")) {
            box->setCurrentText(layer);
            return box->currentText() == layer;
        }
    }
    return false;
}

void DemoWindow::onCommandIssued(const QString& line)
{
    log(QStringLiteral("> ") + line);
    const QString name = line.section(QLatin1Char(' '), 0, 0);
    const QString arguments = line.section(QLatin1Char(' '), 1);

    // A toggle issues its script with "On" or "Off"; its template carries
    // the script's name.
    const Template* found = m_templates.getTemplate(name);
    for (const QLatin1String suffix : {QLatin1String("On"), QLatin1String("Off")}) {
        if (!found && name.endsWith(suffix))
            found = m_templates.getTemplate(name.left(name.size() - suffix.size()));
    }
    if (found) {
        for (const Parameter* parameter : found->parameters()) {
            const QString prompt = parameter->textPropertyString("prompt");
            if (!prompt.isEmpty()) {
                log(QStringLiteral("    %1 %2: %3")
                        .arg(QString::fromLatin1(Parameter::typ2Str(parameter->type())), -8)
                        .arg(parameter->luid())
                        .arg(prompt));
            }
        }
    } else {
        log(QStringLiteral("    (no template)"));
    }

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
    log(QStringLiteral("    ran %1%2").arg(name, arguments.isEmpty() ? QString() : QLatin1Char(' ') + arguments));
    if (name == QLatin1String("gridOn") || name == QLatin1String("gridOff"))
        m_canvas->setGrid(name == QLatin1String("gridOn"));
    else if (name == QLatin1String("layer"))
        m_canvas->setLayer(arguments);
    else if (name == QLatin1String("erase"))
        m_canvas->eraseLast();
    else if (name == QLatin1String("copy"))
        m_canvas->copyLast();
    else if (name == QLatin1String("move"))
        m_canvas->moveLast(20, 10);
    else
        m_canvas->add(name);
}

Palette* DemoWindow::palette() const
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
