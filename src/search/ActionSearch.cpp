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

namespace KALDOR {
namespace VELT {
namespace Cs {

using namespace SearchText;

namespace {

constexpr int TierCount = 6;
constexpr int TierStep = 100000;

int tiered(int tier, int score)
{
    return (TierCount + 1 - tier) * TierStep + std::clamp(score, 0, TierStep - 1);
}

// Whether the indexed copy no longer holds what the action holds. Equal data
// means equal text; equal text in other data is taken over, so the next
// comparison is a pointer comparison again.
bool changed(QString& indexed, const QString& current)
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

void ActionSearchImpl::drop(const Entry& entry)
{
    garbage += size_t(fieldLength(entry));
}

void ActionSearchImpl::markDuplicate(Entry& entry) const
{
    // An action renamed and inserted again is listed under both names; it is
    // found under the one that is its name now.
    entry.duplicate = entry.key.constData() != entry.name.constData() && entry.key != entry.name
        && snapshot.value(entry.name) == entry.action;
}

void ActionSearchImpl::resync(quint32 stamp)
{
    const QMap<QString, Action*>& actions = ActionPoolImpl::of(pool)->actions;
    snapshot = actions;
    std::vector<Entry> next;
    next.reserve(size_t(actions.size()));
    // A first index gets room for texts of a usual length at once.
    if (entries.empty()) {
        text.reserve(size_t(actions.size()) * 128);
        flags.reserve(text.capacity());
    }
    // Both lists are in key order: one merge pass finds what stays.
    size_t old = 0;
    for (auto it = actions.cbegin(); it != actions.cend(); ++it) {
        while (old < entries.size() && entries[old].key < it.key())
            drop(entries[old++]);
        if (old < entries.size() && !(it.key() < entries[old].key)) {
            if (entries[old].action == it.value()) {
                next.push_back(std::move(entries[old++]));
                markDuplicate(next.back());
                continue;
            }
            drop(entries[old++]);
        }
        next.emplace_back();
        Entry& entry = next.back();
        entry.action = it.value();
        entry.key = it.key();
        // Everything `sync` looks at is read now, while the action is at hand.
        index(entry, entry.action, entry.action->objectName());
        entry.indexed = stamp;
        entry.visible = entry.action->isVisible();
        entry.enabled = entry.action->isEnabled();
        markDuplicate(entry);
    }
    while (old < entries.size())
        drop(entries[old++]);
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
        resync(round + 1);
    ++round;
    // Every action listed is alive: the pool forgets those destroyed.
    for (Entry& entry : entries) {
        if (entry.indexed == round)
            continue;
        const Action* action = entry.action;
        const ActionImpl* state = ActionImpl::of(action);
        QString name = action->objectName();
        const bool stale = changed(entry.name, name) || changed(entry.menu, state->menuText)
            || changed(entry.ribbon, state->ribbonText) || changed(entry.hint, state->hint)
            || changed(entry.script, state->script) || changed(entry.type, state->type);
        if (stale) {
            drop(entry);
            index(entry, action, std::move(name));
            markDuplicate(entry);
        }
        entry.visible = action->isVisible();
        entry.enabled = action->isEnabled();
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

int ActionSearchImpl::elsewhere(const Entry& entry, const Query& query, const Query::Word& word)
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

int ActionSearchImpl::evaluate(const Entry& entry, const Query& query, std::vector<int>* positions)
{
    if ((entry.mask & query.mask) != query.mask)
        return NoMatch;
    const Field display = field(entry, DisplayField);
    const quint64 displayMask = entry.fieldMask[DisplayField];
    const bool inDisplay = (displayMask & query.mask) == query.mask;
    const int joined = int(query.joined.size());
    if (inDisplay && display.length >= joined && std::equal(query.joined.begin(), query.joined.end(), display.text)) {
        if (positions) {
            for (int i = 0; i < joined; ++i)
                positions->push_back(i);
        }
        return tiered(display.length == joined ? 1 : 2, runScore(display, 0, joined));
    }
    const Field script = field(entry, ScriptField);
    const bool scriptEquals
        = script.length == joined && std::equal(query.joined.begin(), query.joined.end(), script.text);
    if (inDisplay && !scriptEquals && inOrder(display, query.letters.data(), int(query.letters.size()))) {
        const int score = aligner.align(display, query.letters.data(), query.newWord.data(),
                                        int(query.letters.size()), Aligner::WordStarts, positions);
        if (score != NoMatch)
            return tiered(3, score);
    }

    // Word by word, in any order: in the display text if it can be, else in
    // the other texts.
    int total = 0;
    bool allInDisplay = true;
    bool allContiguous = true;
    for (const Query::Word& word : query.words) {
        const char16_t* letters = query.letters.data() + word.offset;
        int score = NoMatch;
        if ((displayMask & word.mask) == word.mask && inOrder(display, letters, word.length)) {
            score = bestSubstring(display, letters, word.length, positions);
            if (score == NoMatch) {
                allContiguous = false;
                score = aligner.align(display, letters, nullptr, word.length, Aligner::Fuzzy, positions);
            }
        }
        if (score == NoMatch) {
            allInDisplay = false;
            if (scriptEquals)
                continue;
            score = elsewhere(entry, query, word);
            if (score == NoMatch)
                return NoMatch;
        }
        total += score;
    }
    if (scriptEquals)
        return tiered(1, runScore(script, 0, joined));
    return tiered(allInDisplay ? (allContiguous ? 4 : 5) : 6, total);
}

bool ActionSearchImpl::before(Entry& a, Entry& b)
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
        const auto* action = qobject_cast<const Action*>(ActionPoolImpl::triggerSender(d->pool));
        if (action)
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
        if (entry.widget || !entry.visible || entry.duplicate)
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
        return d->before(a, b);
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

} // namespace Cs
} // namespace VELT
} // namespace KALDOR
