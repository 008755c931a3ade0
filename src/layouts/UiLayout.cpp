/*
 * Holds a tree of menus, ribbons, tabs, groups and toolbars with their actions and separators, and
 * checks edits against what may stand where. UiLayout is the public value; its UiLayoutData keeps
 * the containers flat in a hash by id, each with its parent's id and its own ordered items, beside
 * the list of top-level ones. A container's place is thus recorded twice, as parent and as item,
 * and an edit must change both. Many calls look at the const data first, so that a refused edit
 * need not copy data shared with another layout. Files go through LayoutFile, and save asks
 * validate first.
 */
#include <Cs/UiLayout.h>

#include <Cs/FileError.h>

#include "layouts/LayoutFile.h"
#include "layouts/UiLayoutData.h"

#include <QCoreApplication>

namespace KALDOR::VELT::Cs {

using Item = UiLayout::Item;
using Kind = UiLayout::Kind;

bool LayoutContainer::operator==(const LayoutContainer& other) const
{
    return kind == other.kind && id == other.id && title == other.title && parent == other.parent
        && hidden == other.hidden && items == other.items;
}

bool UiLayout::topLevelHolds(Kind kind)
{
    return kind == Kind::Menu || kind == Kind::Ribbon || kind == Kind::Toolbar;
}

// Which container may stand directly in which: menus nest in menus, and a ribbon leads to tabs and
// those to groups. How deep menus may nest is not decided here but by MaxDepth, where containers
// are added and moved.
bool UiLayout::mayHold(Kind parent, Kind kind)
{
    switch (parent) {
    case Kind::Menu:
        return kind == Kind::Menu;
    case Kind::Ribbon:
        return kind == Kind::Tab;
    case Kind::Tab:
        return kind == Kind::Group;
    case Kind::Group:
    case Kind::Toolbar:
        break;
    }
    return false;
}

// A ribbon and a tab hold only other containers; their actions sit in the groups below them.
bool UiLayout::holdsActions(Kind kind)
{
    return kind == Kind::Menu || kind == Kind::Group || kind == Kind::Toolbar;
}

bool UiLayout::holdsSeparators(Kind kind)
{
    return kind == Kind::Menu || kind == Kind::Toolbar;
}

// `index` is a place to insert at, so its neighbours are index - 1 and index itself. In [A,
// separator, B] places 1 and 2 are refused, 0 and 3 are free. Beyond either end there is no
// separator.
bool UiLayout::maySeparate(const QList<Item>& items, int index)
{
    const auto separator = [&items](int at) {
        return at >= 0 && at < items.size() && items.at(at).type == Item::SeparatorItem;
    };
    return !separator(index - 1) && !separator(index);
}

// Position of the first UTF-16 unit that XML cannot hold, or -1. Ids, titles and action names are
// checked with it before an edit stores them.
int UiLayoutData::unwritableAt(QStringView text)
{
    const int size = int(text.size());
    for (int i = 0; i < size; ++i) {
        const ushort c = text.at(i).unicode();
        if (c >= 0x20 && c < 0xd800)
            continue;
        if (c == 0x9 || c == 0xa || c == 0xd || (c >= 0xe000 && c <= 0xfffd))
            continue;
        // Characters above U+FFFF come as two units and are fine as a pair, so both are skipped; a
        // lone half is reported, as are U+FFFE and U+FFFF.
        if (QChar::isHighSurrogate(c) && i + 1 < size && QChar::isLowSurrogate(text.at(i + 1).unicode())) {
            ++i;
            continue;
        }
        return i;
    }
    return -1;
}

QString UiLayoutData::shown(const QString& text)
{
    QString out;
    // `at` counts from `from`, not from the start. For "a", a unit 0x1 and "b", at is 1: "a" and
    // "U+0001" are appended and from becomes 2; the next search finds nothing, and "b" ends the
    // text.
    for (int at = unwritableAt(text), from = 0;; at = unwritableAt(QStringView(text).mid(from))) {
        if (at < 0) {
            out += QStringView(text).mid(from);
            return out;
        }
        out += QStringView(text).mid(from, at);
        out += QStringLiteral("U+%1").arg(text.at(from + at).unicode(), 4, 16, QLatin1Char('0')).toUpper();
        from += at + 1;
    }
}

// The empty id stands for the top level; null means an unknown id. The pointer leads into the
// hash, so it must not be used after a container is added or erased.
const QVector<Item>* UiLayoutData::itemsOf(const QString& id) const
{
    if (id.isEmpty())
        return &top;
    const auto it = containers.constFind(id);
    return it == containers.cend() ? nullptr : &it->items;
}

QVector<Item>* UiLayoutData::itemsOf(const QString& id)
{
    if (id.isEmpty())
        return &top;
    const auto it = containers.find(id);
    return it == containers.end() ? nullptr : &it->items;
}

// The form of `name` decides which type of item is compared, so an action is never taken for a
// container. This relies on addContainer refusing ids that look like action names.
int UiLayoutData::indexIn(const QVector<Item>& items, const QString& name)
{
    const Item::Type type = isActionName(name) ? Item::ActionItem : Item::ContainerItem;
    const Item* const begin = items.constData();
    const Item* const end = begin + items.size();
    for (const Item* item = begin; item != end; ++item) {
        if (item->type == type && UiLayoutData::sameName(type == Item::ActionItem ? item->action : item->container, name))
            return int(item - begin);
    }
    return -1;
}

// Finds two names in one walk and stops once both are found; -1 stands for one that is not there.
// An empty name is not searched for, and indexIn then looks for the other.
void UiLayoutData::indexesIn(const QVector<Item>& items, const QString& first, const QString& second,
                             int* firstIndex, int* secondIndex)
{
    *firstIndex = -1;
    *secondIndex = -1;
    if (first.isEmpty() || second.isEmpty()) {
        const QString& name = first.isEmpty() ? second : first;
        if (!name.isEmpty())
            *(first.isEmpty() ? secondIndex : firstIndex) = indexIn(items, name);
        return;
    }
    const Item::Type firstType = isActionName(first) ? Item::ActionItem : Item::ContainerItem;
    const Item::Type secondType = isActionName(second) ? Item::ActionItem : Item::ContainerItem;
    const Item* const begin = items.constData();
    const Item* const end = begin + items.size();
    for (const Item* item = begin; item != end && (*firstIndex < 0 || *secondIndex < 0); ++item) {
        if (item->type == Item::SeparatorItem)
            continue;
        const QString& name = item->type == Item::ActionItem ? item->action : item->container;
        if (*firstIndex < 0 && item->type == firstType && UiLayoutData::sameName(name, first))
            *firstIndex = int(item - begin);
        else if (*secondIndex < 0 && item->type == secondType && UiLayoutData::sameName(name, second))
            *secondIndex = int(item - begin);
    }
}

// All checks come before the first change, so a refused container leaves the layout as it was.
// There can be only one ribbon, and an id must be new to the whole layout, not just to its parent.
bool UiLayoutData::addContainer(Kind kind, const QString& id, const QString& title, const QString& parent,
                                int index)
{
    if (id.isEmpty() || isActionName(id) || containers.contains(id) || unwritableAt(id) >= 0
        || unwritableAt(title) >= 0)
        return false;
    if (kind == Kind::Ribbon && !ribbon.isEmpty())
        return false;
    const Kind* parentKind = nullptr;
    if (!parent.isEmpty()) {
        const auto it = containers.constFind(parent);
        if (it == containers.cend())
            return false;
        parentKind = &it->kind;
    }
    // The new container would stand at depth(parent) + 1, so a parent already at MaxDepth takes no
    // more. A null parentKind means the top level, where depth(parent) is 0.
    if (!mayHold(parentKind, kind) || depth(parent) >= MaxDepth)
        return false;
    LayoutContainer& container = containers[id];
    container.kind = kind;
    container.id = id;
    container.title = title;
    container.parent = parent;
    // Looked up only after the new container is in the hash: inserting may move the entries, and a
    // pointer taken earlier would dangle.
    QVector<Item>* items = itemsOf(parent);
    items->insert(insertionIndex(index, items->size()), Item::containerItem(id));
    if (kind == Kind::Ribbon)
        ribbon = id;
    return true;
}

// Drops `id` and the containers below it from the hash, and clears the ribbon id when that is
// among them. The item in the parent's list is left alone; removeContainer takes it out
// beforehand.
void UiLayoutData::forget(const QString& id)
{
    const auto it = containers.constFind(id);
    if (it == containers.cend())
        return;
    // Taken out first: the recursion changes the hash.
    const QVector<Item> items = it->items;
    containers.erase(it);
    if (ribbon == id)
        ribbon.clear();
    for (const Item& item : items) {
        if (item.type == Item::ContainerItem)
            forget(item.container);
    }
}

bool UiLayoutData::removeContainer(const QString& id)
{
    const auto it = containers.constFind(id);
    if (id.isEmpty() || it == containers.cend())
        return false;
    QVector<Item>* siblings = itemsOf(it->parent);
    siblings->remove(indexIn(*siblings, id));
    forget(id);
    return true;
}

// Containers on the way from `id` to the top, itself included: 0 for the empty id, 1 for a
// top-level menu, 3 for a group in a tab of a ribbon. The walk ends only if parents form no ring,
// which moveContainer sees to.
int UiLayoutData::depth(const QString& id) const
{
    int depth = 0;
    for (QString at = id; !at.isEmpty(); ++depth)
        at = containers.value(at).parent;
    return depth;
}

// Levels of the subtree, `id` included: 1 for a container without child containers.
int UiLayoutData::height(const QString& id) const
{
    int below = 0;
    for (const Item& item : containers.value(id).items) {
        if (item.type == Item::ContainerItem)
            below = qMax(below, height(item.container));
    }
    return below + 1;
}

// A container counts as within itself, so moveContainer refuses it as its own parent too.
bool UiLayoutData::isWithin(const QString& id, const QString& ancestor) const
{
    for (QString at = id; !at.isEmpty();) {
        if (at == ancestor)
            return true;
        const auto it = containers.constFind(at);
        if (it == containers.cend())
            return false;
        at = it->parent;
    }
    return false;
}

bool UiLayoutData::moveContainer(const QString& id, const QString& parent, int index)
{
    const auto it = containers.find(id);
    if (id.isEmpty() || it == containers.end())
        return false;
    const Kind* parentKind = nullptr;
    if (!parent.isEmpty()) {
        const auto at = containers.constFind(parent);
        if (at == containers.cend() || isWithin(parent, id))
            return false;
        parentKind = &at->kind;
    }
    // The whole subtree moves along, so its deepest level counts: a parent at depth 2 and a
    // subtree of height 3 reach depth 5.
    if (!mayHold(parentKind, it->kind) || depth(parent) + height(id) > MaxDepth)
        return false;
    const QString from = it->parent;
    it->parent = parent;
    QVector<Item>* siblings = itemsOf(from);
    // Taken out before the new place is worked out, so within one parent `index` counts without
    // the container: in [A, B, C], A moved to index 1 gives [B, A, C].
    siblings->remove(indexIn(*siblings, id));
    QVector<Item>* items = itemsOf(parent);
    items->insert(insertionIndex(index, items->size()), Item::containerItem(id));
    return true;
}

// Container items are refused, since they need an entry in the hash, which addContainer makes. An
// action may stand only once in a container. Separators side by side are accepted: joinSeparators
// folds them and validate reports them.
bool UiLayoutData::insertItem(const QString& id, int index, const Item& item)
{
    const auto it = containers.find(id);
    if (it == containers.end())
        return false;
    LayoutContainer& container = *it;
    if (item.type == Item::ActionItem) {
        if (!UiLayout::holdsActions(container.kind) || !isActionName(item.action) || unwritableAt(item.action) >= 0
            || indexIn(container.items, item.action) >= 0)
            return false;
        // Only a group keeps the size asked for; elsewhere Small is stored, whatever the caller
        // passed.
        const Item action = Item::actionItem(item.action, container.kind == Kind::Group ? item.size : UiLayout::Size::Small);
        container.items.insert(insertionIndex(index, container.items.size()), action);
        return true;
    }
    if (item.type == Item::SeparatorItem && UiLayout::holdsSeparators(container.kind)) {
        container.items.insert(insertionIndex(index, container.items.size()), Item::separatorItem());
        return true;
    }
    return false;
}

// Folds each run of separators into one: [A, separator, separator, B] becomes [A, separator, B].
// Lists without a run are not rebuilt, and the top list is left out because it holds containers
// only.
void UiLayoutData::joinSeparators()
{
    for (LayoutContainer& container : containers) {
        const QVector<Item>& items = qAsConst(container).items;
        bool joined = false;
        for (int i = 1; i < items.size() && !joined; ++i)
            joined = items.at(i).type == Item::SeparatorItem && items.at(i - 1).type == Item::SeparatorItem;
        if (!joined)
            continue;
        QVector<Item> kept;
        kept.reserve(items.size());
        for (const Item& item : items) {
            if (item.type != Item::SeparatorItem || kept.isEmpty() || kept.constLast().type != Item::SeparatorItem)
                kept.append(item);
        }
        container.items = kept;
    }
}

Item Item::actionItem(const QString& name, Size size)
{
    Item item;
    item.type = ActionItem;
    item.action = name;
    item.size = size;
    return item;
}

Item Item::separatorItem()
{
    Item item;
    item.type = SeparatorItem;
    return item;
}

Item Item::containerItem(const QString& id)
{
    Item item;
    item.type = ContainerItem;
    item.container = id;
    return item;
}

bool Item::operator==(const Item& other) const
{
    return type == other.type && action == other.action && container == other.container && size == other.size;
}

UiLayout::UiLayout()
    : d(new UiLayoutData)
{
}

UiLayout::UiLayout(const QString& name, int version)
    : d(new UiLayoutData)
{
    d->name = name;
    d->version = qMax(0, version);
}

// Defaulted here, where UiLayoutData is a complete type, which the shared pointer needs to copy
// and delete it.
UiLayout::UiLayout(const UiLayout& other) = default;
UiLayout& UiLayout::operator=(const UiLayout& other) = default;
UiLayout::UiLayout(UiLayout&& other) noexcept = default;
UiLayout& UiLayout::operator=(UiLayout&& other) noexcept = default;
UiLayout::~UiLayout() = default;

bool UiLayout::load(const QString& path, FileError* error)
{
    return load(path, error, nullptr);
}

bool UiLayout::load(const QString& path, FileError* error, QHash<QString, Place>* places)
{
    if (places)
        places->clear();
    // LayoutFile::load replaces this layout in either case: with the file's content, or with an
    // empty layout on a fault.
    return LayoutFile::load(path, this, error, [places](QIODevice* device, UiLayout* layout, FileError* fault) {
        return LayoutFile::readLayout(device, layout, fault, places);
    });
}

bool UiLayout::save(const QString& path, FileError* error) const
{
    // The text alone decides: when it is empty the save goes on, otherwise nothing is written.
    QString invalid;
    validate(&invalid);
    return LayoutFile::save(path, invalid, [this](QIODevice* device) { return LayoutFile::writeLayout(device, *this); },
                            error);
}

QString UiLayout::name() const
{
    return d->name;
}

void UiLayout::setName(const QString& name)
{
    // constData reads without detaching, so setting the same name again does not copy shared data.
    if (d.constData()->name != name)
        d->name = name;
}

int UiLayout::version() const
{
    return d->version;
}

void UiLayout::setVersion(int version)
{
    if (version >= 0 && d.constData()->version != version)
        d->version = version;
}

bool UiLayout::isEmpty() const
{
    return d->top.isEmpty();
}

void UiLayout::clear()
{
    // With nothing to drop, shared data is not copied. Name and version stay in either case.
    if (isEmpty() && d.constData()->containers.isEmpty())
        return;
    d->top.clear();
    d->containers.clear();
    d->ribbon.clear();
}

QStringList UiLayout::topLevel() const
{
    QStringList ids;
    ids.reserve(d->top.size());
    for (const Item& item : d->top)
        ids << item.container;
    return ids;
}

namespace {

// Depth first, each container before those inside it. Every container item must have its entry in
// the hash, as the result of itemsOf is used unchecked.
void collect(const UiLayoutData& data, const QVector<Item>& items, QStringList& ids)
{
    for (const Item& item : items) {
        if (item.type != Item::ContainerItem)
            continue;
        ids << item.container;
        collect(data, *data.itemsOf(item.container), ids);
    }
}

} // namespace

// Walks the tree instead of listing the hash, whose order is arbitrary.
QStringList UiLayout::containers() const
{
    QStringList ids;
    ids.reserve(d->containers.size());
    collect(*d, d->top, ids);
    return ids;
}

bool UiLayout::contains(const QString& id) const
{
    return d->containers.contains(id);
}

// An unknown id gives Menu as well; ask contains first where that matters.
Kind UiLayout::kind(const QString& id) const
{
    const auto it = d->containers.constFind(id);
    return it == d->containers.cend() ? Kind::Menu : it->kind;
}

QString UiLayout::title(const QString& id) const
{
    const auto it = d->containers.constFind(id);
    return it == d->containers.cend() ? QString() : it->title;
}

// The layout's name is the translation context and the title the source text, so a renamed layout
// no longer finds its old translations. Without a translation the title itself comes back.
QString UiLayout::translatedTitle(const QString& id) const
{
    const QString text = title(id);
    if (text.isEmpty())
        return text;
    return QCoreApplication::translate(d->name.toUtf8().constData(), text.toUtf8().constData(), nullptr, -1);
}

bool UiLayout::isHidden(const QString& id) const
{
    const auto it = d->containers.constFind(id);
    return it != d->containers.cend() && it->hidden;
}

QString UiLayout::parent(const QString& id) const
{
    const auto it = d->containers.constFind(id);
    return it == d->containers.cend() ? QString() : it->parent;
}

QList<Item> UiLayout::items(const QString& id) const
{
    const auto it = d->containers.constFind(id);
    if (it == d->containers.cend())
        return {};
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return it->items;
#else
    return it->items.toList();
#endif
}

int UiLayout::itemCount(const QString& id) const
{
    const auto it = d->containers.constFind(id);
    return it == d->containers.cend() ? 0 : it->items.size();
}

int UiLayout::indexOf(const QString& id, const QString& name) const
{
    const auto it = d->containers.constFind(id);
    return it == d->containers.cend() ? -1 : UiLayoutData::indexIn(it->items, name);
}

QString UiLayout::ribbon() const
{
    return d->ribbon;
}

bool UiLayout::addContainer(Kind kind, const QString& id, const QString& title, const QString& parent, int index)
{
    return d->addContainer(kind, id, title, parent, index);
}

// contains does not detach, so an unknown id costs no copy of shared data; moveContainer and
// insertItem work the same way.
bool UiLayout::removeContainer(const QString& id)
{
    return contains(id) && d->removeContainer(id);
}

bool UiLayout::moveContainer(const QString& id, const QString& parent, int index)
{
    return contains(id) && d->moveContainer(id, parent, index);
}

bool UiLayout::setTitle(const QString& id, const QString& title)
{
    const UiLayoutData& data = *d.constData();
    const auto it = data.containers.constFind(id);
    if (it == data.containers.cend() || UiLayoutData::unwritableAt(title) >= 0)
        return false;
    // The data is detached only when the title really differs; an unchanged one still counts as
    // success.
    if (it->title != title)
        d->containers[id].title = title;
    return true;
}

bool UiLayout::setHidden(const QString& id, bool hidden)
{
    const UiLayoutData& data = *d.constData();
    const auto it = data.containers.constFind(id);
    if (it == data.containers.cend())
        return false;
    if (it->hidden != hidden)
        d->containers[id].hidden = hidden;
    return true;
}

bool UiLayout::insertItem(const QString& id, int index, const Item& item)
{
    return contains(id) && d->insertItem(id, index, item);
}

bool UiLayout::removeItem(const QString& id, int index)
{
    const UiLayoutData& data = *d.constData();
    const auto it = data.containers.constFind(id);
    if (it == data.containers.cend() || index < 0 || index >= it->items.size())
        return false;
    // A copy, because the removal destroys the entry in the list while removeContainer still reads
    // the id by reference.
    const Item item = it->items.at(index);
    if (item.type == Item::ContainerItem)
        return d->removeContainer(item.container);
    d->containers[id].items.remove(index);
    return true;
}

bool UiLayout::moveItem(const QString& id, int from, const QString& to, int index)
{
    const UiLayoutData& data = *d.constData();
    const auto it = data.containers.constFind(id);
    if (it == data.containers.cend() || from < 0 || from >= it->items.size() || !data.containers.contains(to))
        return false;
    const Item item = it->items.at(from);
    if (item.type == Item::ContainerItem)
        return d->moveContainer(item.container, to, index);
    // The item is already allowed in this container, so only its place changes. `index` counts
    // without it: in [A, B, C], from 0 to index 2 gives [B, C, A].
    if (id == to) {
        QVector<Item>& items = d->containers[id].items;
        items.remove(from);
        items.insert(insertionIndex(index, items.size()), item);
        return true;
    }
    // The target's rules are checked before the item leaves its place, so
    // that a refused move changes nothing.
    const LayoutContainer& target = data.containers[to];
    const bool fits = item.type == Item::ActionItem
        ? holdsActions(target.kind) && UiLayoutData::indexIn(target.items, item.action) < 0
        : holdsSeparators(target.kind);
    if (!fits)
        return false;
    d->containers[id].items.remove(from);
    // Also sets an action's size to Small when the target is not a group.
    return d->insertItem(to, index, item);
}

bool UiLayout::setItemSize(const QString& id, int index, Size size)
{
    const UiLayoutData& data = *d.constData();
    const auto it = data.containers.constFind(id);
    if (it == data.containers.cend() || it->kind != Kind::Group || index < 0 || index >= it->items.size())
        return false;
    if (it->items.at(index).size != size)
        d->containers[id].items[index].size = size;
    return true;
}

namespace {

// The first fault of container `id` that no file could hold; empty for none.
QString containerFault(const LayoutContainer& container)
{
    const QString id = UiLayoutData::shown(container.id);
    if (UiLayoutData::unwritableAt(container.id) >= 0)
        return QStringLiteral("A character XML cannot hold in the id of %1").arg(id);
    if (UiLayoutData::unwritableAt(container.title) >= 0)
        return QStringLiteral("A character XML cannot hold in the title of %1").arg(id);
    const QVector<Item>& items = container.items;
    for (int i = 0; i < items.size(); ++i) {
        const Item& item = items.at(i);
        if (item.type == Item::SeparatorItem && i > 0 && items.at(i - 1).type == Item::SeparatorItem)
            return QStringLiteral("Two separators in a row in %1").arg(id);
        if (item.type != Item::ActionItem)
            continue;
        if (!UiLayoutData::isActionName(item.action))
            return QStringLiteral("Action name without ID_ in %1: %2").arg(id, UiLayoutData::shown(item.action));
        // Both texts go in by one call of arg, so a "%1" inside a name is not taken for a
        // placeholder.
        if (UiLayoutData::unwritableAt(item.action) >= 0)
            return QStringLiteral("A character XML cannot hold in action %2 of %1").arg(id, UiLayoutData::shown(item.action));
    }
    return QString();
}

} // namespace

// Reports only the first fault: the layout's name, then the containers in tree order. `*error` is
// emptied when there is none.
bool UiLayout::validate(QString* error) const
{
    QString fault;
    if (d->name.isEmpty())
        fault = QStringLiteral("The layout has no name");
    else if (UiLayoutData::unwritableAt(d->name) >= 0)
        fault = QStringLiteral("A character XML cannot hold in the layout's name");
    for (const QString& id : containers()) {
        if (!fault.isEmpty())
            break;
        fault = containerFault(*d->containers.constFind(id));
    }
    if (error)
        *error = fault;
    return fault.isEmpty();
}

bool UiLayout::operator==(const UiLayout& other) const
{
    // Shared data needs no comparing. The ribbon id is left out, since it follows from the
    // containers.
    return d == other.d
        || (d->name == other.d->name && d->version == other.d->version && d->top == other.d->top
            && d->containers == other.d->containers);
}

QString UiLayout::kindName(Kind kind)
{
    return LayoutFile::kindName(kind);
}

} // namespace KALDOR::VELT::Cs
