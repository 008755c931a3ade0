#include <Cs/UiLayoutChanges.h>

#include <Cs/FileError.h>

#include "layouts/LayoutEntries.h"
#include "layouts/LayoutFile.h"
#include "layouts/UiLayoutChangesData.h"
#include "layouts/UiLayoutData.h"


#include <iterator>

namespace KALDOR::VELT::Cs {

using Entry = UiLayoutChanges::Entry;

bool Entry::operator==(const Entry& other) const
{
    return type == other.type && container == other.container && item == other.item && separator == other.separator
        && after == other.after && to == other.to && size == other.size && id == other.id && kind == other.kind
        && title == other.title && parent == other.parent && hidden == other.hidden;
}

QString Entry::typeName(Type type)
{
    static const QLatin1String names[] = {
        LayoutFile::AddElement,          LayoutFile::RemoveElement,          LayoutFile::MoveElement,
        LayoutFile::AddContainerElement, LayoutFile::RemoveContainerElement, LayoutFile::RenameElement,
        LayoutFile::HideElement,         LayoutFile::ShowElement,
    };
    return type >= 0 && type < int(std::size(names)) ? QString(names[type]) : QString();
}

UiLayoutChanges::UiLayoutChanges()
    : d(new UiLayoutChangesData)
{
}

UiLayoutChanges::UiLayoutChanges(const QString& layout, int base)
    : d(new UiLayoutChangesData)
{
    d->layout = layout;
    d->base = qMax(0, base);
}

UiLayoutChanges::UiLayoutChanges(const UiLayoutChanges& other) = default;
UiLayoutChanges& UiLayoutChanges::operator=(const UiLayoutChanges& other) = default;
UiLayoutChanges::~UiLayoutChanges() = default;

bool UiLayoutChanges::load(const QString& path, FileError* error)
{
    return LayoutFile::load(path, this, error, &LayoutFile::readChanges);
}

bool UiLayoutChanges::save(const QString& path, FileError* error) const
{
    const QString invalid = d->layout.isEmpty() ? QStringLiteral("The changes name no layout") : QString();
    return LayoutFile::save(path, invalid,
                            [this](QIODevice* device) { return LayoutFile::writeChanges(device, *this); }, error);
}

QString UiLayoutChanges::layout() const
{
    return d->layout;
}

void UiLayoutChanges::setLayout(const QString& layout)
{
    if (d->layout != layout)
        d->layout = layout;
}

int UiLayoutChanges::base() const
{
    return d->base;
}

void UiLayoutChanges::setBase(int base)
{
    if (base >= 0 && d->base != base)
        d->base = base;
}

bool UiLayoutChanges::isEmpty() const
{
    return d->entries.isEmpty();
}

QList<Entry> UiLayoutChanges::entries() const
{
    return d->entries;
}

void UiLayoutChanges::setEntries(const QList<Entry>& entries)
{
    if (d->entries != entries)
        d->entries = entries;
}

void UiLayoutChanges::append(const Entry& entry)
{
    d->entries.append(entry);
}

void UiLayoutChanges::clear()
{
    if (!isEmpty())
        d->entries.clear();
}

UiLayout UiLayoutChanges::apply(const UiLayout& shipped, QStringList* dropped) const
{
    UiLayout result = shipped;
    if (d->entries.isEmpty())
        return result;
    if (!d->layout.isEmpty() && d->layout != shipped.name()) {
        if (dropped)
            *dropped << QStringLiteral("Changes made to layout %1 do not apply to %2").arg(d->layout, shipped.name());
        return result;
    }
    UiLayoutData& data = UiLayoutData::of(result);
    for (const Entry& entry : d->entries) {
        const QString fault = applyEntry(data, entry);
        if (!fault.isEmpty() && dropped)
            *dropped << describe(entry) + QStringLiteral(": ") + fault;
    }
    data.joinSeparators();
    return result;
}

UiLayoutChanges UiLayoutChanges::between(const UiLayout& shipped, const UiLayout& edited)
{
    UiLayoutChanges changes(shipped.name(), shipped.version());
    changes.d->entries = difference(shipped, edited);
    return changes;
}

bool UiLayoutChanges::operator==(const UiLayoutChanges& other) const
{
    return d == other.d || (d->layout == other.d->layout && d->base == other.d->base && d->entries == other.d->entries);
}

} // namespace KALDOR::VELT::Cs
