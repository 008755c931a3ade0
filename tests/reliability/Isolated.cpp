/*
 * Forks a child to run the work and carries the result to the parent over a pipe, as one decimal
 * line of memory growth followed by the raw report bytes. The child measures its memory around the
 * work, checks for leaks, writes and leaves by _exit. The parent reads until end of file or the
 * deadline and only then reaps the child: waiting first would hang on a report larger than the
 * pipe's buffer.
 */
#include "Isolated.h"

#include <QFile>

#include <csignal>
#include <cstdio>
#include <poll.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

// Present only when the program is built with LeakSanitizer.
extern "C" int __lsan_do_recoverable_leak_check() __attribute__((weak));

namespace Reliability {

namespace {

// `field` includes the colon: with "VmRSS:", a line "VmRSS:   1234 kB" gives 1234. Gives -1 when
// the file cannot be opened or has no such line.
qint64 statusKb(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

qint64 nowMs()
{
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return qint64(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

// A write to a pipe may take fewer bytes than asked, so the rest is sent in further rounds.
bool writeAll(int fd, const QByteArray& data)
{
    for (qint64 done = 0; done < data.size();) {
        const ssize_t n = ::write(fd, data.constData() + done, size_t(data.size() - done));
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

constexpr int LeakExit = 23;

// True unless LeakSanitizer finds a leak. Its report goes to standard error
// only then: blocks the parent lost (and suppressed) are seen again in every
// child, and would fill the log with the same summary.
bool leakCheck()
{
    // A weak symbol that was not linked in has a null address, and calling it would crash.
    if (!&__lsan_do_recoverable_leak_check)
        return true;
    std::FILE* quiet = std::tmpfile();
    const int saved = ::dup(STDERR_FILENO);
    if (quiet)
        ::dup2(::fileno(quiet), STDERR_FILENO);
    const bool clean = __lsan_do_recoverable_leak_check() == 0;
    ::dup2(saved, STDERR_FILENO);
    if (!clean && quiet) {
        std::rewind(quiet);
        char buffer[4096];
        for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, quiet)) > 0;)
            (void)!::write(STDERR_FILENO, buffer, n);
    }
    return clean;
}

} // namespace

ChildResult runIsolated(const std::function<QByteArray()>& work, int timeoutMs)
{
    ChildResult result;
    int channel[2];
    if (::pipe(channel) != 0)
        return result;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        // Reset the peak so that it measures the work alone.
        QFile clear(QStringLiteral("/proc/self/clear_refs"));
        if (clear.open(QIODevice::WriteOnly))
            clear.write("5");
        clear.close();
        const qint64 start = statusKb("VmRSS:");
        const QByteArray report = work();
        // Read before the leak check and the sending, whose own memory would otherwise count as
        // the work's.
        const qint64 peak = statusKb("VmHWM:");
        const qint64 growth = peak >= 0 && start >= 0 ? peak - start : -1;
        const int code = leakCheck() ? 0 : LeakExit;
        // The report is sent even after a leak, which shows in the exit code alone; a failed write
        // replaces that code with 1.
        const bool written = writeAll(channel[1], QByteArray::number(growth) + '\n' + report);
        ::_exit(written ? code : 1);
    }
    ::close(channel[1]);
    if (child < 0) {
        ::close(channel[0]);
        return result;
    }

    QByteArray received;
    const qint64 deadline = nowMs() + timeoutMs;
    for (;;) {
        const qint64 left = deadline - nowMs();
        if (left <= 0) {
            result.timedOut = true;
            break;
        }
        pollfd pfd = {channel[0], POLLIN, 0};
        // A timeout or an interrupted poll goes back to the deadline test, the one place that sets
        // timedOut.
        if (::poll(&pfd, 1, int(left)) <= 0)
            continue;
        char buffer[65536];
        const ssize_t n = ::read(channel[0], buffer, sizeof buffer);
        // End of file can arrive only because the parent closed its own copy of the write end
        // above.
        if (n <= 0)
            break;
        received.append(buffer, int(n));
    }
    ::close(channel[0]);
    if (result.timedOut)
        ::kill(child, SIGKILL);
    ::waitpid(child, &result.status, 0);
    result.exitedCleanly = !result.timedOut && WIFEXITED(result.status) && WEXITSTATUS(result.status) == 0;
    // Only the first newline separates: "512\nab\ncd" gives 512 and "ab\ncd". A child that died
    // before writing leaves the growth at -1 and the report empty.
    const int newline = received.indexOf('\n');
    if (newline >= 0) {
        result.peakGrowthKb = received.left(newline).toLongLong();
        result.report = received.mid(newline + 1);
    }
    return result;
}

} // namespace Reliability
