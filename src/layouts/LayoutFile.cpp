#include "layouts/LayoutFile.h"

#include <Cs/FileError.h>

#include "FileReading.h"
#include "SaveFile.h"
#include "XmlReading.h"
#include "XmlVocabulary.h"
#include "layouts/UiLayoutChangesData.h"
#include "layouts/UiLayoutData.h"

#include <QBuffer>
#include <QFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <cstring>

namespace KALDOR::VELT::Cs::LayoutFile {

using Item = UiLayout::Item;
using Kind = UiLayout::Kind;
using Entry = UiLayoutChanges::Entry;

namespace {

const QLatin1String kindNames[] = {MenuElement, RibbonElement, TabElement, GroupElement, ToolbarElement};

} // namespace

QLatin1String kindName(Kind kind)
{
    const int index = int(kind);
    return index >= 0 && index < int(std::size(kindNames)) ? kindNames[index] : QLatin1String();
}

bool kindOf(QStringView name, Kind* kind)
{
    for (int i = 0; i < int(std::size(kindNames)); ++i) {
        if (name == kindNames[i]) {
            *kind = Kind(i);
            return true;
        }
    }
    return false;
}

bool open(QFile& file, QString& error)
{
    if (!openForReading(file, error))
        return false;
    if (file.size() <= MaxBytes)
        return true;
    file.close();
    error = QStringLiteral("Larger than a layout file may be (%1 MiB)").arg(MaxBytes / (1024 * 1024));
    return false;
}

bool save(const QString& path, const QString& invalid, const std::function<bool(QIODevice*)>& write,
          FileError* error)
{
    if (invalid.isEmpty())
        return saveAtomically(path, write, error);
    if (error) {
        *error = FileError();
        error->kind = FileError::WriteError;
        error->fileName = path;
        error->message = invalid;
    }
    return false;
}

namespace {

// Menus nest, and so does the reader: a file of endlessly nested menus must
// not take the stack. No menu bar goes anywhere near this deep.
constexpr int MaxDepth = UiLayoutData::MaxDepth;

using Attribute = AllowedAttribute;

// Whether `bytes` are a document in another encoding than UTF-8: a UTF-16
// or UTF-32 start, or a declaration naming another encoding.
bool isOtherEncoding(const QByteArray& bytes)
{
    if (bytes.size() >= 2 && (bytes.at(0) == 0 || bytes.at(1) == 0 || uchar(bytes.at(0)) == 0xfe
                              || uchar(bytes.at(0)) == 0xff))
        return true;
    const int start = bytes.startsWith("\xef\xbb\xbf") ? 3 : 0;
    if (bytes.mid(start, 5) != "<?xml")
        return false;
    const int end = bytes.indexOf("?>", start);
    const QByteArray declaration = bytes.mid(start, end < 0 ? 200 : end - start);
    const int at = declaration.indexOf("encoding");
    if (at < 0)
        return false;
    const int quote = declaration.indexOf('"', at) < 0 ? declaration.indexOf('\'', at) : declaration.indexOf('"', at);
    const QByteArray name = declaration.mid(quote + 1, 6).toLower();
    return quote >= 0 && !(name.startsWith("utf-8") || name.startsWith("utf8"));
}

// A file's text as the readers take it. Qt's reader reports a byte that is
// not UTF-8 well before or after it: the text of a UTF-8 document is cut at
// the first such byte, and a replacement character put in its place, so
// that the reader stops there and the fault has the byte's position.
struct Input
{
    explicit Input(QIODevice* device)
        : bytes(device->readAll())
    {
        otherEncoding = isOtherEncoding(bytes);
        const int bad = otherEncoding ? -1 : firstBadUtf8(bytes);
        if (bad < 0)
            return;
        // Counted as the reader counts: in UTF-16 code units.
        badAt = 0;
        for (int i = bytes.startsWith("\xef\xbb\xbf") ? 3 : 0; i < bad; ++i) {
            const uchar c = uchar(bytes.at(i));
            badAt += (c & 0xc0) == 0x80 ? 0 : c >= 0xf0 ? 2 : 1;
        }
        bytes.truncate(bad);
        bytes.append("\xef\xbf\xbd");
    }

