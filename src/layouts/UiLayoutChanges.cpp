/*
 * Describes edits to a layout as an ordered list of entries and replays them on a layout. The
 * static functions of Entry fill in the fields their type uses; UiLayoutChanges holds the entries,
 * with the name and version of the layout they were made for, in data shared between copies.
 * between derives the entries from a shipped and an edited layout, load and save pass them through
 * LayoutFile, and apply runs them in order on a copy of the shipped layout and notes those that
 * did not go plainly.
 */
#include <Cs/UiLayoutChanges.h>

#include <Cs/FileError.h>

#include "layouts/LayoutApply.h"
#include "layouts/LayoutDifference.h"
#include "layouts/LayoutDraft.h"
#include "layouts/LayoutFile.h"
#include "layouts/UiLayoutChangesData.h"
#include "layouts/UiLayoutData.h"

#include <iterator>

namespace KALDOR::VELT::Cs {

using Entry = UiLayoutChanges::Entry;
using Reason = UiLayoutChanges::Reason;

bool Entry::operator==(const Entry& other) const
{
    return type == other.type && container == other.container && item == other.item && separator == other.separator
        && after == other.after && to == other.to && size == other.size && id == other.id && kind == other.kind
        && title == other.title && parent == other.parent && hidden == other.hidden;
}

QString Entry::typeName(Type type)
{
    // Indexed by Type, so the order here must be that of the enum, and a new type needs its name
    // at the same position. A value outside the table gives an empty name.
    static const QLatin1String names[] = {
        LayoutFile::AddElement,          LayoutFile::RemoveElement,          LayoutFile::MoveElement,
        LayoutFile::AddContainerElement, LayoutFile::RemoveContainerElement, LayoutFile::RenameElement,
        LayoutFile::HideElement,         LayoutFile::ShowElement,
    };
    return type >= 0 && type < int(std::size(names)) ? QString(names[type]) : QString();
}

namespace {

// Sets what the item entries share; the callers add size, separator or `to`, and other fields keep
// their defaults.
Entry itemEntry(Entry::Type type, const QString& container, const QString& item, const QString& after)
{
    Entry entry;
    entry.type = type;
    entry.container = container;
    entry.item = item;
    entry.after = after;
    return entry;
}

Entry containerEntry(Entry::Type type, const QString& id)
{
    Entry entry;
    entry.type = type;
    entry.id = id;
    return entry;
}

} // namespace

Entry Entry::add(const QString& container, const QString& item, const QString& after,
                 std::optional<UiLayout::Size> size)
{
    Entry entry = itemEntry(Add, container, item, after);
    entry.size = size;
    return entry;
}

Entry Entry::addSeparator(const QString& container, const QString& after)
{
    Entry entry = itemEntry(Add, container, QString(), after);
    // A separator has no name, so `item` stays empty and this flag tells the entry from one whose
    // item is missing.
    entry.separator = true;
    return entry;
}

Entry Entry::remove(const QString& container, const QString& item)
{
    return itemEntry(Remove, container, item, QString());
}

// With no name to go by, the entry carries `after` to tell which separator is meant; remove leaves
// `after` empty, as it names its item.
Entry Entry::removeSeparator(const QString& container, const QString& after)
{
    Entry entry = itemEntry(Remove, container, QString(), after);
    entry.separator = true;
    return entry;
}

Entry Entry::move(const QString& container, const QString& item, const QString& to, const QString& after,
                  std::optional<UiLayout::Size> size)
{
    Entry entry = itemEntry(Move, container, item, after);
    entry.to = to;
    entry.size = size;
    return entry;
}

Entry Entry::addContainer(UiLayout::Kind kind, const QString& id, const QString& title, const QString& parent,
                          const QString& after, bool hidden)
{
    Entry entry = containerEntry(AddContainer, id);
    entry.kind = kind;
    entry.title = title;
    entry.parent = parent;
    entry.after = after;
    entry.hidden = hidden;
    return entry;
}

Entry Entry::removeContainer(const QString& id)
{
    return containerEntry(RemoveContainer, id);
}

Entry Entry::rename(const QString& id, const QString& title)
{
    Entry entry = containerEntry(Rename, id);
    entry.title = title;
    return entry;
}

Entry Entry::hide(const QString& id)
{
    return containerEntry(Hide, id);
}

Entry Entry::show(const QString& id)
{
    return containerEntry(Show, id);
}

bool UiLayoutChanges::Notice::operator==(const Notice& other) const
{
    return entry == other.entry && reason == other.reason && text == other.text;
}

UiLayoutChanges::UiLayoutChanges()
    : d(new UiLayoutChangesData)
{
}

UiLayoutChanges::UiLayoutChanges(const QString& layout, int base)
    : d(new UiLayoutChangesData)
{
    d->layout = layout;
    // A negative version becomes 0 here, while setBase ignores it and keeps the old one.
    d->base = qMax(0, base);
}

UiLayoutChanges::UiLayoutChanges(const UiLayoutChanges& other) = default;
UiLayoutChanges& UiLayoutChanges::operator=(const UiLayoutChanges& other) = default;
UiLayoutChanges::UiLayoutChanges(UiLayoutChanges&& other) noexcept = default;
UiLayoutChanges& UiLayoutChanges::operator=(UiLayoutChanges&& other) noexcept = default;
UiLayoutChanges::~UiLayoutChanges() = default;

bool UiLayoutChanges::load(const QString& path, FileError* error)
{
    return load(path, error, nullptr);
}

bool UiLayoutChanges::load(const QString& path, FileError* error, QList<Place>* places)
{
    if (places)
        places->clear();
    return LayoutFile::load(path, this, error, [places](QIODevice* device, UiLayoutChanges* changes, FileError* fault) {
        return LayoutFile::readChanges(device, changes, fault, places);
    });
}

bool UiLayoutChanges::save(const QString& path, FileError* error) const
{
    // The layout's name is checked first, then the entries up to the first fault; a list without
    // entries can be saved.
    QString invalid = d->layout.isEmpty() ? QStringLiteral("The changes name no layout")
        : UiLayoutData::unwritableAt(d->layout) >= 0 ? QStringLiteral("A character XML cannot hold in the layout's name")
                                                      : QString();
    for (int i = 0; i < d->entries.size() && invalid.isEmpty(); ++i) {
        // The message counts from 1, so index 0 is shown as entry 1. Description and fault go in
        // by one call of arg, so that a "%3" inside the description is not taken for a
        // placeholder.
        const QString fault = LayoutFile::entryFault(d->entries.at(i));
        if (!fault.isEmpty())
            invalid = QStringLiteral("Entry %1 could not be read back (%2): %3")
                          .arg(i + 1)
                          .arg(describe(d->entries.at(i)), fault);
    }
    return LayoutFile::save(path, invalid,
                            [this](QIODevice* device) { return LayoutFile::writeChanges(device, *this); }, error);
}

QString UiLayoutChanges::layout() const
{
    return d->layout;
}

void UiLayoutChanges::setLayout(const QString& layout)
{
    if (d.constData()->layout != layout)
        d->layout = layout;
}

int UiLayoutChanges::base() const
{
    return d->base;
}

void UiLayoutChanges::setBase(int base)
{
    if (base >= 0 && d.constData()->base != base)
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
    // Comparing first spares a copy of shared data when nothing changes.
    if (d.constData()->entries != entries)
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
    QList<Notice> notices;
    // Notices are collected only when asked for: without `dropped` the list stays empty, and the
    // loop below never touches the null pointer. The texts are added to what `*dropped` already
    // holds.
    const UiLayout result = apply(shipped, dropped ? &notices : nullptr);
    for (const Notice& notice : qAsConst(notices))
        *dropped << notice.text;
    return result;
}

UiLayout UiLayoutChanges::apply(const UiLayout& shipped, QList<Notice>* notices) const
{
    UiLayout result = shipped;
    const UiLayoutChangesData& changes = *d;
    if (changes.entries.isEmpty())
        return result;
    // Changes without a layout name apply to any layout. On a mismatch no entry runs, and the
    // notice has -1 as its entry because it concerns the whole list. The base version is not
    // compared here.
    if (!changes.layout.isEmpty() && changes.layout != shipped.name()) {
        if (notices)
            *notices << Notice{-1, Reason::OtherLayout,
                               QStringLiteral("Changes made to layout %1 do not apply to %2").arg(changes.layout, shipped.name())};
        return result;
    }
    UiLayoutData& data = UiLayoutData::of(result);
    LayoutDraft draft(data);
    for (int i = 0; i < changes.entries.size(); ++i) {
        const Entry& entry = changes.entries.at(i);
        // The entries share one draft and run in list order; one that does not go plainly is noted
        // when notices are wanted, and the rest still run.
        const EntryOutcome outcome = applyEntry(draft, entry);
        if (!outcome.isPlain() && notices)
            *notices << Notice{i, *outcome.reason, describe(entry) + QStringLiteral(": ") + outcome.why};
    }
    draft.finish();
    // Comes after finish, once the draft is done. Entries can bring separators together: taking A
    // out of [separator, A, separator] leaves two in a row, which validate would refuse, so they
    // become one.
    data.joinSeparators();
    return result;
}

UiLayoutChanges UiLayoutChanges::between(const UiLayout& shipped, const UiLayout& edited)
{
    // Name and base come from the shipped layout, so apply accepts the entries for a layout of
    // that name.
    UiLayoutChanges changes(shipped.name(), shipped.version());
    changes.d->entries = difference(shipped, edited);
    return changes;
}

bool UiLayoutChanges::operator==(const UiLayoutChanges& other) const
{
    return d == other.d || (d->layout == other.d->layout && d->base == other.d->base && d->entries == other.d->entries);
}

} // namespace KALDOR::VELT::Cs
