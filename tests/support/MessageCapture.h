#pragma once

#include <QStringList>
#include <QtGlobal>

// Collects the Qt messages written while it exists, instead of printing them.
class MessageCapture
{
public:
    MessageCapture();
    ~MessageCapture();
    MessageCapture(const MessageCapture&) = delete;
    MessageCapture& operator=(const MessageCapture&) = delete;

    const QStringList& messages() const;

private:
    QtMessageHandler previous;
};
