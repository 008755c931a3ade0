/*
 * Runs a unit of work while charging reported errors to the innermost running flush of the thread.
 * Running flushes form a stack linked through m_outer, so report finds its target without being
 * given one.
 */
#include <VELT/Base.h>

#include "Journal.h"

namespace VxEs {

namespace {
// Innermost running exec of this thread; errors are charged to it.
thread_local ErrorFlush* t_current = nullptr;
thread_local std::string t_lastMessage;
} // namespace

namespace General = KALDOR::VELT::Ap::General;

ErrorFlush::ErrorFlush(Mode mode, const char* text) : m_mode(mode), m_text(text ? text : "")
{
    if (General::isJournalEnabled())
        General::note("flush " + std::to_string(int(m_mode)) + " " + m_text);
}

ErrorFlush::~ErrorFlush()
{
    if (General::isJournalEnabled())
        General::note("~flush " + m_text);
}

int ErrorFlush::exec(const std::function<int(bool)>& work)
{
    if (General::isJournalEnabled())
        General::note("exec " + m_text);
    m_errors.clear();
    m_outer = t_current;
    t_current = this;
    int result = work ? work(false) : 0;
    // Once a nested exec ends, reports go to the enclosing flush again.
    t_current = m_outer;
    m_outer = nullptr;
    // One reported error turns a result of 0 into 1, while a result of 5 stays 5.
    if (result == 0 && !m_errors.empty())
        result = 1;
    return result;
}

void ErrorFlush::report(const char* message)
{
    t_lastMessage = message ? message : "";
    if (t_current)
        t_current->m_errors.push_back(t_lastMessage);
}

std::string ErrorFlush::lastMessage()
{
    return t_lastMessage;
}

const std::string& ErrorFlush::text() const
{
    return m_text;
}

const std::vector<std::string>& ErrorFlush::errors() const
{
    return m_errors;
}

} // namespace VxEs
