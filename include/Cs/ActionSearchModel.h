#pragma once

#include <Cs/ActionSearch.h>
#include <Cs/velt_cs_export.h>

#include <QAbstractListModel>
#include <QHash>
#include <QString>

namespace KALDOR::VELT::Cs {

class Action;
class ActionSearchModelImpl;

/// The hits of an `ActionSearch` for one query, as a list model for the views
/// of a command palette: one row per hit, in rank order.
///
/// The rows follow the pool: when the pool gains or loses actions of its own,
/// when an action shown changes its texts, state, icon or shortcut, is
/// destroyed, or when the recent list changes, the query is run again once
/// control returns to the event loop. Changes the actions do not announce
/// (a hint or script set later) are seen at the next `setQuery` or `refresh`.
class VELT_CS_EXPORT ActionSearchModel : public QAbstractListModel
{
    Q_OBJECT

public:
    /// The data of a row, besides Qt::DisplayRole (the display text, see
    /// `ActionSearch::displayText`), Qt::DecorationRole (the action's icon)
    /// and Qt::ToolTipRole (its hint).
    enum Role {
        ShortcutRole = Qt::UserRole + 1, ///< QString: the shortcut in native text, empty without one
        ScriptRole,                      ///< QString: the command line the action issues
        RangesRole,                      ///< QList<ActionSearch::Range>: matched ranges of the display text
        EnabledRole,                     ///< bool: whether the action is enabled
        NameRole,                        ///< QString: the action's name
        ScoreRole,                       ///< int: the hit's score (see ActionSearch::Hit)
    };

    /// Makes an empty model (the query is empty, but no query is run until
    /// `setQuery` or `refresh`) over `search`, which is not owned and may be
    /// null (the model stays empty, as it does once the search is destroyed);
    /// Qt parent `parent` owns the model when not null.
    explicit ActionSearchModel(ActionSearch* search, QObject* parent = nullptr);
    /// Leaves the search and the actions as they are.
    ~ActionSearchModel() override;

    /// The search the rows come from; null once it is destroyed. Not owned.
    ActionSearch* search() const;

    /// The query of the rows.
    QString query() const;
    /// Runs `query` and resets the rows to its hits, also when it is the
    /// query already shown (the pool may have changed).
    void setQuery(const QString& query);

    /// The most rows shown; 50 until set. Negative shows every hit.
    int limit() const;
    /// Sets the most rows shown and runs the query again when it changes.
    void setLimit(int limit);

    /// Runs the query again now.
    void refresh();

    /// The action of `row`, owned by its Qt parent (usually the pool); null
    /// for a row out of range or whose action was destroyed.
    Action* action(int row) const;

    /// Triggers the action of `row` as clicking its menu entry would: a
    /// checkable action flips its checked state first, then the action emits
    /// `Action::triggered`, which the pool turns into its command line (a
    /// "toggle" action's with "On" or "Off"). False, with nothing done, for a
    /// row out of range, a destroyed, hidden or disabled action.
    bool trigger(int row);

    /// Number of rows; 0 under a valid `parent` (a list has no children).
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    /// The data of a row under `role` (see Role); invalid for an unknown role,
    /// an invalid index or a row whose action was destroyed.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    /// Selectable; enabled when the action is.
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    /// The roles by name, for QML: "display", "decoration", "toolTip",
    /// "shortcut", "script", "ranges", "enabled", "name", "score".
    QHash<int, QByteArray> roleNames() const override;

private:
    friend class ActionSearchModelImpl;
    ActionSearchModelImpl* d;
};

} // namespace KALDOR::VELT::Cs
