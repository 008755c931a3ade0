#pragma once

#include <Cs/velt_cs_export.h>

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QString>

namespace KALDOR::VELT::Cs {

class Action;
class ActionPool;
class ShortcutManagerImpl;
class ShortcutScheme;

/// The keyboard shortcuts of a pool's actions in layers, lowest first: the
/// shortcut each action had in code, a defaults scheme (shipped with the
/// application) and the user's scheme (only what the user changed). An
/// action's effective shortcut is that of the highest layer with an entry
/// for it; an empty entry means "no shortcut".
///
/// The code layer is taken from each action the first time the manager sets
/// its shortcut, so shortcuts set in code before that are kept as defaults.
class VELT_CS_EXPORT ShortcutManager : public QObject
{
    Q_OBJECT

public:
    /// How two conflicting actions' sequences meet.
    enum Kind {
        SameKeys, ///< both actions have the same sequence
        Prefix,   ///< the first's sequence is a chord-by-chord prefix of the second's
    };
    Q_ENUM(Kind)

    /// Two actions whose shortcuts conflict; both are owned as in the pool.
    struct Conflict
    {
        Action* first = nullptr;  ///< the first by name, or the prefix for `Prefix`
        Action* second = nullptr; ///< the other action
        Kind kind = SameKeys;     ///< how the two sequences meet
    };

    /// Manages the shortcuts of `pool` (not owned; may be null, then the
    /// manager knows no action). `parent` owns the manager when not null.
    explicit ShortcutManager(ActionPool* pool, QObject* parent = nullptr);
    ~ShortcutManager() override;

    /// The managed pool; null when none was given or it was destroyed.
    ActionPool* pool() const;

    /// Copies `scheme` as the defaults layer; applied by `apply`.
    void setDefaults(const ShortcutScheme& scheme);
    /// The defaults layer, owned by the manager.
    const ShortcutScheme& defaults() const;
    /// Copies `scheme` as the user layer; applied by `apply`. Entries for
    /// actions the pool does not have are kept for actions loaded later.
    void setUser(const ShortcutScheme& scheme);
    /// The user layer, owned by the manager: what to save.
    const ShortcutScheme& user() const;

    /// Gives every action of the pool its effective shortcut through
    /// `Action::setShortcut`, so its clones follow.
    void apply();

    /// The effective shortcut of `action`; empty for an unknown action.
    QKeySequence shortcut(const QString& action) const;
    /// The shortcut of `action` without the user layer.
    QKeySequence defaultShortcut(const QString& action) const;
    /// Whether the user layer changes the shortcut of `action`.
    bool isModified(const QString& action) const;

    /// Sets the user's shortcut of `action` and applies it to the action; empty
    /// `keys` remove the shortcut. A sequence equal to the default removes
    /// the user's entry instead of storing it. False, changing nothing, when
    /// the pool has no action of that exact name or `keys` is not a valid
    /// sequence (an unknown key, a modifier alone).
    bool setShortcut(const QString& action, const QKeySequence& keys);
    /// Removes the user's entry of `action` and applies its default.
    void reset(const QString& action);
    /// Removes every user entry and applies the defaults to the pool.
    void resetAll();

    /// Every conflicting pair of the pool's effective shortcuts once, ordered
    /// by the first's name, then the second's. Hidden actions count; actions
    /// without a shortcut never conflict.
    QList<Conflict> conflicts() const;
    /// The actions, in name order, whose effective shortcut would conflict
    /// with `keys`, leaving out `exceptAction`; owned as in the pool.
    QList<Action*> conflictsWith(const QKeySequence& keys, const QString& exceptAction = QString()) const;

private:
    friend class ShortcutManagerImpl;
    ShortcutManagerImpl* d;
};

} // namespace KALDOR::VELT::Cs
