#pragma once

#include "Impl.h"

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

    ActionPool* q;
    // Not owning; ordered by QString's operator<, so case-sensitive.
    QMap<QString, Action*> actions;
};

} // namespace Cs
} // namespace VELT
} // namespace KALDOR
