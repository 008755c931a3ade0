#pragma once

#include "QtPrinters.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <cstdio>

QT_BEGIN_NAMESPACE
class QTemporaryDir;
QT_END_NAMESPACE

// Writes `content` to the file `name` inside `dir` and gives its path.
QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& content);

// Everything written to standard output between construction and `take`.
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

// Qt debug output while an instance lives; `sawContext` tells whether any
// message carried a file, line or function.
class DebugCapture
{
public:
    DebugCapture();
    ~DebugCapture();
    DebugCapture(const DebugCapture&) = delete;
    DebugCapture& operator=(const DebugCapture&) = delete;

    QStringList messages() const;
    bool sawContext() const;
};
