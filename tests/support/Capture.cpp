/*
 * Captures output by two separate routes. StdoutCapture points the standard output descriptor at a
 * temporary file until take() restores it and reads the file back. MessageCapture installs a Qt
 * handler that appends to a static list guarded by a mutex, and its readers work on a copy from
 * all().
 */
#include "Capture.h"

#include <QMutex>
#include <QMutexLocker>

#include <unistd.h>

StdoutCapture::StdoutCapture()
{
    // Text still buffered from before must reach the real output, not the capture.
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
    // A null file marks a capture already ended, so the destructor may follow an explicit take().
    if (!m_file)
        return QByteArray();
    // Flushing must come before the descriptor is restored, or buffered text would miss the file.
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

// Messages may come from any thread.
QMutex& capturedLock()
{
    static QMutex lock;
    return lock;
}

QList<CapturedMessage>& captured()
{
    static QList<CapturedMessage> messages;
    return messages;
}

void collect(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    QMutexLocker locker(&capturedLock());
    captured().append(CapturedMessage{type, QString::fromUtf8(context.category ? context.category : ""), text,
                                      context.file || context.line || context.function});
}

} // namespace

MessageCapture::MessageCapture()
{
    {
        QMutexLocker locker(&capturedLock());
        captured().clear();
    }
    m_previous = qInstallMessageHandler(collect);
}

MessageCapture::~MessageCapture()
{
    qInstallMessageHandler(m_previous);
}

QList<CapturedMessage> MessageCapture::all() const
{
    QMutexLocker locker(&capturedLock());
    return captured();
}

QStringList MessageCapture::messages() const
{
    QStringList texts;
    for (const CapturedMessage& message : all()) {
        if (message.type == QtDebugMsg)
            texts << message.text;
    }
    return texts;
}

bool MessageCapture::sawContext() const
{
    for (const CapturedMessage& message : all()) {
        if (message.hasContext)
            return true;
    }
    return false;
}
