/*
 * Takes each reading afresh from Linux, one out of the text of /proc/self/io and two from
 * clock_gettime, and keeps no state between calls.
 */
#include "Probe.h"

#include <QFile>

#include <ctime>

namespace Bench {

qint64 bytesRead()
{
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    // Read in one go: the file's contents are made at open.
    const QList<QByteArray> lines = io.readAll().split('\n');
    for (const QByteArray& line : lines) {
        // The six characters of the label are cut off, so "rchar: 4096" gives 4096.
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toLongLong();
    }
    return -1;
}

namespace {
double seconds(clockid_t clock)
{
    timespec ts{};
    clock_gettime(clock, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}
} // namespace

double threadCpuSeconds()
{
    return seconds(CLOCK_THREAD_CPUTIME_ID);
}

double wallSeconds()
{
    return seconds(CLOCK_MONOTONIC);
}

} // namespace Bench
