/*
 * Runs a program to its end and collects its exit code and both output streams, decoded as UTF-8.
 */
#include "ToolRun.h"

#include <QProcess>
#include <QProcessEnvironment>

QStringList ToolRun::outLines() const
{
    QStringList lines = out.split(QLatin1Char('\n'));
    // A final line break leaves an empty last piece: "a\nb\n" gives a and b. Empty output gives no
    // lines.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

ToolRun runTool(const QString& program, const QStringList& arguments, const QString& workingDirectory,
                const QStringList& unset)
{
    QProcess process;
    // Under the leak sanitizer the child would end its standard error with a
    // report of the suppressions used; the tests read that stream.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString lsan = environment.value(QStringLiteral("LSAN_OPTIONS"));
    environment.insert(QStringLiteral("LSAN_OPTIONS"),
                       (lsan.isEmpty() ? QString() : lsan + QLatin1Char(':')) + QStringLiteral("print_suppressions=0"));
    // Runs after the insertion above, so a caller can unset LSAN_OPTIONS too.
    for (const QString& name : unset)
        environment.remove(name);
    process.setProcessEnvironment(environment);
    if (!workingDirectory.isEmpty())
        process.setWorkingDirectory(workingDirectory);
    process.start(program, arguments);
    ToolRun run;
    // Waits at most 60 seconds. On failure the exit code keeps its initial -1, while whatever was
    // printed is still read below.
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
