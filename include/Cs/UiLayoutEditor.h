#pragma once

#include <Cs/velt_cs_export.h>

#include <QDialog>
#include <QString>

QT_BEGIN_NAMESPACE
class QMainWindow;
QT_END_NAMESPACE

namespace KALDOR::VELT::Cs {

class ActionPool;
class UiLayout;
class UiLayoutBuilder;
class UiLayoutChanges;
class UiLayoutEditorImpl;

/// The dialog in which the user arranges the menus, the ribbon and the
/// toolbars: on one side every action of a pool, filtered by what the user
/// types (through `ActionSearch`); on the other the tree of the layout's
/// containers and their items, the shipped layout with the user's changes
/// laid over it.
///
/// The user adds the chosen actions and separators, removes items, moves them
/// up and down or drags them (actions also from the list), makes new menus,
/// submenus, toolbars, tabs and groups, renames containers (in place, or
/// with Rename), hides and shows them, makes ribbon buttons large or small,
/// and resets one container or the whole layout to the shipped one.
///
/// Nothing changes outside the dialog until OK: then the changes between the
/// shipped layout and the edited one (never the whole layout) are saved to
/// `changesFile`, replacing the old file only once the new one is complete,
/// and the window set with `setTarget` is built again from the edited layout.
/// Cancel (or Escape) leaves the file and the window as they were.
class VELT_CS_EXPORT UiLayoutEditor : public QDialog
{
    Q_OBJECT

public:
    /// Edits `changes` laid over `shipped` (both copied), offering the actions
    /// of `pool` (not owned; may be null, then the list is empty). Qt parent
    /// `parent` owns the dialog when not null.
    UiLayoutEditor(const UiLayout& shipped, const UiLayoutChanges& changes, ActionPool* pool,
                   QWidget* parent = nullptr);
    /// Leaves the pool, the builder, the window and the file as they are.
    ~UiLayoutEditor() override;

    /// The file OK saves the changes to; empty (the default) saves nothing.
    QString changesFile() const;
    /// Sets the file OK saves the changes to; its folder is made when missing.
    void setChangesFile(const QString& fileName);

    /// Sets what OK builds again from the edited layout: `window` through
    /// `builder`. Neither is owned; either may be null (nothing is built),
    /// and either being destroyed first is safe.
    void setTarget(UiLayoutBuilder* builder, QMainWindow* window);

    /// The shipped layout the changes are laid over.
    UiLayout shipped() const;
    /// The layout as the dialog shows it now.
    UiLayout edited() const;
    /// What OK would save: the changes from the shipped layout to `edited`.
    UiLayoutChanges changes() const;

    /// Why the last OK did not close the dialog (the file could not be
    /// written); empty when it did.
    QString errorString() const;

    /// Selects the tree item of the container `id`, or, with `action` given,
    /// that action's first entry inside it; false (selection unchanged) when
    /// there is none.
    bool selectItem(const QString& id, const QString& action = QString());
    /// The id of the container of the selected tree item (the item itself
    /// when it is a container); empty when nothing is selected.
    QString selectedContainer() const;

public Q_SLOTS:
    /// Saves the changes and builds the target again, then closes with
    /// Accepted. When the file cannot be written, nothing is built, the
    /// dialog stays open and shows why (see `errorString`).
    void accept() override;

Q_SIGNALS:
    /// OK saved the changes (to `changesFile`, when one is set) and built the
    /// target; `layout` is the edited layout.
    void applied(const KALDOR::VELT::Cs::UiLayout& layout);

private:
    friend class UiLayoutEditorImpl;
    UiLayoutEditorImpl* d;
};

} // namespace KALDOR::VELT::Cs
