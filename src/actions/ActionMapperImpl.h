#pragma once

#include <Cs/ActionMapper.h>

#include "Impl.h"

#include <QAction>
#include <QList>
#include <QPointer>

namespace KALDOR::VELT::Cs {

class ActionMapperImpl : public Impl<ActionMapper>
{
public:
    explicit ActionMapperImpl(ActionMapper* q)
        : q(q)
    {
    }

    // The clone this mapper keeps in step; null when the parent is no action.
    QAction* clone() const;

    ActionMapper* q;
    QList<QPointer<QAction>> actions;
};

} // namespace KALDOR::VELT::Cs
