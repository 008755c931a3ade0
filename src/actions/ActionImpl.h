#pragma once

#include "Impl.h"

#include <Cs/Action.h>
#include <Cs/ActionPool.h>
#include <Cs/WidgetMapper.h>

#include <QPointer>
#include <QString>
#include <QVector>

namespace KALDOR::VELT::Cs {

class Action;

// State of an Action. The clone code sets widgetMapper, so the fields stay
// public.
class ActionImpl : public Impl<Action>
{
public:
    explicit ActionImpl(Action* action)
        : q(action)
    {
    }

    // Copies a clone's checked and enabled state into the action.
    void syncFrom(const QAction* clone);

    // The state of `action`, for the library's own readers that look at every
    // action often and must not pay for copies of its texts (the search index).
    static const ActionImpl* of(const Action* action) { return action->d; }
    static ActionImpl* of(Action* action) { return action->d; }

    Action* q;
    // Set while onChanged copies a clone's state in; the echo that comes back
    // from the clones must not be copied again.
    bool syncing = false;
    QString type;
    QString help;
    QString desc;
    QString hint;
    QString form;
    QString script;
    QString widget;
    QString mapper;
    QString options;
    QString iconName;
    QString ribbonText;
    QString menuText;
    QString condition;
    // Owned by its Qt parent (the factory is given the action), not by us;
    // guarded, since that owner or the application may delete it.
    QPointer<WidgetMapper> widgetMapper;
    // The pools that list the action, told by its destructor to forget it;
    // one pool, and rarely more. A pool deleted first is null here. This
    // takes the place of a connection of each action's destroyed() to its
    // pool: deleting a pool of 50,000 actions cost five times as much per
    // action as deleting pools of 1,000, and undoing those connections was
    // about 40 % of it.
    QPointer<ActionPool> pool;
    QVector<QPointer<ActionPool>> otherPools;
};

} // namespace KALDOR::VELT::Cs
