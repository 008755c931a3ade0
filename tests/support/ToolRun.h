#pragma once

#include <QString>
#include <QStringList>

// What a program run printed and how it ended.
struct ToolRun
{
    int exitCode = -1;
    QString out;
    QString err;

    QStringList outLines() const;
};

// Runs `program` with `arguments` in `workingDirectory` (the current one when
// empty), without the environment variables named in `unset`, and waits for
// it; a program that does not start, crashes or does not end in time gives
// exit code -1.
ToolRun runTool(const QString& program, const QStringList& arguments, const QString& workingDirectory = QString(),
                const QStringList& unset = QStringList());
