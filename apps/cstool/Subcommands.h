#pragma once

#include "Report.h"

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
// cstool shortcuts ACTIONS [SCHEME...]: the shortcuts of the actions of a file
// or folder with the schemes laid over them, lowest first, and their
// conflicts.
int showShortcuts(const QString& actions, const QStringList& schemes, Report::Format format);

// Loads the action file `path`, or the action files of the folder `path` as
// the application does, into `pool`; each fault goes to `report`, and what
// was read before a fault stays. False, after complaining, when there is no
// such path.
bool loadActions(const QString& path, KALDOR::VELT::Cs::ActionPool& pool, Report* report);
