// The library's command palette opened with nothing typed over a large pool,
// against the search it shows the hits of, with the same limit.

#include <Cs/Action.h>
#include <Cs/ActionPool.h>
#include <Cs/ActionSearch.h>
#include <Cs/ActionSearchModel.h>
#include <Cs/CommandPalette.h>

#include <QWidget>

#include <benchmark/benchmark.h>

#include <memory>

using KALDOR::VELT::Cs::Action;
using KALDOR::VELT::Cs::ActionPool;
using KALDOR::VELT::Cs::ActionSearch;

namespace {

constexpr int paletteActions = 100000;

// Texts of the shape of a CAD application's, each action its own: a form, a
// toggle now and then, and a shortcut on every tenth.
ActionPool& largePool()
{
    static const std::unique_ptr<ActionPool> pool = [] {
        static const char* const verbs[] = {"Draw", "Edit", "Insert", "Move", "Rotate", "Scale", "Trim", "Hatch"};
        static const char* const forms[] = {"Draw", "Modify", "View", "Annotate"};
        auto made = std::make_unique<ActionPool>();
        for (int i = 0; i < paletteActions; ++i) {
            const QString verb = QString::fromLatin1(verbs[i % 8]);
            Action* action = made->insertAction(QStringLiteral("ID_%1_%2").arg(verb.toUpper()).arg(i));
            action->setMenuText(QStringLiteral("&%1 Object %2").arg(verb).arg(i));
            action->setHint(QStringLiteral("%1 object number %2 of the drawing").arg(verb).arg(i));
            action->setScript(QStringLiteral("%1 %2").arg(verb.toLower()).arg(i));
            action->setForm(QString::fromLatin1(forms[i % 4]));
            if (i % 50 == 0) {
                action->setType(QStringLiteral("toggle"));
                action->setCheckable(true);
            }
            if (i % 10 == 0)
                action->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | (Qt::Key_A + i % 26)));
        }
        return made;
    }();
    return *pool;
}

void describe(benchmark::State& state, int rows)
{
    state.counters["actions"] = double(paletteActions);
    state.counters["rows"] = double(rows);
}

// Opening and closing again: the query is run anew at each opening, since
// the pool may have changed while the palette was closed; the rows are laid
// out and the palette placed.
void openPalette(benchmark::State& state)
{
    QWidget window;
    window.resize(1000, 640);
    auto* palette = new KALDOR::VELT::Cs::CommandPalette(&largePool(), &window);
    // The index is built once, as the first opening would.
    palette->search()->refresh();
    for (auto _ : state) {
        palette->open();
        palette->hide();
    }
    describe(state, palette->model()->rowCount());
}
BENCHMARK(openPalette)->Name("palette/open_empty_query")->Unit(benchmark::kMillisecond);

void searchAlone(benchmark::State& state)
{
    ActionSearch search(&largePool());
    search.refresh();
    // The palette's model shows as many rows as it asks for.
    const int limit = KALDOR::VELT::Cs::ActionSearchModel(nullptr).limit();
    int rows = 0;
    for (auto _ : state) {
        rows = search.search(QString(), limit).size();
        benchmark::DoNotOptimize(rows);
    }
    describe(state, rows);
}
BENCHMARK(searchAlone)->Name("palette/bare_search_empty_query")->Unit(benchmark::kMillisecond);

// The first opening of a new palette, index and collation keys included,
// against the first search of a new index.
void firstOpen(benchmark::State& state)
{
    int rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto window = std::make_unique<QWidget>();
        window->resize(1000, 640);
        auto* palette = new KALDOR::VELT::Cs::CommandPalette(&largePool(), window.get());
        state.ResumeTiming();
        palette->open();
        state.PauseTiming();
        rows = palette->model()->rowCount();
        window.reset();
        state.ResumeTiming();
    }
    describe(state, rows);
}
BENCHMARK(firstOpen)->Name("palette/first_open")->Unit(benchmark::kMillisecond);

void firstSearch(benchmark::State& state)
{
    const int limit = KALDOR::VELT::Cs::ActionSearchModel(nullptr).limit();
    int rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto search = std::make_unique<ActionSearch>(&largePool());
        state.ResumeTiming();
        rows = search->search(QString(), limit).size();
        state.PauseTiming();
        search.reset();
        state.ResumeTiming();
    }
    describe(state, rows);
}
BENCHMARK(firstSearch)->Name("palette/bare_first_search")->Unit(benchmark::kMillisecond);

} // namespace
