#pragma once

#include "XmlReading.h"

#include <QLatin1String>
#include <QString>
#include <QStringView>
#include <QXmlStreamReader>

#include <cstddef>

// Names and the token loop of the template file, shared by the runtime
// readers of templates and parameters and by the strict checker, so the two
// passes cannot drift apart on the vocabulary of the file. The map file's
// reader raises the same structure messages.
namespace KALDOR::VELT::Cs {
namespace TemplateFormat {

template <std::size_t N>
constexpr QLatin1String name(const char (&text)[N])
{
    return QLatin1String(text, int(N - 1));
}

constexpr QLatin1String TemplatesElement = name("templates");
constexpr QLatin1String TemplateElement = name("template");
constexpr QLatin1String PropertyElement = name("property");
constexpr QLatin1String ParametersElement = name("parameters");
constexpr QLatin1String ParameterElement = name("parameter");
constexpr QLatin1String StringElement = name("string");

constexpr QLatin1String NameAttribute = name("name");
constexpr QLatin1String LuidAttribute = name("luid");
constexpr QLatin1String TypeAttribute = name("type");
constexpr QLatin1String DescriptionAttribute = name("description");
constexpr QLatin1String TriggerAttribute = name("trigger");
constexpr QLatin1String CheckerAttribute = name("checker");

// The property "dim" is the only one whose value may be given as "string"
// items, joined with this separator.
constexpr QLatin1String DimProperty = name("dim");
constexpr char DimSeparator = '@';

// The parameter properties that the reader stores in the host's byte
// encoding; all other texts of a template file are stored as UTF-8, but for
// the description, stored in the local 8-bit encoding.
constexpr QLatin1String PromptProperty = name("prompt");
constexpr QLatin1String FormatProperty = name("format");

// Parameter type names, indexed by Parameter::Type.
constexpr int TypeCount = 14;
constexpr const char* TypeNames[TypeCount] = {
    "null", "string", "number", "distance", "angle", "point", "entity",
    "option", "continue", "form", "window", "command", "pin", "optgroup",
};

// Whether `text` is exactly `name`; the lengths are compared here first, as
// most names of the file differ in length from the one they are tried on.
template <typename Text>
inline bool isName(const Text& text, QLatin1String name)
{
    return text.size() == name.size() && text == name;
}

// Whether the parameter property `name` is kept in the host's byte encoding.
template <typename Text>
inline bool isHostTextProperty(const Text& name)
{
    return isName(name, PromptProperty) || isName(name, FormatProperty);
}

// The type named exactly `text`, or -1 when no type has that name.
template <typename Text>
int typeFromName(const Text& text)
{
    for (int type = 0; type < TypeCount; ++type) {
        if (isName(text, QLatin1String(TypeNames[type])))
            return type;
    }
    return -1;
}

// The messages both passes raise for names outside the structure.
inline QString unexpectedElement(const QXmlStreamReader& reader)
{
    return QStringLiteral("Unexpected element: ") + reader.qualifiedName().toString();
}

// A file's outline (its root; in a template file also the children of the
// root) names an unexpected element without the colon.
inline QString unexpectedOutlineElement(const QXmlStreamReader& reader)
{
    return QStringLiteral("Unexpected element ") + reader.qualifiedName().toString();
}

// The message every reader raises for an attribute its element does not take.
using Cs::unexpectedAttribute;

// Consumes the content of the element whose start tag the reader stands on,
// up to and including its end tag. Each child start tag goes to `onStart`,
// which reads the child and returns false to stop; the last text chunk (see
// TextChunk) that is not whitespace only goes to `text` (when not null). True
// when the end tag was reached, false when `onStart` stopped or the reader
// failed.
template <typename OnStart>
bool readContent(QXmlStreamReader& reader, OnStart&& onStart, QString* text = nullptr,
                 Blanks blanks = Blanks::AreText)
{
    TextChunk chunk(text, blanks);
    while (!reader.atEnd() && !reader.hasError()) {
        const QXmlStreamReader::TokenType token = readToken(reader);
        if (token == QXmlStreamReader::Characters) {
            chunk.add(reader);
            continue;
        }
        chunk.end();
        if (token == QXmlStreamReader::StartElement) {
            if (!onStart())
                return false;
        } else if (token == QXmlStreamReader::EndElement) {
            return true;
        }
    }
    return false;
}

// Reads an element that holds text only: any child element is a fault.
inline bool readTextContent(QXmlStreamReader& reader, QString* text, Blanks blanks = Blanks::AreText)
{
    return readContent(
        reader,
        [&reader] {
            reader.raiseError(unexpectedElement(reader));
            return false;
        },
        text, blanks);
}

// The "name" attribute of a "template" or "property" element for the runtime
// readers, which take any number of attributes; others are faults.
inline QString readNameAttribute(QXmlStreamReader& reader)
{
    QString name;
    const QXmlStreamAttributes attributes = reader.attributes();
    for (const QXmlStreamAttribute& attribute : attributes) {
        if (attribute.qualifiedName() == NameAttribute)
            name = attribute.value().toString();
        else
            reader.raiseError(unexpectedAttribute(attribute));
    }
    return name;
}

} // namespace TemplateFormat
} // namespace KALDOR::VELT::Cs
