#pragma once

#include <Cs/UiLayout.h>

#include <QHash>
#include <QString>
#include <QVector>

#include <memory>
#include <vector>

namespace KALDOR::VELT::Cs {

class UiLayoutData;

// The items of one container while entries change them: a chain of links,
// with the names of its actions and child containers hashed once it is
// longer than a few, so that finding an item or its anchor, the separator
// after it, inserting and removing each cost the same in a menu of ten
// items as in one of a hundred thousand. Links are numbers, valid until the
// link is removed.
class LayoutChain
{
public:
    static constexpr int None = -1;
    // Where to insert: after the last link.
    static constexpr int End = -2;

    explicit LayoutChain(const QVector<UiLayout::Item>& items);

    int size() const { return m_size; }
    int first() const { return m_first; }
    int last() const { return m_last; }
    int next(int link) const { return m_links[size_t(link)].next; }
    int previous(int link) const { return m_links[size_t(link)].previous; }
    const UiLayout::Item& at(int link) const { return m_links[size_t(link)].item; }
    // The link of the action or child container `name`; None when not there.
    int find(const QString& name) const;
    bool holds(const QString& name) const { return !name.isEmpty() && find(name) != None; }

    // Inserts `item` after the link `after` (None: first; End: last); its
    // link.
    int insertAfter(int after, const UiLayout::Item& item);
    void remove(int link);
    // The items in order.
    QVector<UiLayout::Item> items() const;
    // Whether an item was inserted or removed since the chain was made.
    bool isChanged() const { return m_changed; }

private:
    struct Link
    {
        UiLayout::Item item;
        int previous;
        int next;
        bool live;
    };

    void hashNames() const;

    std::vector<Link> m_links;
    int m_first = None;
    int m_last = None;
    int m_size = 0;
    bool m_changed = false;
    mutable QHash<QString, int> m_names;
    mutable bool m_hashed = false;
};

// A layout being changed entry by entry (apply, and between as it works out
// its entries): the containers' kinds, titles, parents and flags are those
// of the layout's data; the items of each container an entry touched are a
// LayoutChain until finish() puts them back.
class LayoutDraft
{
public:
    explicit LayoutDraft(UiLayoutData& data);
    ~LayoutDraft();

    LayoutDraft(const LayoutDraft&) = delete;
    LayoutDraft& operator=(const LayoutDraft&) = delete;

    UiLayoutData& data() { return m_data; }
    const UiLayoutData& data() const { return m_data; }

    // The chain of container `id` (empty: the top level); null when there is
    // no such container. Stays valid until that container is removed.
    LayoutChain* chain(const QString& id);

    // Adds an empty container `id` after the link `after` of `parent`'s
    // chain (None: first); the caller has checked every rule.
    void addContainer(UiLayout::Kind kind, const QString& id, const QString& title, const QString& parent,
                      int after);
    // Removes container `id`, its items and its child containers.
    void removeContainer(const QString& id);
    // Moves container `id` after the link `after` of `parent`'s chain (None:
    // first); the caller has checked every rule.
    void moveContainer(const QString& id, const QString& parent, int after);
    // Whether container `id` may go to `parent` (empty: the top level): a
    // parent that may hold its kind, not inside it, and no nesting deeper
    // than a file may hold.
    bool mayMoveContainer(const QString& id, const QString& parent);
    // The depth of container `id` (1 at the top level), and how many levels
    // its subtree has (1 for one without child containers).
    int depth(const QString& id) const;
    int height(const QString& id);

    // Puts the items of every chain back into the layout's data.
    void finish();

private:
    void forget(const QString& id);
    // The items of container `id` as they are now, without making a chain.
    QVector<UiLayout::Item> itemsNow(const QString& id) const;

    UiLayoutData& m_data;
    QHash<QString, LayoutChain*> m_chains;
    std::vector<std::unique_ptr<LayoutChain>> m_owned;
};

} // namespace KALDOR::VELT::Cs
