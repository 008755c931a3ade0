#include "layouts/LayoutEntries.h"

#include "layouts/UiLayoutData.h"

#include <QHash>
#include <QPair>
#include <QSet>

#include <algorithm>

namespace KALDOR::VELT::Cs {

using Entry = UiLayoutChanges::Entry;
using Item = UiLayout::Item;
using Size = UiLayout::Size;

namespace {

// Works out the entries from one layout to another, applying each to a copy
// of the first as it goes, so that every anchor is taken from the state the
// entry meets when applied. In turn: titles and flags; kept containers
// moved to their new parents; containers gone (or made again) removed;
// each container's actions and new containers put in; each container's
// order set; separators added and removed.
class Difference
{
public:
    // With `rebuild`, every container is removed and made again: the plain
    // way, always right, used should the short one miss.
    Difference(const UiLayout& shipped, const UiLayout& edited, bool rebuild)
        : shipped(shipped)
        , edited(edited)
        , from(UiLayoutData::of(shipped))
        , to(UiLayoutData::of(edited))
        , current(shipped)
        , now(UiLayoutData::of(current))
        , rebuild(rebuild)
    {
    }

    // The entries; false when they do not give the edited layout.
    bool run(QList<Entry>* entries)
    {
        const QStringList order = edited.containers();
        sortContainers(order);
        pairMoves(order);
        for (const QString& id : order)
            changeFlags(id);
        for (const QString& id : order)
            rescue(id);
        for (const QString& id : shipped.containers()) {
            if (!kept.contains(id) && now.containers.contains(id))
                put(containerEntry(Entry::RemoveContainer, id));
        }
        const QStringList all = QStringList(QString()) + order;
        for (const QString& id : all)
            fill(id);
        for (const QString& id : all)
            arrange(id);
        for (const QString& id : order)
            placeSeparators(id);
        *entries = made;
        return ok && now.top == to.top && now.containers == to.containers;
    }

private:
    const UiLayout& shipped;
    const UiLayout& edited;
    const UiLayoutData& from;
    const UiLayoutData& to;
    UiLayout current;
    UiLayoutData& now;
    bool rebuild;

    QSet<QString> kept; // containers that stay, moved at most
    QHash<QPair<QString, QString>, QString> sourceOf; // (container, action): the container it moves from
    QSet<QPair<QString, QString>> leaving;             // (container, action) that moves to another
    QList<Entry> made;
    bool ok = true;

    void put(const Entry& entry)
    {
        ok = applyEntry(now, entry).isEmpty() && ok;
        made << entry;
    }

    static Entry containerEntry(Entry::Type type, const QString& id)
    {
        Entry entry;
        entry.type = type;
        entry.id = id;
        return entry;
    }

    static Entry itemEntry(Entry::Type type, const QString& container, const QString& item, const QString& after)
    {
        Entry entry;
        entry.type = type;
        entry.container = container;
        entry.item = item;
        entry.after = after;
        return entry;
    }

    const QVector<Item>& itemsNow(const QString& id) const { return *qAsConst(now).itemsOf(id); }
    const QVector<Item>& target(const QString& id) const { return *to.itemsOf(id); }

    // A container stays when it keeps its kind and can be moved where it
    // goes: under a container that stays, or at the top level from there.
    // Every other one is made anew.
    void sortContainers(const QStringList& order)
    {
        for (const QString& id : order) {
            const auto was = from.containers.constFind(id);
            if (rebuild || was == from.containers.cend())
                continue;
            const LayoutContainer& is = to.containers[id];
            if (was->kind == is.kind && (is.parent.isEmpty() ? was->parent.isEmpty() : kept.contains(is.parent)))
                kept.insert(id);
        }
    }

    // An action that leaves a kept container and comes into another moves
    // there: each container it leaves is paired with one it comes into.
    void pairMoves(const QStringList& order)
    {
        QHash<QString, QStringList> sources;
        for (const QString& id : shipped.containers()) {
            if (!kept.contains(id))
                continue;
            for (const Item& item : *from.itemsOf(id)) {
                if (item.type == Item::ActionItem && UiLayoutData::indexIn(target(id), item.action) < 0)
                    sources[item.action] << id;
            }
        }
        for (const QString& id : order) {
            const QVector<Item>* was = kept.contains(id) ? from.itemsOf(id) : nullptr;
            for (const Item& item : target(id)) {
                if (item.type != Item::ActionItem || (was && UiLayoutData::indexIn(*was, item.action) >= 0))
                    continue;
                QStringList& left = sources[item.action];
                if (left.isEmpty())
                    continue;
                const QString source = left.takeFirst();
                sourceOf.insert(qMakePair(id, item.action), source);
                leaving.insert(qMakePair(source, item.action));
            }
        }
    }

    void changeFlags(const QString& id)
    {
        if (!kept.contains(id))
            return;
        const LayoutContainer& was = from.containers[id];
        const LayoutContainer& is = to.containers[id];
        if (was.title != is.title) {
            Entry entry = containerEntry(Entry::Rename, id);
            entry.title = is.title;
            put(entry);
        }
        if (was.hidden != is.hidden)
            put(containerEntry(is.hidden ? Entry::Hide : Entry::Show, id));
    }

    // The action or container before `index` in `items`, passing over
    // separators; empty when there is none.
    static QString previous(const QVector<Item>& items, int index)
    {
        while (--index >= 0) {
            if (items.at(index).type != Item::SeparatorItem)
                return items.at(index).name();
        }
        return QString();
    }

