#pragma once

// What the layout and shortcut readers take of XML's names: elements in no
// namespace, named as their format names them, and attributes from the list
// each element allows, with those in the XML Schema instance namespace
// (schema locations and the like) passed over. The readers of action,
// template and map files compare names as their own formats say.

#include "Latin1.h"

#include <QLatin1String>
#include <QString>
#include <QXmlStreamAttributes>
#include <QXmlStreamReader>

namespace KALDOR::VELT::Cs {

inline constexpr QLatin1String SchemaInstance = latin1("http://www.w3.org/2001/XMLSchema-instance");

// An attribute an element may have, and where its value goes (null: the
// value is read elsewhere).
struct AllowedAttribute
{
    QLatin1String name;
    QString* value;
};

// Reads `attributes`, those of the current element of `xml`, into the values
// of the `allowed` ones (each cleared first). False after raising
// "Unexpected attribute: NAME" for any other.
bool readAllowedAttributes(QXmlStreamReader& xml, const QXmlStreamAttributes& attributes,
                           const AllowedAttribute* begin, const AllowedAttribute* end);

template <int N>
bool readAllowedAttributes(QXmlStreamReader& xml, const QXmlStreamAttributes& attributes,
                           const AllowedAttribute (&allowed)[N])
{
    return readAllowedAttributes(xml, attributes, allowed, allowed + N);
}

// Whether the current element of `xml` is in no namespace. False after
// raising "Unexpected element: NAME" (with its prefix, if any) for one that
// is in a namespace, as for any element the format does not name.
bool isOwnElement(QXmlStreamReader& xml);

} // namespace KALDOR::VELT::Cs
