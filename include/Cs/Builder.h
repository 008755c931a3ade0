#pragma once

#include <Cs/velt_cs_export.h>

#include <QString>

QT_BEGIN_NAMESPACE
class QObject;
class QWidget;
QT_END_NAMESPACE

namespace KALDOR::VELT::Cs {

class Factory;

/// The process-wide registry of factories. Each create operation asks the
/// registered factories in registration order and returns the first non-null
/// answer. The registry owns its factories; it neither stores nor owns what
/// they make.
class VELT_CS_EXPORT Builder
{
public:
    Builder() = delete;

    /// Appends `factory` and takes ownership of it. False, and nothing changes,
    /// for null or a factory already registered.
    static bool appendFactory(Factory* factory);
    /// Takes `factory` out of the registry and destroys it (once a lookup that
    /// is still asking it has ended). False, and nothing changes, for null or
    /// a factory not registered.
    static bool removeFactory(Factory* factory);

    /// A new widget of type `className` owned by `parent` (or by the caller
    /// when `parent` is null); null when no factory makes one.
    static QWidget* createWidget(const QString& className, QWidget* parent);
    /// A new mapper of type `className` owned by `parent` (or by the caller
    /// when `parent` is null); null when no factory makes one.
    static QObject* createMapper(const QString& className, QObject* parent);
    /// A new object of type `className` owned by `parent` (or by the caller
    /// when `parent` is null); null when no factory makes one.
    static QObject* createObject(const QString& className, QObject* parent);
};

} // namespace KALDOR::VELT::Cs
