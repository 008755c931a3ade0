#pragma once

#include <Cs/velt_cs_export.h>

#include <QList>
#include <QObject>

QT_BEGIN_NAMESPACE
class QWidget;
QT_END_NAMESPACE

namespace KALDOR::VELT::Cs {

class WidgetMapperImpl;

/// Lists the widgets that show one widget action, until they are destroyed.
/// Made by a Factory, with the action as Qt parent.
class VELT_CS_EXPORT WidgetMapper : public QObject
{
    Q_OBJECT

public:
    /// Makes a mapper owned by `parent`.
    explicit WidgetMapper(QObject* parent);
    /// Destroys the mapper; the mapped widgets stay.
    ~WidgetMapper() override;

    /// The mapped widgets that still exist, in the order of `map` calls; the
    /// mapper owns none of them.
    QList<QWidget*> widgets() const;

    /// Appends `widget` (not owned; null is ignored) and drops every entry of
    /// it when it is destroyed. A widget mapped twice is listed twice.
    virtual void map(QWidget* widget);

private:
    friend class WidgetMapperImpl;
    WidgetMapperImpl* d;
};

} // namespace KALDOR::VELT::Cs
