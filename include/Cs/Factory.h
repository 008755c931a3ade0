#pragma once

#include <Cs/velt_cs_export.h>

#include <QObject>
#include <QString>

QT_BEGIN_NAMESPACE
class QWidget;
QT_END_NAMESPACE

namespace KALDOR::VELT::Cs {

/// Makes widgets, mappers and other objects from a type name. Applications
/// derive from it and register instances with `Builder::appendFactory`, which
/// takes ownership.
class VELT_CS_EXPORT Factory : public QObject
{
    Q_OBJECT

public:
    /// Makes a factory without Qt parent: once appended, the Builder owns it.
    Factory();
    /// A registered factory is the Builder's: do not delete it yourself,
    /// take it out with `Builder::removeFactory`, which destroys it.
    ~Factory() override;

    /// A new widget of type `className` owned by `parent` (or by the caller
    /// when `parent` is null); null for a type name this factory does not know.
    virtual QWidget* createWidget(const QString& className, QWidget* parent) = 0;
    /// A new mapper of type `className` owned by `parent` (or by the caller
    /// when `parent` is null); null for a type name this factory does not know.
    virtual QObject* createMapper(const QString& className, QObject* parent) = 0;
    /// A new object of type `className` owned by `parent` (or by the caller
    /// when `parent` is null); null for a type name this factory does not know.
    virtual QObject* createObject(const QString& className, QObject* parent) = 0;
};

} // namespace KALDOR::VELT::Cs
