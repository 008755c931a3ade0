#pragma once

#include "Impl.h"
#include "shortcuts/KeySequences.h"
#include "shortcuts/ShortcutFile.h"

#include <Cs/ActionPool.h>
#include <Cs/ShortcutScheme.h>

#include <QVector>
#include <QKeySequence>
#include <QPointer>
#include <QString>

namespace KALDOR::VELT::Cs {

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
    KeySequences::Keys defaultOf(const QString& name, const Action* action) const;
    // The user's entry for `name`, or null.
    const ShortcutFile::Entries::Entry* userEntry(const QString& name) const;
    // The effective shortcut of `action`, named `name`.
    KeySequences::Keys effectiveOf(const QString& name, const Action* action) const;
    // Replaces the entries of `to` with those of `from`.
    static void copy(const ShortcutScheme& from, ShortcutScheme& to);
    // One pool action with its effective shortcut.
    struct Effective
    {
        Action* action;
        KeySequences::Keys keys;
    };
    // Every pool action in name order with its effective shortcut, found by
    // walking the sorted layers beside the pool rather than looking each up.
    QVector<Effective> effectiveAll() const;

    // Gives `action` its effective shortcut, keeping its code shortcut first.
    void applyTo(Action* action);

    ShortcutManager* q;
    QPointer<ActionPool> pool;
    ShortcutScheme defaults;
    ShortcutScheme user;
    // The shortcut each action had in code, by name, taken before the manager
    // first set it; an action not in here still has its code shortcut.
    ShortcutFile::Entries code;
};

} // namespace KALDOR::VELT::Cs
