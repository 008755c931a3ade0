/*
 * Helpers that write input files for tests and catch what the tested code prints. Standard output
 * is caught by pointing its descriptor at a temporary file, Qt debug output by a message handler.
 * The handler has no object to write to, so its results sit in statics shared by all DebugCapture
 * instances, and each new one clears them.
 */
#include "ToolsTestSupport.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <unistd.h>

QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& content)
{
    const QString path = QDir(dir.path()).filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(content);
    return path;
}

StdoutCapture::StdoutCapture()
{
    // Text still buffered from before would otherwise end up in the capture.
    std::fflush(stdout);
    m_file = std::tmpfile();
    m_saved = dup(fileno(stdout));
    dup2(fileno(m_file), fileno(stdout));
}

StdoutCapture::~StdoutCapture()
{
    take();
}

QByteArray StdoutCapture::take()
{
    // The capture has already ended, as when the destructor runs after an explicit take().
    if (!m_file)
        return QByteArray();
    // Has to come before the descriptor is switched back, or the buffered rest would go to the
    // real output.
    std::fflush(stdout);
    dup2(m_saved, fileno(stdout));
    close(m_saved);
    QByteArray printed;
    std::rewind(m_file);
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, m_file)) > 0)
        printed.append(buffer, int(n));
    std::fclose(m_file);
    m_file = nullptr;
    return printed;
}

namespace {
QStringList& debugMessages()
{
    static QStringList messages;
    return messages;
}

bool& debugContext()
{
    static bool seen = false;
    return seen;
}

void collect(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtDebugMsg)
        return;
    debugMessages().append(message);
    if (context.file || context.line || context.function)
        debugContext() = true;
}
} // namespace

DebugCapture::DebugCapture()
{
    debugMessages().clear();
    debugContext() = false;
    qInstallMessageHandler(collect);
}

DebugCapture::~DebugCapture()
{
    qInstallMessageHandler(nullptr);
}

QStringList DebugCapture::messages() const
{
    return debugMessages();
}

bool DebugCapture::sawContext() const
{
    return debugContext();
}
