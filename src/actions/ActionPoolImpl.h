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
class ActionPoolImpl;

// Tells the pool of every action destroyed. An object of its own, so that
// `removeAction`, which disconnects the action from the pool, leaves this
// connection alone: the action may still be listed under another name.
class DestroyedWatch : public QObject
{
public:
    explicit DestroyedWatch(ActionPoolImpl* pool)
        : m_pool(pool)
    {
    }

    // Connects once, however often the action is inserted.
    void watch(Action* action);

private:
    void destroyedObject(QObject* object);

    ActionPoolImpl* m_pool;
};

class ActionPoolImpl : public Impl<ActionPool>
{
public:
    explicit ActionPoolImpl(ActionPool* pool)
        : q(pool)
        , watch(this)
    {
    }

    // Drops every entry that points at `object`, which is being destroyed.
    void forget(const QObject* object);

    // The registry of `pool`, for the library's own readers (the search index).
    static const ActionPoolImpl* of(const ActionPool* pool) { return pool->d; }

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
    DestroyedWatch watch;
};

} // namespace KALDOR::VELT::Cs
