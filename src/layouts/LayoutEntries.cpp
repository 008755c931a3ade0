/*
 * Applies one entry straight to a layout's data, working on the item vectors by index, and puts an
 * entry into words for reports. applyEntry returns an empty string when the entry took effect and
 * otherwise the reason it did not. For actions and separators the checks come before the first
 * change, so a refused entry leaves the items as they were. An anchor that is not there does not
 * stop an item from being placed: it goes to the end.
 */
#include "layouts/LayoutEntries.h"

#include "layouts/UiLayoutData.h"

namespace KALDOR::VELT::Cs {

using Entry = UiLayoutChanges::Entry;
using Item = UiLayout::Item;
using Kind = UiLayout::Kind;
using Size = UiLayout::Size;

namespace {

// Where an item placed after `after` goes in `items`: first for no anchor,
// last for an anchor not there.
int anchorIndex(const QVector<Item>& items, const QString& after)
{
    // In a list A, B, C the anchor B gives 2, and an unknown anchor gives 3, one past the end.
    if (after.isEmpty())
        return 0;
    const int at = UiLayoutData::indexIn(items, after);
    return at < 0 ? items.size() : at + 1;
}

// A null kind stands for the top level, as it does for mayHold().
QString kindText(const Kind* kind)
{
    return kind ? UiLayout::kindName(*kind) : QStringLiteral("the top level");
}

} // namespace

QString describe(const Entry& entry)
{
    const QString type = Entry::typeName(entry.type);
    const QString what = entry.separator
        ? (entry.after.isEmpty() ? QStringLiteral("the first separator") : QStringLiteral("the separator after ") + entry.after)
        : entry.item;
    const QString container = entry.container.isEmpty() ? QStringLiteral("the top level") : entry.container;
    switch (entry.type) {
    case Entry::Add:
        return QStringLiteral("%1 %2 to %3").arg(type, what, container);
    case Entry::Remove:
        return QStringLiteral("%1 %2 from %3").arg(type, what, container);
    // An empty `to` means a move within the same container, so the container is named twice.
    case Entry::Move:
        return QStringLiteral("%1 %2 from %3 to %4").arg(type, what, container, entry.to.isEmpty() ? container : entry.to);
    default:
        // The remaining types act on a container as a whole and name it in `id`.
        return type + QLatin1Char(' ') + entry.id;
    }
}

// Add, Remove, Move and AddContainer finish inside the switch. The other four need nothing but an
// existing container, so they break out to one shared lookup below it.
QString applyEntry(UiLayoutData& data, const Entry& entry)
{
    const auto noContainer = [](const QString& id) { return QStringLiteral("no container ") + id; };
    switch (entry.type) {
    case Entry::Add: {
        const auto it = data.containers.find(entry.container);
        if (it == data.containers.end())
            return noContainer(entry.container);
        QVector<Item>& items = it->items;
        int held = -1;
        int anchor = -1;
        UiLayoutData::indexesIn(items, entry.separator ? QString() : entry.item, entry.after, &held, &anchor);
        // In A, separator, B a separator after A would go to 1, where one stands already, so it is
        // refused; after B it goes to 3, the end. A look at the item before matters when the
        // anchor is missing: the place is then the end, and the list may end with a separator.
        const int at = entry.after.isEmpty() ? 0 : anchor < 0 ? items.size() : anchor + 1;
        if (entry.separator) {
            if (!UiLayoutData::holdsSeparators(it->kind))
                return QStringLiteral("a %1 holds no separators").arg(UiLayout::kindName(it->kind));
            // The separator after the anchor is there already, or would be
            // the second in a row.
            if ((at < items.size() && items.at(at).type == Item::SeparatorItem)
                || (at > 0 && items.at(at - 1).type == Item::SeparatorItem))
                return QStringLiteral("there already");
            items.insert(at, Item::separatorItem());
            return QString();
        }
        if (!UiLayoutData::holdsActions(it->kind))
            return QStringLiteral("a %1 holds no actions").arg(UiLayout::kindName(it->kind));
        if (held >= 0)
            return QStringLiteral("there already");
        // Sizes count in a group alone; in a container of another kind the entry's size is passed
        // over and the action is Small.
        const Size size = it->kind == Kind::Group ? entry.size.value_or(Size::Small) : Size::Small;
        items.insert(at, Item::actionItem(entry.item, size));
        return QString();
    }
    case Entry::Remove: {
        QVector<Item>* items = data.itemsOf(entry.container);
        if (!items)
            return noContainer(entry.container);
        // A separator has no name and is found as the item right behind its anchor: in A,
        // separator, B the anchor A is at 0 and the separator at 1. With no anchor it has to be
        // the very first item. Unlike when adding, a missing anchor is refused, since nothing else
        // tells which separator is meant.
        if (entry.separator) {
            int at = 0;
            if (!entry.after.isEmpty()) {
                at = UiLayoutData::indexIn(*items, entry.after);
                if (at < 0)
                    return QStringLiteral("no %1 there").arg(entry.after);
                ++at;
            }
            if (at >= items->size() || items->at(at).type != Item::SeparatorItem)
                return QStringLiteral("no separator there");
            items->remove(at);
            return QString();
        }
        const int at = UiLayoutData::indexIn(*items, entry.item);
        if (at < 0)
            return QStringLiteral("not there");
        // Taking out just the item would leave the container's record behind in `containers`.
        if (items->at(at).type == Item::ContainerItem)
            data.removeContainer(entry.item);
        else
            items->remove(at);
        return QString();
    }
    case Entry::Move: {
        const QVector<Item>* from = qAsConst(data).itemsOf(entry.container);
        if (!from)
            return noContainer(entry.container);
        // Since an empty `to` means staying, the top level can be the target just for what is
        // there already.
        const QString to = entry.to.isEmpty() ? entry.container : entry.to;
        const bool same = to == entry.container;
        int at = -1;
        int anchor = -1;
        // Within one container a single search gives the item and its anchor. Across containers
        // the anchor is in the target and is looked for further down.
        UiLayoutData::indexesIn(*from, entry.item, same ? entry.after : QString(), &at, &anchor);
        if (at < 0)
            return QStringLiteral("not there");
        const QVector<Item>* target = qAsConst(data).itemsOf(to);
        if (!target)
            return noContainer(to);
        // A copy, because the item is still needed after it has been removed from its vector.
        const Item item = from->at(at);
        // Whether the target holds the action already, and where its anchor is.
        int held = -1;
        if (!same)
            UiLayoutData::indexesIn(*target, item.action, entry.after, &held, &anchor);
        // The anchor's place once the item has left; an anchor not there,
        // or the item itself, puts it at the end.
        const int index = entry.after.isEmpty() ? 0
            : anchor < 0 || (same && anchor == at) ? -1
            : same && anchor > at                  ? anchor
                                                   : anchor + 1;
        // Containers take their own way out here: the data decides whether the new parent may hold
        // them, and the code below deals with actions.
        if (item.type == Item::ContainerItem) {
            if (!data.moveContainer(item.container, to, index))
                return QStringLiteral("%1 cannot hold it").arg(to.isEmpty() ? QStringLiteral("the top level") : to);
            return QString();
        }
        const auto it = data.containers.find(to);
        if (it == data.containers.end())
            return noContainer(to);
        // Within the same container both checks are settled, as the action is held there already;
        // testing for a duplicate would find the action itself.
        if (to != entry.container) {
            if (!UiLayoutData::holdsActions(it->kind))
                return QStringLiteral("a %1 holds no actions").arg(UiLayout::kindName(it->kind));
            if (held >= 0)
                return QStringLiteral("%1 holds it already").arg(to);
        }
        // Removal comes first because the index was counted without the item. Moving A after C in
        // A, B, C gives index 2, and B, C becomes B, C, A; moving C after A gives index 1 and A,
        // C, B.
        data.itemsOf(entry.container)->remove(at);
        QVector<Item>& items = it->items;
        // In a group the action keeps its size unless the entry brings one. Anywhere else it
        // becomes Small, so a later move back into a group does not restore the old size.
        const Size size = it->kind == Kind::Group ? entry.size.value_or(item.size) : Size::Small;
        items.insert(insertionIndex(index, items.size()), Item::actionItem(item.action, size));
        return QString();
    }
    case Entry::AddContainer: {
        // Ids are keys for the whole layout, so one used under another parent is refused too.
        if (data.containers.contains(entry.id))
            return QStringLiteral("there already");
        const Kind* parentKind = nullptr;
        if (!entry.parent.isEmpty()) {
            const auto it = qAsConst(data.containers).find(entry.parent);
            if (it == data.containers.cend())
                return noContainer(entry.parent);
            parentKind = &it->kind;
        }
        if (!UiLayoutData::mayHold(parentKind, entry.kind))
            return QStringLiteral("%1 cannot hold a %2").arg(kindText(parentKind), UiLayout::kindName(entry.kind));
        // `ribbon` holds the id of the one ribbon a layout may have, wherever it is.
        if (entry.kind == Kind::Ribbon && !data.ribbon.isEmpty())
            return QStringLiteral("the layout has a ribbon already");
        const QVector<Item>& siblings = *qAsConst(data).itemsOf(entry.parent);
        // An anchor that is not among the siblings gives -1, which asks for the end, rather than
        // the count anchorIndex would return.
        const int index = entry.after.isEmpty() || UiLayoutData::indexIn(siblings, entry.after) >= 0
            ? anchorIndex(siblings, entry.after)
            : -1;
        // The id, the parent, the kinds and the ribbon have been checked by now, so a refusal here
        // is reported as one of depth.
        if (!data.addContainer(entry.kind, entry.id, entry.title, entry.parent, index))
            return QStringLiteral("nested too deep");
        // addContainer takes no hidden flag, so it is set on the new record afterwards.
        if (entry.hidden)
            data.containers[entry.id].hidden = true;
        return QString();
    }
    case Entry::RemoveContainer:
    case Entry::Rename:
    case Entry::Hide:
    case Entry::Show:
        break;
    }
    // Hiding what is hidden or giving the same title again counts as applied, since the current
    // value is not compared.
    const auto it = data.containers.find(entry.id);
    if (it == data.containers.end())
        return noContainer(entry.id);
    // The iterator is not used again after a removal, which takes away the record it points to.
    if (entry.type == Entry::RemoveContainer)
        data.removeContainer(entry.id);
    else if (entry.type == Entry::Rename)
        it->title = entry.title;
    else
        it->hidden = entry.type == Entry::Hide;
    return QString();
}

} // namespace KALDOR::VELT::Cs