    QByteArray bytes;
    bool otherEncoding = false;
    qint64 badAt = -1; // the characters before the first bad byte; -1 for none
};

// What both readers share: their input, attributes, empty elements and the
// text that belongs nowhere in these files.
class XmlReader
{
public:
    explicit XmlReader(QIODevice* device)
        : input(device)
        , buffer(&input.bytes)
    {
        // Through a device, as from a file: given the whole text at once,
        // Qt 6's reader decodes it at once and is slower by half.
        buffer.open(QIODevice::ReadOnly);
        xml.setDevice(&buffer);
    }

    // The verdict on a reading that gave `read`: a reading that got to the
    // first bad byte stopped for it, whatever the reader said.
    bool finished(bool read)
    {
        if (input.badAt < 0 || (!read && xml.characterOffset() < input.badAt))
            return read;
        xml.raiseError(QStringLiteral("Encountered incorrectly encoded content."));
        return false;
    }

private:
    // Declared before the reader, which reads them: made first, gone last.
    Input input;
    QBuffer buffer;

public:
    QXmlStreamReader xml;

protected:
    // Reads the current element's attributes into `wanted` (each cleared
    // first); false after raising an error for any other attribute.
    bool readAttributes(const Attribute* begin, const Attribute* end)
    {
        // A copy of the attribute list held across the next token would be
        // copied again by the reader: this one ends with the function.
        if (!readAllowedAttributes(xml, xml.attributes(), begin, end))
            return false;
        // A UTF-8 text was checked whole; other encodings (UTF-7, UTF-16)
        // may decode to halves of surrogate pairs, which no writer can put
        // in a file again.
        for (const Attribute* attribute = begin; input.otherEncoding && attribute != end; ++attribute) {
            if (!attribute->value->isValidUtf16()) {
                xml.raiseError(QStringLiteral("Encountered incorrectly encoded content."));
                return false;
            }
        }
        return true;
    }

    // Raises "Missing attribute: NAME" when `value` is empty; false then.
    bool require(const QString& value, QLatin1String name)
    {
        if (!value.isEmpty())
            return true;
        xml.raiseError(QStringLiteral("Missing attribute: ") + name);
        return false;
    }

    template <int N>
    bool readAttributes(const Attribute (&wanted)[N])
    {
        return readAttributes(wanted, wanted + N);
    }

    // Reads `value`, "true", "false" or empty (false), into `*flag`; false
    // after raising an error for anything else.
    bool readFlag(const QString& value, QLatin1String name, bool* flag)
    {
        *flag = value == TrueValue;
        if (*flag || value.isEmpty() || value == FalseValue)
            return true;
        xml.raiseError(QStringLiteral("Invalid %1: %2").arg(name, value));
        return false;
    }

    // Reads `value`, "small", "large" or empty (none), into `*size`.
    bool readSize(const QString& value, std::optional<UiLayout::Size>* size)
    {
        if (value.isEmpty())
            size->reset();
        else if (value == SmallValue)
            *size = UiLayout::Size::Small;
        else if (value == LargeValue)
            *size = UiLayout::Size::Large;
        else {
            xml.raiseError(QStringLiteral("Invalid size: ") + value);
            return false;
        }
        return true;
    }

