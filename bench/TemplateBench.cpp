// Template files: the strict checker and the loader against a bare token
// pass over the same files, and the template pool's lookups.

#include "Baselines.h"
#include "Data.h"
#include "Probe.h"

#include <QHash>

#include <benchmark/benchmark.h>

#include <Cs/Template.h>
#include <Cs/TemplatePool.h>
#include <Cs/TemplateTools.h>

namespace {

constexpr int checkedFiles = 1000;
constexpr int poolFiles = 2500; // four templates each: 10,000 names

const Bench::TemplateSet& checked()
{
    return Bench::templateSet(QStringLiteral("templates"), checkedFiles, false);
}

const Bench::TemplateSet& pooled()
{
    return Bench::templateSet(QStringLiteral("template-pool"), poolFiles, true);
}

void describe(benchmark::State& state, const Bench::TemplateSet& set)
{
    state.counters["files"] = double(set.files.size());
    state.counters["bytes_per_file"] = double(set.bytes) / double(set.files.size());
    state.SetBytesProcessed(int64_t(state.iterations()) * set.bytes);
}

void bareTemplatePass(benchmark::State& state)
{
    const auto& set = checked();
    for (auto _ : state)
        benchmark::DoNotOptimize(Bench::bareXmlPass(set.files));
    describe(state, set);
}
BENCHMARK(bareTemplatePass)->Name("templates/bare_pass")->Unit(benchmark::kMillisecond);

void barePoolPass(benchmark::State& state)
{
    const auto& set = pooled();
    for (auto _ : state)
        benchmark::DoNotOptimize(Bench::bareXmlPass(set.files));
    describe(state, set);
}
BENCHMARK(barePoolPass)->Name("pool/bare_pass")->Unit(benchmark::kMillisecond);

// What a repeated lookup must cost at the least: one QHash lookup per name.
// The keys are copies, as a pool's keys (read from the files) are: keys that
// share the looked-up strings' data compare by pointer and would flatter it.
void bareHashLookup(benchmark::State& state)
{
    const auto& set = pooled();
    QHash<QString, void*> hash;
    for (const QString& name : set.names)
        hash.insert(Bench::deepCopy(name), &hash);
    for (auto _ : state) {
        for (const QString& name : set.names)
            benchmark::DoNotOptimize(hash.value(name));
    }
    state.counters["names"] = double(set.names.size());
}
BENCHMARK(bareHashLookup)->Name("pool/bare_hash_lookup")->Unit(benchmark::kMicrosecond);

using KALDOR::VELT::Cs::Template;
using KALDOR::VELT::Cs::TemplatePool;
using KALDOR::VELT::Cs::TemplateTools;

void validateTemplates(benchmark::State& state)
{
    const auto& set = checked();
    TemplateTools tools;
    for (auto _ : state)
        benchmark::DoNotOptimize(tools.validateTemplates(set.directory));
    describe(state, set);
}
BENCHMARK(validateTemplates)->Name("templates/validate")->Unit(benchmark::kMillisecond);

void loadTemplates(benchmark::State& state)
{
    const auto& set = checked();
    TemplateTools tools;
    QList<Template*> templates;
    templates.reserve(set.names.size());
    bool ok = true;
    for (auto _ : state) {
        for (const QString& path : set.files)
            ok = tools.loadTemplate(path, templates) && ok;
        state.PauseTiming();
        qDeleteAll(templates);
        templates.clear();
        state.ResumeTiming();
    }
    if (!ok)
        state.SkipWithError("a template file failed to load");
    describe(state, set);
}
BENCHMARK(loadTemplates)->Name("templates/load")->Unit(benchmark::kMillisecond);

// A fresh pool that knows the directory through its map file.
TemplatePool* mappedPool(const Bench::TemplateSet& set)
{
    auto* pool = new TemplatePool;
    pool->appendDirectory(set.directory);
    pool->load();
    return pool;
}

// First lookups: one name of each file, so each lookup reads one file.
void poolFirstLookup(benchmark::State& state)
{
    const auto& set = pooled();
    qint64 found = 0;
    for (auto _ : state) {
        state.PauseTiming();
        TemplatePool* pool = mappedPool(set);
        state.ResumeTiming();
        for (const QString& name : set.firstNames)
            found += pool->getTemplate(name) != nullptr;
        state.PauseTiming();
        delete pool;
        state.ResumeTiming();
    }
    if (found != qint64(state.iterations()) * set.firstNames.size())
        state.SkipWithError("a first lookup found nothing");

    // What one first lookup reads, against the size of one file.
    TemplatePool* pool = mappedPool(set);
    const qint64 before = Bench::bytesRead();
    const qint64 probe = Bench::bytesRead();
    pool->getTemplate(set.names.at(4 * 7 + 2));
    const qint64 after = Bench::bytesRead();
    delete pool;
    state.counters["bytes_read_per_first_lookup"] = double((after - probe) - (probe - before));
    state.counters["bytes_per_file"] = double(set.bytes) / double(set.files.size());
    state.counters["lookups"] = double(set.firstNames.size());
}
BENCHMARK(poolFirstLookup)->Name("pool/first_lookup")->Unit(benchmark::kMillisecond);

// Repeated lookups of all 10,000 names, every one already loaded.
void poolRepeatLookup(benchmark::State& state)
{
    const auto& set = pooled();
    TemplatePool* pool = mappedPool(set);
    for (const QString& name : set.names)
        pool->getTemplate(name);
    qint64 missed = 0;
    for (auto _ : state) {
        for (const QString& name : set.names)
            missed += pool->getTemplate(name) == nullptr;
    }
    delete pool;
    if (missed)
        state.SkipWithError("a repeated lookup found nothing");
    state.counters["names"] = double(set.names.size());
}
BENCHMARK(poolRepeatLookup)->Name("pool/repeat_lookup")->Unit(benchmark::kMicrosecond);

} // namespace
