#pragma once

// What code under test writes to standard output and to Qt's message handler.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <cstdio>

// Everything written to standard output (the C stream and the descriptor)
// between construction and `take`.
class StdoutCapture
{
public:
    StdoutCapture();
    ~StdoutCapture();
    StdoutCapture(const StdoutCapture&) = delete;
    StdoutCapture& operator=(const StdoutCapture&) = delete;

    // Ends the capture and gives what was printed.
    QByteArray take();

private:
    std::FILE* m_file = nullptr;
    int m_saved = -1;
};

// One message that reached Qt's message handler.
struct CapturedMessage
{
    QtMsgType type;
    QString category;
    QString text;
    bool hasContext; // it carried a file, line or function
};

// The messages that reach Qt's message handler while an instance lives, of
// every category whose level is enabled. One instance at a time.
class MessageCapture
{
public:
    MessageCapture();
    ~MessageCapture();
    MessageCapture(const MessageCapture&) = delete;
    MessageCapture& operator=(const MessageCapture&) = delete;

    QList<CapturedMessage> all() const;
    // The texts of the debug messages.
    QStringList messages() const;
    // Whether any message carried a file, line or function.
    bool sawContext() const;

private:
    QtMessageHandler m_previous;
};
