// Actions: action files read, written and gathered from a folder, clones,
// and the allocation of action objects, each against the plain Qt work.

#include "Baselines.h"
#include "Data.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QMenu>
#include <QWidget>
#include <QXmlStreamWriter>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include <Cs/Action.h>
#include <Cs/ActionPool.h>

namespace {

constexpr int fileActions = 10000;
// 100 files of 100 actions ask for 10,000 in all, the same number as fileActions, so the folder
// runs and the single-file runs can be compared directly.
constexpr int folderFiles = 100;
constexpr int folderActionsPerFile = 100;
// Equal to fileActions, so the bare menu run adds as many actions as clonesIntoMenu asks its file
// for.
constexpr int menuClones = 10000;
constexpr int ribbonClones = 1000;
constexpr int objects = 100000;

void describeFile(benchmark::State& state, const Bench::ActionFile& file)
{
    state.counters["actions"] = double(file.actions);
    state.counters["bytes"] = double(file.bytes);
}

void bareActionPass(benchmark::State& state)
{
    const auto& file = Bench::actionFile(fileActions);
    int made = 0;
    for (auto _ : state) {
        auto parent = std::make_unique<QObject>();
        made = Bench::bareActionPass(file.path, parent.get());
        // Resetting the parent deletes the actions made under it. Doing so here, with the timer
        // paused, keeps the deletion out of the result; left to the end of the scope it would be
        // timed.
        state.PauseTiming();
        parent.reset();
        state.ResumeTiming();
    }
    // Holds the count of the last iteration. A mismatch marks the run as failed, so that no time
    // is reported for partial work.
    if (made != file.actions)
        state.SkipWithError("the bare pass missed actions");
    describeFile(state, file);
}
BENCHMARK(bareActionPass)->Name("actions/bare_pass")->Unit(benchmark::kMillisecond);

// Writes what the action writer writes, from plain records: the least any
// writer of the same file does.
void bareActionWrite(benchmark::State& state)
{
    // The records are built once before the loop, which leaves only the formatting and the file
    // output in the measured time.
    std::vector<Bench::ActionRecord> records;
    for (int i = 0; i < fileActions; ++i)
        records.push_back(Bench::actionRecord(i));
    const QString path = QDir(Bench::dataRoot()).filePath(QStringLiteral("bare-written.vcui"));
    for (auto _ : state) {
        QFile file(path);
        // WriteOnly truncates an existing file, so each iteration writes the document afresh
        // instead of appending to the previous one.
        file.open(QIODevice::WriteOnly | QIODevice::Text);
        QXmlStreamWriter writer(&file);
        writer.setAutoFormatting(true);
        writer.writeStartDocument();
        writer.writeStartElement(QStringLiteral("Actions"));
        writer.writeAttribute(QStringLiteral("name"), QStringLiteral("Pravon"));
        writer.writeAttribute(QStringLiteral("version"), QStringLiteral("Pravon 23.10"));
        for (const auto& a : records) {
            writer.writeStartElement(QStringLiteral("Action"));
            writer.writeAttribute(QStringLiteral("name"), a.name);
            writer.writeAttribute(QStringLiteral("type"), a.type);
            writer.writeTextElement(QStringLiteral("Form"), a.form);
            writer.writeStartElement(QStringLiteral("Text"));
            writer.writeTextElement(QStringLiteral("Ribbon"), a.ribbon);
            writer.writeTextElement(QStringLiteral("Menu"), a.menu);
            writer.writeEndElement();
            writer.writeTextElement(QStringLiteral("Icon"), QString());
            writer.writeTextElement(QStringLiteral("Hint"), a.hint);
            writer.writeTextElement(QStringLiteral("Help"), a.help);
            writer.writeTextElement(QStringLiteral("Desc"), a.desc);
            writer.writeTextElement(QStringLiteral("Script"), a.script);
            // Only toggle records get these two elements, so the amount written depends on the mix
            // of types among the records.
            if (a.type == QLatin1String("toggle")) {
                writer.writeTextElement(QStringLiteral("Checked"), a.checked ? QStringLiteral("true") : QStringLiteral("false"));
                writer.writeTextElement(QStringLiteral("Options"), a.options);
            }
            writer.writeEndElement();
        }
        writer.writeEndElement();
        writer.writeEndDocument();
        // QFile buffers its writes; closing inside the loop makes the flush of that buffer part of
        // the measured time.
        file.close();
    }
    state.counters["actions"] = double(records.size());
}
BENCHMARK(bareActionWrite)->Name("actions/bare_write")->Unit(benchmark::kMillisecond);

void bareFolderPass(benchmark::State& state)
{
    const auto& folder = Bench::actionFolder(folderFiles, folderActionsPerFile);
    int made = 0;
    for (auto _ : state) {
        auto parent = std::make_unique<QObject>();
        // The count adds up over the files of one iteration and has to restart with each. Without
        // this, a folder of 10,000 actions would stand at 30,000 after three iterations and fail
        // the check below.
        made = 0;
        // Listing the directory is timed on purpose: ActionPool::fromFolder is also given just a
        // directory and has to find its files. entryList returns bare names, hence the join with
        // the directory before each file is opened.
        const QStringList files = QDir(folder.directory).entryList({QStringLiteral("*.vcui")}, QDir::Files);
        for (const QString& name : files)
            made += Bench::bareActionPass(QDir(folder.directory).filePath(name), parent.get());
        state.PauseTiming();
        parent.reset();
        state.ResumeTiming();
    }
    if (made != folder.actions)
        state.SkipWithError("the bare pass missed actions");
    state.counters["files"] = double(folder.files.size());
    state.counters["actions"] = double(folder.actions);
}
BENCHMARK(bareFolderPass)->Name("actions/bare_folder_pass")->Unit(benchmark::kMillisecond);

// Plain QActions put into a menu, one per clone of the measured run.
void bareMenuActions(benchmark::State& state)
{
    const QString text = QStringLiteral("&Outline...");
    for (auto _ : state) {
        auto menu = std::make_unique<QMenu>();
        // QWidget::addAction does not take ownership. Passing the menu as the parent is what lets
        // the reset below delete the actions along with it.
        for (int i = 0; i < menuClones; ++i)
            menu->addAction(new QAction(text, menu.get()));
        state.PauseTiming();
        menu.reset();
        state.ResumeTiming();
    }
    state.counters["clones"] = menuClones;
}
BENCHMARK(bareMenuActions)->Name("clones/bare_menu")->Unit(benchmark::kMillisecond);

// The text of 1,000 plain QActions in a widget, set one by one.
void bareSetText(benchmark::State& state)
{
    QWidget holder;
    std::vector<QAction*> actions;
    for (int i = 0; i < ribbonClones; ++i) {
        actions.push_back(new QAction(QStringLiteral("Outline"), &holder));
        holder.addAction(actions.back());
    }
    // QAction::setText returns early when the text is unchanged, so a single fixed text would
    // measure nothing after the first round. Alternating makes each round a real change: round 1
    // picks index 1, "Outline B", and round 2 picks index 0, "Outline A".
    const QString texts[2] = {QStringLiteral("Outline A"), QStringLiteral("Outline B")};
    int round = 0;
    for (auto _ : state) {
        const QString& text = texts[++round & 1];
        for (QAction* action : actions)
            action->setText(text);
    }
    state.counters["clones"] = ribbonClones;
}
BENCHMARK(bareSetText)->Name("clones/bare_set_text")->Unit(benchmark::kMicrosecond);

// Creates all 100,000 objects before deleting the first, so they are alive together and the
// allocator cannot serve them by reusing one freed block. Creation and deletion are both timed,
// while the vector of pointers is allocated once beforehand. T is the only difference between the
// runs, so their gap is the extra cost of an Action over a QAction.
template <typename T>
void createDestroy(benchmark::State& state)
{
    std::vector<T*> made(objects);
    for (auto _ : state) {
        for (auto& object : made)
            object = new T;
        for (auto* object : made)
            delete object;
    }
    state.counters["objects"] = objects;
}
BENCHMARK_TEMPLATE(createDestroy, QAction)->Name("objects/bare_qaction")->Unit(benchmark::kMillisecond);

using KALDOR::VELT::Cs::Action;
using KALDOR::VELT::Cs::ActionPool;

BENCHMARK_TEMPLATE(createDestroy, Action)->Name("objects/action")->Unit(benchmark::kMillisecond);

void loadActions(benchmark::State& state)
{
    const auto& file = Bench::actionFile(fileActions);
    qsizetype loaded = 0;
    bool ok = true;
    for (auto _ : state) {
        auto pool = std::make_unique<ActionPool>();
        // The call stands left of && so that loading still runs after an earlier failure, while ok
        // stays false once any iteration has failed.
        ok = pool->load(file.path) && ok;
        state.PauseTiming();
        loaded = pool->actions().size();
        pool.reset();
        state.ResumeTiming();
    }
    if (!ok || loaded != file.actions)
        state.SkipWithError("the action file did not load whole");
    describeFile(state, file);
}
BENCHMARK(loadActions)->Name("actions/load")->Unit(benchmark::kMillisecond);

void saveActions(benchmark::State& state)
{
    const auto& file = Bench::actionFile(fileActions);
    ActionPool pool;
    // Loading happens once, ahead of the loop, so only save is timed. The output path differs from
    // the path of the file loaded here.
    pool.load(file.path);
    const QString path = QDir(Bench::dataRoot()).filePath(QStringLiteral("saved.vcui"));
    bool ok = true;
    for (auto _ : state)
        ok = pool.save(path) && ok;
    if (!ok)
        state.SkipWithError("save failed");
    describeFile(state, file);
}
BENCHMARK(saveActions)->Name("actions/save")->Unit(benchmark::kMillisecond);

void actionsFromFolder(benchmark::State& state)
{
    const auto& folder = Bench::actionFolder(folderFiles, folderActionsPerFile);
    qsizetype loaded = 0;
    for (auto _ : state) {
        // The unique_ptr takes over the pool that fromFolder returns, and the reset below deletes
        // it while the timer is paused.
        std::unique_ptr<ActionPool> pool(ActionPool::fromFolder(folder.directory));
        state.PauseTiming();
        loaded = pool->actions().size();
        pool.reset();
        state.ResumeTiming();
    }
    if (loaded != folder.actions)
        state.SkipWithError("the folder did not load whole");
    state.counters["files"] = double(folder.files.size());
    state.counters["actions"] = double(folder.actions);
}
BENCHMARK(actionsFromFolder)->Name("actions/from_folder")->Unit(benchmark::kMillisecond);

// How the cost per action grows with the file: 50,000 actions in one file
// into one pool, against 50 files of 1,000 each into a pool of its own. The
// bare loader beside it makes one QAction per element and keeps it in an
// ordered name map, as the pool does; its own growth is the floor.
constexpr int growthActions = 50000;
// Must divide growthActions evenly: 50,000 / 50 gives 1,000 per file. With 7 files the integer
// division would give 7,142 each, 49,994 in all, and the check against growthActions would fail.
constexpr int growthFiles = 50;

// Offers the same load and size as PoolLoader, which is all that loadEachIntoItsOwn needs of a
// loader. The actions belong to parent; byName merely points at them.
struct BareLoader
{
    QObject parent;
    QMap<QString, QAction*> byName;

