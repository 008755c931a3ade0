#pragma once

#include <QKeySequence>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace KALDOR::VELT::Cs {
class ActionPool;
class ShortcutManager;
} // namespace KALDOR::VELT::Cs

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
    // replaced only by a complete new one. False when it cannot be written,
    // with why in `reason` when not null.
    bool save(QString* reason = nullptr);

private:
    KALDOR::VELT::Cs::ShortcutManager* m_manager;
    QString m_userFile;
    QStringList m_problems;
    QList<QPair<QKeySequence, QString>> m_reserved;
};
