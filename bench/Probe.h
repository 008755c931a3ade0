#pragma once

#include <QtGlobal>

// Readings of the process that the benchmarks report beside the times.
namespace Bench {

// Bytes this process has read through system calls so far ("rchar" of
// /proc/self/io); -1 where that is not available.
qint64 bytesRead();

// CPU time of the calling thread, in seconds.
double threadCpuSeconds();

// Wall-clock time, in seconds.
double wallSeconds();

} // namespace Bench
