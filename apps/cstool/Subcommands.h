#pragma once

#include "Report.h"

#include <Cs/FileError.h>

namespace KALDOR {
namespace VELT {
namespace Cs {
class ActionPool;
} // namespace Cs
} // namespace VELT
} // namespace KALDOR

#include <QString>
#include <QStringList>
#include <QTextStream>

// Exit codes of every subcommand.
enum ExitCode {
    ExitOk = 0,    // all is well
    ExitFault = 1, // a checked file has a fault, or what was asked for is not there
    ExitUsage = 2, // a usage error or an unreadable path
};

// The tool's standard output (results) and standard error (messages).
QTextStream& standardOutput();
QTextStream& standardError();

// Writes "cstool: MESSAGE" to standard error.
void complain(const QString& message);

// "cannot read PATH: REASON" for a file the library could not open; `path`
// stands in when the error names no file.
QString openFailure(const KALDOR::VELT::Cs::FileError& error, const QString& path);

// cstool check PATH...: template, action, map and shortcut files, or folders
// of them.
int checkPaths(const QStringList& paths, Report::Format format);
// cstool map build DIR: writes DIR/.map.
int buildMapFile(const QString& directory);
// cstool map check DIR: whether DIR/.map is there and up to date.
int checkMapFile(const QString& directory, Report::Format format);
// cstool show DIR NAME: one template with its properties and parameters.
int showTemplate(const QString& directory, const QString& name);
// cstool actions PATH: the actions of a file or folder.
int listActions(const QString& path);
// cstool shortcuts ACTIONS [SCHEME...]: the shortcuts of the actions of a file
// or folder with the schemes laid over them, and their conflicts.
int showShortcuts(const QString& actions, const QStringList& schemes, Report::Format format);

// The actions of the file or folder `path` (the caller owns the pool), with
// the fault of a file written to standard error and `*exitCode` set to
// ExitFault; null when the path is missing or unreadable (complained about).
KALDOR::VELT::Cs::ActionPool* readActions(const QString& path, int* exitCode);
