// Peak heap use of many live action objects, against plain QActions.
//
// Every heap byte of the process goes through malloc (operator new, Qt's
// containers and the action pool's blocks alike), so the bytes in use that
// glibc reports (mallinfo2: arena bytes in use plus mmapped blocks) before
// and while the objects live give their whole cost, chunk headers and pool
// slack included. Each kind is measured in a fresh process: the action pool
// keeps its blocks once grown, so a second run in the same process would
// look cheaper than the first.
//
//   velt_bench_memory KIND [COUNT]     KIND: qaction or action

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>

#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <Cs/Action.h>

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
    std::fprintf(stderr, "usage: velt_bench_memory qaction|action [COUNT]\n");
    return 2;
}
