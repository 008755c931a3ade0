// Keyboard shortcuts: finding conflicts, applying the layers and reading a
// scheme file, each against the plain Qt work on the same sequences.

#include "Baselines.h"
#include "Data.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QKeySequence>
#include <QVector>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include <Cs/Action.h>
#include <Cs/ActionPool.h>
#include <Cs/ShortcutManager.h>
#include <Cs/ShortcutScheme.h>

namespace {

using namespace KALDOR::VELT::Cs;

// Can grow to 19440 at most: beyond that sequence() would index past its two prefix modifiers.
constexpr int shortcutActions = 10000;

// 240 single chords, then two-chord sequences under 41 prefixes of other
// modifiers, as an application's scheme has them; every hundredth action
// shares the keys of the one before, so that there are conflicts to report.
QKeySequence sequence(int index, int variant)
{
    static const int keys[] = {Qt::Key_A, Qt::Key_B, Qt::Key_C, Qt::Key_D, Qt::Key_E, Qt::Key_F, Qt::Key_G, Qt::Key_H,
                               Qt::Key_I, Qt::Key_J, Qt::Key_K, Qt::Key_L, Qt::Key_M, Qt::Key_N, Qt::Key_O, Qt::Key_P,
                               Qt::Key_Q, Qt::Key_R, Qt::Key_S, Qt::Key_T, Qt::Key_U, Qt::Key_V, Qt::Key_W, Qt::Key_X,
                               Qt::Key_Y, Qt::Key_Z, Qt::Key_0, Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_5,
                               Qt::Key_6, Qt::Key_7, Qt::Key_8, Qt::Key_9, Qt::Key_F1, Qt::Key_F2, Qt::Key_F3, Qt::Key_F4};
    const int keyCount = int(sizeof keys / sizeof keys[0]);
    // None of these equals a prefix modifier below, so no single chord is also the first chord of
    // a longer sequence.
    static const int singleModifiers[] = {int(Qt::CTRL), int(Qt::ALT), int(Qt::CTRL | Qt::SHIFT),
                                          int(Qt::ALT | Qt::SHIFT), int(Qt::SHIFT), int(Qt::META)};
    static const int prefixModifiers[] = {int(Qt::CTRL | Qt::ALT), int(Qt::META | Qt::SHIFT)};
    // Done before anything is derived from the index, so both actions of a pair match in either
    // variant: 99 takes the keys of 98.
    if (index % 100 == 99)
        --index;
    // A second set of keys, so that applying can alternate between two.
    const int key = (index + variant * 7) % keyCount;
    // Each modifier covers 40 indexes: 45 gives Alt+F in variant 0 and, seven keys further on,
    // Alt+M in variant 1.
    if (index < keyCount * 6)
        return QKeySequence(singleModifiers[index / keyCount] | keys[key]);
    const int rest = index - keyCount * 6;
    // A prefix serves 240 second chords before the next one starts. Index 1234 leaves a rest of
    // 994, so prefix 4: Ctrl+Alt+E, then Ctrl+8, or Ctrl+B in variant 1. The variant moves only
    // the second chord.
    const int prefix = rest / (keyCount * 6);
    return QKeySequence(prefixModifiers[prefix / keyCount] | keys[prefix % keyCount],
                        singleModifiers[(rest / keyCount) % 6] | keys[(rest + variant * 7) % keyCount]);
}

QString actionName(int index)
{
    // Padded to five digits so that names sort as their numbers do.
    return QStringLiteral("ID_ACTION_%1").arg(index, 5, 10, QLatin1Char('0'));
}

std::vector<QKeySequence> sequences(int variant)
{
    // Built ahead of the timed loops, so that making the sequences is not part of what they
    // measure.
    std::vector<QKeySequence> all;
    for (int i = 0; i < shortcutActions; ++i)
        all.push_back(sequence(i, variant));
    return all;
}

// A pool of the actions and a scheme giving them the sequences of `variant`.
struct Shortcuts
{
    Shortcuts()
    {
        for (int i = 0; i < shortcutActions; ++i)
            pool.insertAction(actionName(i));
        // Both schemes name the same actions and differ in the keys alone, so going from one to
        // the other gives every action a new shortcut.
        for (int variant = 0; variant < 2; ++variant) {
            for (int i = 0; i < shortcutActions; ++i)
                schemes[variant].setShortcut(actionName(i), sequence(i, variant));
        }
    }