    bool load(const QString& path) { return Bench::bareActionPass(path, &parent, &byName) > 0; }
    // Counts distinct names, since a repeated name replaces its map entry. The whole-load check
    // therefore also relies on the names in a file being unique.
    qsizetype size() const { return byName.size(); }
};

struct PoolLoader
{
    ActionPool pool;

    bool load(const QString& path) { return pool.load(path); }
    qsizetype size() const { return pool.actions().size(); }
};

// Each of `paths` into a new loader; the loader's deletion is timed only
// with `timeDeletion`: what a pool costs over its whole life.
template <typename Loader>
void loadEachIntoItsOwn(benchmark::State& state, const QStringList& paths, bool timeDeletion)
{
    qsizetype loaded = 0;
    bool ok = true;
    for (auto _ : state) {
        // Restarts per iteration, because the check below compares one iteration's sum with
        // growthActions: 1 file of 50,000 or 50 files of 1,000.
        loaded = 0;
        for (const QString& path : paths) {
            auto loader = std::make_unique<Loader>();
            ok = loader->load(path) && ok;
            loaded += loader->size();
            // Without timeDeletion the timer is paused once per path, so once per iteration for
            // the large file and 50 times for the small ones. With it, the timer runs straight
            // through.
            if (timeDeletion) {
                loader.reset();
            } else {
                state.PauseTiming();
                loader.reset();
                state.ResumeTiming();
            }
        }
    }
    if (!ok || loaded != growthActions)
        state.SkipWithError("the actions did not load whole");
    state.counters["actions"] = growthActions;
}

// The loader and the flag are template parameters because a registered benchmark function receives
// nothing but its state.
template <typename Loader, bool timeDeletion>
void loadOneLargeFile(benchmark::State& state)
{
    // The path is obtained before loadEachIntoItsOwn starts its loop, so whatever actionFile does
    // to provide the file is not timed.
    loadEachIntoItsOwn<Loader>(state, {Bench::actionFile(growthActions).path}, timeDeletion);
}

template <typename Loader, bool timeDeletion>
void loadSmallFiles(benchmark::State& state)
{
    loadEachIntoItsOwn<Loader>(state, Bench::actionFolder(growthFiles, growthActions / growthFiles).files, timeDeletion);
}

// The eight runs combine two loaders, two file layouts and deletion left out ("load") or timed
// ("life"). For the same loader and layout, life less load shows roughly what tearing down costs.
BENCHMARK_TEMPLATE(loadOneLargeFile, PoolLoader, false)->Name("actions/load_50k")->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(loadSmallFiles, PoolLoader, false)->Name("actions/load_50x1k")->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(loadOneLargeFile, BareLoader, false)->Name("actions/bare_load_50k")->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(loadSmallFiles, BareLoader, false)->Name("actions/bare_load_50x1k")->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(loadOneLargeFile, PoolLoader, true)->Name("actions/life_50k")->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(loadSmallFiles, PoolLoader, true)->Name("actions/life_50x1k")->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(loadOneLargeFile, BareLoader, true)->Name("actions/bare_life_50k")->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(loadSmallFiles, BareLoader, true)->Name("actions/bare_life_50x1k")->Unit(benchmark::kMillisecond);

void clonesIntoMenu(benchmark::State& state)
{
    const auto& file = Bench::actionFile(fileActions);
    ActionPool pool;
    pool.load(file.path);
    // Taken once before the loop, so that the timed part is building the menu, cloning and adding.
    // The pool outlives each menu, and the same source actions are cloned in every iteration.
    const QList<Action*> actions = pool.actions();
    for (auto _ : state) {
        auto menu = std::make_unique<QMenu>();
        for (Action* action : actions)
            menu->addAction(action->clone(menu.get(), 0));
        state.PauseTiming();
        menu.reset();
        state.ResumeTiming();
    }
    state.counters["clones"] = double(actions.size());
}
BENCHMARK(clonesIntoMenu)->Name("clones/menu")->Unit(benchmark::kMillisecond);

void ribbonTextToClones(benchmark::State& state)
{
    QWidget holder;
    Action action;
    action.setName(QStringLiteral("ID_OUTLINE"));
    action.setRibbonText(QStringLiteral("Outline"));
    for (int i = 0; i < ribbonClones; ++i)
        holder.addAction(action.clone(&holder, 1));
    const QString texts[2] = {QStringLiteral("Outline A"), QStringLiteral("Outline B")};
    int round = 0;
    // One call per iteration is the whole timed work; bareSetText does the comparable job with
    // 1,000 setText calls of its own.
    for (auto _ : state)
        action.setRibbonText(texts[++round & 1]);
    // Here round is read without being advanced, so it selects the text set last: after three
    // iterations round is 3 and index 1, "Outline B", is expected. Only the last clone is
    // compared.
    if (holder.actions().last()->text() != texts[round & 1])
        state.SkipWithError("the text did not reach the clones");
    state.counters["clones"] = ribbonClones;
}
BENCHMARK(ribbonTextToClones)->Name("clones/set_ribbon_text")->Unit(benchmark::kMicrosecond);

} // namespace
