#pragma once

#include "Report.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

namespace KALDOR {
namespace VELT {
namespace Cs {
class ActionPool;
} // namespace Cs
} // namespace VELT
} // namespace KALDOR

// The tool's standard output (results) and standard error (messages).
QTextStream& standardOutput();
QTextStream& standardError();

// Writes "cstool: MESSAGE" to standard error.
void complain(const QString& message);

// Whether `directory` is one; complains when not.
bool isDirectoryArgument(const QString& directory);

// cstool check PATH...: template, action, map and shortcut files, or folders
// of them.
int checkPaths(const QStringList& paths, Report::Format format);
// cstool map build DIR: writes DIR/.map.
int buildMapFile(const QString& directory, Report::Format format);
// cstool map check DIR: whether DIR/.map is there and up to date.
int checkMapFile(const QString& directory, Report::Format format);
// cstool show DIR NAME: one template with its properties and parameters.
int showTemplate(const QString& directory, const QString& name, Report::Format format);
// cstool actions PATH: the actions of a file or folder.
int listActions(const QString& path, Report::Format format);
// cstool find PATH QUERY: the ranked hits of QUERY over those actions,
// `limit` at most.
int findActions(const QString& path, const QString& query, int limit, Report::Format format);

// cstool shortcuts ACTIONS [SCHEME...]: the shortcuts of the actions of a file
// or folder with the schemes laid over them, lowest first, and their
// conflicts.
int showShortcuts(const QString& actions, const QStringList& schemes, Report::Format format);

// Loads the action file `path`, or the action files of the folder `path` in
// the order the application does, into `pool`; their faults go to `report`.
// False, with a message, when `path` does not exist.
bool loadActions(const QString& path, KALDOR::VELT::Cs::ActionPool& pool, Report* report);
