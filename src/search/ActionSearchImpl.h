#pragma once

#include "Impl.h"
#include "search/SearchText.h"

#include <Cs/ActionSearch.h>

#include <QCollator>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <vector>

namespace KALDOR {
namespace VELT {
namespace Cs {

class Action;
class ActionPool;

// The searched texts of an action, in the order they sit in the index.
enum SearchField { DisplayField, RibbonField, HintField, ScriptField, NameField, FieldCount };

class ActionSearchImpl : public Impl<ActionSearch>
{
public:
    // One action of the index.
    struct Entry
    {
        // Not owned; looked at only while the pool lists it, which it does
        // not once the action is destroyed.
        Action* action = nullptr;
        // The pool's key for it; entries are kept in key order.
        QString key;
        // The texts as indexed: copies that share the action's own string
        // data. As long as they are held, a text the action replaces has
        // other data, so comparing data pointers tells a change for free.
        QString name, menu, ribbon, hint, script, type;
        quint32 offset = 0; // of the first field in the folded buffers
        quint16 length[FieldCount] = {};
        quint64 mask = 0; // of every field
        quint64 fieldMask[FieldCount] = {};
        bool widget = false;
        // Listed a second time, under the name it was renamed to.
        bool duplicate = false;
        bool visible = true;
        bool enabled = true;
        int recent = -1;      // position in the recent list, -1 when not in it
        quint32 indexed = 0;  // the round of `sync` that indexed it
        std::optional<QCollatorSortKey> sortKey;
    };

    // A folded query: its words, joined by single spaces and run together.
    struct Query
    {
        SearchText::Units joined;
        SearchText::Units letters;
        SearchText::Flags newWord; // per letter: starts a word
        struct Word
        {
            int offset = 0; // in letters
            int length = 0;
            quint64 mask = 0;
        };
        std::vector<Word> words;
        quint64 mask = 0;
    };

    ActionSearchImpl(ActionSearch* search, ActionPool* pool);

    // Brings the index in step with the pool and its actions.
    void sync();
    // Builds the search form of `text`.
    static Query makeQuery(const QString& text);
    // Score of `entry` for `query` (with its tier), or NoMatch; with
    // `positions`, the matched units of the folded display text.
    int evaluate(const Entry& entry, const Query& query, std::vector<int>* positions);
    // Whether entry `a` ranks before entry `b` at equal scores.
    bool before(Entry& a, Entry& b);
    // The matched ranges of the display text for folded `positions`.
    static QList<ActionSearch::Range> ranges(const QString& display, std::vector<int> positions);

    void record(const QString& name);
    void trimRecent();

    ActionSearch* q;
    QPointer<ActionPool> pool;
    // A copy of the pool's registry: the pool changes its own only after
    // parting from this one, so sharing means "unchanged".
    QMap<QString, Action*> snapshot;
    std::vector<Entry> entries;
    SearchText::Units text;
    SearchText::Flags flags;
    size_t garbage = 0; // units of the buffers no entry uses any more
    QStringList recent;
    int capacity = 30;
    std::vector<int> ranked; // entries with a recent position
    bool outdatedSent = false;
    quint32 round = 0; // of `sync`
    QCollator collator;
    SearchText::Aligner aligner;
    std::u16string scratch; // the display text while it is indexed

private:
    SearchText::Field field(const Entry& entry, SearchField which) const;
    void index(Entry& entry, const Action* action, QString name);
    void drop(const Entry& entry);
    void markDuplicate(Entry& entry) const;
    int elsewhere(const Entry& entry, const Query& query, const Query::Word& word);
    // Brings the entries in step with the pool's registry; those it indexes
    // are marked with `stamp`.
    void resync(quint32 stamp);
    void compact();
    void rankRecent();
};

} // namespace Cs
} // namespace VELT
} // namespace KALDOR
