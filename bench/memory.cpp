// Peak heap use of many live action objects, against plain QActions, and of
// the answers a prompt session keeps.
//
// Every heap byte of the process goes through malloc (operator new, Qt's
// containers and the action pool's blocks alike), so the bytes in use that
// glibc reports (mallinfo2: arena bytes in use plus mmapped blocks) before
// and while the objects live give their whole cost, chunk headers and pool
// slack included. Each kind is measured in a fresh process: the action pool
// keeps its blocks once grown, so a second run in the same process would
// look cheaper than the first.
//
//   velt_bench_memory KIND [COUNT]     KIND: qaction, action or answer

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>

#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <Cs/Action.h>
#include <Cs/PromptSession.h>
#include <Cs/Template.h>

#include <QPointF>
#include <QStringList>
#include <QXmlStreamReader>

namespace {

size_t heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

template <typename T>
int measure(const char* kind, int count)
{
    std::vector<QAction*> objects(size_t(count), nullptr);
    // One object first, so that lazily made statics are not charged to the run.
    delete new T;
    const size_t before = heapInUse();
    QElapsedTimer timer;
    timer.start();
    for (auto& object : objects)
        object = new T;
    const qint64 created = timer.nsecsElapsed();
    const size_t peak = heapInUse();
    timer.restart();
    for (auto* object : objects)
        delete object;
    const qint64 destroyed = timer.nsecsElapsed();
    const size_t after = heapInUse();
    // The times are of this one cold run, page faults of fresh memory included.
    std::printf("{\"kind\": \"%s\", \"count\": %d, \"peak_bytes\": %zu, \"bytes_per_object\": %.1f, "
                "\"kept_after_delete_bytes\": %zu, \"create_ns\": %.1f, \"destroy_ns\": %.1f}\n",
                kind, count, peak - before, double(peak - before) / count, after > before ? after - before : 0,
                double(created) / count, double(destroyed) / count);
    return 0;
}

// The heap a session of a line keeps per point answer: COUNT typed points of
// the four forms, all kept until the command ends.
int measureAnswers(int count)
{
    KALDOR::VELT::Cs::Template line;
    QXmlStreamReader reader(QStringLiteral(
        "<template name=\"line\"><parameters>"
        "<parameter luid=\"1\" type=\"point\"><property name=\"prompt\">Specify the start point</property></parameter>"
        "<parameter luid=\"2\" type=\"point\" trigger=\"true\"><property name=\"prompt\">Specify the next point</property>"
        "<property name=\"next\">2</property><property name=\"options\">Close|Undo</property></parameter>"
        "</parameters></template>"));
    reader.readNextStartElement();
    line.load(reader);
    QStringList texts;
    texts.reserve(count);
    for (int i = 0; i < count; ++i) {
        const QString a = QString::number(10 + (i * 37) % 9000 / 10.0);
        const QString b = QString::number(5 + (i * 53) % 7000 / 100.0);
        const QString separator = i % 2 == 0 ? QStringLiteral(",") : QStringLiteral("<");
        texts.append((i % 4 < 2 ? QString() : QStringLiteral("@")) + a + separator + b);
    }
    const auto feed = [&line, &texts](int n, size_t* peak) {
        KALDOR::VELT::Cs::PromptSession session(&line);
        session.setLastPoint(QPointF(0, 0));
        session.start();
        for (int i = 0; i < n; ++i)
            session.feed(texts.at(i));
        *peak = heapInUse();
        return int(session.answers().size());
    };
    // A short session first, so that the parser and other lazily made
    // statics are not charged to the run.
    size_t ignored = 0;
    feed(100, &ignored);
    const size_t before = heapInUse();
    size_t peak = 0;
    const int kept = feed(count, &peak);
    std::printf("{\"kind\": \"answer\", \"count\": %d, \"peak_bytes\": %zu, \"bytes_per_object\": %.1f}\n", kept,
                peak - before, double(peak - before) / kept);
    return kept == count ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const char* kind = argc > 1 ? argv[1] : "";
    const int count = argc > 2 ? std::atoi(argv[2]) : 100000;
    if (count <= 0) {
        std::fprintf(stderr, "velt_bench_memory: COUNT must be positive\n");
        return 2;
    }
    if (std::strcmp(kind, "qaction") == 0)
        return measure<QAction>(kind, count);
    if (std::strcmp(kind, "action") == 0)
        return measure<KALDOR::VELT::Cs::Action>(kind, count);
    if (std::strcmp(kind, "answer") == 0)
        return measureAnswers(count);
    std::fprintf(stderr, "usage: velt_bench_memory qaction|action|answer [COUNT]\n");
    return 2;
}