    // The last item before `index` in the edited `parent` that `parent`
    // holds now; empty when there is none.
    QString anchorNow(const QString& parent, int index) const
    {
        const QVector<Item>& items = target(parent);
        while (--index >= 0) {
            const QString name = items.at(index).name();
            if (!name.isEmpty() && UiLayoutData::indexIn(itemsNow(parent), name) >= 0)
                return name;
        }
        return QString();
    }

    // Takes a kept container to its new parent before anything is removed.
    void rescue(const QString& id)
    {
        if (!kept.contains(id))
            return;
        const QString parent = to.containers[id].parent;
        const QString was = now.containers.value(id).parent;
        if (parent == was)
            return;
        Entry entry = itemEntry(Entry::Move, was, id, anchorNow(parent, UiLayoutData::indexIn(target(parent), id)));
        entry.to = parent;
        put(entry);
    }

    // Makes `id` hold the edited layout's actions and containers, new ones
    // in their order.
    void fill(const QString& id)
    {
        const QVector<Item>& items = target(id);
        if (!id.isEmpty()) {
            const QVector<Item> held = itemsNow(id);
            for (const Item& item : held) {
                if (item.type == Item::ActionItem && UiLayoutData::indexIn(items, item.action) < 0
                    && !leaving.contains(qMakePair(id, item.action)))
                    put(itemEntry(Entry::Remove, id, item.action, QString()));
            }
        }
        for (int i = 0; i < items.size(); ++i) {
            const Item& item = items.at(i);
            if (item.type == Item::SeparatorItem || UiLayoutData::indexIn(itemsNow(id), item.name()) >= 0)
                continue;
            const QString after = previous(items, i);
            if (item.type == Item::ContainerItem) {
                const LayoutContainer& container = to.containers[item.container];
                Entry entry = containerEntry(Entry::AddContainer, item.container);
                entry.kind = container.kind;
                entry.title = container.title;
                entry.parent = id;
                entry.after = after;
                entry.hidden = container.hidden;
                put(entry);
                continue;
            }
            const QString source = sourceOf.value(qMakePair(id, item.action));
            Entry entry = itemEntry(source.isEmpty() ? Entry::Add : Entry::Move, source.isEmpty() ? id : source,
                                    item.action, after);
            Size size = Size::Small;
            if (!source.isEmpty()) {
                entry.to = id;
                const QVector<Item>& was = itemsNow(source);
                size = was.at(UiLayoutData::indexIn(was, item.action)).size;
            }
            if (item.size != size)
                entry.size = item.size;
            put(entry);
        }
    }

    // Puts the items of `id` in the edited order: those of the longest run
    // already in that order stay, each other one moves after its
    // predecessor (a change of size is a move in place).
    void arrange(const QString& id)
    {
        const QVector<Item>& items = target(id);
        QHash<QString, int> place;
        for (int i = 0; i < items.size(); ++i) {
            if (items.at(i).type != Item::SeparatorItem)
                place.insert(items.at(i).name(), i);
        }
        QVector<int> sequence;
        for (const Item& item : itemsNow(id)) {
            const int at = item.type == Item::SeparatorItem ? -1 : place.value(item.name(), -1);
            if (at >= 0 && items.at(at).size == item.size)
                sequence << at;
        }
        const QSet<int> stay = longestRising(sequence);
        for (int i = 0; i < items.size(); ++i) {
            const Item& item = items.at(i);
            if (item.type == Item::SeparatorItem || stay.contains(i))
                continue;
            Entry entry = itemEntry(Entry::Move, id, item.name(), previous(items, i));
            const QVector<Item>& held = itemsNow(id);
            const int at = UiLayoutData::indexIn(held, item.name());
            if (at >= 0 && held.at(at).size != item.size)
                entry.size = item.size;
            put(entry);
        }
    }

    // The values of a longest strictly rising subsequence of `values`.
    static QSet<int> longestRising(const QVector<int>& values)
    {
        QVector<int> tails; // for each length, the index of the least last value of a run that long
        QVector<int> link(values.size(), -1);
        for (int i = 0; i < values.size(); ++i) {
            const auto at = std::lower_bound(tails.cbegin(), tails.cend(), values.at(i),
                                             [&values](int tail, int value) { return values.at(tail) < value; });
            const int length = int(at - tails.cbegin());
            link[i] = length > 0 ? tails.at(length - 1) : -1;
            if (length == tails.size())
                tails << i;
            else
                tails[length] = i;
        }
        QSet<int> run;
        for (int i = tails.isEmpty() ? -1 : tails.constLast(); i >= 0; i = link.at(i))
            run.insert(values.at(i));
        return run;
    }

    // With actions and containers in place, adds and removes separators so
    // that `id` has the edited ones.
    void placeSeparators(const QString& id)
    {
        const QVector<Item>& items = target(id);
        for (int i = 0; ok;) {
            const QVector<Item>& held = itemsNow(id);
            if (i >= items.size() && i >= held.size())
                break;
            const bool want = i < items.size() && items.at(i).type == Item::SeparatorItem;
            const bool have = i < held.size() && held.at(i).type == Item::SeparatorItem;
            if (i < items.size() && i < held.size() && items.at(i) == held.at(i)) {
                ++i;
            } else if (want) {
                Entry entry = itemEntry(Entry::Add, id, QString(), previous(items, i));
                entry.separator = true;
                put(entry);
                ++i;
            } else if (have) {
                Entry entry = itemEntry(Entry::Remove, id, QString(), previous(held, i));
                entry.separator = true;
                put(entry);
            } else {
                ok = false;
            }
        }
    }
};

} // namespace

QList<Entry> difference(const UiLayout& shipped, const UiLayout& edited)
{
    QList<Entry> entries;
    if (!Difference(shipped, edited, false).run(&entries))
        Difference(shipped, edited, true).run(&entries);
    return entries;
}

} // namespace KALDOR::VELT::Cs
