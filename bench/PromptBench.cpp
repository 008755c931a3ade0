// Command line input: typed points fed to prompt sessions against splitting
// the same texts by hand, and an expression against muparser alone.

#include <QPointF>
#include <QStringList>
#include <QVector>
#include <QXmlStreamReader>

#include <benchmark/benchmark.h>

#include <muParser.h>

#include <memory>

#include <Cs/PromptSession.h>
#include <Cs/Template.h>

namespace {

using KALDOR::VELT::Cs::PromptSession;
using KALDOR::VELT::Cs::Template;

constexpr int pointInputs = 100000;
constexpr int inputsPerSession = 100;

// x,y   @dx,dy   d<a   @d<a, in turn, with numbers of a drawing's sizes.
const QStringList& pointTexts()
{
    static const QStringList texts = [] {
        QStringList list;
        list.reserve(pointInputs);
        for (int i = 0; i < pointInputs; ++i) {
            const QString a = QString::number(10 + (i * 37) % 9000 / 10.0);
            const QString b = QString::number(5 + (i * 53) % 7000 / 100.0);
            switch (i % 4) {
            case 0: list.append(a + QLatin1Char(',') + b); break;
            case 1: list.append(QLatin1Char('@') + a + QLatin1Char(',') + b); break;
            case 2: list.append(a + QLatin1Char('<') + b); break;
            default: list.append(QLatin1Char('@') + a + QLatin1Char('<') + b); break;
            }
        }
        return list;
    }();
    return texts;
}

// A line: a start point, then a next point asked again and again.
const Template& lineTemplate()
{
    static const std::unique_ptr<Template> line = [] {
        auto t = std::make_unique<Template>();
        QXmlStreamReader reader(QStringLiteral(
            "<template name=\"line\"><parameters>"
            "<parameter luid=\"1\" type=\"point\"><property name=\"prompt\">Specify the start point</property></parameter>"
            "<parameter luid=\"2\" type=\"point\" trigger=\"true\"><property name=\"prompt\">Specify the next point</property>"
            "<property name=\"next\">2</property><property name=\"options\">Close|Undo</property></parameter>"
            "</parameters></template>"));
        reader.readNextStartElement();
        t->load(reader);
        return t;
    }();
    return *line;
}

// The least a reader of these texts does: drop the '@', split at ',' or
// '<', and convert both parts.
void bareSplit(benchmark::State& state)
{
    const QStringList& texts = pointTexts();
    for (auto _ : state) {
        double sum = 0;
        for (const QString& text : texts) {
            const QString rest = text.startsWith(QLatin1Char('@')) ? text.mid(1) : text;
            const QChar separator = rest.contains(QLatin1Char(',')) ? QLatin1Char(',') : QLatin1Char('<');
            const QStringList parts = rest.split(separator);
            sum += parts.at(0).toDouble() + parts.at(1).toDouble();
        }
        benchmark::DoNotOptimize(sum);
    }
    state.counters["inputs"] = double(texts.size());
}
BENCHMARK(bareSplit)->Name("prompt/bare_split")->Unit(benchmark::kMillisecond);

// The same texts typed into sessions of a line, a hundred points each, the
// whole answer made: value, canonical text, last point, next prompt.
void pointInputsFed(benchmark::State& state)
{
    const QStringList& texts = pointTexts();
    const Template& line = lineTemplate();
    for (auto _ : state) {
        int taken = 0;
        for (int first = 0; first < texts.size(); first += inputsPerSession) {
            PromptSession session(&line);
            session.setLastPoint(QPointF(0, 0));
            session.start();
            for (int i = first; i < first + inputsPerSession; ++i)
                taken += session.feed(texts.at(i)) ? 1 : 0;
        }
        benchmark::DoNotOptimize(taken);
        if (taken != texts.size())
            state.SkipWithError("an input was refused");
    }
    state.counters["inputs"] = double(texts.size());
}
BENCHMARK(pointInputsFed)->Name("prompt/point_inputs")->Unit(benchmark::kMillisecond);

// The same texts typed into one session of a line, as a point import or a
// long polyline does: every answer kept to the end.
void pointInputsOneSession(benchmark::State& state)
{
    const QStringList& texts = pointTexts();
    const Template& line = lineTemplate();
    for (auto _ : state) {
        int taken = 0;
        {
            PromptSession session(&line);
            session.setLastPoint(QPointF(0, 0));
            session.start();
            for (const QString& text : texts)
                taken += session.feed(text) ? 1 : 0;
        }
        benchmark::DoNotOptimize(taken);
        if (taken != texts.size())
            state.SkipWithError("an input was refused");
    }
    state.counters["inputs"] = double(texts.size());
}
BENCHMARK(pointInputsOneSession)->Name("prompt/point_inputs_one_session")->Unit(benchmark::kMillisecond);

const char* const expression = "(12.5 + 3 * 4.25) / 2 - sqrt(16) ^ 2 + sin(pi / 6)";

// muparser alone, one parser kept: set the text, evaluate it.
void bareMuparser(benchmark::State& state)
{
    mu::Parser parser;
    parser.DefineConst("pi", 3.14159265358979323846);
    const std::string text = expression;
    for (auto _ : state) {
        parser.SetExpr(text);
        benchmark::DoNotOptimize(parser.Eval());
    }
}
BENCHMARK(bareMuparser)->Name("prompt/bare_muparser")->Unit(benchmark::kMicrosecond);

// The same expression typed at a number prompt that asks again.
void expressionInput(benchmark::State& state)
{
    static const std::unique_ptr<Template> number = [] {
        auto t = std::make_unique<Template>();
        QXmlStreamReader reader(QStringLiteral(
            "<template name=\"calc\"><parameters><parameter luid=\"1\" type=\"number\" trigger=\"true\">"
            "<property name=\"next\">1</property></parameter></parameters></template>"));
        reader.readNextStartElement();
        t->load(reader);
        return t;
    }();
    const QString text = QLatin1String(expression);
    PromptSession session(number.get());
    session.start();
    for (auto _ : state) {
        if (!session.feed(text))
            state.SkipWithError("the expression was refused");
    }
}
BENCHMARK(expressionInput)->Name("prompt/expression_input")->Unit(benchmark::kMicrosecond);

} // namespace
