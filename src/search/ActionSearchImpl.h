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

namespace KALDOR::VELT::Cs {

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
        bool visible = true;
        bool enabled = true;
        // Indexed by `resync` in this round of `sync`, which need not look at
        // it again.
        bool fresh = false;
        int recent = -1; // position in the recent list, -1 when not in it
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
    // Whether entry `a` ranks before entry `b` at equal scores; makes their
    // collation keys when they have none yet.
    bool precedesOnTie(Entry& a, Entry& b);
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
    QCollator collator;
    SearchText::Aligner aligner;
    std::u16string scratch; // the display text while it is indexed

private:
    SearchText::Field field(const Entry& entry, SearchField which) const;
    void index(Entry& entry, const Action* action, QString name);
    // Counts the units of the buffers that `entry` held as garbage.
    void countGarbage(const Entry& entry);
    // Brings the entries in step with the pool's registry, one for each
    // distinct action; those it indexes are marked fresh.
    void resync();
    void compact();
    void rankRecent();

    // The tiers of `evaluate`, each NoMatch when it does not apply.
    // Tiers 1 and 2: the query is the display text, or begins it.
    int exactOrPrefix(const Entry& entry, const Query& query, std::vector<int>* positions) const;
    // Tier 3: the query's letters in pieces that begin words of the display
    // text, in order.
    int wordStarts(const Entry& entry, const Query& query, std::vector<int>* positions);
    // Tiers 4 to 6: each word on its own, in any order; in the display text
    // as a run (4) or with gaps (5), or in another text (6).
    int wordByWord(const Entry& entry, const Query& query, std::vector<int>* positions);
    // The score of one word in the display text, or NoMatch; `*run` becomes
    // false when its letters have gaps there.
    int wordInDisplay(const Entry& entry, const Query& query, const Query::Word& word, std::vector<int>* positions,
                      bool* run);
    // The best score of one word in the texts other than the display text.
    int wordInOtherTexts(const Entry& entry, const Query& query, const Query::Word& word);
};

} // namespace KALDOR::VELT::Cs
