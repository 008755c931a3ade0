#pragma once

#include <Cs/velt_cs_export.h>

#include <QObject>
#include <QString>
#include <QStringList>

QT_BEGIN_NAMESPACE
class QMainWindow;
class QMenu;
class QToolBar;
QT_END_NAMESPACE

namespace KALDOR::VELT::Cs {

class ActionPool;
class Ribbon;
class UiLayout;
class UiLayoutBuilderImpl;

/// Builds a window's menus, ribbon and toolbars from a `UiLayout`, showing
/// the actions of a pool through their clones: menu clones in the menus,
/// ribbon clones in the ribbon (large or small buttons by the item's size),
/// ribbon clones in the toolbars.
///
/// What `build` makes: a QMenu for each menu of the layout's root, added to
/// the window's menu bar after what the bar already holds, with its
/// submenus; a `Ribbon` in a fixed toolbar of its own at the top of the
/// window, above the others; a QToolBar for each toolbar, whose window title
/// is the toolbar's title, in the top area. Hidden containers (and all they
/// hold) are not made. Titles are shown as the layout gives them
/// (translated when it was read).
///
/// Ownership: every widget and clone made is a Qt child of the window (the
/// clones of the menu, ribbon or toolbar that shows them), so it goes with
/// the window; the builder deletes what it made, and only that, when it
/// builds again, on `clear` and when it is destroyed, whichever comes first.
/// It never deletes twice: what the window already took is forgotten. The
/// menu bar's other entries, and what the application adds to the built
/// menus (e.g. on `built`), are not the builder's: they stay.
///
/// A widget action has no menu form: in a menu it is skipped; in the ribbon
/// and in toolbars its widget is shown.
///
/// An action the pool lacks is no fault: its item is skipped, and its name
/// is reported by `missingActions`.
class VELT_CS_EXPORT UiLayoutBuilder : public QObject
{
    Q_OBJECT

public:
    /// A builder of clones of the actions of `pool` (not owned; null, or once
    /// destroyed, every action is missing). Qt parent `parent` owns the
    /// builder when not null.
    explicit UiLayoutBuilder(ActionPool* pool, QObject* parent = nullptr);
    /// Deletes what the last `build` made, when it is still alive.
    ~UiLayoutBuilder() override;

    /// The pool the clones come from; null once destroyed. Not owned.
    ActionPool* pool() const;

    /// Deletes what the last build made, then builds `layout` into `window`
    /// (not owned; null only clears) and emits `built`.
    void build(const UiLayout& layout, QMainWindow* window);
    /// Deletes what the last build made, leaving the window as it was before.
    void clear();

    /// The names of the last build's actions the pool lacks, each once, in
    /// the order the layout names them.
    QStringList missingActions() const;

    /// The window of the last build, not owned; null when none or once
    /// destroyed.
    QMainWindow* window() const;
    /// The menu (or submenu) built for the container `id`; owned as above,
    /// null when none was built.
    QMenu* menu(const QString& id) const;
    /// The toolbar built for the container `id`; owned as above, null when
    /// none was built.
    QToolBar* toolBar(const QString& id) const;
    /// The ribbon built; owned as above, null when the layout has none (or
    /// it is hidden).
    Ribbon* ribbon() const;

Q_SIGNALS:
    /// `build` finished; the application may add its own entries to the
    /// menus now (they are the builder's to delete with the menus, not the
    /// entries' actions).
    void built();

private:
    friend class UiLayoutBuilderImpl;
    UiLayoutBuilderImpl* d;
};

} // namespace KALDOR::VELT::Cs
