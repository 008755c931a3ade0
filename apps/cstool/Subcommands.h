#pragma once

#include "Report.h"

#include <Cs/ActionPool.h>
#include <Cs/FileError.h>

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

// cstool check PATH...: template, action and map files, or folders of them.
int checkPaths(const QStringList& paths, Report::Format format);
// cstool map build DIR: writes DIR/.map.
int buildMapFile(const QString& directory);
// cstool map check DIR: whether DIR/.map is there and up to date.
int checkMapFile(const QString& directory, Report::Format format);
// cstool show DIR NAME: one template with its properties and parameters.
int showTemplate(const QString& directory, const QString& name);
// cstool actions PATH: the actions of a file or folder.
int listActions(const QString& path);
// cstool find PATH QUERY: the ranked hits of QUERY over those actions;
// `limit` hits at most.
int findActions(const QString& path, const QString& query, int limit, Report::Format format);

// The actions of an action file or of a folder's action files, as the
// application loads them; the caller owns the pool. Null, with a message
// written and `*exitCode` ExitUsage, for a missing or unreadable path; a
// file with a fault is reported and gives what was read before it, with
// `*exitCode` ExitFault.
KALDOR::VELT::Cs::ActionPool* loadActions(const QString& path, int* exitCode);
