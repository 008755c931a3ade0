#pragma once

#include <Cs/velt_cs_export.h>

#include <QAction>
#include <QIcon>
#include <QKeySequence>
#include <QString>
#include <QStringList>

#include <cstddef>

namespace KALDOR::VELT::Cs {

class ActionImpl;
class ActionMapper;
class WidgetMapper;

/// One user-interface command: a named QAction with ribbon and menu texts,
/// an icon, help texts, the command line it issues (its script) and, for
/// widget actions, the class names of its widget and mapper.
///
/// An action is never shown itself: `clone` makes the QActions that menus and
/// ribbons show, and those follow the action's state. Objects are allocated
/// from a fixed-size pool shared by all actions.
///
/// \warning Make, use and delete actions on the GUI thread only: the pool
/// they are allocated from takes no lock, as QAction itself belongs to the
/// GUI thread.
///
/// Every text setter has a `const char*` twin that converts the bytes through
/// the host's text hook (the local 8-bit encoding when the host has none),
/// then behaves as the QString setter; the getter's comment tells what the
/// text is. Apart from the ribbon and menu texts, a text set is only stored:
/// the action emits no signal of its own for it.
///
/// \warning `setChecked`, `setEnabled`, `setVisible` and `trigger` hide
/// QAction's members of the same names, which are not virtual. Called through
/// a `QAction*` (or connected as `&QAction::setChecked` and the like) they
/// reach QAction's own: the action changes, but its clones do not follow and
/// no command is issued. Call them on the `Action`:
/// \code
/// if (auto* action = qobject_cast<KALDOR::VELT::Cs::Action*>(qaction))
///     action->setChecked(true); // every clone follows
/// \endcode
/// A connection made by name (`SLOT(setChecked(bool))`) or
/// `QMetaObject::invokeMethod` reaches the action's slots too. To issue the
/// action's command line, call `Action::trigger` or trigger one of its clones.
///
/// On Qt 6, QAction has signals of its own named `enabledChanged(bool)` and
/// `visibleChanged()`. A connection to an action by member pointer
/// (`&Action::enabledChanged`) or by name (`SIGNAL(enabledChanged(bool))`,
/// `SIGNAL(visibleChanged(bool))`) reaches the action's signals below, the
/// ones its clones follow: a look-up by name finds the most derived class's
/// signal first. QAction's are reached only as `&QAction::enabledChanged`,
/// `&QAction::visibleChanged` or `SIGNAL(visibleChanged())`; they are emitted
/// only when the state really changes, also by a call through a `QAction*`,
/// which the clones do not follow.
class VELT_CS_EXPORT Action : public QAction
{
    Q_OBJECT

public:
    /// The kinds of clone, for `clone`'s `type`: a clone's kind chooses which
    /// of the action's texts it shows and follows. Any value other than
    /// MenuClone makes a ribbon clone.
    enum CloneKind {
        MenuClone = 0,   ///< for a menu: the menu text
        RibbonClone = 1, ///< for a ribbon or a toolbar: the ribbon text
    };

    /// Makes an action with Qt parent `parent` (which owns it when not null).
    explicit Action(QObject* parent = nullptr);
    /// Destroys neither mapper; clones delete themselves later.
    ~Action() override;

    /// Pool allocation: requests of exactly sizeof(Action) come from the
    /// action pool, any other size (a derived class) from the global heap.
    static void* operator new(std::size_t size);
    /// Gives the memory of `operator new` back to where it came from.
    static void operator delete(void* pointer, std::size_t size);
    /// Placement forms, hidden otherwise by the two above: construction in
    /// storage the caller owns (as Qt's meta type does); nothing is allocated
    /// or freed.
    static void* operator new(std::size_t size, void* where) noexcept { return (void)size, where; }
    /// The placement form's partner, called only when a constructor throws
    /// during placement construction; frees nothing.
    static void operator delete(void* pointer, void* where) noexcept { (void)pointer, (void)where; }

    ///@{
    /// The action's name, its object name.
    QString name() const;
    void setName(const QString& name);
    void setName(const char* name);
    ///@}

    ///@{
    /// Kind of action: "widget", "toggle", "check_box", or a plain action.
    QString type() const;
    void setType(const QString& type);
    void setType(const char* type);
    ///@}

    ///@{
    /// Form name; stored and written back only.
    QString form() const;
    void setForm(const QString& form);
    void setForm(const char* form);
    ///@}

    ///@{
    /// Hint, the base of a clone's tool tip.
    QString hint() const;
    void setHint(const QString& hint);
    void setHint(const char* hint);
    ///@}

    ///@{
    /// Help text.
    QString help() const;
    void setHelp(const QString& help);
    void setHelp(const char* help);
    ///@}

    ///@{
    /// Description.
    QString desc() const;
    void setDesc(const QString& desc);
    void setDesc(const char* desc);
    ///@}

    ///@{
    /// The command line the action issues.
    QString script() const;
    void setScript(const QString& script);
    void setScript(const char* script);
    ///@}

