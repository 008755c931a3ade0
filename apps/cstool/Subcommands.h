#pragma once

#include "Report.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace KALDOR::VELT::Cs {
class ActionPool;
} // namespace KALDOR::VELT::Cs

struct Subcommand;

// One run of a subcommand, as its handler gets it: the arguments after the
// options, the output format and the values of the subcommand's own options.
struct Invocation
{
    const Subcommand* command = nullptr;
    QStringList arguments;
    Report::Format format = Report::Text;
    QHash<QString, QString> options; // the value of each option given, by name

    // Complains, points at the subcommand's help and gives ExitUsage.
    int usageError(const QString& message) const;
};

// An option of a subcommand besides --format and --help, which all have.
struct SubcommandOption
{
    const char* name = "";      // "limit" for --limit
    const char* valueName = ""; // the word the help shows for its value, "N"
};

// A subcommand of cstool: one entry of the table in Subcommands.cpp.
struct Subcommand
{
    // "check", or two words for a subcommand of a group: "map build".
    const char* name = "";
    // Its arguments as the usage shows them, which is also how they are
    // counted: "DIR NAME" takes two, "PATH..." one or more, "ACTIONS
    // [SCHEME...]" one or more, "[X]" none or one.
    const char* arguments = "";
    // What it does, for the list of commands in cstool's help; each line
    // of it at most 50 characters.
    const char* summary = "";
    // The whole text of "cstool NAME --help".
    const char* help = "";
    QList<SubcommandOption> options;
    // Runs it; gives the exit code. A group ("map", whose subcommands are
    // "map build" and "map check") has none: it only gives the group's help.
    int (*run)(const Invocation&) = nullptr;
};

// The table of subcommands, in the order cstool's help lists them.
QList<const Subcommand*> subcommands();

struct ScanEntry;

// The faults `cstool check` finds in one file of a known kind, up to the
// first for every kind but a map; an entry that cannot be opened is a fault.
QList<Fault> checkFile(const ScanEntry& entry);

// The faults of the layout file `path`, read as a layout or as a user's
// changes by its root element: none, or the first.
QList<Fault> checkLayoutFile(const QString& path);

// Loads the action file `path`, or the action files of the folder `path` in
// the order the application does, into `pool`; their faults go to `report`.
// False, with a message, when `path` does not exist.
bool loadActions(const QString& path, KALDOR::VELT::Cs::ActionPool& pool, Report* report);
