// Action search: queries of three letters and of one letter against a bare
// case-insensitive QString::contains over the same display texts, and the
// index built after loading against reading the same texts from the actions.

#include <Cs/Action.h>
#include <Cs/ActionPool.h>
#include <Cs/ActionSearch.h>

#include <benchmark/benchmark.h>

#include <memory>

using KALDOR::VELT::Cs::Action;
using KALDOR::VELT::Cs::ActionPool;
using KALDOR::VELT::Cs::ActionSearch;

namespace {

constexpr int searchedActions = 10000;

// Menu texts as a CAD application has them: verb, object and a qualifier,
// with a mnemonic; hints, scripts and names made from them.
const ActionPool& realisticPool()
{
    static const std::unique_ptr<ActionPool> pool = [] {
        static const char* const verbs[] = {
            "Draw", "Edit", "Insert", "Delete", "Copy", "Move", "Rotate", "Scale", "Mirror", "Offset",
            "Trim", "Extend", "Fillet", "Chamfer", "Explode", "Join", "Break", "Stretch", "Align", "Array",
            "Hatch", "Measure", "Zoom to", "Pan to", "Show", "Hide", "Lock", "Unlock", "Export", "Import",
            "Purge", "Select", "Group", "Convert", "Match", "Freeze", "Thaw", "Isolate", "List", "Rename"};
        static const char* const objects[] = {
            "Line", "Polyline", "Circle", "Arc", "Ellipse", "Spline", "Rectangle", "Polygon", "Text", "Block",
            "Layer", "Viewport", "Layout", "Table", "Leader", "Region", "Surface", "Mesh", "Solid", "Point",
            "Reference", "Image", "Attribute", "Style", "Linetype", "Dimension", "Grid", "Wall", "Door", "Window"};
        static const char* const qualifiers[] = {"",          " Properties", " by Points", " to Layer",
                                                 " All",      " Settings...", " from File...", " Selected",
                                                 " Previous"};
        auto made = std::make_unique<ActionPool>();
        int count = 0;
        for (const char* qualifier : qualifiers) {
            for (const char* object : objects) {
                for (const char* verb : verbs) {
                    if (count == searchedActions)
                        return made;
                    const QString ribbon = QString::fromLatin1(verb) + QLatin1Char(' ') + QString::fromLatin1(object);
                    const QString text = ribbon + QString::fromLatin1(qualifier);
                    QString script = text.toLower();
                    script.replace(QLatin1Char(' '), QLatin1Char('_')).remove(QLatin1Char('.'));
                    Action* action = made->insertAction(QStringLiteral("ID_") + script.toUpper());
                    action->setMenuText(QLatin1Char('&') + text);
                    action->setRibbonText(ribbon);
                    action->setHint(QStringLiteral("%1 the %2%3 in the current drawing")
                                        .arg(QString::fromLatin1(verb), QString::fromLatin1(object).toLower(),
                                             QString::fromLatin1(qualifier).toLower()));
                    action->setScript(script);
                    ++count;
                }
            }
        }
        return made;
    }();
    return *pool;
}

const QStringList& displayTexts()
{
    static const QStringList texts = [] {
        QStringList shown;
        for (const Action* action : realisticPool().actions())
            shown << ActionSearch::displayText(action);
        return shown;
    }();
    return texts;
}

void describe(benchmark::State& state)
{
    state.counters["actions"] = double(realisticPool().actions().size());
}

// The least a search has to do: look at every display text for the letters.
void bareContains(benchmark::State& state, const QString& query)
{
    const QStringList& texts = displayTexts();
    int found = 0;
    for (auto _ : state) {
        found = 0;
        for (const QString& text : texts)
            found += text.contains(query, Qt::CaseInsensitive) ? 1 : 0;
        benchmark::DoNotOptimize(found);
    }
    state.counters["found"] = double(found);
    describe(state);
}

void search(benchmark::State& state, const QString& query)
{
    ActionPool& pool = const_cast<ActionPool&>(realisticPool());
    ActionSearch searcher(&pool);
    // The first search makes the collation keys that ties need; it is
    // measured on its own below.
    searcher.search(query);
    int found = 0;
    for (auto _ : state) {
        found = searcher.search(query).size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["hits"] = double(found);
    describe(state);
}

BENCHMARK_CAPTURE(bareContains, three, QStringLiteral("lay"))->Name("search/bare_contains_three")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(search, three, QStringLiteral("lay"))->Name("search/three_letters")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(bareContains, one, QStringLiteral("e"))->Name("search/bare_contains_one")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(search, one, QStringLiteral("e"))->Name("search/one_letter")->Unit(benchmark::kMicrosecond);

// Adds up the code units of `text`: reads every character once.
quint64 sum(const QString& text)
{
    quint64 total = 0;
    const ushort* units = text.utf16();
    for (int i = 0; i < text.size(); ++i)
        total += units[i];
    return total;
}

// What any index of the actions has to do at the least: read the texts it
// searches, every character, from every action of the pool.
void bareRead(benchmark::State& state)
{
    const ActionPool& pool = realisticPool();
    quint64 total = 0;
    for (auto _ : state) {
        total = 0;
        for (const Action* action : pool.actions()) {
            total += sum(action->name()) + sum(action->menuText()) + sum(action->ribbonText())
                + sum(action->hint()) + sum(action->script()) + sum(action->type());
        }
        benchmark::DoNotOptimize(total);
    }
    describe(state);
}
BENCHMARK(bareRead)->Name("search/bare_read_texts")->Unit(benchmark::kMicrosecond);

void buildIndex(benchmark::State& state)
{
    ActionPool& pool = const_cast<ActionPool&>(realisticPool());
    for (auto _ : state) {
        auto searcher = std::make_unique<ActionSearch>(&pool);
        searcher->refresh();
        state.PauseTiming();
        searcher.reset();
        state.ResumeTiming();
    }
    describe(state);
}
BENCHMARK(buildIndex)->Name("search/build_index")->Unit(benchmark::kMicrosecond);

// One text changed: the next search brings only that action up to date.
void refreshAfterChange(benchmark::State& state)
{
    ActionPool& pool = const_cast<ActionPool&>(realisticPool());
    ActionSearch searcher(&pool);
    searcher.refresh();
    Action* changed = pool.actions().at(searchedActions / 2);
    const QString text = changed->menuText();
    int round = 0;
    for (auto _ : state) {
        changed->setMenuText(text + QString::number(++round % 2));
        searcher.refresh();
    }
    changed->setMenuText(text);
    describe(state);
}
BENCHMARK(refreshAfterChange)->Name("search/refresh_one_changed")->Unit(benchmark::kMicrosecond);

// The first search of a new index of one letter: every hit ties with many
// others, so every display text gets its collation key.
void firstSearch(benchmark::State& state)
{
    ActionPool& pool = const_cast<ActionPool&>(realisticPool());
    for (auto _ : state) {
        state.PauseTiming();
        auto searcher = std::make_unique<ActionSearch>(&pool);
        searcher->refresh();
        state.ResumeTiming();
        benchmark::DoNotOptimize(searcher->search(QStringLiteral("e")).size());
        state.PauseTiming();
        searcher.reset();
        state.ResumeTiming();
    }
    describe(state);
}
BENCHMARK(firstSearch)->Name("search/first_one_letter")->Unit(benchmark::kMillisecond);

} // namespace
