#pragma once

#include <Cs/WidgetMapper.h>

#include "Impl.h"

#include <QList>
#include <QWidget>

namespace KALDOR {
namespace VELT {
namespace Cs {

class WidgetMapperImpl : public Impl<WidgetMapper>
{
public:
    explicit WidgetMapperImpl(WidgetMapper* q)
        : q(q)
    {
    }

    WidgetMapper* q;
    QList<QWidget*> widgets;
};

} // namespace Cs
} // namespace VELT
} // namespace KALDOR
