#pragma once

#include <QByteArray>

#include <functional>

// Runs a piece of work in a forked child, so that a crash, a hang or a flood
// of memory in it is seen and measured instead of taking the test down.
namespace Reliability {

struct ChildResult
{
    bool timedOut = false;
    bool exitedCleanly = false; ///< ran to its end: no signal, no sanitizer report
    int status = 0;             ///< as from waitpid
    qint64 peakGrowthKb = -1;   ///< peak resident memory above the child's start
    QByteArray report;          ///< what the work returned
};

// Forks, runs `work` in the child and hands back what it returned. The child
// is killed after `timeoutMs`. Under LeakSanitizer a leak in the child makes it
// fail as any sanitizer report does.
ChildResult runIsolated(const std::function<QByteArray()>& work, int timeoutMs = 20000);

} // namespace Reliability