    ///@{
    /// Class name of the widget of a "widget" action.
    QString widget() const;
    void setWidget(const QString& widget);
    void setWidget(const char* widget);
    ///@}

    ///@{
    /// Class name of the widget mapper of a "widget" action.
    QString mapper() const;
    void setMapper(const QString& mapper);
    void setMapper(const char* mapper);
    ///@}

    ///@{
    /// Options text; stored and written back only.
    QString options() const;
    void setOptions(const QString& options);
    void setOptions(const char* options);
    ///@}

    ///@{
    /// Condition text; stored and read from action files, never written.
    QString condition() const;
    void setCondition(const QString& condition);
    void setCondition(const char* condition);
    ///@}

    ///@{
    /// The icon name last stored. `setIconName` stores it only: no icon is
    /// loaded and no signal is emitted.
    QString iconName() const;
    void setIconName(const QString& iconName);
    void setIconName(const char* iconName);
    ///@}

    ///@{
    /// Text shown by ribbon clones; the setter emits `ribbonTextChanged` when
    /// the text changes.
    QString ribbonText() const;
    void setRibbonText(const QString& text);
    void setRibbonText(const char* text);
    ///@}

    ///@{
    /// Text shown by menu clones; the setter emits `menuTextChanged` when the
    /// text changes.
    QString menuText() const;
    void setMenuText(const QString& text);
    void setMenuText(const char* text);
    ///@}

    /// Resolves `name` to an image file (as given, with ".png" appended when
    /// it has no full stop, then in each icon directory), loads it and emits
    /// `iconChanged` with the resolved path when the icon changes; `iconName`
    /// then becomes `name` itself. A name that resolves to no file changes
    /// nothing.
    void setIcon(const QString& name);

    /// Replaces the process-wide list of icon directories.
    static void setIconDirList(const QStringList& dirs);
    /// The process-wide list of icon directories.
    static QStringList iconDirList();

    /// Sets the shortcut and emits `shortcutChanged` when it differs from the
    /// current one or is empty.
    void setShortcut(const QKeySequence& shortcut);

    /// Emits `triggered(this)` only, so that the pool issues the action's
    /// command line; the checked state is left as it is. Hides
    /// QAction::trigger, see the class note.
    void trigger();

    /// Always null: the library stores no action mapper on the action.
    ActionMapper* actionMapper() const;
    /// The mapper made by the first widget clone; owned by its Qt parent
    /// (this action), null until then and again once it is deleted.
    WidgetMapper* widgetMapper() const;

    /// Makes a clone to show the action. `parent` owns it (the action itself
    /// when null); a null `icon` or empty `text` takes the action's own; `type`
    /// is a CloneKind (MenuClone, or RibbonClone as any other value). For a "widget" action
    /// the clone is a QWidgetAction holding a widget made by the Builder,
    /// owned by `parent` alone (by the caller when null); null when no mapper
    /// or widget can be made.
    QAction* clone(QObject* parent, const QIcon& icon, const QString& text, int type);
    /// The same with the action's own icon and text.
    QAction* clone(QObject* parent, int type);

Q_SIGNALS:
    /// `setEnabled` was called, or a clone was enabled or disabled; emitted
    /// on every call, changed or not. Every clone follows it.
    void enabledChanged(bool enabled);
    /// `setChecked` was called, or a clone was checked or unchecked; emitted
    /// on every call, changed or not. Every clone follows it.
    void checkedChanged(bool checked);
    /// `setVisible` was called; emitted on every call, changed or not. Every
    /// clone follows it.
    void visibleChanged(bool visible);
    /// A new icon was loaded; `name` is the resolved path of the icon file.
    void iconChanged(const QString& name);
    /// The ribbon text changed; ribbon clones without text of their own follow.
    void ribbonTextChanged(const QString& text);
    /// The menu text changed; menu clones without text of their own follow.
    void menuTextChanged(const QString& text);
    /// The shortcut was set; clones without an icon of their own follow.
    void shortcutChanged(const QKeySequence& shortcut);
    /// A clone was triggered, or `trigger` was called; `action` is this one.
    void triggered(KALDOR::VELT::Cs::Action* action);

public Q_SLOTS:
    /// Sets the checked state, then always emits `checkedChanged`. Hides
    /// QAction::setChecked, see the class note.
    void setChecked(bool checked);
    /// Sets the enabled state, then always emits `enabledChanged`. Hides
    /// QAction::setEnabled, see the class note.
    void setEnabled(bool enabled);
    /// Sets the visibility, then always emits `visibleChanged`. Hides
    /// QAction::setVisible, see the class note.
    void setVisible(bool visible);

private Q_SLOTS:
    void onChanged();
    void onTriggered();

private:
    QString text() const;
    void setText(const QString& text);

    friend class ActionImpl;
    ActionImpl* d;
};

} // namespace KALDOR::VELT::Cs
