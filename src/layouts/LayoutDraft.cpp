/*
 * Edits the items of a layout's containers as linked chains, so that many entries in a row need
 * not shift whole vectors. The draft makes a chain the first time a container is asked for and
 * fills it from the layout's data; from then on that chain, not the data, tells what the container
 * holds. Kinds, titles and parents are written to the data at once, while item changes wait in the
 * chains until finish() copies them back. Code that reads items in between has to go through the
 * draft.
 */
#include "layouts/LayoutDraft.h"

#include "layouts/UiLayoutData.h"

namespace KALDOR::VELT::Cs {

using Item = UiLayout::Item;
using Kind = UiLayout::Kind;

namespace {

// Up to this many items a walk finds a name sooner than a hash is made.
constexpr int HashedFrom = 24;

} // namespace

LayoutChain::LayoutChain(const QVector<Item>& items)
{
    m_links.reserve(size_t(items.size()));
    for (const Item& item : items)
        insertAfter(m_last, item);
    // Filling the chain went through insertAfter, which marks it changed; without this reset
    // finish() would write back containers nobody touched.
    m_changed = false;
}

// Runs from the const find(), which is why the names and the flag are mutable. Separators have no
// name to look up and are left out.
void LayoutChain::hashNames() const
{
    m_names.reserve(m_size);
    for (int link = m_first; link != None; link = next(link)) {
        const Item& item = at(link);
        if (item.type != Item::SeparatorItem)
            m_names.insert(item.name(), link);
    }
    m_hashed = true;
}

// With 24 items or fewer the chain is walked; the first search at 25 builds the hash. Once built
// it stays in use even if the chain shrinks again, so insertAfter and remove must keep it up to
// date.
int LayoutChain::find(const QString& name) const
{
    if (!m_hashed && m_size > HashedFrom)
        hashNames();
    if (m_hashed)
        return m_names.value(name, None);
    // The form of the name tells whether an action or a container is meant, so each item needs
    // just one comparison.
    const Item::Type type = UiLayoutData::isActionName(name) ? Item::ActionItem : Item::ContainerItem;
    for (int link = m_first; link != None; link = next(link)) {
        const Item& item = at(link);
        if (item.type == type && UiLayoutData::sameName(type == Item::ActionItem ? item.action : item.container, name))
            return link;
    }
    return None;
}

int LayoutChain::insertAfter(int after, const Item& item)
{
    if (after == End)
        after = m_last;
    // New links go at the back of the vector and slots are not used again, so numbers held by
    // callers keep their meaning. Inserting after link 0 in the chain 0, 1 makes link 2 and the
    // order 0, 2, 1.
    const int link = int(m_links.size());
    const int next = after == None ? m_first : m_links[size_t(after)].next;
    m_links.push_back(Link{item, after, next, true});
    if (after == None)
        m_first = link;
    else
        m_links[size_t(after)].next = link;
    // In an empty chain both neighbours are None, so the new link becomes first and last at once.
    if (next == None)
        m_last = link;
    else
        m_links[size_t(next)].previous = link;
    ++m_size;
    m_changed = true;
    if (m_hashed && item.type != Item::SeparatorItem)
        m_names.insert(item.name(), link);
    return link;
}

// The link must be one that is in the chain: None is not checked for and would index outside the
// vector.
void LayoutChain::remove(int link)
{
    Link& gone = m_links[size_t(link)];
    if (gone.previous == None)
        m_first = gone.next;
    else
        m_links[size_t(gone.previous)].next = gone.next;
    if (gone.next == None)
        m_last = gone.previous;
    else
        m_links[size_t(gone.next)].previous = gone.previous;
    gone.live = false;
    --m_size;
    m_changed = true;
    if (m_hashed && gone.item.type != Item::SeparatorItem)
        m_names.remove(gone.item.name());
}

QVector<Item> LayoutChain::items() const
{
    QVector<Item> items;
    items.reserve(m_size);
    for (int link = m_first; link != None; link = next(link))
        items.append(at(link));
    return items;
}

LayoutDraft::LayoutDraft(UiLayoutData& data)
    : m_data(data)
{
}

LayoutDraft::~LayoutDraft() = default;

LayoutChain* LayoutDraft::chain(const QString& id)
{
    const auto found = m_chains.constFind(id);
    if (found != m_chains.cend())
        return *found;
    const QVector<Item>* items = qAsConst(m_data).itemsOf(id);
    if (!items)
        return nullptr;
    // Chains are held by pointer so that their addresses stay the same when the vector grows;
    // callers keep them across later calls.
    m_owned.push_back(std::make_unique<LayoutChain>(*items));
    LayoutChain* made = m_owned.back().get();
    m_chains.insert(id, made);
    return made;
}

void LayoutDraft::addContainer(Kind kind, const QString& id, const QString& title, const QString& parent, int after)
{
    LayoutContainer& container = m_data.containers[id];
    container.kind = kind;
    container.id = id;
    container.title = title;
    container.parent = parent;
    // The parent must exist, as its chain is used without a check. The new container gets no chain
    // of its own until something asks for one.
    chain(parent)->insertAfter(after, Item::containerItem(id));
    if (kind == Kind::Ribbon)
        m_data.ribbon = id;
}

// Works down the subtree, children before their parent, because the list of children is read from
// the parent's chain or record.
void LayoutDraft::forget(const QString& id)
{
    if (!m_data.containers.contains(id))
        return;
    // No chain is made for what goes.
    for (const Item& item : itemsNow(id)) {
        if (item.type == Item::ContainerItem)
            forget(item.container);
    }
    // This drops the lookup alone; the chain object itself is kept in m_owned until finish().
    m_chains.remove(id);
    m_data.containers.remove(id);
    if (m_data.ribbon == id)
        m_data.ribbon.clear();
}

void LayoutDraft::removeContainer(const QString& id)
{
    // The parent is read from the container's record, so the link has to leave the parent's chain
    // before forget() erases that record.
    LayoutChain* siblings = chain(m_data.containers.value(id).parent);
    siblings->remove(siblings->find(id));
    forget(id);
}

bool LayoutDraft::mayMoveContainer(const QString& id, const QString& parent)
{
    const auto it = qAsConst(m_data.containers).constFind(id);
    if (it == m_data.containers.cend())
        return false;
    // Within its parent it nests as deep as before.
    if (it->parent == parent)
        return true;
    const Kind* parentKind = nullptr;
    if (!parent.isEmpty()) {
        const auto at = qAsConst(m_data.containers).constFind(parent);
        // Going into its own subtree would cut the container off from the top level in a ring of
        // parents.
        if (at == m_data.containers.cend() || m_data.isWithin(parent, id))
            return false;
        parentKind = &at->kind;
    }
    // Adds the levels above to the levels brought along: a parent at depth 2 taking a container of
    // height 2 needs 4 levels.
    return UiLayoutData::mayHold(parentKind, it->kind) && depth(parent) + height(id) <= UiLayoutData::MaxDepth;
}

void LayoutDraft::moveContainer(const QString& id, const QString& parent, int after)
{
    LayoutContainer& container = m_data.containers[id];
    LayoutChain* siblings = chain(container.parent);
    // Other links keep their numbers here, so `after` still holds even within the same parent. It
    // must not be the container's own link, which has just left the chain.
    siblings->remove(siblings->find(id));
    container.parent = parent;
    chain(parent)->insertAfter(after, Item::containerItem(id));
}

int LayoutDraft::depth(const QString& id) const
{
    return m_data.depth(id);
}

QVector<Item> LayoutDraft::itemsNow(const QString& id) const
{
    const LayoutChain* made = m_chains.value(id);
    if (made)
        return made->items();
    const QVector<Item>* items = m_data.itemsOf(id);
    return items ? *items : QVector<Item>();
}

// Reads through itemsNow() because the data's own lists lag behind the chains. A container whose
// deepest line is a child and a grandchild has height 3.
int LayoutDraft::height(const QString& id)
{
    int below = 0;
    for (const Item& item : itemsNow(id)) {
        if (item.type == Item::ContainerItem)
            below = qMax(below, height(item.container));
    }
    return below + 1;
}

void LayoutDraft::finish()
{
    for (auto it = m_chains.cbegin(); it != m_chains.cend(); ++it) {
        if (!it.value()->isChanged())
            continue;
        QVector<Item>* items = m_data.itemsOf(it.key());
        if (items)
            *items = it.value()->items();
    }
    // Pointers handed out by chain() end here; a later call makes a new chain from the data just
    // written.
    m_chains.clear();
    m_owned.clear();
}

} // namespace KALDOR::VELT::Cs
