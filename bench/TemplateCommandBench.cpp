// A templated command from its input to its run: CommandLine::issue through
// a TemplateCommand, posted and invoked, against the least a host does by
// hand for the same (a session fed the point, a bare command posted and
// invoked, one turn of the event loop); and the preview of a moving pointer
// against the command's preview alone.

#include "Data.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPainterPath>

#include <benchmark/benchmark.h>

#include <Cs/CommandFactory.h>
#include <Cs/CommandInvoker.h>
#include <Cs/CommandLine.h>
#include <Cs/CommandManager.h>
#include <Cs/CommandPipe.h>
#include <Cs/PromptSession.h>
#include <Cs/Template.h>
#include <Cs/TemplateCommand.h>
#include <Cs/TemplatePool.h>

namespace {

using namespace KALDOR::VELT::Cs;

// Fixed iteration count of all four benchmarks, so that both sides of a comparison walk the same
// inputs: each counts its own i from 0 to 99,999.
constexpr int runs = 100000;

// "pt": one point, a trigger; "seg": a start point, then an end point that a
// one-line preview follows.
const QString& templates()
{
    // The initializer runs on the first call alone, so the file is written once per process and
    // later calls just return the path.
    static const QString folder = [] {
        const QDir root(Bench::dataRoot());
        // Opening a file makes no folders, so this one has to exist first.
        root.mkpath(QStringLiteral("template-command"));
        const QString path = root.filePath(QStringLiteral("template-command"));
        QFile file(QDir(path).filePath(QStringLiteral("pt.tcmd")));
        if (file.open(QIODevice::WriteOnly)) {
            file.write("<templates>\n"
                       "<template name=\"pt\"><parameters>\n"
                       "  <parameter luid=\"1\" type=\"point\" trigger=\"true\"/>\n"
                       "</parameters></template>\n"
                       "<template name=\"seg\"><parameters>\n"
                       "  <parameter luid=\"1\" type=\"point\"/>\n"
                       "  <parameter luid=\"2\" type=\"point\" trigger=\"true\"/>\n"
                       "</parameters></template>\n"
                       "</templates>\n");
        }
        return path;
    }();
    return folder;
}

// Serves both templates: "pt" is run for execute(), "seg" for preview(). The luids 1 and 2 are
// those written in templates().
class PointCommand : public TemplateCommand
{
public:
    explicit PointCommand(const QString& name) : TemplateCommand(name) {}
    void execute() override { sum += point(1).x(); }
    QPainterPath preview(const PromptSession::Answer& tentative) const override
    {
        QPainterPath path;
        // Without a start point, or with a tentative value that is not a point, there is no line
        // to draw. The empty path then counts no elements.
        if (!has(1) || tentative.value.userType() != QMetaType::QPointF)
            return path;
        path.moveTo(point(1));
        path.lineTo(tentative.value.toPointF());
        return path;
    }
    // Static, because each run has its own command object while the benchmark reads one total at
    // the end.
    static inline double sum = 0;
};

class PointFactory : public CommandFactory
{
public:
    Command* createCommand(const QString& name) override { return new PointCommand(name); }
};

class BareCommand : public Command
{
public:
    BareCommand() : Command(QStringLiteral("pt")) {}
    bool deletable() const override { return true; }
    void execute() override { ++count; }
    static inline int count = 0;
};

// For example, i = 12345 gives "pt 345,12". x wraps at 1000 and y grows by one per thousand, so no
// two of the 100,000 lines are the same.
QString pointLine(int i)
{
    return QStringLiteral("pt %1,%2").arg(i % 1000).arg(i / 1000);
}

// A command line that runs its commands, without an undo stack.
struct Running
{
    Running()
    {
        // The argument is evaluated first, so the template file is written before the pool reads
        // the folder.
        pool.load(templates());
        manager.attachCommandFactory(&factory);
        commandLine.setCommandManager(&manager);
        commandLine.setInvoker(&invoker);
    }
    // Declared before commandLine, whose initializer takes its address. Members go in reverse
    // order, so the command line is destroyed before the pool, manager and invoker it was given.
    TemplatePool pool;
    PointFactory factory;
    CommandManager manager;
    CommandInvoker invoker;
    CommandLine commandLine{&pool};
};

void issueAndRun(benchmark::State& state)
{
    Running running;
    int i = 0;
    for (auto _ : state) {
        running.commandLine.issue(pointLine(i++));
        // Inside the timed loop, so that events a run leaves behind are charged to it;
        // bareSessionAndPost makes the same call.
        QCoreApplication::processEvents();
    }
    benchmark::DoNotOptimize(PointCommand::sum);
}
BENCHMARK(issueAndRun)->Name("template_command/issue_run")->Unit(benchmark::kMicrosecond)->Iterations(runs);

void bareSessionAndPost(benchmark::State& state)
{
    TemplatePool pool;
    pool.load(templates());
    // Looked up once, outside the loop, so the bare side does not pay for finding the template.
    const Template* t = pool.getTemplate(QStringLiteral("pt"));
    CommandInvoker invoker;
    int i = 0;
    for (auto _ : state) {
        const QString line = pointLine(i++);
        PromptSession session(t);
        session.start();
        // mid(3) drops the "pt " in front: "pt 345,12" feeds "345,12".
        session.feed(line.mid(3));
        invoker.commandPipe(0)->postCommand(new BareCommand);
        invoker.invoke();
        QCoreApplication::processEvents();
    }
    benchmark::DoNotOptimize(BareCommand::count);
}
BENCHMARK(bareSessionAndPost)->Name("template_command/bare_session_post")->Unit(benchmark::kMicrosecond)->Iterations(runs);

// For example, i = 1000 gives (3, 63). The two moduli are different primes, so no position comes
// back within the 100,000 runs.
QPointF cursorAt(int i)
{
    return QPointF(i % 997, (i * 7) % 991);
}

void setCursorPreview(benchmark::State& state)
{
    Running running;
    CommandLine& commandLine = running.commandLine;
    double elements = 0;
    QObject::connect(&commandLine, &CommandLine::previewChanged,
                     [&elements](const QPainterPath& path) { elements += path.elementCount(); });
    // Answers the start point before timing begins, so that each setCursor() call previews the
    // pending end point.
    commandLine.issue(QStringLiteral("seg 1,1"));
    int i = 0;
    for (auto _ : state)
        commandLine.setCursor(cursorAt(i++));
    benchmark::DoNotOptimize(elements);
    // Ends the unfinished command while elements is still alive, as the connected lambda holds a
    // reference to it.
    commandLine.cancel();
}
BENCHMARK(setCursorPreview)->Name("template_command/set_cursor")->Unit(benchmark::kNanosecond)->Iterations(runs);

void barePreview(benchmark::State& state)
{
    PointCommand command(QStringLiteral("seg"));
    // The start point (1,1) set by hand, matching the "seg 1,1" that setCursorPreview issues.
    PromptSession::Answer first;
    first.luid = 1;
    first.type = Parameter::Point;
    first.value = QPointF(1, 1);
    command.setAnswers({first});
    double elements = 0;
    int i = 0;
    for (auto _ : state) {
        PromptSession::Answer tentative;
        tentative.luid = 2;
        tentative.type = Parameter::Point;
        tentative.value = cursorAt(i++);
        elements += command.preview(tentative).elementCount();
    }
    benchmark::DoNotOptimize(elements);
}
BENCHMARK(barePreview)->Name("template_command/bare_preview")->Unit(benchmark::kNanosecond)->Iterations(runs);

} // namespace
