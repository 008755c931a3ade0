#include <Cs/ShortcutManager.h>

#include <Cs/Action.h>
#include <Cs/ActionPool.h>

#include "actions/ActionNames.h"
#include "actions/ActionPoolImpl.h"
#include "shortcuts/KeySequences.h"
#include "shortcuts/ShortcutManagerImpl.h"
#include "shortcuts/ShortcutSchemeImpl.h"

#include <QHash>
#include <QVector>

#include <algorithm>

namespace KALDOR::VELT::Cs {

Action* ShortcutManagerImpl::find(const QString& name) const
{
    if (!pool || name.isEmpty())
        return nullptr;
    // The pool takes any name without the "ID_" prefix for a command line.
    if (isActionName(name))
        return pool->action(name);
    for (Action* action : pool->actions()) {
        if (action->name() == name)
            return action;
    }
    return nullptr;
}

KeySequences::Keys ShortcutManagerImpl::defaultOf(const QString& name, const Action* action) const
{
    if (const ShortcutFile::Entries::Entry* entry = defaults.d->entries.find(name))
        return entry->keys;
    if (const ShortcutFile::Entries::Entry* entry = code.find(name))
        return entry->keys;
    return action ? KeySequences::Keys::of(action->shortcut()) : KeySequences::Keys();
}

const ShortcutFile::Entries::Entry* ShortcutManagerImpl::userEntry(const QString& name) const
{
    return user.d->entries.find(name);
}

KeySequences::Keys ShortcutManagerImpl::effectiveOf(const QString& name, const Action* action) const
{
    if (const ShortcutFile::Entries::Entry* entry = userEntry(name))
        return entry->keys;
    return defaultOf(name, action);
}

namespace {

// Finds the entries of a sorted layer for names that mostly come in order:
// each search goes on from the last, and only a name out of order is
// searched for afresh.
class LayerWalk
{
public:
    explicit LayerWalk(const ShortcutFile::Entries& layer)
        : m_layer(layer)
        , m_all(layer.all())
    {
    }

