#include "shortcuts/ShortcutFile.h"

#include <Cs/FileError.h>

#include "XmlReading.h"
#include "XmlVocabulary.h"
#include "shortcuts/KeySequences.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>

namespace KALDOR::VELT::Cs {
namespace ShortcutFile {

namespace {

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
    void readShortcuts()
    {
        static const AllowedAttribute known[] = {{NameAttribute, nullptr}, {VersionAttribute, nullptr}};
        if (!isOwnElement(xml) || !readAllowedAttributes(xml, xml.attributes(), known))
            return;
        TagStart tag;
        while (!xml.atEnd()) {
            tag.step(xml);
            switch (readToken(xml)) {
            case QXmlStreamReader::StartElement:
                if (!isOwnElement(xml))
                    return;
                if (xml.name() != ShortcutElement) {
                    raiseUnexpectedElement(xml);
                    return;
                }
                readShortcut(tag);
                break;
            case QXmlStreamReader::Characters:
                // Text between the entries would be a key sequence lost.
                if (!xml.isWhitespace() && !isBlank(xml.text())) {
                    xml.raiseError(QStringLiteral("Unexpected text: ") + xml.text().toString().trimmed());
                    return;
                }
                break;
            case QXmlStreamReader::EndElement:
            case QXmlStreamReader::Invalid:
                return;
            default:
                break;
            }
        }
    }

    void readShortcut(const TagStart& tag)
    {
        QString action;
        {
            // Let go before the text is read: while a copy of the attributes
            // is held, the reader copies them again at the next token.
            const AllowedAttribute known[] = {{ActionAttribute, &action}};
            if (!readAllowedAttributes(xml, xml.attributes(), known))
                return;
        }
        if (action.isEmpty()) {
            xml.raiseError(QStringLiteral("Missing attribute: action"));
            return;
        }
        if (isBlank(action)) {
            xml.raiseError(QStringLiteral("Invalid action name \"%1\": blanks only").arg(action));
            return;
        }
        // One buffer for every entry: a string made for each short text was
        // a tenth of the time of reading a scheme.
        if (!readElementText(xml, &m_text))
            return;
        const QString& text = m_text;
        KeySequences::Keys keys;
        const QString fault = KeySequences::parse(text, &keys);
        if (!fault.isEmpty()) {
            xml.raiseError(QStringLiteral("Invalid key sequence \"%1\" of %2: %3").arg(text.trimmed(), action, fault));
            return;
        }
        if (!entries->add(action, keys, int(tag.line()), int(tag.column())))
            xml.raiseError(QStringLiteral("Shortcut of %1 given twice").arg(action));
    }

    Entries* entries;
    QString m_text;
};

} // namespace

QVector<Entries::Entry>::const_iterator Entries::lowerBound(const QString& action) const
{
    return std::lower_bound(m_entries.cbegin(), m_entries.cend(), action,
                            [](const Entry& entry, const QString& name) { return entry.action < name; });
}

const Entries::Entry* Entries::find(const QString& action) const
{
    const auto it = lowerBound(action);
    return it != m_entries.cend() && it->action == action ? &*it : nullptr;
}

void Entries::set(const QString& action, const KeySequences::Keys& keys)
{
    const auto it = lowerBound(action);
    const int index = int(it - m_entries.cbegin());
    if (it != m_entries.cend() && it->action == action)
        m_entries[index] = Entry{action, keys};
    else
        m_entries.insert(index, Entry{action, keys});
}

Entries::Batch::Batch(Entries* entries)
    : m_entries(entries)
{
    Entries& e = *m_entries;
    e.m_batch = true;
    e.m_ascending = true;
    e.m_descending = e.m_entries.size() < 2;
    e.m_lowest = e.m_entries.isEmpty() ? QString() : e.m_entries.constFirst().action;
    e.m_highest = e.m_entries.isEmpty() ? QString() : e.m_entries.constLast().action;
    e.m_names.reset();
}

Entries::Batch::~Batch()
{
    Entries& e = *m_entries;
    if (e.m_descending)
        std::reverse(e.m_entries.begin(), e.m_entries.end());
    else if (!e.m_ascending)
        std::sort(e.m_entries.begin(), e.m_entries.end(),
                  [](const Entry& a, const Entry& b) { return a.action < b.action; });
    e.m_batch = false;
    e.m_lowest.clear();
    e.m_highest.clear();
    e.m_names.reset();
}

bool Entries::append(const QString& action, const KeySequences::Keys& keys, int line, int column)
{
    // A name past either end of those so far cannot be one of them: files
    // in name order, or in the reverse, need no more than that.
    const bool empty = m_entries.isEmpty();
    const bool highest = empty || m_highest < action;
    const bool lowest = empty || (!highest && action < m_lowest);
    if (!highest && !lowest) {
        if (!m_names) {
            m_names.emplace();
            m_names->reserve(m_entries.size() * 2);
            for (const Entry& entry : qAsConst(m_entries))
                m_names->insert(entry.action);
        }
        if (m_names->contains(action))
            return false;
    }
    if (m_names)
        m_names->insert(action);
    // While they ascend the last is the highest; while they descend, the lowest.
    if (!empty) {
        m_ascending = m_ascending && highest;
        m_descending = m_descending && lowest;
    }
    if (highest)
        m_highest = action;
    if (lowest)
        m_lowest = action;
    m_entries.append(Entry{action, keys, line, column});
    return true;
}

bool Entries::add(const QString& action, const KeySequences::Keys& keys, int line, int column)
{
    if (m_batch)
        return append(action, keys, line, column);
    // A name past the last one, as in every file written in name order, goes
    // straight to the end.
    const auto it = m_entries.isEmpty() || m_entries.constLast().action < action ? m_entries.cend() : lowerBound(action);
    if (it != m_entries.cend() && it->action == action)
        return false;
    m_entries.insert(int(it - m_entries.cbegin()), Entry{action, keys, line, column});
    return true;
}

void Entries::remove(const QString& action)
{
    const auto it = lowerBound(action);
    if (it != m_entries.cend() && it->action == action)
        m_entries.remove(int(it - m_entries.cbegin()));
}

bool read(QIODevice* device, Entries* entries, FileError* error)
{
    const Entries::Batch batch(entries);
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
    for (const Entries::Entry& entry : entries.all()) {
        xml.writeStartElement(ShortcutElement);
        xml.writeAttribute(ActionAttribute, entry.action);
        // An empty element is an explicit "no shortcut".
        const QString keys = entry.keys.sequence().toString(QKeySequence::PortableText);
        if (!keys.isEmpty())
            xml.writeCharacters(keys);
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    return !xml.hasError();
}

} // namespace ShortcutFile
} // namespace KALDOR::VELT::Cs
