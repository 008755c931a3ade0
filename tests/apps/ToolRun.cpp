/*
 * Runs a program to its end as a child process and hands back its exit code and both output
 * streams as UTF-8 text, which outLines splits for comparison line by line.
 */
#include "ToolRun.h"

#include <QProcess>

QStringList ToolRun::outLines() const
{
    QStringList lines = out.split(QLatin1Char('\n'));
    // Text ending in a newline splits into one empty piece too many: "a\nb\n" gives "a", "b" and
    // "". Empty output gives an empty list.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

ToolRun runTool(const QString& program, const QStringList& arguments, const QString& workingDirectory)
{
    QProcess process;
    if (!workingDirectory.isEmpty())
        process.setWorkingDirectory(workingDirectory);
    process.start(program, arguments);
    ToolRun run;
    // A program that cannot start, runs over 60 seconds or crashes leaves exitCode at its default;
    // what it printed is still collected below.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) {
        process.kill();
        process.waitForFinished();
    } else {
        run.exitCode = process.exitCode();
    }
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}
