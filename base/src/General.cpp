/*
 * Holds the open command names and labels as two stacks, plus an optional journal of calls, for
 * the whole process. Access to these goes through locked, which holds one mutex around the given
 * work; the journal switch is a separate atomic. The stacks are kept current even while the
 * journal is off.
 */
#include <VELT/Base.h>

#include "Journal.h"

#include <atomic>
#include <mutex>

namespace {

// Error flushes may run on any thread, so every record goes through one lock.
struct Record
{
    std::mutex mutex;
    std::vector<std::string> names;
    std::vector<int> labels;
    std::vector<std::string> journal;
};

Record& record()
{
    static Record r;
    return r;
}

std::atomic<bool>& journalling()
{
    static std::atomic<bool> enabled{false};
    return enabled;
}

template <typename Work>
auto locked(Work work)
{
    Record& r = record();
    const std::lock_guard<std::mutex> lock(r.mutex);
    // The deduced return type is a plain value, so names, labels and journal hand out copies made
    // under the lock. The work must not call locked or note itself, as the mutex is not recursive.
    return work(r);
}

template <typename T>
void popIfAny(std::vector<T>& stack)
{
    // Calling pop_back on an empty vector is undefined, so a detach without an attach leaves the
    // stack alone.
    if (!stack.empty())
        stack.pop_back();
}

} // namespace

extern "C" {

void EsGeneralAttachName(const char* name)
{
    const std::string text = name ? name : "";
    locked([&text](Record& r) {
        r.names.push_back(text);
        if (journalling())
            r.journal.push_back("attachName " + text);
    });
}

void EsGeneralAttachLabel(int label)
{
    locked([label](Record& r) {
        r.labels.push_back(label);
        if (journalling())
            r.journal.push_back("attachLabel " + std::to_string(label));
    });
}

void EsGeneralDetachLabel(int label)
{
    locked([label](Record& r) {
        // The innermost entry goes whatever its value; label only reaches the journal text.
        popIfAny(r.labels);
        if (journalling())
            r.journal.push_back("detachLabel " + std::to_string(label));
    });
}

void EsGeneralDetachName(const char* name)
{
    const std::string text = name ? name : "";
    locked([&text](Record& r) {
        popIfAny(r.names);
        if (journalling())
            r.journal.push_back("detachName " + text);
    });
}

} // extern "C"

namespace KALDOR::VELT::Ap {
namespace General {

void note(std::string entry)
{
    if (journalling())
        locked([&entry](Record& r) { r.journal.push_back(std::move(entry)); });
}

void setJournalEnabled(bool enabled)
{
    journalling() = enabled;
}

bool isJournalEnabled()
{
    return journalling();
}

std::vector<std::string> names()
{
    return locked([](Record& r) { return r.names; });
}

std::vector<int> labels()
{
    return locked([](Record& r) { return r.labels; });
}

std::vector<std::string> journal()
{
    return locked([](Record& r) { return r.journal; });
}

void clearJournal()
{
    locked([](Record& r) { r.journal.clear(); });
}

} // namespace General
} // namespace KALDOR::VELT::Ap
