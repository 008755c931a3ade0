#include "shortcuts/ShortcutFile.h"

#include <Cs/FileError.h>

#include "ReadableFile.h"
#include "shortcuts/KeySequences.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace KALDOR {
namespace VELT {
namespace Cs {
namespace ShortcutFile {

namespace {

// Schema locations and the like may be given in the XML Schema instance
// namespace; they say nothing about the shortcuts.
const QLatin1String SchemaInstance("http://www.w3.org/2001/XMLSchema-instance");

class Reader
{
public:
    Reader(QIODevice* device, Entries* entries)
        : xml(device)
        , entries(entries)
    {
    }

    bool read()
    {
        return readDocument(xml, ShortcutsElement, [this] { readShortcuts(); });
    }

    QXmlStreamReader xml;

private:
    // Raises an error for the first attribute not in `known`; false then.
    template <int N>
    bool checkAttributes(const QLatin1String (&known)[N])
    {
        const QXmlStreamAttributes attributes = xml.attributes();
        for (const QXmlStreamAttribute& attribute : attributes) {
            if (attribute.namespaceUri() == SchemaInstance)
                continue;
            bool found = false;
            for (const QLatin1String& name : known)
                found = found || (attribute.namespaceUri().isEmpty() && attribute.name() == name);
            if (!found) {
                xml.raiseError(QStringLiteral("Unexpected attribute: ") + attribute.qualifiedName().toString());
                return false;
            }
        }
        return true;
    }

    void readShortcuts()
    {
        static const QLatin1String known[] = {NameAttribute, VersionAttribute};
        if (!checkAttributes(known))
            return;
        while (xml.readNextStartElement()) {
            if (xml.name() == ShortcutElement)
                readShortcut();
            else
                raiseUnexpectedElement(xml);
        }
    }

    void readShortcut()
    {
        static const QLatin1String known[] = {ActionAttribute};
        if (!checkAttributes(known))
            return;
        const QString action = xml.attributes().value(ActionAttribute).toString();
        if (action.isEmpty()) {
            xml.raiseError(QStringLiteral("Missing attribute: action"));
            return;
        }
        // A child element inside the text is an error of the reader.
        const QString text = xml.readElementText();
        if (xml.hasError())
            return;
        QKeySequence keys;
        const QString fault = KeySequences::parse(text, &keys);
        if (!fault.isEmpty()) {
            xml.raiseError(QStringLiteral("Invalid key sequence \"%1\" of %2: %3").arg(text.trimmed(), action, fault));
            return;
        }
        if (entries->contains(action)) {
            xml.raiseError(QStringLiteral("Shortcut of %1 given twice").arg(action));
            return;
        }
        entries->insert(action, keys);
    }

    Entries* entries;
};

} // namespace

bool read(QIODevice* device, Entries* entries, FileError* error)
{
    Reader reader(device, entries);
    if (reader.read())
        return true;
    takeXmlError(reader.xml, error);
    return false;
}

bool write(QIODevice* device, const Entries& entries)
{
    QXmlStreamWriter xml(device);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(ShortcutsElement);
    xml.writeAttribute(NameAttribute, QStringLiteral("Pravon"));
    xml.writeAttribute(VersionAttribute, QStringLiteral("Pravon 23.10"));
    for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
        xml.writeStartElement(ShortcutElement);
        xml.writeAttribute(ActionAttribute, it.key());
        // An empty element is an explicit "no shortcut".
        const QString keys = it.value().toString(QKeySequence::PortableText);
        if (!keys.isEmpty())
            xml.writeCharacters(keys);
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    return !xml.hasError();
}

} // namespace ShortcutFile
} // namespace Cs
} // namespace VELT
} // namespace KALDOR
