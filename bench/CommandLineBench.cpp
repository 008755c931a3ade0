// The command line: a long script through CommandLine::runScript against
// reading the same lines and parsing their points bare.

#include "Data.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <benchmark/benchmark.h>

#include <Cs/CommandLine.h>
#include <Cs/FileError.h>
#include <Cs/TemplatePool.h>

namespace {

using namespace KALDOR::VELT::Cs;

// Two consecutive commands take 12 + 13 = 25 lines, so this count holds 4000 such pairs and the
// script ends right after the empty line that closes a command. A count that is not a multiple of
// 25 can cut the last command short.
constexpr int scriptLines = 100000;

struct Script
{
    QString path;
    QString templates;
    qint64 bytes = 0;
    // Counts coordinate lines only: ten for each of the 8000 commands, 80000 in all. The distance
    // given to a polyline is not among them.
    int points = 0;
};

// Lines and polylines of ten points, typed as absolute, relative and polar
// points, each command ended by an empty line: eleven or twelve lines each.
const Script& script()
{
    // Built on the first call and kept for the process. Both benchmarks call this before their
    // timed loop, so writing the files is not measured. The two QFile objects close when the
    // lambda returns, which puts the buffered text on disk before a reader opens it.
    static const Script made = [] {
        Script s;
        const QDir root(Bench::dataRoot());
        root.mkpath(QStringLiteral("command-line/templates"));
        s.templates = root.filePath(QStringLiteral("command-line/templates"));
        QFile templates(QDir(s.templates).filePath(QStringLiteral("draw.tcmd")));
        if (templates.open(QIODevice::WriteOnly)) {
            // The parameter order has to match the script below: points only for a line, but a
            // point, a distance and then points for a polyline. The last parameter of each
            // template names its own luid as next, while the script gives ten points to each
            // command.
            templates.write("<templates>\n"
                            "<template name=\"line\"><parameters>\n"
                            "  <parameter luid=\"1\" type=\"point\"/>\n"
                            "  <parameter luid=\"2\" type=\"point\" trigger=\"true\"><property name=\"next\">2</property>\n"
                            "    <property name=\"options\">Close|Undo</property></parameter>\n"
                            "</parameters></template>\n"
                            "<template name=\"polyline\"><parameters>\n"
                            "  <parameter luid=\"1\" type=\"point\"/>\n"
                            "  <parameter luid=\"2\" type=\"distance\"/>\n"
                            "  <parameter luid=\"3\" type=\"point\" trigger=\"true\"><property name=\"next\">3</property></parameter>\n"
                            "</parameters></template>\n"
                            "</templates>\n");
        }
        s.path = root.filePath(QStringLiteral("command-line/script.vscr"));
        QByteArray text;
        int lines = 0;
        for (int block = 0; lines < scriptLines; ++block) {
            const bool poly = block % 2 == 1;
            text += poly ? "polyline\n" : "line\n";
            ++lines;
            // The loop header counts the point line of each pass. In block 0, i = 1 gives x = 13
            // and y = 3, written as "@13,3", and i = 2 gives "26.2,6". The first point, i = 0, is
            // absolute, so a relative point has one before it in the same command.
            for (int i = 0; i < 10 && lines < scriptLines; ++i, ++lines, ++s.points) {
                const int x = (block * 7 + i * 13) % 1000;
                const int y = (block * 11 + i * 3) % 1000;
                if (i % 3 == 1)
                    text += "@" + QByteArray::number(x % 50) + "," + QByteArray::number(y % 50) + "\n";
                else
                    text += QByteArray::number(x) + "." + QByteArray::number(i) + "," + QByteArray::number(y) + "\n";
                // The distance goes right after the first point and is a line of its own, so it is
                // counted here, apart from the loop header's count.
                if (poly && i == 0 && ++lines < scriptLines)
                    text += "0.5\n";
            }
            if (lines < scriptLines) {
                text += "\n";
                ++lines;
            }
        }
        QFile file(s.path);
        if (file.open(QIODevice::WriteOnly))
            file.write(text);
        s.bytes = text.size();
        return s;
    }();
    return made;
}

// The least any player of the script does: read its lines, and split the
// point texts at ',' into two numbers.
void bareReadAndParse(benchmark::State& state)
{
    const Script& s = script();
    for (auto _ : state) {
        QFile file(s.path);
        if (!file.open(QIODevice::ReadOnly))
            state.SkipWithError("cannot read the script");
        double sum = 0;
        while (!file.atEnd()) {
            const QString line = QString::fromUtf8(file.readLine()).trimmed();
            const int comma = line.indexOf(QLatin1Char(','));
            // Command names, distances and the closing empty lines have no comma and add nothing
            // to the sum.
            if (comma < 0)
                continue;
            const int start = line.startsWith(QLatin1Char('@')) ? 1 : 0;
            sum += line.mid(start, comma - start).toDouble() + line.mid(comma + 1).toDouble();
        }
        benchmark::DoNotOptimize(sum);
    }
    state.counters["lines"] = scriptLines;
    state.counters["points"] = s.points;
    state.SetBytesProcessed(int64_t(state.iterations()) * s.bytes);
}
BENCHMARK(bareReadAndParse)->Name("command_line/bare_read_parse")->Unit(benchmark::kMillisecond);

void runScript(benchmark::State& state)
{
    const Script& s = script();
    // Loaded once, outside the timing, and shared by all iterations. Each command line gets a
    // pointer to it, so the pool is declared first and outlives them.
    TemplatePool pool;
    pool.load(s.templates);
    for (auto _ : state) {
        // A new command line for each iteration keeps state from one run out of the next; making
        // and destroying it is part of the measured time.
        CommandLine commandLine(&pool);
        FileError error;
        if (!commandLine.runScript(s.path, &error))
            state.SkipWithError(qPrintable(QStringLiteral("%1:%2: %3").arg(error.line).arg(error.column).arg(error.message)));
    }
    state.counters["lines"] = scriptLines;
    state.SetBytesProcessed(int64_t(state.iterations()) * s.bytes);
}
BENCHMARK(runScript)->Name("command_line/run_script")->Unit(benchmark::kMillisecond);

} // namespace
