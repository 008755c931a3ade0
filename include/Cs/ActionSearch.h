#pragma once

#include <Cs/Action.h>
#include <Cs/velt_cs_export.h>

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

namespace KALDOR::VELT::Cs {

class ActionPool;
class ActionSearchImpl;

/// Finds the actions of an `ActionPool` by a few typed letters, best match
/// first, and keeps the list of recently used actions: the engine of a command
/// palette. `ActionSearchModel` shows its hits in item views.
///
/// Matching. Texts and query are compared without regard to case, and Latin
/// letters without regard to accents ("é" matches "e", "æ" matches "ae"). The
/// query is split at white space; every word must match, in any order, one of
/// the action's texts: its display text (see `displayText`), its ribbon text,
/// its hint, its script or its name. The translated texts the actions hold are
/// the ones searched. Hidden actions and widget actions are never hits.
///
/// Ranking, best first:
/// 1. enabled actions before disabled ones;
/// 2. the tier of the match:
///    1. the display text, or the script, equals the query;
///    2. the display text starts with the query;
///    3. the query's letters, in order, are the starts of words of the display
///       text: each piece of the query starts a word ("ze" and "zo ex" both
///       find "Zoom Extents"); a space in the query always begins a new piece;
///    4. every query word is a contiguous part of the display text;
///    5. every query word's letters appear in order in the display text, with
///       gaps (a fuzzy match);
///    6. some word matches only the ribbon text, the hint, the script or the
///       name (as a contiguous part or by word starts);
/// 3. within a tier, the score: matched letters at word starts and runs of
///    consecutive letters count for a hit, gaps and a late first letter
///    against it;
/// 4. the more recently used action;
/// 5. the display text in the order of the default locale of the time the
///    search was made;
/// 6. the name.
/// The order is stable: the same query on the same pool gives the same list.
/// An empty query (or one of white space only) lists every action: the
/// recently used ones first, most recent first, then the others in the order
/// of their display texts, the disabled ones last.
///
/// The results follow the pool without the caller doing anything: actions
/// loaded, inserted, removed or destroyed and texts changed since the last
/// search are seen by the next one; the index is brought up to date then,
/// only for what changed.
class VELT_CS_EXPORT ActionSearch : public QObject
{
    Q_OBJECT

public:
    /// A part of a display text: `length` UTF-16 code units from `start`.
    struct Range
    {
        int start = 0;  ///< first code unit
        int length = 0; ///< number of code units

        /// Whether both ranges cover the same code units.
        bool operator==(const Range& other) const { return start == other.start && length == other.length; }
        /// Whether the ranges differ.
        bool operator!=(const Range& other) const { return !(*this == other); }
    };

    /// One found action.
    struct Hit
    {
        /// The action, owned by its Qt parent (usually the pool); becomes null
        /// when the action is destroyed, so a kept hit never dangles.
        QPointer<Action> action;
        /// Higher is better. The tier is in the hundred thousands: 600000 and
        /// more for tier 1, down to 100000 and more for tier 6; the rest is
        /// the score within the tier. 0 for every hit of an empty query.
        int score = 0;
        /// The matched letters in the action's display text, in order, not
        /// overlapping; empty when no query word matched the display text.
        QList<Range> ranges;
    };

    /// Makes a search over `pool`, which is not owned and may be null (nothing
    /// is ever found then, nor when the pool is destroyed); Qt parent `parent`
    /// owns the search when not null.
    explicit ActionSearch(ActionPool* pool, QObject* parent = nullptr);
    /// Leaves the pool and its actions as they are.
    ~ActionSearch() override;

    /// The pool searched; null once it is destroyed. Not owned.
    ActionPool* pool() const;

    /// The hits for `query` in rank order, at most `limit` of them (all for a
    /// negative `limit`, none for 0).
    QList<Hit> search(const QString& query, int limit = 50) const;

    /// Brings the index up to date now instead of at the next search, e.g.
    /// while the application is idle after loading its actions.
    void refresh() const;

    /// The text a menu shows for `action`: its menu text, or its ribbon text
    /// when the menu text is empty, without the mnemonic "&" ("&&" shows as
    /// "&") and without the shortcut column a tab begins. Empty for null.
    static QString displayText(const Action* action);

    /// The names of the recently used actions, most recent first, no name
    /// twice. Every trigger of an action registered in the pool counts as a
    /// use, from any clone, menu, ribbon, shortcut or `Action::trigger`, also
    /// for actions the pool got after the search was made.
    QStringList recent() const;
    /// Counts a use of the command `command` given elsewhere than through an
    /// action (typed at a command line, say) as a use of the action whose
    /// script is that command's name: of several, the first by name. False,
    /// with the list unchanged, when no action of the pool has that script,
    /// and while the pool issues an action's command line, whose trigger
    /// counted already. Emits `recentChanged` when the list changes.
    bool recordCommand(const QString& command);
    /// Replaces the list, e.g. with one saved by an earlier session: names the
    /// pool does not have and repeats are dropped, and at most
    /// `recentCapacity` names are kept. Emits `recentChanged` when the list
    /// changes.
    void setRecent(const QStringList& names);

    /// How many names `recent` keeps; 30 until set.
    int recentCapacity() const;
    /// Sets how many names `recent` keeps; 0 (or less) keeps none. Emits
    /// `recentChanged` when names are dropped.
    void setRecentCapacity(int capacity);

Q_SIGNALS:
    /// The list of recently used actions changed.
    void recentChanged();
    /// The pool gained or lost actions of its own (loaded, made or destroyed)
    /// since the last search, so the same query may now find other hits.
    /// Emitted once until the next search.
    void outdated();

protected:
    /// Watches the pool's children for `outdated`.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class ActionSearchImpl;
    ActionSearchImpl* d;
};

} // namespace KALDOR::VELT::Cs

Q_DECLARE_METATYPE(KALDOR::VELT::Cs::ActionSearch::Range)
