#include "layouts/LayoutDifference.h"

#include "layouts/LayoutApply.h"
#include "layouts/LayoutDraft.h"
#include "layouts/UiLayoutData.h"

#include <QHash>
#include <QPair>
#include <QSet>

#include <algorithm>
#include <vector>

namespace KALDOR::VELT::Cs {

using Entry = UiLayoutChanges::Entry;
using Item = UiLayout::Item;
using Size = UiLayout::Size;

namespace {

constexpr int None = LayoutChain::None;

// The index of each action and child container of `items`.
QHash<QString, int> indexOf(const QVector<Item>& items)
{
    QHash<QString, int> index;
    index.reserve(items.size());
    for (int i = 0; i < items.size(); ++i) {
        if (items.at(i).type != Item::SeparatorItem)
            index.insert(items.at(i).name(), i);
    }
    return index;
}

// Works out the entries from one layout to another, applying each to a
// draft of the first as it goes, so that every anchor is taken from the
// state the entry meets when applied. In turn: titles and flags; kept
// containers moved to their new parents; containers gone (or made again)
// removed; each container's actions and new containers put in; each
// container's order set; separators added and removed.
class Difference
{
public:
    // The containers in `anew` are removed and made again; with `rebuild`,
    // every container is: the plain way, always right.
    Difference(const UiLayout& shipped, const UiLayout& edited, const QSet<QString>& anew, bool rebuild)
        : shipped(shipped)
        , edited(edited)
        , from(UiLayoutData::of(shipped))
        , to(UiLayoutData::of(edited))
        , current(shipped)
        , now(UiLayoutData::of(current))
        , draft(now)
        , anew(anew)
        , rebuild(rebuild)
    {
    }

