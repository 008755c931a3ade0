#include <QApplication>

#include <benchmark/benchmark.h>

#include <malloc.h>

int main(int argc, char** argv)
{
    // Actions and menus need a platform even where no display exists.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The heap stays with the process. By default glibc hands freed memory
    // back to the kernel as soon as enough of it merges at the top, and maps
    // large blocks afresh each time, so a run pays page faults for what the
    // run before it freed; which side of a comparison pays them depends on
    // how its chunks happen to merge, not on the code measured.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
