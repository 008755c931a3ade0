#pragma once

#include <QDialog>
#include <QKeySequence>
#include <QList>
#include <QPair>
#include <QString>

QT_BEGIN_NAMESPACE
class QKeySequenceEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
QT_END_NAMESPACE

namespace KALDOR {
namespace VELT {
namespace Cs {
class ActionPool;
class ShortcutManager;
} // namespace Cs
} // namespace VELT
} // namespace KALDOR

// The demo's keyboard shortcuts: the defaults shipped with the examples, and
// the user's own changes in a scheme of their own under the application's
// config location, both laid over the pool's actions at start.
class UserShortcuts
{
public:
    // Reads `defaultsFile` and `userFile` (either may be missing) and applies
    // them to `pool`, which is not owned and must outlive this.
    UserShortcuts(KALDOR::VELT::Cs::ActionPool* pool, const QString& defaultsFile, const QString& userFile);
    ~UserShortcuts();
    UserShortcuts(const UserShortcuts&) = delete;
    UserShortcuts& operator=(const UserShortcuts&) = delete;

    // "shortcuts.vkeys" in the application's config location.
    static QString standardUserFile();

    KALDOR::VELT::Cs::ShortcutManager* manager() const;
    QString userFile() const;
    // Keeps `keys` for a command of the window that is no action of the pool
    // (`owner` names it), so that the editor gives them to no action.
    void reserve(const QKeySequence& keys, const QString& owner);
    // The owners of the reserved keys that equal `keys` or begin with them,
    // or that they begin with.
    QStringList reservedFor(const QKeySequence& keys) const;

    // What went wrong while reading the schemes, one line each; empty when
    // nothing did.
    QStringList problems() const;
    // Writes the user's layer, making its folder first; the old file is
    // replaced only by a complete new one. False when it cannot be written.
    bool save();

private:
    KALDOR::VELT::Cs::ShortcutManager* m_manager;
    QString m_userFile;
    QStringList m_problems;
    QList<QPair<QKeySequence, QString>> m_reserved;
};

// The "Keyboard Shortcuts" dialog: every action with its shortcut and its
// default, filtered by what the user types; a key recorder that marks the
// actions a sequence would conflict with while it is typed, and offers to
// take the key from them; Clear, Reset and Reset All. Each change is applied
// at once and saved to the user's scheme.
class ShortcutEditor : public QDialog
{
    Q_OBJECT

public:
    // Edits the shortcuts of `shortcuts` (not owned).
    explicit ShortcutEditor(UserShortcuts* shortcuts, QWidget* parent = nullptr);

    // Selects the row of `action`; false when there is none.
    bool selectAction(const QString& action);
    // The action of the selected row; empty when none is.
    QString selectedAction() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fill();
    void refresh();
    void applyFilter(const QString& text);
    void onSelection();
    void onRecorded(const QKeySequence& keys);
    void assign();
    void takeKey();
    void clearShortcut();
    void resetSelected();
    void resetAll();
    void changed();

    UserShortcuts* m_shortcuts;
    QLineEdit* m_filter;
    QTableWidget* m_table;
    QKeySequenceEdit* m_recorder;
    QLabel* m_conflict;
    QPushButton* m_assign;
    QPushButton* m_take;
    QPushButton* m_clear;
    QPushButton* m_reset;
    QPushButton* m_resetAll;
    QLabel* m_status;
};
