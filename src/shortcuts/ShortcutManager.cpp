#include <Cs/ShortcutManager.h>

#include <Cs/Action.h>
#include <Cs/ActionPool.h>

#include "shortcuts/KeySequences.h"
#include "shortcuts/ShortcutManagerImpl.h"
#include "shortcuts/ShortcutSchemeImpl.h"

#include <QVector>

#include <algorithm>

namespace KALDOR {
namespace VELT {
namespace Cs {

Action* ShortcutManagerImpl::find(const QString& name) const
{
    if (!pool || name.isEmpty())
        return nullptr;
    // The pool takes any name without the "ID_" prefix for a command line.
    if (name.startsWith(QLatin1String("ID_")))
        return pool->action(name);
    for (Action* action : pool->actions()) {
        if (action->name() == name)
            return action;
    }
    return nullptr;
}

QKeySequence ShortcutManagerImpl::defaultOf(const QString& name, const Action* action) const
{
    const ShortcutFile::Entries& entries = defaults.d->entries;
    const auto fromDefaults = entries.constFind(name);
    if (fromDefaults != entries.cend())
        return fromDefaults.value();
    const auto fromCode = code.constFind(name);
    if (fromCode != code.cend())
        return fromCode.value();
    return action ? action->shortcut() : QKeySequence();
}

QKeySequence ShortcutManagerImpl::effectiveOf(const QString& name, const Action* action) const
{
    const ShortcutFile::Entries& entries = user.d->entries;
    const auto fromUser = entries.constFind(name);
    if (fromUser != entries.cend())
        return fromUser.value();
    return defaultOf(name, action);
}

void ShortcutManagerImpl::copy(const ShortcutScheme& from, ShortcutScheme& to)
{
    to.d->entries = from.d->entries;
}

void ShortcutManagerImpl::applyTo(Action* action)
{
    const QString name = action->name();
    if (!code.contains(name))
        code.insert(name, action->shortcut());
    action->setShortcut(effectiveOf(name, action));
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
    if (!d->pool)
        return;
    for (Action* action : d->pool->actions())
        d->applyTo(action);
}

QKeySequence ShortcutManager::shortcut(const QString& action) const
{
    const Action* found = d->find(action);
    return found ? d->effectiveOf(action, found) : QKeySequence();
}

QKeySequence ShortcutManager::defaultShortcut(const QString& action) const
{
    const Action* found = d->find(action);
    return found ? d->defaultOf(action, found) : QKeySequence();
}

bool ShortcutManager::isModified(const QString& action) const
{
    // A stored override may equal the default: the defaults changed since, or
    // the user's file was written by hand.
    const Action* found = d->find(action);
    return found && d->user.contains(action) && d->user.shortcut(action) != d->defaultOf(action, found);
}

bool ShortcutManager::setShortcut(const QString& action, const QKeySequence& keys)
{
    Action* found = d->find(action);
    if (!found || !KeySequences::fault(keys).isEmpty())
        return false;
    if (keys == d->defaultOf(action, found))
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
    struct Entry
    {
        Action* action;
        QKeySequence keys;
    };
    QVector<Entry> entries;
    const QList<Action*> actions = d->pool->actions();
    entries.reserve(actions.size());
    for (Action* action : actions) {
        QKeySequence keys = d->effectiveOf(action->name(), action);
        if (!keys.isEmpty())
            entries.append(Entry{action, std::move(keys)});
    }

    // Actions sharing a sequence are found by grouping, and a prefix by
    // looking up each sequence's shorter beginnings: never every pair.
    QHash<QKeySequence, QVector<int>> groups;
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
    for (const Entry& entry : qAsConst(entries)) {
        for (int count = 1; count < entry.keys.count(); ++count) {
            const auto prefixes = groups.constFind(KeySequences::leading(entry.keys, count));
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
    if (!d->pool || keys.isEmpty())
        return result;
    for (Action* action : d->pool->actions()) {
        const QString name = action->name();
        if (name == exceptAction)
            continue;
        const QKeySequence other = d->effectiveOf(name, action);
        if (!other.isEmpty()
            && (other == keys || KeySequences::isPrefix(other, keys) || KeySequences::isPrefix(keys, other)))
            result.append(action);
    }
    return result;
}

} // namespace Cs
} // namespace VELT
} // namespace KALDOR
