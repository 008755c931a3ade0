#pragma once

#include <Cs/velt_cs_export.h>

#include <QDialog>
#include <QString>

namespace KALDOR::VELT::Cs {

class ShortcutEditorImpl;
class UserShortcutLayer;

/// A "Keyboard Shortcuts" dialog over a `UserShortcutLayer`: every action of
/// its pool with its display text, name, shortcut and default, filtered by
/// what the user types; a key recorder that marks the actions a sequence
/// would conflict with while it is typed, and offers to take the key from
/// them; Clear, Reset and Reset All (asked first). Keys the layer reserves
/// are refused, naming their command.
///
/// The actions take each change at once so that it can be tried; OK or
/// Apply saves the user's layer to its file (nothing is saved before), Cancel
/// puts back the shortcuts of the last save. A file that cannot be written
/// keeps the dialog open with the changes and the system's reason in its
/// status line.
///
/// In the recorder Escape cancels the recording, Backspace empties it and
/// Enter assigns it; with nothing recorded they cancel and confirm the
/// dialog. Those keys and Tab are never recorded alone, but with a modifier
/// they are (Ctrl+Return, Shift+Esc).
///
/// Object names of its parts, for tests and style sheets: "filter",
/// "table", "recorder", "assign", "clear", "reset", "resetAll", "conflict",
/// "take", "status", "ok", "apply", "cancel"; the Reset All question is
/// "confirmResetAll".
class VELT_CS_EXPORT ShortcutEditor : public QDialog
{
    Q_OBJECT

public:
    /// Edits the shortcuts of `shortcuts` (not owned; must outlive the
    /// dialog). Qt parent `parent` owns the dialog when not null; the dialog
    /// is modal to its window.
    explicit ShortcutEditor(UserShortcutLayer* shortcuts, QWidget* parent = nullptr);
    /// Leaves the shortcuts as they are: unsaved changes stay in force.
    ~ShortcutEditor() override;

    /// The layer edited; not owned.
    UserShortcutLayer* shortcuts() const;

    /// Selects the row of the action `action`; false when there is none.
    bool selectAction(const QString& action);
    /// The action of the selected row; empty when none is, or it is filtered
    /// away.
    QString selectedAction() const;

    /// Saves the changes (after assigning keys typed but not yet assigned);
    /// false, with the reason in the status line, when the file cannot be
    /// written. True with nothing to save.
    bool applyChanges();
    /// Saves the changes and closes; stays open when they cannot be saved.
    void accept() override;
    /// Puts back the shortcuts of the last save and closes.
    void reject() override;

protected:
    /// Takes the recorder's keys before the actions' shortcuts and the
    /// dialog's buttons, and chooses a row of the table when the keyboard
    /// brings the focus to it with none chosen.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class ShortcutEditorImpl;
    ShortcutEditorImpl* d;
};

} // namespace KALDOR::VELT::Cs
