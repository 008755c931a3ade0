/*
 * Keeps the texts in one static list that each new capture empties; messages() returns a reference
 * to it, so later messages show through.
 */
#include "MessageCapture.h"

namespace {

QStringList& captured()
{
    static QStringList list;
    return list;
}

void handle(QtMsgType, const QMessageLogContext&, const QString& message)
{
    captured() << message;
}

} // namespace

MessageCapture::MessageCapture()
{
    captured().clear();
    previous = qInstallMessageHandler(&handle);
}

MessageCapture::~MessageCapture()
{
    qInstallMessageHandler(previous);
}

const QStringList& MessageCapture::messages() const
{
    return captured();
}
