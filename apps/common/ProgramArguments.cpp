/*
 * Ends a program early when its command line asks for help or the version or holds a usage error,
 * and otherwise returns to the caller.
 */
#include "ProgramArguments.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

void processCommandLine(QCommandLineParser& parser)
{
    // parse() only reports a failure, where process() would exit on it, so the result can wait
    // until the help and version options are checked.
    const bool parsed = parser.parse(QCoreApplication::arguments());
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all")))
        parser.showHelp(0);
    if (parser.isSet(QStringLiteral("version")))
        parser.showVersion();
    QString fault;
    if (!parsed)
        fault = parser.errorText();
    else if (!parser.positionalArguments().isEmpty())
        fault = QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().constFirst());
    if (!fault.isEmpty())
        exitWithUsageError(parser, fault);
}

void exitWithUsageError(const QCommandLineParser& parser, const QString& fault)
{
    std::fprintf(stderr, "%s: %s\n\n%s", QCoreApplication::applicationName().toLocal8Bit().constData(),
                 fault.toLocal8Bit().constData(), parser.helpText().toLocal8Bit().constData());
    std::exit(2);
}
