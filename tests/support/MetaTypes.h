#pragma once

// Meta type look-ups that read the same on Qt 5 and Qt 6.

#include <QMetaType>
#include <QtGlobal>

// The meta type registered under `name`, as a queued connection finds it by
// name; invalid when none is.
inline QMetaType metaTypeNamed(const char* name)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return QMetaType::fromName(name);
#else
    return QMetaType(QMetaType::type(name));
#endif
}

// The flag of types that may be moved by copying their bytes; Qt 6 renamed it.
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
constexpr QMetaType::TypeFlag RelocatableTypeFlag = QMetaType::RelocatableType;
#else
constexpr QMetaType::TypeFlag RelocatableTypeFlag = QMetaType::MovableType;
#endif
