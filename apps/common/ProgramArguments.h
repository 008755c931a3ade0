#pragma once

#include <QtGlobal>

QT_BEGIN_NAMESPACE
class QCommandLineParser;
class QString;
QT_END_NAMESPACE

// Parses the application's arguments with `parser` (which has its help and
// version options) for a program that takes no positional argument. Ends
// the program for --help and --version (exit 0) and for a usage error, which
// goes to standard error as "program: fault" and the usage (exit 2). Help
// wins over a fault, so that it is given whatever else is on the line.
void processCommandLine(QCommandLineParser& parser);

// Ends the program for a usage error found after parsing: "program: fault"
// and the usage on standard error, exit 2.
[[noreturn]] void exitWithUsageError(const QCommandLineParser& parser, const QString& fault);
