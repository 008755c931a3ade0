#include <Cs/WidgetMapper.h>

#include "actions/WidgetMapperImpl.h"

namespace KALDOR::VELT::Cs {

WidgetMapper::WidgetMapper(QObject* parent)
    : QObject(parent)
    , d(new WidgetMapperImpl(this))
{
}

WidgetMapper::~WidgetMapper()
{
    delete d;
}

QList<QWidget*> WidgetMapper::widgets() const
{
    return d->widgets;
}

void WidgetMapper::map(QWidget* widget)
{
    if (!widget)
        return;
    // The pointer is compared, never used: the widget is half destroyed by then.
    connect(widget, &QObject::destroyed, this, [this, widget] { d->widgets.removeAll(widget); });
    d->widgets.append(widget);
}

} // namespace KALDOR::VELT::Cs
