#pragma once

#include <QHash>
#include <QList>
#include <QString>

namespace KALDOR::VELT::Cs {

struct FileError;

// Alias files: one "alias,command" a line, both parts trimmed; ';' comments
// and blank lines are passed over.
namespace AliasFile {

using Aliases = QHash<QString, QString>;

// Reads `path` into `*aliases` (replaced only on success). A line that is
// not one alias and one command, holds a character that cannot be seen, or
// gives an alias given before (compared without regard to case), is a fault
// at its position. The first fault goes to `*error`; with `every`, each
// faulty line is reported there.
bool read(const QString& path, Aliases* aliases, FileError* error, QList<FileError>* every = nullptr);

// Writes `aliases` to `path` atomically, sorted without regard to case. An
// alias that would not be read back as it is fails the save, and nothing is
// written.
bool write(const QString& path, const Aliases& aliases, FileError* error);

// The key an alias is looked up by.
QString key(const QString& alias);

} // namespace AliasFile

} // namespace KALDOR::VELT::Cs
