/*
 * Holds elements and attributes to the names a format allows, raising any mismatch on the reader
 * so that its error state stops the parse.
 */
#include "XmlVocabulary.h"

#include "XmlReading.h"

namespace KALDOR::VELT::Cs {

bool readAllowedAttributes(QXmlStreamReader& xml, const QXmlStreamAttributes& attributes,
                           const AllowedAttribute* begin, const AllowedAttribute* end)
{
    // Clearing first means an absent attribute reads as empty, not as the value left by an earlier
    // element.
    for (const AllowedAttribute* allowed = begin; allowed != end; ++allowed) {
        if (allowed->value)
            allowed->value->clear();
    }
    for (const QXmlStreamAttribute& attribute : attributes) {
        if (attribute.namespaceUri() == SchemaInstance)
            continue;
        const AllowedAttribute* found = nullptr;
        // Only attributes without a namespace can match: with "name" allowed, x:name is still
        // refused. Values stored before a refusal stay set.
        for (const AllowedAttribute* allowed = begin; allowed != end && attribute.namespaceUri().isEmpty() && !found;
             ++allowed)
            found = attribute.name() == allowed->name ? allowed : nullptr;
        if (!found) {
            xml.raiseError(unexpectedAttribute(attribute));
            return false;
        }
        if (found->value)
            *found->value = attribute.value().toString();
    }
    return true;
}

bool isOwnElement(QXmlStreamReader& xml)
{
    if (xml.namespaceUri().isEmpty())
        return true;
    xml.raiseError(QStringLiteral("Unexpected element: ") + xml.qualifiedName().toString());
    return false;
}

} // namespace KALDOR::VELT::Cs