    // Reads a version number, an integer from 0.
    bool readNumber(const QString& value, QLatin1String name, int* number)
    {
        if (!require(value, name))
            return false;
        // Digits alone: toInt would take signs and blanks as well.
        const bool digits = std::all_of(value.cbegin(), value.cend(),
                                        [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
        bool ok = false;
        *number = value.toInt(&ok);
        if (digits && ok)
            return true;
        xml.raiseError(QStringLiteral("Invalid %1: %2").arg(name, value));
        return false;
    }

    // Reads the next token inside the current element: true for a child's
    // start, false at the element's end or after an error. Whitespace,
    // comments and processing instructions are passed over. Text is an
    // error, raised where its run ends (a tag), so that adjacent pieces of
    // it (characters, CDATA, character references) are one fault and an
    // entity left unexpanded among them (readToken) is the fault instead.
    bool nextChild()
    {
        bool text = false;
        while (!xml.atEnd()) {
            const QXmlStreamReader::TokenType token = readToken(xml);
            // Qt 6 reads on past an error raised on its reader.
            if (xml.hasError())
                return false;
            if (text && (token == QXmlStreamReader::StartElement || token == QXmlStreamReader::EndElement)) {
                xml.raiseError(QStringLiteral("Unexpected text"));
                return false;
            }
            switch (token) {
            case QXmlStreamReader::StartElement:
                return isOwnElement(xml);
            case QXmlStreamReader::EndElement:
                return false;
            case QXmlStreamReader::Characters:
                text = text || !xml.isWhitespace();
                break;
            default:
                break;
            }
        }
        return false;
    }

    // Reads to the end of the current element, which holds nothing.
    void readEmpty()
    {
        if (nextChild())
            raiseUnexpectedElement(xml);
    }
};

// The action names of one container as it is read, to find one given twice
// in constant time and without a memory block for each name: an open
// addressing table of the names' indexes in the container's items.
class NameTable
{
public:
    // Whether `items` hold the action `name`; when not, notes it as the item
    // about to be appended at the end of `items`.
    bool holds(const QVector<Item>& items, const QString& name)
    {
        if (m_slots.size() < 2 * (m_count + 1))
            grow(items);
        const uint mask = uint(m_slots.size()) - 1;
        for (uint at = qHash(name) & mask;; at = (at + 1) & mask) {
            const int index = m_slots.at(int(at));
            if (index < 0) {
                m_slots[int(at)] = items.size();
                ++m_count;
                return false;
            }
            if (UiLayoutData::sameName(items.at(index).action, name))
                return true;
        }
    }

private:
    void grow(const QVector<Item>& items)
    {
        m_slots.fill(-1, qMax(16, 4 * m_slots.size()));
        const uint mask = uint(m_slots.size()) - 1;
        for (int index = 0; index < items.size(); ++index) {
            if (items.at(index).type != Item::ActionItem)
                continue;
            uint at = qHash(items.at(index).action) & mask;
            while (m_slots.at(int(at)) >= 0)
                at = (at + 1) & mask;
            m_slots[int(at)] = index;
        }
    }

    QVector<int> m_slots;
    int m_count = 0;
};

class LayoutReader : public XmlReader
{
public:
    LayoutReader(QIODevice* device, UiLayoutData* data, QHash<QString, UiLayout::Place>* places)
        : XmlReader(device)
        , data(data)
        , places(places)
    {
    }

    bool read()
    {
        return readDocument(xml, LayoutElement, [this] { readRoot(); });
    }

private:
    void readRoot()
    {
        if (!isOwnElement(xml))
            return;
        QString version;
        const Attribute attributes[] = {{NameAttribute, &data->name}, {VersionAttribute, &version}};
        if (!readAttributes(attributes) || !require(data->name, NameAttribute)
            || !readNumber(version, VersionAttribute, &data->version))
            return;
        readItems(nullptr, &data->top, 0);
        // A second root, or anything after, is the reader's own error.
    }

    // Reads the children of a container of `kind` (null: the top level)
    // into `items`.
    void readItems(const LayoutContainer* container, QVector<Item>* items, int depth)
    {
        NameTable names;
        while (nextChild()) {
            const auto name = xml.name();
            Kind kind;
            if (name == ActionElement)
                readAction(container, items, &names);
            else if (name == SeparatorElement)
                readSeparator(container, items);
            else if (kindOf(name, &kind))
                readContainer(container, kind, items, depth + 1);
            else
                raiseUnexpectedElement(xml);
        }
    }

    void readAction(const LayoutContainer* container, QVector<Item>* items, NameTable* names)
    {
        if (!container) {
            xml.raiseError(QStringLiteral("Action outside a container"));
            return;
        }
        if (!UiLayout::holdsActions(container->kind)) {
            raiseUnexpectedElement(xml);
            return;
        }
        const bool group = container->kind == Kind::Group;
        std::optional<UiLayout::Size> size;
        const Attribute groupAttributes[] = {{NameAttribute, &m_name}, {SizeAttribute, &m_size}};
        const Attribute otherAttributes[] = {{NameAttribute, &m_name}};
        m_size.clear(); // outside a group, no attribute clears it
        if (!(group ? readAttributes(groupAttributes) : readAttributes(otherAttributes))
            || !require(m_name, NameAttribute) || !readSize(m_size, &size))
            return;
        if (!UiLayoutData::isActionName(m_name)) {
            xml.raiseError(QStringLiteral("Action name without ID_: ") + m_name);
            return;
        }
        if (names->holds(*items, m_name)) {
            xml.raiseError(QStringLiteral("Action %1 twice in %2").arg(m_name, container->id));
            return;
        }
        items->append(Item::actionItem(m_name, size.value_or(UiLayout::Size::Small)));
        note(m_name);
        readEmpty();
    }

    void readSeparator(const LayoutContainer* container, QVector<Item>* items)
    {
        if (!container) {
            xml.raiseError(QStringLiteral("Separator outside a container"));
            return;
        }
        if (!UiLayout::holdsSeparators(container->kind)) {
            raiseUnexpectedElement(xml);
            return;
        }
        if (!readAttributes(nullptr, nullptr))
            return;
        if (!items->isEmpty() && items->constLast().type == Item::SeparatorItem) {
            xml.raiseError(QStringLiteral("Two separators in a row in ") + container->id);
            return;
        }
        items->append(Item::separatorItem());
        readEmpty();
    }

    void readContainer(const LayoutContainer* parent, Kind kind, QVector<Item>* items, int depth)
    {
        if (!UiLayoutData::mayHold(parent ? &parent->kind : nullptr, kind)) {
            raiseUnexpectedElement(xml);
            return;
        }
        LayoutContainer container;
        container.kind = kind;
        QString hidden;
        const Attribute attributes[] = {
            {IdAttribute, &container.id}, {TitleAttribute, &container.title}, {HiddenAttribute, &hidden}};
        if (!readAttributes(attributes) || !require(container.id, IdAttribute)
            || !readFlag(hidden, HiddenAttribute, &container.hidden))
            return;
        if (UiLayoutData::isActionName(container.id)) {
            xml.raiseError(QStringLiteral("Container id starting with ID_, as action names do: ") + container.id);
            return;
        }
        if (data->containers.contains(container.id)) {
            xml.raiseError(QStringLiteral("Repeated id: ") + container.id);
            return;
        }
        if (kind == Kind::Ribbon && !data->ribbon.isEmpty()) {
            xml.raiseError(QStringLiteral("Second ribbon: ") + container.id);
            return;
        }
        if (depth > MaxDepth) {
            xml.raiseError(QStringLiteral("Containers nested deeper than %1").arg(MaxDepth));
            return;
        }
        if (parent)
            container.parent = parent->id;
        if (kind == Kind::Ribbon)
            data->ribbon = container.id;
        items->append(Item::containerItem(container.id));
        note(container.id);
        // In the hash from its start, for the repeated ids inside it; its
        // items go in at its end, since the hash moves as it grows.
        data->containers.insert(container.id, container);
        QVector<Item> children;
        readItems(&container, &children, depth);
        data->containers[container.id].items = children;
    }

    // Notes where `name` is first named: the element the reader stands on.
    void note(const QString& name)
    {
        if (places && !places->contains(name))
            places->insert(name, UiLayout::Place{xml.lineNumber(), xml.columnNumber()});
    }

    UiLayoutData* data;
    QHash<QString, UiLayout::Place>* places;
    // Buffers for the attributes of every action.
    QString m_name;
    QString m_size;
};

class ChangesReader : public XmlReader
{
public:
    ChangesReader(QIODevice* device, UiLayoutChangesData* data, QList<UiLayoutChanges::Place>* places)
        : XmlReader(device)
        , data(data)
        , places(places)
    {
    }

    bool read()
    {
        return readDocument(xml, ChangesElement, [this] { readRoot(); });
    }

private:
    void readRoot()
    {
        if (!isOwnElement(xml))
            return;
        QString base;
        const Attribute attributes[] = {{LayoutAttribute, &data->layout}, {BaseAttribute, &base}};
        if (!readAttributes(attributes) || !require(data->layout, LayoutAttribute)
            || !readNumber(base, BaseAttribute, &data->base))
            return;
        while (nextChild()) {
            Entry entry;
            const UiLayoutChanges::Place place{xml.lineNumber(), xml.columnNumber()};
            if (!readEntry(&entry))
                continue;
            const QString fault = entryFault(entry);
            if (!fault.isEmpty()) {
                xml.raiseError(fault);
                continue;
            }
            data->entries.append(entry);
            if (places)
                places->append(place);
            readEmpty();
        }
    }

    // Reads the current element as an entry; false after an error.
    bool readEntry(Entry* entry)
    {
        for (int type = Entry::Add; type <= Entry::Show; ++type) {
            if (xml.name() == Entry::typeName(Entry::Type(type))) {
                entry->type = Entry::Type(type);
                switch (entry->type) {
                case Entry::Add:
                case Entry::Remove:
                case Entry::Move:
                    return readItemEntry(entry);
                case Entry::AddContainer:
                    return readAddContainer(entry);
                default:
                    return readContainerEntry(entry);
                }
            }
        }
        raiseUnexpectedElement(xml);
        return false;
    }

    bool readItemEntry(Entry* entry)
    {
        QString separator, size;
        const bool move = entry->type == Entry::Move;
        const Attribute attributes[] = {{ContainerAttribute, &entry->container}, {ItemAttribute, &entry->item},
                                        {SeparatorAttribute, &separator},        {AfterAttribute, &entry->after},
                                        {SizeAttribute, &size},                  {ToAttribute, &entry->to}};
        if (!readAttributes(attributes) || !readFlag(separator, SeparatorAttribute, &entry->separator)
            || !readSize(size, &entry->size))
            return false;
        // Which of the attributes each entry takes.
        const QLatin1String unexpected = !move && !entry->to.isEmpty()            ? ToAttribute
            : move && !separator.isEmpty()                                        ? SeparatorAttribute
            : entry->type == Entry::Remove && !size.isEmpty()                     ? SizeAttribute
            : entry->type == Entry::Remove && !entry->separator && !entry->after.isEmpty() ? AfterAttribute
            : entry->separator && !entry->item.isEmpty()                          ? ItemAttribute
            : entry->separator && !size.isEmpty()                                 ? SizeAttribute
                                                                                  : QLatin1String();
        if (unexpected.size()) {
            xml.raiseError(QStringLiteral("Unexpected attribute: ") + unexpected);
            return false;
        }
        return true;
    }

    bool readAddContainer(Entry* entry)
    {
        QString kind, hidden;
        const Attribute attributes[] = {{KindAttribute, &kind},         {IdAttribute, &entry->id},
                                        {TitleAttribute, &entry->title}, {ParentAttribute, &entry->parent},
                                        {AfterAttribute, &entry->after}, {HiddenAttribute, &hidden}};
        if (!readAttributes(attributes) || !require(kind, KindAttribute) || !require(entry->id, IdAttribute)
            || !readFlag(hidden, HiddenAttribute, &entry->hidden))
            return false;
        if (!kindOf(kind, &entry->kind)) {
            xml.raiseError(QStringLiteral("Invalid kind: ") + kind);
            return false;
        }
        return true;
    }

    bool readContainerEntry(Entry* entry)
    {
        const bool rename = entry->type == Entry::Rename;
        QString title;
        const Attribute attributes[] = {{IdAttribute, &entry->id}, {TitleAttribute, &title}};
        if (!readAttributes(attributes) || !require(entry->id, IdAttribute))
            return false;
        if (!rename && !title.isEmpty()) {
            xml.raiseError(QStringLiteral("Unexpected attribute: title"));
            return false;
        }
        // A title may be empty, but a rename must say so.
        if (rename && !xml.attributes().hasAttribute(TitleAttribute)) {
            xml.raiseError(QStringLiteral("Missing attribute: title"));
            return false;
        }
        entry->title = title;
        return true;
    }

    UiLayoutChangesData* data;
    QList<UiLayoutChanges::Place>* places;
};

} // namespace

QString entryFault(const Entry& entry)
{
    const auto missing = [](QLatin1String name) { return QStringLiteral("Missing attribute: ") + name; };
    switch (entry.type) {
    case Entry::Add:
        if (entry.container.isEmpty())
            return missing(ContainerAttribute);
        if (entry.separator)
            break;
        if (entry.item.isEmpty())
            return missing(ItemAttribute);
        if (!UiLayoutData::isActionName(entry.item))
            return QStringLiteral("Add of a container, which AddContainer adds: ") + UiLayoutData::shown(entry.item);
        break;
    case Entry::Remove:
    case Entry::Move:
        // A Move writes its item whatever its separator flag says.
        if (entry.item.isEmpty() && (entry.type == Entry::Move || !entry.separator))
            return missing(ItemAttribute);
        break;
    case Entry::AddContainer:
        if (kindName(entry.kind).size() == 0)
            return QStringLiteral("Invalid kind: %1").arg(int(entry.kind));
        if (entry.id.isEmpty())
            return missing(IdAttribute);
        if (UiLayoutData::isActionName(entry.id))
            return QStringLiteral("Container id starting with ID_, as action names do: ") + UiLayoutData::shown(entry.id);
        break;
    case Entry::RemoveContainer:
    case Entry::Rename:
    case Entry::Hide:
    case Entry::Show:
        if (entry.id.isEmpty())
            return missing(IdAttribute);
        break;
    default:
        return QStringLiteral("Unknown entry type %1").arg(int(entry.type));
    }
    for (const QString* value : {&entry.container, &entry.item, &entry.after, &entry.to, &entry.id, &entry.title,
                                 &entry.parent}) {
        if (UiLayoutData::unwritableAt(*value) >= 0)
            return QStringLiteral("A character XML cannot hold: ") + UiLayoutData::shown(*value);
    }
    return QString();
}

bool readLayout(QIODevice* device, UiLayout* layout, FileError* error, QHash<QString, UiLayout::Place>* places)
{
    *layout = UiLayout();
    if (places)
        places->clear();
    LayoutReader reader(device, &UiLayoutData::of(*layout), places);
    if (reader.finished(reader.read()))
        return true;
    if (places)
        places->clear();
    takeXmlError(reader.xml, error);
    return false;
}

bool readChanges(QIODevice* device, UiLayoutChanges* changes, FileError* error, QList<UiLayoutChanges::Place>* places)
{
    *changes = UiLayoutChanges();
    if (places)
        places->clear();
    ChangesReader reader(device, &UiLayoutChangesData::of(*changes), places);
    if (reader.finished(reader.read()))
        return true;
    if (places)
        places->clear();
    takeXmlError(reader.xml, error);
    return false;
}

namespace {

void writeItems(QXmlStreamWriter& xml, const UiLayoutData& data, const QVector<Item>& items)
{
    for (const Item& item : items) {
        switch (item.type) {
        case Item::ActionItem:
            xml.writeEmptyElement(ActionElement);
            xml.writeAttribute(NameAttribute, item.action);
            if (item.size == UiLayout::Size::Large)
                xml.writeAttribute(SizeAttribute, LargeValue);
            break;
        case Item::SeparatorItem:
            xml.writeEmptyElement(SeparatorElement);
            break;
        case Item::ContainerItem: {
            const LayoutContainer& container = data.containers[item.container];
            xml.writeStartElement(kindName(container.kind));
            xml.writeAttribute(IdAttribute, container.id);
            if (!container.title.isEmpty())
                xml.writeAttribute(TitleAttribute, container.title);
            if (container.hidden)
                xml.writeAttribute(HiddenAttribute, TrueValue);
            writeItems(xml, data, container.items);
            xml.writeEndElement();
            break;
        }
        }
    }
}

QString sizeValue(UiLayout::Size size)
{
    return size == UiLayout::Size::Large ? LargeValue : SmallValue;
}

void writeEntry(QXmlStreamWriter& xml, const Entry& entry)
{
    const auto optional = [&xml](QLatin1String name, const QString& value) {
        if (!value.isEmpty())
            xml.writeAttribute(name, value);
    };
    xml.writeEmptyElement(Entry::typeName(entry.type));
    switch (entry.type) {
    case Entry::Add:
    case Entry::Remove:
    case Entry::Move:
        optional(ContainerAttribute, entry.container);
        if (entry.separator && entry.type != Entry::Move)
            xml.writeAttribute(SeparatorAttribute, TrueValue);
        else
            xml.writeAttribute(ItemAttribute, entry.item);
        if (entry.type == Entry::Move)
            optional(ToAttribute, entry.to);
        if (entry.type != Entry::Remove || entry.separator)
            optional(AfterAttribute, entry.after);
        if (entry.size && entry.type != Entry::Remove)
            xml.writeAttribute(SizeAttribute, sizeValue(*entry.size));
        break;
    case Entry::AddContainer:
        xml.writeAttribute(KindAttribute, kindName(entry.kind));
        xml.writeAttribute(IdAttribute, entry.id);
        optional(TitleAttribute, entry.title);
        optional(ParentAttribute, entry.parent);
        optional(AfterAttribute, entry.after);
        if (entry.hidden)
            xml.writeAttribute(HiddenAttribute, TrueValue);
        break;
    case Entry::Rename:
        xml.writeAttribute(IdAttribute, entry.id);
        xml.writeAttribute(TitleAttribute, entry.title);
        break;
    case Entry::RemoveContainer:
    case Entry::Hide:
    case Entry::Show:
        xml.writeAttribute(IdAttribute, entry.id);
        break;
    }
}

} // namespace

bool writeLayout(QIODevice* device, const UiLayout& layout)
{
    const UiLayoutData& data = UiLayoutData::of(layout);
    QXmlStreamWriter xml(device);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(2);
    xml.writeStartDocument();
    xml.writeStartElement(LayoutElement);
    xml.writeAttribute(NameAttribute, data.name);
    xml.writeAttribute(VersionAttribute, QString::number(data.version));
    writeItems(xml, data, data.top);
    xml.writeEndElement();
    xml.writeEndDocument();
    return !xml.hasError();
}

bool writeChanges(QIODevice* device, const UiLayoutChanges& changes)
{
    QXmlStreamWriter xml(device);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(2);
    xml.writeStartDocument();
    xml.writeStartElement(ChangesElement);
    xml.writeAttribute(LayoutAttribute, changes.layout());
    xml.writeAttribute(BaseAttribute, QString::number(changes.base()));
    for (const Entry& entry : changes.entries())
        writeEntry(xml, entry);
    xml.writeEndElement();
    xml.writeEndDocument();
    return !xml.hasError();
}

} // namespace KALDOR::VELT::Cs::LayoutFile
