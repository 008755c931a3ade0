/*
 * Presents the hits of an action search as a flat list model. Each run replaces the whole list
 * inside a model reset and then connects to the actions of the new rows. Changes to those actions
 * or to the search queue another run, while a new query, a changed limit or a refresh runs at
 * once. Texts, icons and states are read from the action when a view asks; only the score and the
 * matched ranges are kept from the run.
 */
#include <Cs/ActionSearchModel.h>

#include <Cs/Action.h>

#include "search/ActionSearchModelImpl.h"

#include <QKeySequence>

namespace KALDOR::VELT::Cs {

// A valid index has no negative row, so only the upper bound is tested: with 3 hits, row 2 passes
// and row 3 does not.
bool ActionSearchModelImpl::holds(const QModelIndex& index) const
{
    return index.isValid() && index.model() == q && index.column() == 0 && index.row() < hits.size();
}

void ActionSearchModelImpl::run()
{
    // Cleared first, so that a run made directly, as by `setQuery`, also settles a queued one: the
    // queued call then finds the flag down and does nothing.
    scheduled = false;
    q->beginResetModel();
    // Without this, an action found by run after run would gather one more set of connections each
    // time.
    for (const QPointer<Action>& action : qAsConst(watched)) {
        if (action)
            QObject::disconnect(action, nullptr, q, nullptr);
    }
    watched.clear();
    hits = search ? search->search(query, limit) : QList<ActionSearch::Hit>();
    // Only the rows shown are watched: a connection to every action of a
    // large pool would cost more than the search itself.
    for (const ActionSearch::Hit& hit : qAsConst(hits)) {
        Action* action = hit.action;
        const auto later = [this] { schedule(); };
        QObject::connect(action, &Action::menuTextChanged, q, later);
        QObject::connect(action, &Action::ribbonTextChanged, q, later);
        QObject::connect(action, &QAction::changed, q, later);
        QObject::connect(action, &QObject::destroyed, q, later);
        watched.append(action);
    }
    q->endResetModel();
}

void ActionSearchModelImpl::schedule()
{
    if (scheduled)
        return;
    scheduled = true;
    // With `q` as the context object, Qt drops the queued call if the model is destroyed before it
    // is delivered.
    QMetaObject::invokeMethod(
        q,
        [this] {
            if (scheduled)
                run();
        },
        Qt::QueuedConnection);
}

ActionSearchModel::ActionSearchModel(ActionSearch* search, QObject* parent)
    : QAbstractListModel(parent)
    , d(new ActionSearchModelImpl(this, search))
{
    if (!search)
        return;
    connect(search, &ActionSearch::outdated, this, [this] { d->schedule(); });
    connect(search, &ActionSearch::recentChanged, this, [this] { d->schedule(); });
    // The run comes later from the event loop, when the `QPointer` to the search is null, and so
    // empties the list.
    connect(search, &QObject::destroyed, this, [this] { d->schedule(); });
}

ActionSearchModel::~ActionSearchModel()
{
    delete d;
}

ActionSearch* ActionSearchModel::search() const
{
    return d->search;
}

QString ActionSearchModel::query() const
{
    return d->query;
}

void ActionSearchModel::setQuery(const QString& query)
{
    // Unlike `setLimit`, this searches again even when the value is the same.
    d->query = query;
    d->run();
}

int ActionSearchModel::limit() const
{
    return d->limit;
}

void ActionSearchModel::setLimit(int limit)
{
    if (limit == d->limit)
        return;
    d->limit = limit;
    d->run();
}

void ActionSearchModel::refresh()
{
    d->run();
}

Action* ActionSearchModel::action(int row) const
{
    if (row < 0 || row >= d->hits.size())
        return nullptr;
    return d->hits.at(row).action;
}

bool ActionSearchModel::trigger(int row)
{
    // Guarded, because slots called on the change of the check state may delete the action.
    QPointer<Action> action = this->action(row);
    if (!action || !action->isVisible() || !action->isEnabled())
        return false;
    // As a checkable menu entry does: the state flips, then the trigger
    // reports the new state.
    if (action->isCheckable())
        action->setChecked(!action->isChecked());
    // The result is false here although the check state was already flipped.
    if (!action)
        return false;
    action->trigger();
    return true;
}

int ActionSearchModel::rowCount(const QModelIndex& parent) const
{
    // Rows have no children, so a valid parent has none to count.
    return parent.isValid() ? 0 : d->hits.size();
}

QVariant ActionSearchModel::data(const QModelIndex& index, int role) const
{
    if (!d->holds(index))
        return QVariant();
    const ActionSearch::Hit& hit = d->hits.at(index.row());
    const Action* action = hit.action;
    if (!action)
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
        return ActionSearch::displayText(action);
    case Qt::DecorationRole:
        return action->icon();
    case Qt::ToolTipRole:
        return action->hint();
    case ShortcutRole:
        return action->shortcut().toString(QKeySequence::NativeText);
    case ScriptRole:
        return action->script();
    case RangesRole:
        return QVariant::fromValue(hit.ranges);
    case EnabledRole:
        return action->isEnabled();
    case NameRole:
        return action->name();
    case ScoreRole:
        return hit.score;
    default:
        return QVariant();
    }
}

Qt::ItemFlags ActionSearchModel::flags(const QModelIndex& index) const
{
    if (!d->holds(index))
        return Qt::NoItemFlags;
    const Action* action = d->hits.at(index.row()).action;
    Qt::ItemFlags result = Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    // The row of a disabled action stays in the list, but views show it as disabled.
    if (action && action->isEnabled())
        result |= Qt::ItemIsEnabled;
    return result;
}

QHash<int, QByteArray> ActionSearchModel::roleNames() const
{
    // Starts from the base names, so that the display, decoration and tool tip roles keep theirs.
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    names.insert(ShortcutRole, QByteArrayLiteral("shortcut"));
    names.insert(ScriptRole, QByteArrayLiteral("script"));
    names.insert(RangesRole, QByteArrayLiteral("ranges"));
    names.insert(EnabledRole, QByteArrayLiteral("enabled"));
    names.insert(NameRole, QByteArrayLiteral("name"));
    names.insert(ScoreRole, QByteArrayLiteral("score"));
    return names;
}

} // namespace KALDOR::VELT::Cs
