#pragma once

#include "Report.h"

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

// cstool check PATH...: template, action and map files, or folders of them.
int checkPaths(const QStringList& paths, Report::Format format);
// cstool map build DIR: writes DIR/.map.
int buildMapFile(const QString& directory, Report::Format format);
// cstool map check DIR: whether DIR/.map is there and up to date.
int checkMapFile(const QString& directory, Report::Format format);
// cstool show DIR NAME: one template with its properties and parameters.
int showTemplate(const QString& directory, const QString& name, Report::Format format);
// cstool actions PATH: the actions of a file or folder.
int listActions(const QString& path, Report::Format format);
