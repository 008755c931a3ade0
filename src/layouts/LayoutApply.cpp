#include "layouts/LayoutApply.h"

#include "layouts/LayoutDraft.h"
#include "layouts/LayoutFile.h"
#include "layouts/UiLayoutData.h"

namespace KALDOR::VELT::Cs {

using Entry = UiLayoutChanges::Entry;
using Item = UiLayout::Item;
using Kind = UiLayout::Kind;
using Reason = UiLayoutChanges::Reason;
using Size = UiLayout::Size;

namespace {

constexpr int None = LayoutChain::None;

EntryOutcome dropped(Reason reason, const QString& why)
{
    return EntryOutcome{reason, why};
}

EntryOutcome noContainer(const QString& id)
{
    return dropped(Reason::NoContainer, QStringLiteral("no container ") + id);
}

QString kindText(const Kind* kind)
{
    return kind ? UiLayout::kindName(*kind) : QStringLiteral("the top level");
}

const Kind* kindOf(const UiLayoutData& data, const QString& id)
{
    const auto it = data.containers.constFind(id);
    return it == data.containers.cend() ? nullptr : &it->kind;
}

// Where an item placed after `after` goes in `chain`: the link it follows,
// None for first. An anchor not there, or the item `self` itself, puts it
// last, and `*outcome` says so.
int anchorLink(const LayoutChain& chain, const QString& after, const QString& self, EntryOutcome* outcome)
{
    if (after.isEmpty())
        return None;
    const int link = after == self ? None : chain.find(after);
    if (link != None)
        return link;
    *outcome = EntryOutcome{Reason::Reanchored,
                            after == self ? QStringLiteral("after itself: put at the end")
                                          : QStringLiteral("%1 is not there: put at the end").arg(after)};
    return LayoutChain::End;
}

EntryOutcome addSeparator(LayoutChain& items, Kind kind, const Entry& entry)
{
    if (!UiLayout::holdsSeparators(kind))
        return dropped(Reason::NotAllowed, QStringLiteral("a %1 holds no separators").arg(UiLayout::kindName(kind)));
    // A separator whose anchor is gone would stand at the container's end,
    // where no one put it: it goes with its anchor.
    const int after = entry.after.isEmpty() ? None : items.find(entry.after);
    if (!entry.after.isEmpty() && after == None)
        return dropped(Reason::NotThere, QStringLiteral("no %1 there").arg(entry.after));
    // The separator after the anchor is there already, or would be the
    // second in a row.
    const int next = after == None ? items.first() : items.next(after);
    if ((next != None && items.at(next).type == Item::SeparatorItem)
        || (after != None && items.at(after).type == Item::SeparatorItem))
        return dropped(Reason::AlreadyThere, QStringLiteral("there already"));
    items.insertAfter(after, Item::separatorItem());
    return EntryOutcome();
}

EntryOutcome add(LayoutDraft& draft, const Entry& entry)
{
    const Kind* kind = kindOf(draft.data(), entry.container);
    if (!kind)
        return noContainer(entry.container);
    LayoutChain& items = *draft.chain(entry.container);
    if (entry.separator)
        return addSeparator(items, *kind, entry);
    if (!UiLayout::holdsActions(*kind))
        return dropped(Reason::NotAllowed, QStringLiteral("a %1 holds no actions").arg(UiLayout::kindName(*kind)));
    if (items.holds(entry.item))
        return dropped(Reason::AlreadyThere, QStringLiteral("there already"));
    EntryOutcome outcome;
    const int after = anchorLink(items, entry.after, QString(), &outcome);
    const Size size = *kind == Kind::Group ? entry.size.value_or(Size::Small) : Size::Small;
    items.insertAfter(after, Item::actionItem(entry.item, size));
    return outcome;
}

EntryOutcome remove(LayoutDraft& draft, const Entry& entry)
{
    LayoutChain* items = draft.chain(entry.container);
    if (!items)
        return noContainer(entry.container);
    if (entry.separator) {
        const int after = entry.after.isEmpty() ? None : items->find(entry.after);
        if (!entry.after.isEmpty() && after == None)
            return dropped(Reason::NotThere, QStringLiteral("no %1 there").arg(entry.after));
        const int separator = after == None ? items->first() : items->next(after);
        if (separator == None || items->at(separator).type != Item::SeparatorItem)
            return dropped(Reason::NotThere, QStringLiteral("no separator there"));
        items->remove(separator);
        return EntryOutcome();
    }
    const int link = items->find(entry.item);
    if (link == None)
        return dropped(Reason::NotThere, QStringLiteral("not there"));
    if (items->at(link).type == Item::ContainerItem)
        draft.removeContainer(entry.item);
    else
        items->remove(link);
    return EntryOutcome();
}

EntryOutcome move(LayoutDraft& draft, const Entry& entry)
{
    LayoutChain* from = draft.chain(entry.container);
    if (!from)
        return noContainer(entry.container);
    const int link = from->find(entry.item);
    if (link == None)
        return dropped(Reason::NotThere, QStringLiteral("not there"));
    const QString to = entry.to.isEmpty() ? entry.container : entry.to;
    LayoutChain* target = draft.chain(to);
    if (!target)
        return noContainer(to);
    const Item item = from->at(link);
    EntryOutcome outcome;
    if (item.type == Item::ContainerItem) {
        if (!draft.mayMoveContainer(item.container, to))
            return dropped(Reason::NotAllowed,
                           QStringLiteral("%1 cannot hold it").arg(to.isEmpty() ? QStringLiteral("the top level") : to));
        draft.moveContainer(item.container, to, anchorLink(*target, entry.after, item.container, &outcome));
        return outcome;
    }
    const Kind* kind = kindOf(draft.data(), to);
    if (to != entry.container) {
        if (!kind || !UiLayout::holdsActions(*kind))
            return dropped(Reason::NotAllowed, QStringLiteral("%1 holds no actions")
                                                   .arg(kind ? QStringLiteral("a ") + UiLayout::kindName(*kind)
                                                             : kindText(kind)));
        if (target->holds(item.action))
            return dropped(Reason::AlreadyThere, QStringLiteral("%1 holds it already").arg(to));
    }
    from->remove(link);
    const Size size = kind && *kind == Kind::Group ? entry.size.value_or(item.size) : Size::Small;
    target->insertAfter(anchorLink(*target, entry.after, item.action, &outcome), Item::actionItem(item.action, size));
    return outcome;
}

EntryOutcome addContainer(LayoutDraft& draft, const Entry& entry)
{
    const UiLayoutData& data = draft.data();
    if (data.containers.contains(entry.id))
        return dropped(Reason::AlreadyThere, QStringLiteral("there already"));
    const Kind* parentKind = nullptr;
    if (!entry.parent.isEmpty()) {
        parentKind = kindOf(data, entry.parent);
        if (!parentKind)
            return noContainer(entry.parent);
    }
    if (!UiLayoutData::mayHold(parentKind, entry.kind))
        return dropped(Reason::NotAllowed,
                       QStringLiteral("%1 cannot hold a %2").arg(kindText(parentKind), UiLayout::kindName(entry.kind)));
    if (entry.kind == Kind::Ribbon && !data.ribbon.isEmpty())
        return dropped(Reason::NotAllowed, QStringLiteral("the layout has a ribbon already"));
    if (draft.depth(entry.parent) >= UiLayoutData::MaxDepth)
        return dropped(Reason::NotAllowed, QStringLiteral("nested too deep"));
    EntryOutcome outcome;
    const int after = anchorLink(*draft.chain(entry.parent), entry.after, QString(), &outcome);
    draft.addContainer(entry.kind, entry.id, entry.title, entry.parent, after);
    if (entry.hidden)
        draft.data().containers[entry.id].hidden = true;
    return outcome;
}

// RemoveContainer, Rename, Hide and Show: what they do to container `id`.
EntryOutcome changeContainer(LayoutDraft& draft, const Entry& entry)
{
    UiLayoutData& data = draft.data();
    const auto it = data.containers.find(entry.id);
    if (it == data.containers.end())
        return noContainer(entry.id);
    if (entry.type == Entry::RemoveContainer)
        draft.removeContainer(entry.id);
    else if (entry.type == Entry::Rename)
        it->title = entry.title;
    else
        it->hidden = entry.type == Entry::Hide;
    return EntryOutcome();
}

} // namespace

QString describe(const Entry& entry)
{
    const QString type = Entry::typeName(entry.type);
    const QString what = UiLayoutData::shown(
        entry.separator && entry.type != Entry::Move
            ? (entry.after.isEmpty() ? QStringLiteral("the first separator")
                                     : QStringLiteral("the separator after ") + entry.after)
            : entry.item);
    const QString container
        = entry.container.isEmpty() ? QStringLiteral("the top level") : UiLayoutData::shown(entry.container);
    switch (entry.type) {
    case Entry::Add:
        return QStringLiteral("%1 %2 to %3").arg(type, what, container);
    case Entry::Remove:
        return QStringLiteral("%1 %2 from %3").arg(type, what, container);
    case Entry::Move:
        return QStringLiteral("%1 %2 from %3 to %4")
            .arg(type, what, container, entry.to.isEmpty() ? container : UiLayoutData::shown(entry.to));
    default:
        return type + QLatin1Char(' ') + UiLayoutData::shown(entry.id);
    }
}

EntryOutcome applyEntry(LayoutDraft& draft, const Entry& entry)
{
    // What no file could hold is never part of the user's layout: the next
    // save would refuse it.
    const QString invalid = LayoutFile::entryFault(entry);
    if (!invalid.isEmpty())
        return dropped(Reason::Invalid, invalid);
    switch (entry.type) {
    case Entry::Add:
        return add(draft, entry);
    case Entry::Remove:
        return remove(draft, entry);
    case Entry::Move:
        return move(draft, entry);
    case Entry::AddContainer:
        return addContainer(draft, entry);
    case Entry::RemoveContainer:
    case Entry::Rename:
    case Entry::Hide:
    case Entry::Show:
        return changeContainer(draft, entry);
    }
    return dropped(Reason::Invalid, QStringLiteral("no such entry"));
}

} // namespace KALDOR::VELT::Cs