    const ShortcutFile::Entries::Entry* find(const QString& name)
    {
        if (m_next > 0 && name < m_all.at(m_next - 1).action)
            return m_layer.find(name);
        while (m_next < m_all.size() && m_all.at(m_next).action < name)
            ++m_next;
        if (m_next < m_all.size() && m_all.at(m_next).action == name)
            return &m_all.at(m_next++);
        return nullptr;
    }

private:
    const ShortcutFile::Entries& m_layer;
    const QVector<ShortcutFile::Entries::Entry>& m_all;
    int m_next = 0;
};

} // namespace

QVector<ShortcutManagerImpl::Effective> ShortcutManagerImpl::effectiveAll() const
{
    QVector<Effective> result;
    if (!pool)
        return result;
    const ActionPoolImpl* registry = ActionPoolImpl::of(pool);
    result.reserve(registry->actions.size());
    LayerWalk fromUser(user.d->entries);
    LayerWalk fromDefaults(defaults.d->entries);
    LayerWalk fromCode(code);
    // An action listed under two names has one shortcut: it is seen once.
    for (ActionPoolImpl::Distinct it(registry); it.next();) {
        Action* action = it.action();
        const QString& name = it.name();
        const ShortcutFile::Entries::Entry* entry = fromUser.find(name);
        // Every walk sees every name, so that each goes on in order.
        const ShortcutFile::Entries::Entry* byDefault = fromDefaults.find(name);
        const ShortcutFile::Entries::Entry* inCode = fromCode.find(name);
        if (!entry)
            entry = byDefault ? byDefault : inCode;
        result.append(Effective{action, entry ? entry->keys : KeySequences::Keys::of(action->shortcut())});
    }
    return result;
}

void ShortcutManagerImpl::copy(const ShortcutScheme& from, ShortcutScheme& to)
{
    to.d->entries = from.d->entries;
}

void ShortcutManagerImpl::applyTo(Action* action)
{
    const QString name = action->name();
    code.add(name, KeySequences::Keys::of(action->shortcut()));
    action->setShortcut(effectiveOf(name, action).sequence());
}

ShortcutManager::ShortcutManager(ActionPool* pool, QObject* parent)
    : QObject(parent)
    , d(new ShortcutManagerImpl(this, pool))
{
}

ShortcutManager::~ShortcutManager()
{
    delete d;
}

ActionPool* ShortcutManager::pool() const
{
    return d->pool;
}

void ShortcutManager::setDefaults(const ShortcutScheme& scheme)
{
    ShortcutManagerImpl::copy(scheme, d->defaults);
}

const ShortcutScheme& ShortcutManager::defaults() const
{
    return d->defaults;
}

void ShortcutManager::setUser(const ShortcutScheme& scheme)
{
    ShortcutManagerImpl::copy(scheme, d->user);
}

const ShortcutScheme& ShortcutManager::user() const
{
    return d->user;
}

void ShortcutManager::apply()
{
    // The code layer is taken before the first shortcut is set, from each
    // action not managed yet.
    if (d->pool) {
        for (ActionPoolImpl::Distinct it(ActionPoolImpl::of(d->pool)); it.next();)
            d->code.add(it.name(), KeySequences::Keys::of(it.action()->shortcut()));
    }
    for (const ShortcutManagerImpl::Effective& entry : d->effectiveAll())
        entry.action->setShortcut(entry.keys.sequence());
}

QKeySequence ShortcutManager::shortcut(const QString& action) const
{
    const Action* found = d->find(action);
    return found ? d->effectiveOf(action, found).sequence() : QKeySequence();
}

QKeySequence ShortcutManager::defaultShortcut(const QString& action) const
{
    const Action* found = d->find(action);
    return found ? d->defaultOf(action, found).sequence() : QKeySequence();
}

bool ShortcutManager::isModified(const QString& action) const
{
    // A stored override may equal the default: the defaults changed since, or
    // the user's file was written by hand.
    const Action* found = d->find(action);
    const ShortcutFile::Entries::Entry* entry = found ? d->userEntry(action) : nullptr;
    return entry && entry->keys != d->defaultOf(action, found);
}

bool ShortcutManager::setShortcut(const QString& action, const QKeySequence& keys)
{
    Action* found = d->find(action);
    if (!found || !KeySequences::fault(keys).isEmpty())
        return false;
    if (KeySequences::Keys::of(keys) == d->defaultOf(action, found))
        d->user.remove(action);
    else
        d->user.setShortcut(action, keys);
    d->applyTo(found);
    return true;
}

void ShortcutManager::reset(const QString& action)
{
    d->user.remove(action);
    if (Action* found = d->find(action))
        d->applyTo(found);
}

void ShortcutManager::resetAll()
{
    d->user.clear();
    apply();
}

QList<ShortcutManager::Conflict> ShortcutManager::conflicts() const
{
    QList<Conflict> result;
    if (!d->pool)
        return result;
    QVector<ShortcutManagerImpl::Effective> entries = d->effectiveAll();
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [](const ShortcutManagerImpl::Effective& entry) { return entry.keys.isEmpty(); }),
                  entries.end());

    // Actions sharing a sequence are found by grouping, and a prefix by
    // looking up each sequence's shorter beginnings: never every pair.
    QHash<KeySequences::Keys, QVector<int>> groups;
    groups.reserve(entries.size());
    for (int i = 0; i < entries.size(); ++i)
        groups[entries.at(i).keys].append(i);
    for (const QVector<int>& group : qAsConst(groups)) {
        // Entries are in name order, so each pair is too.
        for (int a = 0; a < group.size(); ++a) {
            for (int b = a + 1; b < group.size(); ++b)
                result.append(Conflict{entries.at(group.at(a)).action, entries.at(group.at(b)).action, SameKeys});
        }
    }
    for (const ShortcutManagerImpl::Effective& entry : qAsConst(entries)) {
        const int chords = entry.keys.count();
        for (int count = 1; count < chords; ++count) {
            const auto prefixes = groups.constFind(entry.keys.leading(count));
            if (prefixes == groups.cend())
                continue;
            for (int index : prefixes.value())
                result.append(Conflict{entries.at(index).action, entry.action, Prefix});
        }
    }
    std::sort(result.begin(), result.end(), [](const Conflict& x, const Conflict& y) {
        const QString xFirst = x.first->name();
        const QString yFirst = y.first->name();
        if (xFirst != yFirst)
            return xFirst < yFirst;
        return x.second->name() < y.second->name();
    });
    return result;
}

QList<Action*> ShortcutManager::conflictsWith(const QKeySequence& keys, const QString& exceptAction) const
{
    QList<Action*> result;
    const KeySequences::Keys wanted = KeySequences::Keys::of(keys);
    if (!d->pool || wanted.isEmpty())
        return result;
    for (const ShortcutManagerImpl::Effective& entry : d->effectiveAll()) {
        const KeySequences::Keys& other = entry.keys;
        if (!other.isEmpty() && (other == wanted || other.isPrefixOf(wanted) || wanted.isPrefixOf(other))
            && entry.action->name() != exceptAction)
            result.append(entry.action);
    }
    return result;
}

} // namespace KALDOR::VELT::Cs
