/*
 * Reads dynamic properties of a QObject as C strings or integers, caching each text by property
 * name so that the returned pointer outlives the call.
 */
#include "templates/PropertyText.h"

#include <QObject>
#include <QVariant>

namespace KALDOR::VELT::Cs {

const char* PropertyText::text(const QObject* object, const char* name) const
{
    const QVariant value = object->property(name);
    if (!value.isValid())
        return "";
    const QByteArray current = value.toByteArray();
    // A new entry starts out null and stored text never is, so isNull() below means a first
    // request.
    QByteArray& kept = m_texts[QByteArray(name)];
    // Replacing equal text would move the buffer under an earlier caller.
    if (kept.isNull() || kept != current)
        kept = current.isNull() ? QByteArray("") : current;
    return kept.constData();
}

int PropertyText::integer(const QObject* object, const char* name)
{
    return object->property(name).toInt();
}

} // namespace KALDOR::VELT::Cs