    // The entries; false when they do not give the edited layout. A kept
    // container that could not be moved to its new parent (it would nest
    // too deep on the way) is named in `*stuck`.
    bool run(QList<Entry>* entries, QString* stuck)
    {
        const QStringList order = edited.containers();
        sortContainers(order);
        pairMoves(order);
        for (const QString& id : order)
            changeFlags(id);
        for (const QString& id : order) {
            if (!rescue(id)) {
                if (stuck)
                    *stuck = id;
                return false;
            }
        }
        for (const QString& id : shipped.containers()) {
            if (!kept.contains(id) && now.containers.contains(id))
                put(Entry::removeContainer(id));
        }
        const QStringList all = QStringList(QString()) + order;
        for (int i = 0; i < all.size() && ok; ++i)
            fill(all.at(i));
        for (int i = 0; i < all.size() && ok; ++i)
            arrange(all.at(i));
        for (int i = 0; i < order.size() && ok; ++i)
            placeSeparators(order.at(i));
        draft.finish();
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
    LayoutDraft draft;
    const QSet<QString>& anew;
    bool rebuild;

    QSet<QString> kept; // containers that stay, moved at most
    QHash<QPair<QString, QString>, QString> sourceOf; // (container, action): the container it moves from
    QSet<QPair<QString, QString>> leaving;             // (container, action) that moves to another
    QHash<QString, QHash<QString, int>> targetIndexes;
    QList<Entry> made;
    bool ok = true;

    bool put(const Entry& entry)
    {
        ok = applyEntry(draft, entry).isPlain() && ok;
        made << entry;
        return ok;
    }

    const QVector<Item>& target(const QString& id) const { return *to.itemsOf(id); }

    // Where each action and child container is in the edited `id`.
    const QHash<QString, int>& targetIndex(const QString& id)
    {
        auto it = targetIndexes.find(id);
        if (it == targetIndexes.end())
            it = targetIndexes.insert(id, indexOf(target(id)));
        return *it;
    }

    // A container stays when it keeps its kind and can be moved where it
    // goes: under a container that stays, or at the top level from there.
    // Every other one is made anew.
    void sortContainers(const QStringList& order)
    {
        for (const QString& id : order) {
            const auto was = from.containers.constFind(id);
            if (rebuild || anew.contains(id) || was == from.containers.cend())
                continue;
            const LayoutContainer& is = *to.containers.constFind(id);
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
            const QHash<QString, int>& stays = targetIndex(id);
            for (const Item& item : *from.itemsOf(id)) {
                if (item.type == Item::ActionItem && !stays.contains(item.action))
                    sources[item.action] << id;
            }
        }
        for (const QString& id : order) {
            const QHash<QString, int> was = kept.contains(id) ? indexOf(*from.itemsOf(id)) : QHash<QString, int>();
            for (const Item& item : target(id)) {
                if (item.type != Item::ActionItem || was.contains(item.action))
                    continue;
                const auto left = sources.find(item.action);
                if (left == sources.end() || left->isEmpty())
                    continue;
                const QString source = left->takeFirst();
                sourceOf.insert(qMakePair(id, item.action), source);
                leaving.insert(qMakePair(source, item.action));
            }
        }
    }

    void changeFlags(const QString& id)
    {
        if (!kept.contains(id))
            return;
        const LayoutContainer& was = *from.containers.constFind(id);
        const LayoutContainer& is = *to.containers.constFind(id);
        if (was.title != is.title)
            put(Entry::rename(id, is.title));
        if (was.hidden != is.hidden)
            put(is.hidden ? Entry::hide(id) : Entry::show(id));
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
    QString anchorNow(const QString& parent, int index)
    {
        const QVector<Item>& items = target(parent);
        const LayoutChain* held = draft.chain(parent);
        while (held && --index >= 0) {
            const QString name = items.at(index).name();
            if (!name.isEmpty() && held->holds(name))
                return name;
        }
        return QString();
    }

    // Takes a kept container to its new parent before anything is removed;
    // false when it cannot go there now.
    bool rescue(const QString& id)
    {
        if (!kept.contains(id))
            return true;
        const QString parent = to.containers.constFind(id)->parent;
        const QString was = now.containers.value(id).parent;
        if (parent == was)
            return true;
        return put(Entry::move(was, id, parent, anchorNow(parent, targetIndex(parent).value(id))));
    }

    // Makes `id` hold the edited layout's actions and containers, new ones
    // in their order.
    void fill(const QString& id)
    {
        const QVector<Item>& items = target(id);
        LayoutChain* held = draft.chain(id);
        if (!held) {
            ok = false;
            return;
        }
        if (!id.isEmpty()) {
            const QHash<QString, int>& wanted = targetIndex(id);
            const QVector<Item> before = held->items();
            for (const Item& item : before) {
                if (item.type == Item::ActionItem && !wanted.contains(item.action)
                    && !leaving.contains(qMakePair(id, item.action)))
                    put(Entry::remove(id, item.action));
            }
        }
        for (int i = 0; i < items.size() && ok; ++i) {
            const Item& item = items.at(i);
            if (item.type == Item::SeparatorItem || held->holds(item.name()))
                continue;
            const QString after = previous(items, i);
            if (item.type == Item::ContainerItem) {
                const LayoutContainer& container = *to.containers.constFind(item.container);
                put(Entry::addContainer(container.kind, item.container, container.title, id, after, container.hidden));
                continue;
            }
            const QString source = sourceOf.value(qMakePair(id, item.action));
            if (source.isEmpty()) {
                put(Entry::add(id, item.action, after,
                               item.size != Size::Small ? std::optional<Size>(item.size) : std::nullopt));
                continue;
            }
            const LayoutChain* was = draft.chain(source);
            const int link = was ? was->find(item.action) : None;
            if (link == None) {
                ok = false;
                return;
            }
            const Size size = was->at(link).size;
            put(Entry::move(source, item.action, id, after,
                            item.size != size ? std::optional<Size>(item.size) : std::nullopt));
        }
    }

    // Puts the items of `id` in the edited order: those of the longest run
    // already in that order stay, each other one moves after its
    // predecessor (a change of size is a move in place).
    void arrange(const QString& id)
    {
        const QVector<Item>& items = target(id);
        const QHash<QString, int>& place = targetIndex(id);
        LayoutChain* held = draft.chain(id);
        QVector<int> sequence;
        sequence.reserve(held->size());
        for (int link = held->first(); link != None; link = held->next(link)) {
            const Item& item = held->at(link);
            const int at = item.type == Item::SeparatorItem ? -1 : place.value(item.name(), -1);
            if (at >= 0 && items.at(at).size == item.size)
                sequence << at;
        }
        const std::vector<bool> stay = longestRising(sequence, items.size());
        for (int i = 0; i < items.size() && ok; ++i) {
            const Item& item = items.at(i);
            if (item.type == Item::SeparatorItem || stay[size_t(i)])
                continue;
            const int link = held->find(item.name());
            const bool resized = link != None && held->at(link).size != item.size;
            put(Entry::move(id, item.name(), QString(), previous(items, i),
                            resized ? std::optional<Size>(item.size) : std::nullopt));
        }
    }

    // Which of the values 0 to `count` - 1 a longest strictly rising
    // subsequence of `values` holds.
    static std::vector<bool> longestRising(const QVector<int>& values, int count)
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
        std::vector<bool> run(size_t(count), false);
        for (int i = tails.isEmpty() ? -1 : tails.constLast(); i >= 0; i = link.at(i))
            run[size_t(values.at(i))] = true;
        return run;
    }

    // With actions and containers in place, adds and removes separators so
    // that `id` has the edited ones. Both lists are walked side by side: all
    // before the two positions is alike, so the anchor of an entry there is
    // the last action or container passed.
    void placeSeparators(const QString& id)
    {
        const QVector<Item>& items = target(id);
        const LayoutChain* held = draft.chain(id);
        QString anchor;
        int i = 0;
        int link = held->first();
        while (ok && (i < items.size() || link != None)) {
            const bool want = i < items.size() && items.at(i).type == Item::SeparatorItem;
            const bool have = link != None && held->at(link).type == Item::SeparatorItem;
            if (i < items.size() && link != None && items.at(i) == held->at(link)) {
                if (!want)
                    anchor = items.at(i).name();
                ++i;
                link = held->next(link);
            } else if (want) {
                put(Entry::addSeparator(id, anchor));
                ++i;
            } else if (have) {
                const int next = held->next(link);
                put(Entry::removeSeparator(id, anchor));
                link = next;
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
    // A kept container that cannot be moved where it goes, as when it would
    // nest too deep before its old children are removed, is made anew
    // instead; should the short way still miss, every container is.
    QSet<QString> anew;
    for (;;) {
        QString stuck;
        if (Difference(shipped, edited, anew, false).run(&entries, &stuck))
            return entries;
        if (stuck.isEmpty() || anew.contains(stuck))
            break;
        anew.insert(stuck);
    }
    Difference(shipped, edited, anew, true).run(&entries, nullptr);
    return entries;
}

} // namespace KALDOR::VELT::Cs
