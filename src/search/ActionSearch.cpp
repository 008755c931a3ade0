#include <Cs/ActionSearch.h>

#include <Cs/Action.h>
#include <Cs/ActionPool.h>

#include "actions/ActionImpl.h"
#include "actions/ActionNames.h"
#include "actions/ActionPoolImpl.h"
#include "search/ActionSearchImpl.h"

#include <QEvent>

#include <algorithm>
#include <string>
#include <utility>

namespace KALDOR::VELT::Cs {

using namespace SearchText;

namespace {

// Best first, as the search page lists them.
enum Tier { Equal = 1, Prefix, WordStarts, WordsInDisplay, LettersInDisplay, WordsElsewhere, TierCount = WordsElsewhere };
constexpr int TierStep = 100000;

int tiered(Tier tier, int score)
{
    return (TierCount + 1 - tier) * TierStep + std::clamp(score, 0, TierStep - 1);
}

// Whether the indexed copy no longer holds what the action holds. Equal data
// means equal text; equal text in other data is taken over into `indexed`,
// so the next comparison is a pointer comparison again.
bool differsElseShare(QString& indexed, const QString& current)
{
    if (indexed.constData() == current.constData() && indexed.size() == current.size())
        return false;
    if (indexed != current)
        return true;
    indexed = current;
    return false;
}

// The text a menu shows for these texts: a view of the text itself when it
// needs no change (the usual case without a mnemonic), else of `scratch`.
QStringView shownText(const QString& menu, const QString& ribbon, std::u16string& scratch)
{
    const QString& text = menu.isEmpty() ? ribbon : menu;
    const auto* units = reinterpret_cast<const char16_t*>(text.utf16());
    const qsizetype size = text.size();
    // A tab starts the shortcut, which is not shown.
    qsizetype at = 0;
    while (at < size && units[at] != u'\t' && units[at] != u'&')
        ++at;
    if (at == size || units[at] == u'\t')
        return QStringView(units, at);
    // From the first "&" on, copied without the mnemonic marks; "&&" shows
    // one "&".
    scratch.resize(size_t(size));
    char16_t* shown = &scratch[0];
    std::copy(units, units + at, shown);
    qsizetype length = at;
    for (; at < size && units[at] != u'\t'; ++at) {
        if (units[at] != u'&')
            shown[length++] = units[at];
        else if (at + 1 < size && units[at + 1] == u'&')
            shown[length++] = units[++at];
    }
    return QStringView(shown, length);
}

QString displayOf(const QString& menu, const QString& ribbon)
{
    std::u16string scratch;
    const QStringView shown = shownText(menu, ribbon, scratch);
    const QString& text = menu.isEmpty() ? ribbon : menu;
    if (shown.data() == text.constData() && shown.size() == text.size())
        return text;
    return shown.toString();
}

int fieldLength(const ActionSearchImpl::Entry& entry)
{
    int length = 0;
    for (int i = 0; i < FieldCount; ++i)
        length += entry.length[i];
    return length;
}

} // namespace

ActionSearchImpl::ActionSearchImpl(ActionSearch* search, ActionPool* pool)
    : q(search)
    , pool(pool)
{
}

Field ActionSearchImpl::field(const Entry& entry, SearchField which) const
{
    quint32 offset = entry.offset;
    for (int i = 0; i < which; ++i)
        offset += entry.length[i];
    return Field{text.data() + offset, flags.data() + offset, entry.length[which]};
}

void ActionSearchImpl::index(Entry& entry, const Action* action, QString name)
{
    const ActionImpl* state = ActionImpl::of(action);
    entry.name = std::move(name);
    entry.menu = state->menuText;
    entry.ribbon = state->ribbonText;
    entry.hint = state->hint;
    entry.script = state->script;
    entry.type = state->type;
    entry.widget = entry.type == WidgetType;
    entry.sortKey.reset();
    entry.offset = quint32(text.size());
    entry.mask = 0;
    std::fill(std::begin(entry.length), std::end(entry.length), quint16(0));
    std::fill(std::begin(entry.fieldMask), std::end(entry.fieldMask), quint64(0));
    if (entry.widget)
        return;
    const QStringView shown = shownText(entry.menu, entry.ribbon, scratch);
    QStringView values[FieldCount];
    values[DisplayField] = shown;
    // The ribbon often shows what the menu shows; once is enough.
    if (QStringView(entry.ribbon) != shown)
        values[RibbonField] = entry.ribbon;
    values[HintField] = entry.hint;
    values[ScriptField] = entry.script;
    values[NameField] = entry.name;
    // The buffers grow once for all the texts and are cut to what they took.
    size_t room = 0;
    for (QStringView value : values)
        room += foldRoom(int(value.size()));
    size_t at = text.size();
    text.resize(at + room);
    flags.resize(text.size());
    for (int which = 0; which < FieldCount; ++which) {
        const int length = fold(values[which], text.data() + at, flags.data() + at, &entry.fieldMask[which]);
        entry.length[which] = quint16(length);
        entry.mask |= entry.fieldMask[which];
        at += size_t(length);
    }
    text.resize(at);
    flags.resize(at);
}

void ActionSearchImpl::countGarbage(const Entry& entry)
{
    garbage += size_t(fieldLength(entry));
}

void ActionSearchImpl::resync()
{
    const ActionPoolImpl* registry = ActionPoolImpl::of(pool);
    snapshot = registry->actions;
    std::vector<Entry> next;
    next.reserve(size_t(snapshot.size()));
    // A first index gets room for texts of a usual length at once.
    if (entries.empty()) {
        text.reserve(size_t(snapshot.size()) * 128);
        flags.reserve(text.capacity());
    }
    // Both lists are in key order: one merge pass finds what stays.
    size_t old = 0;
    for (ActionPoolImpl::Distinct it(registry); it.next();) {
        while (old < entries.size() && entries[old].key < it.key())
            countGarbage(entries[old++]);
        if (old < entries.size() && !(it.key() < entries[old].key)) {
            if (entries[old].action == it.action()) {
                next.push_back(std::move(entries[old++]));
                // Its place in the recent list is given again below.
                next.back().recent = -1;
                continue;
            }
            countGarbage(entries[old++]);
        }
        next.emplace_back();
        Entry& entry = next.back();
        entry.action = it.action();
        entry.key = it.key();
        // Everything `sync` looks at is read now, while the action is at hand.
        index(entry, entry.action, it.name());
        entry.fresh = true;
        entry.visible = entry.action->isVisible();
        entry.enabled = entry.action->isEnabled();
    }
    while (old < entries.size())
        countGarbage(entries[old++]);
    entries.swap(next);
    ranked.clear();
}

void ActionSearchImpl::compact()
{
    if (garbage < 4096 || garbage * 2 < text.size())
        return;
    Units keptText;
    Flags keptFlags;
    keptText.reserve(text.size() - garbage);
    keptFlags.reserve(text.size() - garbage);
    for (Entry& entry : entries) {
        const int length = fieldLength(entry);
        const quint32 offset = quint32(keptText.size());
        keptText.insert(keptText.end(), text.begin() + entry.offset, text.begin() + entry.offset + length);
        keptFlags.insert(keptFlags.end(), flags.begin() + entry.offset, flags.begin() + entry.offset + length);
        entry.offset = offset;
    }
    text.swap(keptText);
    flags.swap(keptFlags);
    garbage = 0;
}

void ActionSearchImpl::sync()
{
    outdatedSent = false;
    if (!pool) {
        // The pool is gone, and its actions may be too: forget them unseen.
        entries.clear();
        text.clear();
        flags.clear();
        snapshot.clear();
        ranked.clear();
        garbage = 0;
        return;
    }
    if (!snapshot.isSharedWith(ActionPoolImpl::of(pool)->actions))
        resync();
    bool renamed = false;
    // Every action listed is alive: the pool forgets those destroyed.
    for (Entry& entry : entries) {
        if (entry.fresh) {
            entry.fresh = false;
            continue;
        }
        const Action* action = entry.action;
        const ActionImpl* state = ActionImpl::of(action);
        QString name = action->objectName();
        const bool nameChanged = differsElseShare(entry.name, name);
        renamed = renamed || nameChanged;
        const bool stale = nameChanged || differsElseShare(entry.menu, state->menuText)
            || differsElseShare(entry.ribbon, state->ribbonText) || differsElseShare(entry.hint, state->hint)
            || differsElseShare(entry.script, state->script) || differsElseShare(entry.type, state->type);
        if (stale) {
            countGarbage(entry);
            index(entry, action, std::move(name));
        }
        entry.visible = action->isVisible();
        entry.enabled = action->isEnabled();
    }
    // Which key an action listed under several is found under follows its
    // name, so a new name may move it.
    if (renamed) {
        resync();
        for (Entry& entry : entries)
            entry.fresh = false;
    }
    compact();
    rankRecent();
}

void ActionSearchImpl::rankRecent()
{
    for (int at : ranked)
        entries[size_t(at)].recent = -1;
    ranked.clear();
    for (int i = 0; i < recent.size(); ++i) {
        const QString& name = recent.at(i);
        const auto found = std::lower_bound(entries.begin(), entries.end(), name,
                                            [](const Entry& entry, const QString& key) { return entry.key < key; });
        if (found == entries.end() || found->key != name || found->recent >= 0)
            continue;
        found->recent = i;
        ranked.push_back(int(found - entries.begin()));
    }
}

ActionSearchImpl::Query ActionSearchImpl::makeQuery(const QString& text)
{
    Units folded;
    Flags ignored;
    fold(text, folded, ignored, nullptr);
    Query query;
    size_t at = 0;
    while (at < folded.size()) {
        while (at < folded.size() && folded[at] == u' ')
            ++at;
        if (at == folded.size())
            break;
        Query::Word word;
        word.offset = int(query.letters.size());
        if (!query.joined.empty())
            query.joined.push_back(u' ');
        for (; at < folded.size() && folded[at] != u' '; ++at) {
            query.newWord.push_back(query.letters.size() == size_t(word.offset) ? 1 : 0);
            query.letters.push_back(folded[at]);
            query.joined.push_back(folded[at]);
            word.mask |= maskBit(folded[at]);
        }
        word.length = int(query.letters.size()) - word.offset;
        query.mask |= word.mask;
        query.words.push_back(word);
    }
    return query;
}

// The tiers are inline: `evaluate` runs them for every entry at every
// search, and calls made out of line cost that loop about a fiftieth.
inline int ActionSearchImpl::exactOrPrefix(const Entry& entry, const Query& query, std::vector<int>* positions) const
{
    const Field display = field(entry, DisplayField);
    const int joined = int(query.joined.size());
    if ((entry.fieldMask[DisplayField] & query.mask) != query.mask || display.length < joined
        || !std::equal(query.joined.begin(), query.joined.end(), display.text))
        return NoMatch;
    if (positions) {
        for (int i = 0; i < joined; ++i)
            positions->push_back(i);
    }
    return tiered(display.length == joined ? Equal : Prefix, runScore(display, 0, joined));
}

inline int ActionSearchImpl::wordStarts(const Entry& entry, const Query& query, std::vector<int>* positions)
{
    const Field display = field(entry, DisplayField);
    const int count = int(query.letters.size());
    if ((entry.fieldMask[DisplayField] & query.mask) != query.mask || !inOrder(display, query.letters.data(), count))
        return NoMatch;
    const int score
        = aligner.align(display, query.letters.data(), query.newWord.data(), count, Aligner::WordStarts, positions);
    return score == NoMatch ? NoMatch : tiered(WordStarts, score);
}

inline int ActionSearchImpl::wordInDisplay(const Entry& entry, const Query& query, const Query::Word& word,
                                    std::vector<int>* positions, bool* run)
{
    const Field display = field(entry, DisplayField);
    const char16_t* letters = query.letters.data() + word.offset;
    if ((entry.fieldMask[DisplayField] & word.mask) != word.mask || !inOrder(display, letters, word.length))
        return NoMatch;
    const int score = bestSubstring(display, letters, word.length, positions);
    if (score != NoMatch)
        return score;
    *run = false;
    return aligner.align(display, letters, nullptr, word.length, Aligner::Fuzzy, positions);
}

inline int ActionSearchImpl::wordInOtherTexts(const Entry& entry, const Query& query, const Query::Word& word)
{
    const char16_t* letters = query.letters.data() + word.offset;
    const quint8* pieces = query.newWord.data() + word.offset;
    int best = NoMatch;
    for (SearchField which : {RibbonField, HintField, ScriptField, NameField}) {
        if ((entry.fieldMask[which] & word.mask) != word.mask)
            continue;
        const Field other = field(entry, which);
        if (!inOrder(other, letters, word.length))
            continue;
        best = std::max(best, bestSubstring(other, letters, word.length, nullptr));
        best = std::max(best, aligner.align(other, letters, pieces, word.length, Aligner::WordStarts, nullptr));
    }
    return best;
}

inline int ActionSearchImpl::wordByWord(const Entry& entry, const Query& query, std::vector<int>* positions)
{
    int total = 0;
    bool allInDisplay = true;
    bool allRuns = true;
    for (const Query::Word& word : query.words) {
        int score = wordInDisplay(entry, query, word, positions, &allRuns);
        if (score == NoMatch) {
            allInDisplay = false;
            score = wordInOtherTexts(entry, query, word);
            if (score == NoMatch)
                return NoMatch;
        }
        total += score;
    }
    return tiered(allInDisplay ? (allRuns ? WordsInDisplay : LettersInDisplay) : WordsElsewhere, total);
}

int ActionSearchImpl::evaluate(const Entry& entry, const Query& query, std::vector<int>* positions)
{
    if ((entry.mask & query.mask) != query.mask)
        return NoMatch;
    int score = exactOrPrefix(entry, query, positions);
    if (score != NoMatch)
        return score;
    const Field script = field(entry, ScriptField);
    const int joined = int(query.joined.size());
    if (script.length == joined && std::equal(query.joined.begin(), query.joined.end(), script.text)) {
        // The score comes from the script alone. The words are still looked
        // for in the display text, each on its own, only so that the hit
        // shows the letters of it that the query has.
        if (positions) {
            bool run = true;
            for (const Query::Word& word : query.words)
                wordInDisplay(entry, query, word, positions, &run);
        }
        return tiered(Equal, runScore(script, 0, joined));
    }
    score = wordStarts(entry, query, positions);
    if (score != NoMatch)
        return score;
    return wordByWord(entry, query, positions);
}

bool ActionSearchImpl::precedesOnTie(Entry& a, Entry& b)
{
    if (a.recent != b.recent) {
        if (a.recent < 0 || b.recent < 0)
            return a.recent >= 0;
        return a.recent < b.recent;
    }
    // Collation keys cost more than the whole search of one entry; they are
    // made once, when an entry first meets a tie.
    if (!a.sortKey)
        a.sortKey = collator.sortKey(displayOf(a.menu, a.ribbon));
    if (!b.sortKey)
        b.sortKey = collator.sortKey(displayOf(b.menu, b.ribbon));
    const int order = a.sortKey->compare(*b.sortKey);
    if (order != 0)
        return order < 0;
    if (a.name != b.name)
        return a.name < b.name;
    return a.key < b.key;
}

QList<ActionSearch::Range> ActionSearchImpl::ranges(const QString& display, std::vector<int> positions)
{
    QList<ActionSearch::Range> result;
    if (positions.empty())
        return result;
    std::sort(positions.begin(), positions.end());
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    Units folded;
    Flags ignored;
    std::vector<Span> spans;
    fold(display, folded, ignored, nullptr, &spans);
    size_t i = 0;
    while (i < positions.size()) {
        size_t last = i;
        while (last + 1 < positions.size() && positions[last + 1] == positions[last] + 1)
            ++last;
        const int start = spans[size_t(positions[i])].first;
        const int end = spans[size_t(positions[last])].second;
        if (!result.isEmpty() && start <= result.last().start + result.last().length)
            result.last().length = std::max(result.last().length, end - result.last().start);
        else
            result.append(ActionSearch::Range{start, end - start});
        i = last + 1;
    }
    return result;
}

void ActionSearchImpl::trimRecent()
{
    if (recent.size() > capacity)
        recent.erase(recent.begin() + std::max(capacity, 0), recent.end());
}

void ActionSearchImpl::record(const QString& name)
{
    if (capacity <= 0 || (!recent.isEmpty() && recent.first() == name))
        return;
    recent.removeAll(name);
    recent.prepend(name);
    trimRecent();
    Q_EMIT q->recentChanged();
}

ActionSearch::ActionSearch(ActionPool* pool, QObject* parent)
    : QObject(parent)
    , d(new ActionSearchImpl(this, pool))
{
    if (!pool)
        return;
    // Every trigger the pool turns into a command line counts as a use, so
    // actions the pool gets later count too without a connection each.
    connect(pool, &ActionPool::commandIssued, this, [this] {
        // The pool names the action while it emits.
        if (const Action* action = ActionPoolImpl::of(d->pool)->triggering)
            d->record(action->name());
    });
    pool->installEventFilter(this);
}

ActionSearch::~ActionSearch()
{
    delete d;
}

ActionPool* ActionSearch::pool() const
{
    return d->pool;
}

QList<ActionSearch::Hit> ActionSearch::search(const QString& query, int limit) const
{
    QList<Hit> hits;
    if (limit == 0)
        return hits;
    d->sync();
    const ActionSearchImpl::Query folded = ActionSearchImpl::makeQuery(query);
    const bool everything = folded.words.empty();

    struct Candidate
    {
        int entry;
        int score;
    };
    std::vector<Candidate> candidates;
    for (size_t i = 0; i < d->entries.size(); ++i) {
        const ActionSearchImpl::Entry& entry = d->entries[i];
        if (entry.widget || !entry.visible)
            continue;
        const int score = everything ? 0 : d->evaluate(entry, folded, nullptr);
        if (score != NoMatch)
            candidates.push_back(Candidate{int(i), score});
    }
    const auto ranksBefore = [this](const Candidate& x, const Candidate& y) {
        ActionSearchImpl::Entry& a = d->entries[size_t(x.entry)];
        ActionSearchImpl::Entry& b = d->entries[size_t(y.entry)];
        if (a.enabled != b.enabled)
            return a.enabled;
        if (x.score != y.score)
            return x.score > y.score;
        return d->precedesOnTie(a, b);
    };
    const size_t count = limit < 0 ? candidates.size() : std::min(candidates.size(), size_t(limit));
    if (count < candidates.size())
        std::partial_sort(candidates.begin(), candidates.begin() + count, candidates.end(), ranksBefore);
    else
        std::sort(candidates.begin(), candidates.end(), ranksBefore);

    hits.reserve(int(count));
    std::vector<int> positions;
    for (size_t i = 0; i < count; ++i) {
        const ActionSearchImpl::Entry& entry = d->entries[size_t(candidates[i].entry)];
        Hit hit;
        hit.action = entry.action;
        hit.score = candidates[i].score;
        if (!everything) {
            positions.clear();
            d->evaluate(entry, folded, &positions);
            hit.ranges = ActionSearchImpl::ranges(displayOf(entry.menu, entry.ribbon), positions);
        }
        hits.append(hit);
    }
    return hits;
}

void ActionSearch::refresh() const
{
    d->sync();
}

QString ActionSearch::displayText(const Action* action)
{
    if (!action)
        return QString();
    return displayOf(action->menuText(), action->ribbonText());
}

QStringList ActionSearch::recent() const
{
    return d->recent;
}

bool ActionSearch::recordCommand(const QString& command)
{
    if (!d->pool || command.isEmpty())
        return false;
    const ActionPoolImpl* pool = ActionPoolImpl::of(d->pool);
    // A command an action issued: that action is the one used.
    if (pool->triggering)
        return false;
    for (auto it = pool->actions.cbegin(); it != pool->actions.cend(); ++it) {
        // A renamed action is listed under its old name too.
        if (it.key() == it.value()->name() && it.value()->script() == command) {
            d->record(it.key());
            return true;
        }
    }
    return false;
}

void ActionSearch::setRecent(const QStringList& names)
{
    QStringList kept;
    if (d->pool) {
        const QMap<QString, Action*>& actions = ActionPoolImpl::of(d->pool)->actions;
        for (const QString& name : names) {
            if (kept.size() >= d->capacity)
                break;
            if (actions.contains(name) && !kept.contains(name))
                kept << name;
        }
    }
    if (kept == d->recent)
        return;
    d->recent = kept;
    Q_EMIT recentChanged();
}

int ActionSearch::recentCapacity() const
{
    return d->capacity;
}

void ActionSearch::setRecentCapacity(int capacity)
{
    capacity = std::max(capacity, 0);
    if (capacity == d->capacity)
        return;
    d->capacity = capacity;
    if (d->recent.size() <= capacity)
        return;
    d->trimRecent();
    Q_EMIT recentChanged();
}

bool ActionSearch::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == d->pool && (event->type() == QEvent::ChildAdded || event->type() == QEvent::ChildRemoved)
        && !d->outdatedSent) {
        d->outdatedSent = true;
        Q_EMIT outdated();
    }
    return QObject::eventFilter(watched, event);
}

} // namespace KALDOR::VELT::Cs
