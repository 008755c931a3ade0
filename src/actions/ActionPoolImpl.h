#pragma once

#include "Impl.h"

#include <Cs/ActionPool.h>

#include <QMap>
#include <QString>

namespace KALDOR {
namespace VELT {
namespace Cs {

class Action;
class ActionPool;

class ActionPoolImpl : public Impl<ActionPool>
{
public:
    explicit ActionPoolImpl(ActionPool* pool)
        : q(pool)
    {
    }

    // Drops every entry that points at `object`, which is being destroyed.
    void forget(const QObject* object);

    // The registry of `pool`, for the library's own readers (the search index).
    static const ActionPoolImpl* of(const ActionPool* pool) { return pool->d; }
    // While the pool's trigger slot runs (and so inside `commandIssued`), the
    // action whose trigger it handles; null otherwise.
    static QObject* triggerSender(const ActionPool* pool) { return pool->sender(); }

    ActionPool* q;
    // Not owning; ordered by QString's operator<, so case-sensitive.
    QMap<QString, Action*> actions;
};

} // namespace Cs
} // namespace VELT
} // namespace KALDOR
