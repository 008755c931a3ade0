#pragma once

#include "Impl.h"

#include <Cs/ActionPool.h>
#include <Cs/ShortcutScheme.h>

#include <QHash>
#include <QKeySequence>
#include <QPointer>
#include <QString>

namespace KALDOR {
namespace VELT {
namespace Cs {

class Action;
class ShortcutManager;

class ShortcutManagerImpl : public Impl<ShortcutManager>
{
public:
    explicit ShortcutManagerImpl(ShortcutManager* manager, ActionPool* pool)
        : q(manager)
        , pool(pool)
    {
    }

    // The pool's action of exactly that name, or null.
    Action* find(const QString& name) const;
    // The shortcut of `action` (named `name`) below the user layer.
    QKeySequence defaultOf(const QString& name, const Action* action) const;
    // The effective shortcut of `action`, named `name`.
    QKeySequence effectiveOf(const QString& name, const Action* action) const;
    // Replaces the entries of `to` with those of `from`.
    static void copy(const ShortcutScheme& from, ShortcutScheme& to);
    // Gives `action` its effective shortcut, keeping its code shortcut first.
    void applyTo(Action* action);

    ShortcutManager* q;
    QPointer<ActionPool> pool;
    ShortcutScheme defaults;
    ShortcutScheme user;
    // The shortcut each action had in code, by name, taken before the manager
    // first set it; an action not in here still has its code shortcut.
    QHash<QString, QKeySequence> code;
};

} // namespace Cs
} // namespace VELT
} // namespace KALDOR
