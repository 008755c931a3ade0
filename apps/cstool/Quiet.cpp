#include "Quiet.h"

#include <QString>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

void quietHandler(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "cstool: %s\n", message.toLocal8Bit().constData());
}

} // namespace

void installQuietMessageHandler()
{
    qInstallMessageHandler(quietHandler);
}

SilencedStdout::SilencedStdout()
{
    std::fflush(stdout);
    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (null < 0)
        return;
    m_saved = ::dup(STDOUT_FILENO);
    if (m_saved >= 0)
        ::dup2(null, STDOUT_FILENO);
    ::close(null);
}

SilencedStdout::~SilencedStdout()
{
    if (m_saved < 0)
        return;
    std::fflush(stdout);
    ::dup2(m_saved, STDOUT_FILENO);
    ::close(m_saved);
}
