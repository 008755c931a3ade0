#pragma once

#include <Cs/CommandInvoker.h>
#include <Cs/CommandManager.h>
#include <Cs/PromptSession.h>
#include <Cs/TemplatePool.h>

#include <QMainWindow>
#include <QPointer>
#include <QScopedPointer>
#include <QUndoStack>

#include <memory>

QT_BEGIN_NAMESPACE
class QDir;
class QMenu;
class QPlainTextEdit;
QT_END_NAMESPACE

namespace KALDOR::VELT::Cs {
class ActionPool;
class Command;
class CommandFactory;
class TemplateCommand;
class CommandLine;
class CommandLineWidget;
class CommandPalette;
class Escaper;
struct FileError;
class ShortcutEditor;
class UiLayoutBuilder;
class UiLayoutEditor;
class UserLayout;
class UserShortcutLayer;
} // namespace KALDOR::VELT::Cs

class Canvas;

// The main window of the demo: a menu bar, a ribbon and a toolbar made of
// clones of the example actions, placed by the examples' layout with the
// user's changes laid over it, a drawing canvas and a log of what the command
// system did with each command line the actions issued. The actions'
// keyboard shortcuts are the examples' defaults with the user's own changes
// laid over them.
class DemoWindow : public QMainWindow
{
    Q_OBJECT

public:
    // `examples` holds the "actions", "templates", "shortcuts" and "layout"
    // folders.
    explicit DemoWindow(const QString& examples, QWidget* parent = nullptr);
    ~DemoWindow() override;

    // Triggers the ribbon clone of the action `name`, as a click would.
    bool click(const QString& name);
    // Chooses `layer` in the ribbon's layer box.
    bool chooseLayer(const QString& layer);
    // Brings the ribbon tab titled `title` (without its mnemonic) to the front.
    void showRibbonTab(const QString& title);

    // The command palette, opened with Ctrl+K.
    KALDOR::VELT::Cs::CommandPalette* palette() const;
    // Opens the "Keyboard Shortcuts" editor, or raises the open one; the
    // window owns it.
    KALDOR::VELT::Cs::ShortcutEditor* showShortcutEditor();
    // The shortcuts of the actions, owned by the window.
    KALDOR::VELT::Cs::UserShortcutLayer* shortcuts() const;
    // Opens the "Customize" editor of the menus, ribbon and toolbar (View ›
    // Customize…), or raises the open one; the window owns it.
    KALDOR::VELT::Cs::UiLayoutEditor* showLayoutEditor();
    // What builds the menus, ribbon and toolbar, owned by the window.
    KALDOR::VELT::Cs::UiLayoutBuilder* layoutBuilder() const;
    // The shipped layout and the user's changes, owned by the window.
    KALDOR::VELT::Cs::UserLayout* layout() const;

    // The command line under the drawing: typed names, the ribbon's and the
    // menus' actions and scripts start the sessions of the templates, whose
    // finished commands draw their entities.
    KALDOR::VELT::Cs::CommandLine* commandLine() const;
    KALDOR::VELT::Cs::CommandLineWidget* commandLineWidget() const;
    // The drawing, where clicks pick points; and its number of entities.
    QWidget* drawing() const;
    int entityCount() const;
    // Runs the script file `path` at the command line; a fault is logged.
    bool runScript(const QString& path, KALDOR::VELT::Cs::FileError* error = nullptr);
    // File › Run Script…: asks for a script file and runs it.
    void chooseScript();
    // Edit › Undo and Redo, with the standard keys.
    QAction* undoAction() const;
    QAction* redoAction() const;

private:
    void makeOwnActions();
    void addOwnActions();
    void log(const QString& line);
    void buildCommandLine(const QDir& examples);
    // A pick or the pointer's place with Snap (to the grid) and Ortho (from
    // the last point) applied, as their actions are checked.
    QPointF aided(const QPointF& point) const;

    KALDOR::VELT::Cs::TemplatePool m_templates;
    // Before the command line, which uses them until it is gone.
    QUndoStack m_undoStack;
    KALDOR::VELT::Cs::CommandManager m_commands;
    KALDOR::VELT::Cs::CommandInvoker m_invoker;
    // After the pool, so that its sessions go first.
    std::unique_ptr<KALDOR::VELT::Cs::CommandLine> m_commandLine;
    KALDOR::VELT::Cs::CommandLineWidget* m_commandLineWidget = nullptr;
    QScopedPointer<KALDOR::VELT::Cs::ActionPool> m_actions;
    // After the pool, so that it goes first.
    std::unique_ptr<KALDOR::VELT::Cs::UserShortcutLayer> m_shortcuts;
    QPointer<KALDOR::VELT::Cs::ShortcutEditor> m_shortcutEditor;
    std::unique_ptr<KALDOR::VELT::Cs::UserLayout> m_layout;
    // After the pool, so that it goes first, with what it built.
    std::unique_ptr<KALDOR::VELT::Cs::UiLayoutBuilder> m_layoutBuilder;
    QPointer<KALDOR::VELT::Cs::UiLayoutEditor> m_layoutEditor;
    std::unique_ptr<KALDOR::VELT::Cs::CommandFactory> m_factory;
    std::unique_ptr<KALDOR::VELT::Cs::Escaper> m_escaper;
    std::unique_ptr<KALDOR::VELT::Cs::TemplateCommand> m_zoom;
    // The window's own commands, which are no actions of the pool: they go
    // into the built File and View menus (into a File menu of the window's
    // own when the layout has none).
    QList<QAction*> m_fileActions;
    QAction* m_undo = nullptr;
    QAction* m_redo = nullptr;
    QAction* m_customize = nullptr;
    QMenu* m_ownFile = nullptr;
    Canvas* m_canvas = nullptr;
    QPlainTextEdit* m_log = nullptr;
    KALDOR::VELT::Cs::CommandPalette* m_palette = nullptr;
};
