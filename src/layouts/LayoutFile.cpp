#include "layouts/LayoutFile.h"

#include <Cs/FileError.h>

#include "ReadableFile.h"
#include "layouts/UiLayoutChangesData.h"
#include "layouts/UiLayoutData.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace KALDOR::VELT::Cs::LayoutFile {

using Item = UiLayout::Item;
using Kind = UiLayout::Kind;
using Entry = UiLayoutChanges::Entry;

namespace {

const QLatin1String kindNames[] = {MenuElement, RibbonElement, TabElement, GroupElement, ToolbarElement};

} // namespace

QLatin1String kindName(Kind kind)
{
    return kindNames[int(kind)];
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

QString rootElement(QIODevice* device)
{
    QXmlStreamReader xml(device);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement)
            return xml.name().toString();
    }
    return QString();
}

bool readLayout(QIODevice* device, UiLayout* layout, FileError* error)
{
    Q_UNUSED(device)
    Q_UNUSED(layout)
    Q_UNUSED(error)
    return false;
}

bool readChanges(QIODevice* device, UiLayoutChanges* changes, FileError* error)
{
    Q_UNUSED(device)
    Q_UNUSED(changes)
    Q_UNUSED(error)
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
