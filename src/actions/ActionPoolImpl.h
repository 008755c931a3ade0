#pragma once

#include "Impl.h"

#include <Cs/ActionPool.h>

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

namespace KALDOR::VELT::Cs {

class Action;
class ActionPool;

class ActionPoolImpl : public Impl<ActionPool>
{
public:
    explicit ActionPoolImpl(ActionPool* pool)
        : q(pool)
    {
    }

    // Has `action` tell this pool when it is destroyed; once, however often
    // it is inserted, and even after it is removed: it may still be listed
    // under another name.
    void watch(Action* action);
    // Drops every entry that points at `object`, which is being destroyed.
    void forget(const QObject* object);

    // The registry of `pool`, for the library's own readers (the search index)
    // and for the actions it lists.
    static const ActionPoolImpl* of(const ActionPool* pool) { return pool->d; }
    static ActionPoolImpl* of(ActionPool* pool) { return pool->d; }

    // Walks the registry in key order and gives each action once. An action
    // renamed and inserted again is listed under its old name as well: it is
    // given under the key that is its name now, or, listed only under names
    // it no longer has, under the first of them.
    //
    //     for (ActionPoolImpl::Distinct it(pool); it.next();)
    //         use(it.key(), it.action(), it.name());
    class Distinct
    {
    public:
        explicit Distinct(const ActionPoolImpl* pool)
            : m_actions(pool->actions)
            , m_next(m_actions.cbegin())
        {
        }

        // Moves to the next action; false past the last. The registry must
        // not change during the walk.
        bool next();
        const QString& key() const { return m_at.key(); }
        Action* action() const { return m_at.value(); }
        // The action's name, as read on the way.
        const QString& name() const { return m_name; }

    private:
        const QMap<QString, Action*>& m_actions;
        QMap<QString, Action*>::const_iterator m_next;
        QMap<QString, Action*>::const_iterator m_at;
        QString m_name;
        // Those given under a key that is not their name; rare.
        QSet<const Action*> m_strays;
    };

    // The action whose trigger `pool` is reporting by `commandIssued`, null
    // outside that signal: the command line names undo steps after it.
    static Action* triggeringOf(const ActionPool* pool);

    ActionPool* q;
    // Not owning; ordered by QString's operator<, so case-sensitive.
    QMap<QString, Action*> actions;
    // While `commandIssued` is emitted, the action whose trigger it reports;
    // null otherwise.
    QPointer<Action> triggering;
};

} // namespace KALDOR::VELT::Cs
