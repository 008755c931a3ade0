/*
 * Keeps the widget list that WidgetMapper fills, prunes and reads.
 */
#pragma once

#include <Cs/WidgetMapper.h>

#include "Impl.h"

#include <QList>
#include <QWidget>

namespace KALDOR::VELT::Cs {

class WidgetMapperImpl : public Impl<WidgetMapper>
{
public:
    explicit WidgetMapperImpl(WidgetMapper* q)
        : q(q)
    {
    }

    WidgetMapper* q;
    // Not owned; a widget mapped twice is listed twice until destroyed.
    QList<QWidget*> widgets;
};

} // namespace KALDOR::VELT::Cs