    ActionPool pool;
    ShortcutScheme schemes[2];
};

// Groups the same sequences by value: the least any search for equal keys does.
void bareGroup(benchmark::State& state)
{
    const std::vector<QKeySequence> keys = sequences(0);
    int groups = 0;
    for (auto _ : state) {
        // Made anew in each pass, so its allocation and release are timed too.
        QHash<QKeySequence, QVector<int>> byKeys;
        byKeys.reserve(int(keys.size()));
        // Actions sharing keys land in one list, as 98 and 99 do, which leaves 9900 groups for
        // 10000 actions.
        for (int i = 0; i < int(keys.size()); ++i)
            byKeys[keys[std::size_t(i)]].append(i);
        groups = byKeys.size();
        benchmark::DoNotOptimize(groups);
    }
    state.counters["groups"] = groups;
}
BENCHMARK(bareGroup)->Name("shortcuts/bare_group")->Unit(benchmark::kMicrosecond);

void conflicts(benchmark::State& state)
{
    Shortcuts shortcuts;
    // Declared after the shortcuts whose pool it is given, so it is destroyed before them.
    ShortcutManager manager(&shortcuts.pool);
    manager.setDefaults(shortcuts.schemes[0]);
    int found = 0;
    for (auto _ : state) {
        found = manager.conflicts().size();
        benchmark::DoNotOptimize(found);
    }
    // One pair in each hundred shares its keys, so 100 conflicts are due; another number turns the
    // result into an error, as the time would then be for different work.
    if (found != shortcutActions / 100)
        state.SkipWithError("unexpected number of conflicts");
    state.counters["conflicts"] = found;
}
BENCHMARK(conflicts)->Name("shortcuts/conflicts")->Unit(benchmark::kMicrosecond);

// Sets every action's shortcut, alternating between two sets of keys so that
// each call changes something.
void bareSetShortcut(benchmark::State& state)
{
    const std::vector<QKeySequence> keys[2] = {sequences(0), sequences(1)};
    // Owns the actions and deletes them when the function ends.
    QObject parent;
    std::vector<QAction*> actions;
    for (int i = 0; i < shortcutActions; ++i)
        actions.push_back(new QAction(&parent));
    int variant = 0;
    for (auto _ : state) {
        for (int i = 0; i < shortcutActions; ++i)
            actions[std::size_t(i)]->setShortcut(keys[variant][std::size_t(i)]);
        // Without the switch, every pass after the first would set the shortcuts the actions
        // already have.
        variant = 1 - variant;
    }
}
BENCHMARK(bareSetShortcut)->Name("shortcuts/bare_set_shortcut")->Unit(benchmark::kMillisecond);

void apply(benchmark::State& state)
{
    Shortcuts shortcuts;
    ShortcutManager manager(&shortcuts.pool);
    int variant = 0;
    for (auto _ : state) {
        // Handing over the other scheme is kept out of the time, but has to come before apply() so
        // that there are changes to make.
        state.PauseTiming();
        manager.setDefaults(shortcuts.schemes[variant]);
        state.ResumeTiming();
        manager.apply();
        variant = 1 - variant;
    }
}
BENCHMARK(apply)->Name("shortcuts/apply")->Unit(benchmark::kMillisecond);

const QString& schemeFile()
{
    // Saved on the first call only; both scheme benchmarks call this before their loops, so the
    // writing is not timed and they read the same file.
    static const QString path = [] {
        const QString file = QDir(Bench::dataRoot()).filePath(QStringLiteral("shortcuts.vkeys"));
        Shortcuts shortcuts;
        shortcuts.schemes[0].save(file);
        return file;
    }();
    return path;
}

void bareSchemePass(benchmark::State& state)
{
    const QStringList files{schemeFile()};
    qint64 tokens = 0;
    for (auto _ : state)
        tokens = Bench::bareXmlPass(files);
    state.counters["bytes"] = double(QFileInfo(files.first()).size());
    // Uses the count after the loop, so that the passes producing it are not dropped as dead code.
    benchmark::DoNotOptimize(tokens);
}
BENCHMARK(bareSchemePass)->Name("shortcuts/bare_pass")->Unit(benchmark::kMillisecond);

void loadScheme(benchmark::State& state)
{
    const QString file = schemeFile();
    int entries = 0;
    for (auto _ : state) {
        // Starts empty in each pass, so no entries carry over; its destruction comes after the
        // clock resumes and is therefore timed.
        ShortcutScheme scheme;
        scheme.load(file);
        state.PauseTiming();
        entries = scheme.actions().size();
        state.ResumeTiming();
    }
    // Shared keys do not lower the count, because each entry has its own action name.
    if (entries != shortcutActions)
        state.SkipWithError("the scheme was not read whole");
    state.counters["bytes"] = double(QFileInfo(file).size());
}
BENCHMARK(loadScheme)->Name("shortcuts/load")->Unit(benchmark::kMillisecond);

constexpr int largeSchemeEntries = 1000000;

QString largeName(int index)
{
    // Seven digits hold every index below a million at one width, so text order is number order,
    // which the order of the large files relies on.
    return QStringLiteral("ID_ACTION_%1").arg(index, 7, 10, QLatin1Char('0'));
}

// A scheme file of a million entries in name order, or in the reverse: the
// writer always sorts, so this one is written straight.
QString writeLargeScheme(bool reversed)
{
    const QString file = QDir(Bench::dataRoot())
                             .filePath(reversed ? QStringLiteral("large-reversed.vkeys") : QStringLiteral("large.vkeys"));
    QFile out(file);
    // The path is returned even when the file cannot be opened; loadLargeScheme() is where the
    // contents are checked.
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return file;
    // The sequences are turned into text once and reused, entry 10001 taking those of entry 1.
    // Their letters, digits and function keys need no escaping in XML; keys such as < or & would.
    QStringList keys;
    for (int i = 0; i < shortcutActions; ++i)
        keys << sequence(i, 0).toString(QKeySequence::PortableText);
    QByteArray text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Shortcuts name=\"Pravon\" version=\"Pravon 23.10\">\n";
    for (int n = 0; n < largeSchemeEntries; ++n) {
        // Reversed, the first entry written is number 999999 and the last is 0.
        const int i = reversed ? largeSchemeEntries - 1 - n : n;
        text += "    <Shortcut action=\"" + largeName(i).toUtf8() + "\">" + keys.at(i % shortcutActions).toUtf8()
            + "</Shortcut>\n";
        // Written out about every mebibyte, so that the whole file is never held in memory; what
        // is left goes out after the closing tag.
        if (text.size() > (1 << 20)) {
            out.write(text);
            text.clear();
        }
    }
    text += "</Shortcuts>\n";
    out.write(text);
    return file;
}

// Written once for all the repetitions.
const QString& largeSchemeFile(bool reversed)
{
    // The first call writes both files, whichever is asked for, and does so before the caller's
    // timed loop.
    static const QString inOrder = writeLargeScheme(false);
    static const QString reverse = writeLargeScheme(true);
    return reversed ? reverse : inOrder;
}

void loadLargeScheme(benchmark::State& state, bool reversed)
{
    const QString file = largeSchemeFile(reversed);
    const QString first = largeName(0);
    const QString last = largeName(largeSchemeEntries - 1);
    bool whole = false;
    for (auto _ : state) {
        // Building, loading, the two lookups and the destruction are all inside the time.
        ShortcutScheme scheme;
        scheme.load(file);
        // Found by halving only when the entries are in name order.
        whole = scheme.contains(first) && scheme.contains(last);
    }
    // Looks at the last pass only. The first and last names sit at opposite ends of the file, so a
    // load that stopped early would lack one of them in either order.
    if (!whole)
        state.SkipWithError("the scheme was not read whole, or not in name order");
    state.counters["bytes"] = double(QFileInfo(file).size());
}
BENCHMARK_CAPTURE(loadLargeScheme, in_order, false)
    ->Name("shortcuts/load_large_in_order")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(loadLargeScheme, reversed, true)->Name("shortcuts/load_large_reversed")->Unit(benchmark::kMillisecond);

} // namespace
