#pragma once

#include <QByteArray>
#include <QHash>

QT_BEGIN_NAMESPACE
class QObject;
QT_END_NAMESPACE

namespace KALDOR::VELT::Cs {

// The text form of an object's dynamic properties, kept beside them so that
// the pointer handed out stays valid until the property itself changes.
class PropertyText
{
public:
    // The property `name` of `object` as text; "" when there is none.
    const char* text(const QObject* object, const char* name) const;
    // The property `name` of `object` as an integer; 0 when it does not convert.
    static int integer(const QObject* object, const char* name);

private:
    mutable QHash<QByteArray, QByteArray> m_texts;
};

} // namespace KALDOR::VELT::Cs
